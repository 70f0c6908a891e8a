// The data commands in German: a sample of the errors and reports of import, export, diff,
// merge, copy, convert, new, derive, sort and the clipboard, each made to happen with --language
// de and read for its German words and the absence of its English ones. The English texts are
// what the other tests of these commands compare.
#include <gtest/gtest.h>

#include <memory>

#include "ORKLanguage.h"
#include "StdClipboard.h"
#include "StdMessageCatalog.h"
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
// Checks German wording along two routes, each with a table of cases. The fixture writes faulty
// and good inputs into a temporary folder and builds two edited standards by running import. The
// first test runs the program with the language as an option and searches everything it printed.
// The second calls the clipboard code within the test process, so it has to switch the language
// itself and switch it back. Both look for a German fragment and for the absence of an English
// one, since a message could otherwise mix the two.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Puts the folder in place of each {dir}, so "{dir}/o.json" becomes a full path; 5 is the length
// of the placeholder. The search starts again from the front after each replacement, so the folder
// must not contain {dir} itself, or the loop would not end.
std::string Replaced(std::string text, const std::string& folder) {
  for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, folder);
  return text;
}

// The files the cases read: CSVs with one fault each, two edits of the bundled metric standard
// for diff and merge, a broken cut-type table.
class StdeditDataLanguage : public testing::Test {
 protected:
  // The CSVs have to be written before the loop at the end, which imports two of them. A failed
  // ASSERT here keeps the test body from running on missing files.
  void SetUp() override {
    const std::string metric = std::string(STDEDIT_STANDARDS) + "/metric.json";
    // Same text as the bundled file that ours.json and theirs.json are imported from, which makes
    // it their common base for merge.
    _Folder.Write("base.json", TempFolder::Read(metric));
    _Folder.Write("unclosed.csv", "Name,Diameter [mm]\nM3,\"3.5\n");
    // In UTF-8 the byte E4 starts a three-byte character, but a comma follows it. M is character
    // 1, so the fault is at character 2.
    _Folder.Write("latin1.csv", "Name,Diameter [mm]\nM\xE4,3.5\n");
    _Folder.Write("column.csv", "Name,Diameter [mm],Colour\nM3,3.5,red\n");
    _Folder.Write("number.csv", "Name,Diameter [mm]\nM3,abc\n");
    // M77 is not in the section, so the blank cell has no earlier value to keep, as it would have
    // in a known row.
    _Folder.Write("newrow.csv", "Name,Diameter [mm]\nM77,\n");
    // The headers carry no unit, which brings out the line about the assumed one. Of the section's
    // 13 rows M3 goes from 3.4 to 3.5 and 12 stay as they are, while M77 is added.
    _Folder.Write("good.csv", "Name,Diameter\nM3,3.5\nM77,9\n");
    // Changes the same cell as good.csv but to 3.6, so that merge finds a conflict and not two
    // edits it can combine.
    _Folder.Write("theirs.csv", "Name,Diameter [mm]\nM3,3.6\n");
    // Breaks off inside the array, so it does not parse as JSON, while the leading brace keeps it
    // from being read as CSV.
    _Folder.Write("cut.json", "{\"cut_type\": \"counterbore\", \"data\": [");
    for (const auto& [csv, out] :
         {std::pair{"good.csv", "ours.json"}, {"theirs.csv", "theirs.json"}}) {
      const StdeditResult r = StdeditProcess::Run({"import", metric, "CounterBoredHoleValues",
                                                   _Folder.File(csv), "--save", _Folder.File(out)});
      ASSERT_EQ(r.ExitCode, 0) << r.Err;
    }
  }
  // GoogleTest builds a new fixture for each test, so no test sees files left by another.
  TempFolder _Folder;
};
}  // namespace

TEST_F(StdeditDataLanguage, ErrorsAndReportsOfTheDataCommandsAreGerman) {
  const struct {
    std::vector<std::string> args;
    int exitCode;
    const char* german;
    // A piece of the English message; finding it would mean that some text was left untranslated.
    const char* english;
  } cases[] = {
      // The CSV reader, the header and the cells.
      {{"import", "CounterBoredHoleValues", "{dir}/unclosed.csv", "--save", "{dir}/o.json"},
       2,
       "unclosed.csv: 2:2: ein Feld in Anführungszeichen wird nie geschlossen",
       "never closed"},
      {{"import", "CounterBoredHoleValues", "{dir}/latin1.csv", "--save", "{dir}/o.json"},
       2,
       "das Feld ist kein gültiges UTF-8: Zeichen 2 beginnt mit dem Byte \\xe4",
       "not valid UTF-8"},
      {{"import", "CounterBoredHoleValues", "{dir}/column.csv", "--save", "{dir}/o.json"},
       2,
       "1:3: unbekannte Spalte \"Colour\"; die Spalten des Abschnitts sind Name, Diameter",
       "unknown column"},
      {{"import", "CounterBoredHoleValues", "{dir}/number.csv", "--save", "{dir}/o.json"},
       2,
       "2:2: Diameter: \"abc\" ist keine Zahl: schreiben Sie eine Dezimalzahl (2.5)",
       "is not a number"},
      {{"import", "CounterBoredHoleValues", "{dir}/newrow.csv", "--save", "{dir}/o.json"},
       2,
       "Diameter: eine neue Zeile braucht einen Wert",
       "a new row needs one"},
      {{"import", "CounterBoredHoleValues", "{dir}/good.csv", "--save", "{dir}/o.json", "--mode",
        "sideways"},
       2,
       "--mode \"sideways\": die Modi sind merge, replace und append",
       "the modes are"},
      {{"import", "CounterBoredHoleValues", "{dir}/good.csv", "--save", "{dir}/o.json", "--length",
        "furlong"},
       2,
       "keine Längeneinheit \"furlong\"; es gibt mm",
       "no Length unit"},
      {{"import", "CounterBoredHoleValues", "{dir}/cut.json", "--save", "{dir}/o.json"},
       2,
       "cut.json: ist fehlerhaftes JSON und auch kein CSV (es beginnt mit „{“ oder „[“)",
       "malformed JSON"},
      // The import's report, with the unit it assumed.
      {{"import", "CounterBoredHoleValues", "{dir}/good.csv", "--save", "{dir}/o.json"},
       0,
       "CounterBoredHoleValues: 2 Änderungen: 1 Zeile geändert (1 Zelle), 1 hinzugefügt, 0 "
       "entfernt, 12 unverändert\n  keine Einheit in den Kopfzeilen: die der Norm angenommen, mm "
       "für Diameter",
       "unchanged"},
      // Export, diff and merge.
      {{"export", "CounterDrilledHoleValues", "--format", "cut-json"},
       2,
       "JSON des Schnitttyps nimmt nur Abschnitte mit Flach- oder Kegelsenkungen auf",
       "sections only"},
      {{"diff", "{dir}/base.json", "{dir}/ours.json"},
       1,
       "CounterBoredHoleValues/M3: geändert: Bohrungsdurchmesser 3.4 \xE2\x86\x92 3.5 mm\n"
       "CounterBoredHoleValues: nur in {dir}/ours.json: Zeile \"M77\": Bohrungsdurchmesser 9 mm",
       "only in"},
      {{"merge", "{dir}/base.json", "{dir}/ours.json", "{dir}/theirs.json"},
       1,
       "Konflikt: CounterBoredHoleValues/M3: Bohrungsdurchmesser: Basis 3.4 mm, unsere 3.5 mm, "
       "ihre 3.6 mm\naus THEIRS zusammengeführt: 0 Zeile(n) geändert",
       "conflict:"},
      {{"merge", "{dir}/base.json", "{dir}/ours.json", "{dir}/theirs.json", "--resolve", "mine"},
       2,
       "--resolve: \"mine\" ist nicht ours, theirs oder - (Konflikt 1)",
       "is not ours"},
      // Copy, convert, new, derive and sort.
      {{"copy", "{dir}/base.json", "CounterBoredHoleValues/M3", "{dir}/ours.json", "--save",
        "{dir}/o.json"},
       1,
       "hat eine Zeile \"M3\" (Zeile 3): --replace überschreibt sie, --as NAME gibt einen anderen "
       "Namen",
       "overwrites it"},
      {{"convert", "{dir}/base.json", "--length", "in", "--save", "{dir}/o.json"},
       0,
       "Wert(e) umgerechnet, Längen in in",
       "converted"},
      {{"new", "{dir}/new.json", "--sizes", "M5,M99"},
       2,
       "--sizes: \"M99\" ist kein Gewinde aus",
       "is no thread"},
      {{"new", "{dir}/new.json", "--custom", "Shop=d - 1"},
       2,
       "die Regel ergibt",
       "a clearance hole is larger"},
      {{"derive", "CounterBoredHoleValues", "--class", "fine"},
       0,
       "Durchmesser nach der Klasse fine neu berechnet, 0 von Hand bearbeitete behalten",
       "recomputed"},
      {{"sort", std::string(STDEDIT_STANDARDS) + "/readonly.json", "CounterBoredHoleValues",
        "--save", "{dir}/o.json"},
       1,
       "ist schreibgeschützt: seine Zeilen können nicht geordnet werden",
       "read-only"},
  };
  // The cases can stand in any order: o.json is written by several of them but read by none.
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--language", "de"};
    for (const std::string& a : c.args) args.push_back(Replaced(a, _Folder.Path()));
    const StdeditResult r = StdeditProcess::Run(args);
    // Reports and errors may go to different streams, so one search covers both.
    const std::string said = r.Out + r.Err;
    // The expected text needs the folder too, since diff prints the paths it was given.
    const std::string german = Replaced(c.german, _Folder.Path());
    EXPECT_EQ(r.ExitCode, c.exitCode) << testing::PrintToString(c.args) << "\n" << said;
    EXPECT_TRUE(Has(said, german)) << testing::PrintToString(c.args) << "\n" << said;
    EXPECT_FALSE(Has(said, c.english)) << testing::PrintToString(c.args) << "\n" << said;
  }
}

// The window pastes through the library, not the program: its refusal is German when the
// language is.
TEST_F(StdeditDataLanguage, ARefusedPasteSaysWhyInGerman) {
  struct German {
    // Language and message lookup are set through static calls and would outlast this test, so an
    // object's lifetime bounds them and they are reset however the test ends.
    German() {
      ORKLanguage::Choose("de");
      StdMessageCatalog::Install();
    }
    ~German() {
      StdMessages::SetLookup(nullptr);
      ORKLanguage::Choose("C");
    }
  } german;
  // Declared after the German object and therefore destroyed before it, while the language is
  // still set.
  auto open = StdOpenStandard::OpenFile(_Folder.File("base.json"));
  const struct {
    // From the coarse fault to the fine one: no object at all, a word in a length column, then
    // valid cells whose column is an angle where the section has a length.
    const char* payload;
    const char* said;
  } cases[] = {
      {"[1, 2]",
       "der Inhalt torvex-cells der Zwischenablage ist nicht verwendbar: er ist kein "
       "JSON-Objekt; es wurde nichts eingefügt"},
      {R"({"format": "torvex-cells", "version": 1, "source": "a", "section": "s",
           "units": {"length": "mm", "angle": "deg"}, "wholeRows": true,
           "columns": [{"name": "Name", "kind": "text"}, {"name": "Diameter", "kind": "length"}],
           "rows": [["M3", "wide"]]})",
       "Zeile 1, Spalte Diameter ist keine Zahl"},
      {R"({"format": "torvex-cells", "version": 1, "source": "a.json", "section": "s",
           "units": {"length": "mm", "angle": "deg"}, "wholeRows": true,
           "columns": [{"name": "Name", "kind": "text"}, {"name": "Diameter", "kind": "angle"}],
           "rows": [["M3", 3.5]]})",
       "die Spalten passen nicht zusammen: Diameter enthält einen Winkel in a.json und eine Länge "
       "in TorvexMetric/CounterBoredHoleValues"},
  };
  for (const auto& c : cases) {
    // All cases share one open standard, which works because each paste is expected to be refused.
    const StdPasteResult r = StdClipboard::Paste(*open, "CounterBoredHoleValues", c.payload);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(Has(r.Message, c.said)) << r.Message;
    // The English counterpart of "es wurde nichts eingefügt".
    EXPECT_FALSE(Has(r.Message, "nothing was pasted")) << r.Message;
  }
}
