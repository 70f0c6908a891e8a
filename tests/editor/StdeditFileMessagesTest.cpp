// The messages of reading, loading and saving standards files in the user's language: each error
// made to happen for real, read in German with --language de and in English without it, and the
// parser's own words for a syntax error left exactly as they were in English.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "MiniStandard.h"
#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdFastLoader.h"
#include "StdFileIdentity.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdJsonReader.h"
#include "StdMessages.h"
#include "StdSafeText.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "StdeditTalk.h"
#include "TempFolder.h"

namespace {
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Gives the small standard with one change made to a fresh copy, so each broken file differs from
// a good one only in what its case is about.
std::string Changed(const std::function<void(nlohmann::ordered_json&)>& change) {
  // The ordered type keeps the members in their written order; the plain json type would sort them
  // by name.
  nlohmann::ordered_json j = MiniStandard::Json();
  change(j);
  return j.dump(2) + "\n";
}

// Puts the option in front of the command: {"tree", f} becomes {"--language", "de", "tree", f}.
// The list is taken by value, so the caller's own stays as it was for the English run.
std::vector<std::string> InGerman(std::vector<std::string> args) {
  args.insert(args.begin(), {"--language", "de"});
  return args;
}
}  // namespace

// Each case in both languages: the German words are there and the English ones are not, and the
// same run without the option says it in English as before.
TEST(StdeditFileMessages, ReadLoadAndSaveErrorsSpeakTheChosenLanguage) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  TempFolder dir;
  const std::string mini = dir.Write("mini.json", MiniStandard::Text());
  // A script with nothing but a comment line changes nothing, so the cases that run it fail at the
  // save and not at an earlier command.
  const std::string script = dir.Write("none.txt", "# nothing\n");
  const std::string folder = dir.File("folder");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const std::string readOnly = dir.Write("ro.json", MiniStandard::Text());
  // The mode is changed after the text is written, and the expected message quotes it as 0444.
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  const std::string linked = dir.Write("linked.json", MiniStandard::Text());
  // The second name brings the link count to 2, the number the expected message gives.
  ASSERT_EQ(link(linked.c_str(), dir.File("other-name.json").c_str()), 0);
  // Nothing is created under this path; the cases use it both as a file to read and as a folder to
  // save into.
  const std::string missing = dir.File("missing.json");
  // Runs while the table below is being built, so every input file is on disk before the first
  // case starts.
  const auto file = [&](const char* name, const std::string& text) {
    return dir.Write(name, text);
  };
  // German and English hold parts of the message, not all of it. Where a position is given it is
  // line and column: in the first syntax error the closing brace is the 30th character, after 28
  // characters up to the end of the value and the comma, hence 1:30.
  const struct {
    const char* What;
    // Written without the language option; the loop adds it for the German run.
    std::vector<std::string> Args;
    std::string Output;  // standard output appended to this file
    std::string German;
    std::string English;
  } cases[] = {
      {"a missing file",
       {"tree", missing},
       "",
       missing + ": kann nicht gelesen werden: Datei oder Ordner nicht vorhanden",
       missing + ": cannot read: No such file or directory"},
      {"a syntax error with a token",
       {"tree", file("comma.json", R"({"format": "torvex-standard",})")},
       "",
       "1:30: Syntaxfehler beim Lesen eines Objektschlüssels: unerwartet: '}'; erwartet: "
       "Zeichenkette",
       "1:30: syntax error while parsing object key - unexpected '}'; expected string literal"},
      {"a syntax error of the lexer",
       {"tree", file("line.json", "{\"format\": \"torvex\n\"}")},
       "",
       "Syntaxfehler beim Lesen eines Werts: ungültige Zeichenkette: das Steuerzeichen U+000A (LF) "
       "muss als \\u000A oder \\n geschrieben werden; zuletzt gelesen: '\"torvex<U+000A>'",
       "syntax error while parsing value - invalid string: control character U+000A (LF) must be "
       "escaped to \\u000A or \\n; last read: '\"torvex<U+000A>'"},
      {"a file cut short",
       {"tree", file("short.json", "{\"format\": 1")},
       "",
       "Syntaxfehler beim Lesen eines Objekts: unerwartet: Ende der Eingabe; erwartet: '}'",
       "syntax error while parsing object - unexpected end of input; expected '}'"},
      {"a CSV table for a standard",
       {"tree", file("table.json", "Name,Diameter\nM3,3\n")},
       "",
       "1:1: ist eine CSV-Tabelle, keine Normdatei (JSON)",
       "1:1: is a CSV table, not a standards file (JSON)"},
      {"a member missing",
       {"tree", file("noformat.json", Changed([](auto& j) { j.erase("format"); }))},
       "",
       ": /: der Eintrag „format“ fehlt",
       ": /: missing member \"format\""},
      {"a member unknown",
       {"tree", file("extra.json", Changed([](auto& j) { j["extra"] = 1; }))},
       "",
       "/extra: unbekannter Eintrag \"extra\"",
       "/extra: unknown member \"extra\""},
      {"a member of another type",
       {"tree", file("version.json", Changed([](auto& j) { j["version"] = "1"; }))},
       "",
       "/version: erwartet war eine ganze Zahl, gefunden: eine Zeichenkette",
       "/version: expected an integer, found a string"},
      {"a cell of another type",
       {"tree", file("cell.json", Changed([](auto& j) { j["children"][1]["rows"][0][1] = true; }))},
       "",
       "/children/1/rows/0/1: die Spalte \"Diameter\" enthält eine reelle Zahl, gefunden: ein "
       "Wahrheitswert",
       "/children/1/rows/0/1: column \"Diameter\" holds a real, found a boolean"},
      {"an unknown unit",
       {"tree", file("unit.json", Changed([](auto& j) {
                       // The new value is still a string, so the file passes as JSON and fails at
                       // the look-up of the unit. The expected text stops after "mm", leaving the
                       // rest of the list of known symbols open.
                       j["children"][0]["children"][0]["text"] = "furlong";
                     }))},
       "",
       "unbekanntes Einheitenzeichen \"furlong\" für Length (bekannt: \"mm\"",
       "unknown Length unit symbol \"furlong\" (known: \"mm\""},
      {"a folder for a CSV file",
       {"import", mini, "CounterBoredHoleValues", folder, "--save", dir.File("out.json")},
       "",
       folder + ": ist ein Ordner, keine CSV-Datei",
       folder + ": is a folder, not a CSV file"},
      {"a read-only file saved",
       {"run", readOnly, script, "--in-place"},
       "",
       readOnly + ": kann nicht gespeichert werden: die Datei ist schreibgeschützt (Modus 0444): "
                  "machen Sie sie zuerst beschreibbar",
       readOnly + ": cannot save: the file is read-only (mode 0444): make it writable first"},
      {"a file with another name saved",
       {"run", linked, script, "--in-place"},
       "",
       "die Datei hat 2 harte Verknüpfungen",
       "the file has 2 hard links"},
      {"a folder saved over",
       {"run", mini, script, "--save", folder},
       "",
       folder + ": kann nicht gespeichert werden: sie ist ein Ordner, keine gewöhnliche Datei",
       folder + ": cannot save: it is a folder, not a regular file"},
      {"a save into a missing folder",
       {"run", mini, script, "--save", missing + "/x.json"},
       "",
       "in " + missing +
           " kann keine temporäre Datei angelegt werden: Datei oder Ordner nicht "
           "vorhanden",
       "cannot create a temporary file in " + missing + ": No such file or directory"},
      {"an export over its standard",
       {"export", mini, "CounterBoredHoleValues", "-o", mini},
       "",
       mini + ": kann nicht geschrieben werden: es ist die Datei " + mini +
           ", die dieser Befehl liest",
       mini + ": cannot write: it is " + mini + ", which this command reads"},
      {"standard output into the standard",
       {"export", mini, "CounterBoredHoleValues"},
       mini,
       mini + ": kann nicht gelesen werden: die Standardausgabe geht in diese Datei",
       mini + ": cannot read it: standard output goes into this file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Read afresh for each case, since many commands name this file as input, as target or as the
    // place where standard output goes.
    const std::string before = TempFolder::Read(mini);
    const StdeditResult german = StdeditProcess::Run(InGerman(c.Args), "", c.Output);
    EXPECT_NE(german.ExitCode, 0);
    EXPECT_TRUE(Has(german.Err, c.German)) << german.Err;
    // Finding the German words is not enough: a message that carried both languages would pass the
    // line above and fails here.
    EXPECT_FALSE(Has(german.Err, c.English)) << german.Err;
    const StdeditResult english = StdeditProcess::Run(c.Args, "", c.Output);
    // The language may change the words but not the exit code, which scripts can depend on.
    EXPECT_EQ(english.ExitCode, german.ExitCode);
    EXPECT_TRUE(Has(english.Err, c.English)) << english.Err;
    // Checked after both runs, so a write by either of them shows up.
    EXPECT_EQ(TempFolder::Read(mini), before) << "a refused command wrote the standard";
  }
}

// Another program holding the file is named in the words of the sentence it stands in, and a
// save over a file changed since it was read is refused with the change named.
TEST(StdeditFileMessages, TheHolderAndAChangeOnDiskAreSaidInGerman) {
  TempFolder dir;
  const std::string path = dir.Write("mini.json", MiniStandard::Text());
  // This editor keeps running while the second command is started, so that the file has a holder
  // to be named.
  StdeditTalk first({"--language", "de", "edit", path});
  first.Say("tree\n");
  // Waiting for the tree's output makes sure that the first process has loaded the file before the
  // second one tries it; without the wait the two would race.
  ASSERT_TRUE(Has(first.Await("CounterBoredHoleValues"), "CounterBoredHoleValues"));

  const StdeditResult second = StdeditProcess::Run(InGerman({"run", path, "-", "--in-place"}));
  EXPECT_TRUE(Has(second.Err, path + " ist auch in ")) << second.Err;
  // The process number must be that of the running editor, which shows that the message names the
  // real holder.
  EXPECT_TRUE(Has(second.Err, " (Prozess " + std::to_string(first.Pid()) + ", Benutzer "))
      << second.Err;

  // The temporary stream is closed at the end of this statement, so the extra line break is on
  // disk before save is sent. The JSON means the same as before; the bytes alone differ.
  std::ofstream(path, std::ios::app) << "\n";
  first.Say("save\n");
  // Waits for advice to save elsewhere, then the checks below look through the collected text for
  // the reason.
  const std::string said = first.Await("speichern Sie woanders");
  EXPECT_EQ(first.End(), 1) << said;
  // The expected text ends at the open bracket because the details of the change after it are not
  // fixed here.
  EXPECT_TRUE(Has(said, path + ": kann nicht gespeichert werden: die Datei wurde auf dem "
                               "Datenträger geändert, seit sie geöffnet wurde ("))
      << said;
  EXPECT_FALSE(Has(said, "changed on disk")) << said;
}

// The parser's reasons go through the translation of their pieces; in English that must give
// each back byte for byte, whatever its form.
TEST(StdeditFileMessages, TheParsersWordsStayAsTheyWereInEnglish) {
  // Each text breaks the grammar in its own way: structure, literals, numbers, escapes, raw bytes,
  // early end and extra content. A doubled backslash reaches the parser as one, so "\\x" is a bad
  // escape, while "\t" arrives as a real tab.
  const char* texts[] = {
      "{\"a\": 1,}",
      "{\"a\" 1}",
      "[1, 2}",
      "{\"a\": tru}",
      "{\"a\": -x}",
      "{\"a\": 1.}",
      "{\"a\": 1e+}",
      "{\"a\": \"\\x\"}",
      "{\"a\": \"\\u12\"}",
      "{\"a\": \"\xff\"}",
      "{\"a\": \"\t\"}",
      "{\"a\": \"\\uDC00\"}",
      "{\"a\": \"open",
      "",
      "{} {}",
      "\xEF\xBB{}",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string reason;
    try {
      // The library is asked first, and its own answer becomes the expected text, so no wording is
      // fixed in this test.
      const nlohmann::json parsed = nlohmann::json::parse(text);
      ADD_FAILURE() << "parsed as " << parsed.dump();
    } catch (const nlohmann::json::parse_error& e) {
      reason = e.what();
      reason = StdSafeText::Cut(reason.substr(reason.find(": ", reason.find("parse error")) + 2));
    }
    try {
      StdJsonReader::Parse(text, "t.json");
      ADD_FAILURE() << "read";
    } catch (const StdEditError& e) {
      // A part is enough, as the reader's message may hold more than the reason, such as a
      // position.
      EXPECT_TRUE(Has(e.what(), reason)) << e.what() << "\n" << reason;
    }
  }
}

namespace {
// Kept outside any object because the hook is a plain function pointer and can carry no state of
// its own.
int lookups = 0;
// Counts the question and returns false with the second argument untouched, so it never supplies a
// text.
bool Counted(const std::string&, std::string&) {
  ++lookups;
  return false;
}

// The editor's tests run with no catalog installed: English only, as it was.
struct CountLookups {
  CountLookups() {
    // Set to zero before the hook goes in, so counts from an earlier use do not carry over.
    lookups = 0;
    StdMessages::SetLookup(&Counted);
  }
  ~CountLookups() { StdMessages::SetLookup(nullptr); }
  // A copy would have its own destructor and would remove the hook while the first object still
  // relied on it.
  CountLookups(const CountLookups&) = delete;
  CountLookups& operator=(const CountLookups&) = delete;
};
}  // namespace

// Reading, loading (both loaders), checking and saving a standard ask the catalog for nothing:
// a message is made only once something has failed.
TEST(StdeditFileMessages, NothingIsLookedUpUntilSomethingFails) {
  TempFolder dir;
  const std::string path = dir.Write("mini.json", MiniStandard::Text());
  // Needs a name: an unnamed temporary would be destroyed at the end of the statement and take the
  // hook with it before anything was read.
  const CountLookups counting;
  const std::string text = StdFileLoader::ReadFile(path);
  // Records the file as it was read; the check for changes and the first save below both use this
  // record.
  const StdFileIdentity identity = StdFileIdentity::Of(path, text);
  ORKStandard* standard = nullptr;
  StdDocument skeleton;
  const bool fast = StdFastLoader::Load(text, standard, skeleton);
  // The standard is not needed beyond the load, so its reference is given back here; the pointer
  // stays null if the loader sets nothing.
  if (standard) standard->Release();
  const StdLoadedFile full = StdFileLoader::LoadText(text, path);
  // Asked before the saves, while the file is still as it was read, so the expected answer is an
  // empty text.
  const std::string changed = identity.Changed(path);
  StdFileSaver::Save(path, text, &identity);
  // The copy is a new file with no earlier state to compare, so no identity is passed.
  StdFileSaver::Save(dir.File("copy.json"), text);
  // Copied now because the failure provoked next raises the same counter.
  const int onSuccess = lookups;
  EXPECT_THROW(StdFileLoader::ReadFile(dir.File("missing.json")), StdEditError);
  const int onFailure = lookups;
  EXPECT_TRUE(fast);
  EXPECT_EQ(full.Document.Name, "Mini");
  EXPECT_EQ(changed, "");
  EXPECT_EQ(onSuccess, 0);
  // Without this check, a hook that was never called would also give the zero expected above.
  EXPECT_GT(onFailure, 0) << "the count sees the look-ups at all";
}
