// stdedit in another language: the catalog of the editor's own messages against the sources
// (every key used is translated, with the same parameters), the language chosen by --language
// over the environment, and the panels and help in German.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "StdLateTypes.h"
#include "StdMessages.h"
#include "StdScriptParser.h"
#include "StdeditProcess.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A file that cannot be opened reads as an empty string, with no error. A missing catalog
// therefore shows up as every key lacking its translation, not as a failure here.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each line is split at its first " = ", so a text may hold that sequence itself: "a.b = x = y"
// gives the key "a.b" and the text "x = y". Empty lines, lines starting with # and lines without
// the separator are skipped, and of two lines with one key the later wins.
std::map<std::string, std::string> GermanCatalog() {
  std::map<std::string, std::string> keys;
  std::istringstream in(Read(fs::path(ORK_RESOURCE_DIR) / "catalogs" / "de" / "StdEdit.msg"));
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find(" = ");
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    keys[line.substr(0, eq)] = line.substr(eq + 3);
  }
  return keys;
}

// The result is a set, so a translation may reorder or repeat parameters: "/p2 of /p1" and "/p1:
// /p2, /p1" compare equal. The digits are matched greedily, which makes /p12 one parameter and not
// /p1 followed by a 2.
std::set<std::string> Parameters(const std::string& text) {
  std::set<std::string> found;
  static const std::regex parameter("/p[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), parameter);
       it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// Every StdMessages::Text("key", "English" "more") of the editor's and the window's sources:
// the key and its English text, the adjacent literals joined.
std::map<std::string, std::string> MessagesInSources() {
  std::map<std::string, std::string> found;
  // Group 1 is the key, group 2 the whole run of adjacent literals with the whitespace between
  // them. The \\. alternative steps over an escaped quote, which would otherwise end a literal
  // early. A call whose key is not a literal does not match.
  static const std::regex call(
      R"re(StdMessages::Text\(\s*"([A-Za-z0-9_.-]+)",\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  for (const char* folder : {"editor", "gui"})
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ORK_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      const std::string text = Read(entry.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), call);
           it != std::sregex_iterator(); ++it) {
        std::string english;
        // The run needs a named string of its own: the iterators below point into it and must not
        // outlive it.
        const std::string literals = (*it)[2].str();
        for (auto l = std::sregex_iterator(literals.begin(), literals.end(), literal);
             l != std::sregex_iterator(); ++l)
          english += (*l)[1].str();
        // Escapes stay as the source spells them, so \n is a backslash and an n here. That is
        // enough for comparing parameters and for the failure message. A key used in several
        // places keeps the text read last.
        found[(*it)[1].str()] = english;
      }
    }
  return found;
}

// The language variables for the programs run while the object lives.
class LanguageForRuns {
 public:
  // All five variables are cleared before the given ones are set, so the settings of the machine
  // running the tests cannot choose the language. Pass only names from this list: the destructor
  // restores no others.
  explicit LanguageForRuns(const std::map<std::string, std::string>& values) {
    for (const char* name : {"ORK_LANGUAGE", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* old = std::getenv(name);
      // The value is copied because the pointer from getenv may dangle once the environment
      // changes. An empty optional marks a variable that was unset, as distinct from one set to an
      // empty string.
      _Saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
  }
  // Puts back each variable as it was found, including unsetting those that did not exist, so that
  // later tests in this process see the original environment.
  ~LanguageForRuns() {
    for (const auto& [name, value] : _Saved)
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
  }
  // A copy would restore the variables a second time, possibly while another object's values are
  // meant to hold.
  LanguageForRuns(const LanguageForRuns&) = delete;
  LanguageForRuns& operator=(const LanguageForRuns&) = delete;

 private:
  std::map<std::string, std::optional<std::string>> _Saved;
};
using Vars = std::map<std::string, std::string>;
}  // namespace

TEST(StdeditLanguage, EveryMessageOfTheSourcesIsTranslatedWithItsParameters) {
  const auto german = GermanCatalog();
  const auto used = MessagesInSources();
  // Without this bound a pattern that no longer matches the sources would leave the loop below
  // empty and the test passing.
  ASSERT_GT(used.size(), 50u);  // the scan found the calls at all
  for (const auto& [key, english] : used) {
    auto it = german.find(key);
    if (it == german.end()) {
      ADD_FAILURE() << "de/StdEdit.msg lacks " << key << " (\"" << english << "\")";
      continue;
    }
    EXPECT_EQ(Parameters(it->second), Parameters(english)) << key;
  }
  // Collects the keys composed from a verb or a type name. The scan for literal keys does not
  // supply them, so the last loop has to accept them separately.
  std::set<std::string> verbs;
  for (const std::string& verb : StdScriptParser::Verbs(true)) {
    verbs.insert("verb." + verb);
    EXPECT_TRUE(german.count("verb." + verb)) << "no German meaning of the verb " << verb;
  }
  // The kinds' words are keyed by their late types.
  for (const StdLateType& t : StdLateTypes::All())
    if (t.RowLateType) {
      verbs.insert(std::string("kind.") + t.Name);
      EXPECT_TRUE(german.count(std::string("kind.") + t.Name)) << "no German words for " << t.Name;
    }
  // The reverse direction: a catalog entry that neither a scanned call nor a composed key accounts
  // for is stale and fails.
  for (const auto& [key, text] : german)
    EXPECT_TRUE(used.count(key) || verbs.count(key)) << key << " is used nowhere";
}

TEST(StdeditLanguage, ParametersAreReplacedByTheirWholeNumber) {
  // With the two arguments a and b, /p12 must stay as it is and not become "a2", and /p0 and /p3
  // have no argument to stand for. Order in the text is free: "/p2/p1" gives "ba".
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"/p1 and /p2", "a and b"}, {"/p2/p1", "ba"},     {"/p3 stays", "/p3 stays"},
      {"/p12", "/p12"},           {"/p0 /p", "/p0 /p"}, {"end /p1", "end a"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StdMessages::Substitute(c.text, {"a", "b"}), c.expected) << c.text;
  // A key without a translation falls back to the English text passed in, and that text still gets
  // its parameters.
  EXPECT_EQ(StdMessages::Text("no.such.key", "plain /p1", {"x"}), "plain x");
}

TEST(StdeditLanguage, TheLocaleChoosesThePanelsLanguageAndLanguageOptionBeatsIt) {
  const struct {
    Vars env;
    std::vector<std::string> args;
    bool german;
  } cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, {"show", "CounterBoredHoleValues/M3"}, true},
      {{{"LANG", "C"}}, {"show", "CounterBoredHoleValues/M3"}, false},
      {{{"LC_ALL", "de_AT.UTF-8"}, {"LANG", "C"}}, {"show", "CounterBoredHoleValues/M3"}, true},
      {{{"ORK_LANGUAGE", "C"}}, {"--language", "de", "show", "CounterBoredHoleValues/M3"}, true},
      {{{"LANG", "de_DE.UTF-8"}}, {"--language=C", "show", "CounterBoredHoleValues/M3"}, false},
  };
  for (const auto& c : cases) {
    // The child process inherits this process's environment, so the object has to exist before Run
    // and last until it returns.
    LanguageForRuns env(c.env);
    const StdeditResult r = StdeditProcess::Run(c.args);
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    // Comparing with the flag checks both ways: the German word must be present in the German
    // cases and absent in the others.
    EXPECT_EQ(Has(r.Out, "Senkdurchmesser"), c.german) << r.Out;
    EXPECT_EQ(Has(r.Out, "Counterbore diameter"), !c.german) << r.Out;
    EXPECT_EQ(Has(r.Out, "Bohrungsskizze"), c.german) << r.Out;
    EXPECT_TRUE(Has(r.Out, "3.4 mm")) << r.Out;  // printouts keep the point in every language
  }
}

TEST(StdeditLanguage, HelpIsGermanForTheProgramACommandAndTheScriptVerbs) {
  StdeditResult r = StdeditProcess::Run({"--language", "de", "help"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  for (const char* part : {"Aufruf: stdedit", "Befehle:", "Optionen:", "Exit-Codes:", "Umgebung:",
                           "die Hilfe des Programms"})
    EXPECT_TRUE(Has(r.Out, part)) << part << " in " << r.Out;
  EXPECT_FALSE(Has(r.Out, "Exit codes:"));
  r = StdeditProcess::Run({"--language", "de", "help", "run"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(r.Out, "Aufruf: stdedit run")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "Skriptverben")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "set CONTROL NUMBER [UNIT]")) << r.Out;  // the verbs stay as written
  r = StdeditProcess::Run({"help"});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_TRUE(Has(r.Out, "Usage: stdedit [OPTIONS]")) << r.Out;
  // An unknown command is an error even under help: exit code 2, with the translated message on
  // standard error.
  r = StdeditProcess::Run({"--language", "de", "help", "nope"});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_TRUE(Has(r.Err, "kein Befehl „nope“")) << r.Err;
  r = StdeditProcess::Run({"--language", "de", "check"});
  EXPECT_TRUE(Has(r.Out, "keine Warnungen")) << r.Out;
}

TEST(StdeditCsvLocale, ExportForASpreadsheetInALocaleAndBackUnchanged) {
  const struct {
    Vars env;
    std::vector<std::string> options;
    const char* firstRow;
  } cases[] = {
      {{}, {}, "M2,2.4,4.3,2.1"},
      {{{"LANG", "de_DE.UTF-8"}}, {}, "M2,2.4,4.3,2.1"},  // without the option: the point
      // The writer quotes a comma whatever the separator; spreadsheets read the number alike.
      {{}, {"--csv-locale", "de_DE.UTF-8"}, "M2;\"2,4\";\"4,3\";\"2,1\""},
      {{}, {"--csv-locale", "fr"}, "M2;\"2,4\";\"4,3\";\"2,1\""},
      {{}, {"--csv-locale", "en_GB"}, "M2,2.4,4.3,2.1"},
      {{{"LANG", "de_AT.UTF-8"}},
       {"--csv-locale"},
       "M2;\"2,4\";\"4,3\";\"2,1\""},  // the user's locale
      {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, {"--csv-locale"}, "M2,2.4,4.3,2.1"},
      {{}, {"--format", "tsv", "--csv-locale", "de"}, "M2\t\"2,4\"\t\"4,3\"\t\"2,1\""},
  };
  for (const auto& c : cases) {
    LanguageForRuns env(c.env);
    std::vector<std::string> args = {"export", "CounterBoredHoleValues"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const StdeditResult r = StdeditProcess::Run(args);
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    // The line breaks on both sides make this a match of the whole row, so an extra column or a
    // different separator at either end fails.
    EXPECT_TRUE(Has(r.Out, std::string("\n") + c.firstRow + "\n"))
        << testing::PrintToString(c.options) << "\n"
        << r.Out.substr(0, 200);
  }
  // A German spreadsheet's file is read back to the same standard.
  const TempFolder folder;
  const std::string csv = folder.File("de.csv"), out = folder.File("out.json");
  StdeditResult r =
      StdeditProcess::Run({"export", "CounterBoredHoleValues", "--csv-locale", "de", "-o", csv});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // No --csv-locale is given here: the import itself has to cope with the semicolons and decimal
  // commas that the export wrote.
  r = StdeditProcess::Run({"import", "CounterBoredHoleValues", csv, "--save", out});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  r = StdeditProcess::Run({"diff", std::string(STDEDIT_STANDARDS) + "/metric.json", out});
  EXPECT_EQ(r.ExitCode, 0) << r.Out;
}
