// The program's own errors and reports in German with --language de: command line slips (CLI11's
// texts included), --version, the commands' option help, the script runner's refusals and
// reports, the checker's value rules and the range a spinner takes. Each case makes the real
// error or report happen and checks the German text is there and the English one is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
// One row of a simple section, so its Delete button is disabled; a counterbore narrower than its
// hole, so check warns.
constexpr const char* kStandard = R"({"format": "torvex-standard", "version": 1, "name": "One",
  "lateType": "ORKStd_Standard",
  "sectionTypes": {"S": ["Name", "Diameter"],
                   "CB": ["Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"]},
  "children": [
    {"name": "Units", "lateType": "ORKStd_Units", "children": [
      {"name": "Length", "lateType": "ORKStd_UnitEntry", "text": "mm"},
      {"name": "Angle", "lateType": "ORKStd_UnitEntry", "text": "deg"}]},
    {"name": "SimpleHoleValues", "lateType": "ORKStd_SimpleHoleFormat", "sectionType": "S",
     "rows": [["M3", 3.4]]},
    {"name": "CounterBoredHoleValues", "lateType": "ORKStd_CounterBoredHoleFormat",
     "sectionType": "CB", "rows": [["M3", 3.4, 3, 3.4]]}]})";

bool Has(const std::string& text, const std::string& part) {
  // The comparison is byte by byte and case-sensitive, so umlauts and arrows in a case must be
  // encoded as the program writes them.
  return text.find(part) != std::string::npos;
}
}  // namespace

// Each case is one run of the program. It passes when the exit code is right, the German fragment
// is in the output and the English one is not; the last check catches a text that is only half
// translated.
TEST(StdeditGerman, ErrorsAndReportsOfTheProgramAreGermanThroughout) {
  TempFolder dir;
  // The cases share this file, so none may write to it. Several depend on what it holds: the
  // counterbore must still be 3 for the report 3 → 6.5, the hole 3.4 for the failed expect, and
  // new is refused because the file exists.
  const std::string file = dir.Write("one.json", kStandard);
  // The path is known only at run time, so the case that saves has SAVED in its literals and the
  // loop puts this path in.
  const std::string saved = dir.File("saved.json");
  // The exit codes follow a pattern: 2 for a command line or script line that cannot be taken as
  // written, such as an unknown verb or unit, and for a file that new would overwrite; 1 when a
  // script step is refused, an expectation fails, input is left uncommitted or check has something
  // to report; 0 otherwise.
  const struct {
    std::vector<std::string> args;
    // Empty where the run needs no script or is refused for its arguments.
    const char* script;  // standard input
    int exitCode;
    // A fragment, not the whole text. Positions in it count from 1: -:2 is the second line of
    // standard input, and column 3 is CounterBoreDiameter, after Name and Diameter.
    const char* german;   // in standard output or error
    // Must not occur in echoed input or paths either. Case counts: "module: " does not match
    // "Modul: ".
    const char* english;  // in neither
  } cases[] = {
      // The command line: CLI11's errors as our failure message says them.
      {{"--bogus"},
       "",
       2,
       "Dieses Argument wurde nicht erwartet: --bogus\nMehr dazu mit --help.",
       "was not expected"},
      {{"table", "--format", "xml", "SimpleHoleValues"},
       "",
       2,
       "--format: xml ist nicht in {text,csv,json}",
       "not in {"},
      {{"run", "--save"}, "", 2, "--save: 1 Wert(e) vom Typ TEXT fehlen", "required TEXT missing"},
      {{"run", "--save", "a", "--in-place", file, "-"},
       "",
       2,
       "--save schließt --in-place aus",
       "excludes"},
      {{"merge", "a"}, "", 2, "ARGS: mindestens 3 nötig, aber 1 erhalten", "At least"},
      {{"--resolution", "x", "tree"},
       "",
       2,
       "--resolution nimmt eine positive Zahl wie 0.01",
       "takes a positive number"},
      {{"--version"}, "", 0, "\nModul: /", "module: "},
      // Every command's options, and their group under one German heading.
      {{"merge", "--help"}, "", 0, "die zusammengeführte Norm nach OUT schreiben", "\nOptions:"},
      {{"new", "--help"}, "", 0, "der Name der Norm (Vorgabe: Shop)", "the standard's name"},
      {{"derive", "--help"}, "", 0, "von Hand bearbeitet wurde", "edited by hand"},
      {{"copy", "--help"}, "", 0, "die Zeilen von TO mit den kopierten Namen", "overwrite"},
      {{"diff", "--help"}, "", 0, "die beiden Normen sind gleich", "are equal"},
      // Commands' own refusals and reports.
      {{"new", file}, "", 2, "besteht schon: new schreibt nur eine Datei", "exists: new"},
      {{"diff", "--git", file, file},
       "",
       2,
       "diff --git nimmt die sieben Argumente",
       "takes the seven"},
      {{"table", file, "One/Units"},
       "",
       2,
       "One/Units ist kein Abschnitt: eine Tabelle zeigt",
       "is not a section"},
      {{"check", file},
       "",
       1,
       "M3 (Bohrungen mit Flachsenkung): Senkdurchmesser 3 mm ist nicht größer als "
       "Bohrungsdurchmesser 3.4 mm",
       "is not larger"},
      {{"show", file, "One"}, "", 0, "  Norm: One\n  Einheiten:\n", "Units:"},
      // The script runner and the parser.
      {{"run", file, "-"},
       "select CounterBoredHoleValues/M3\nset CBDiamSpinner 6.5\ncommit\n",
       0,
       "M3 übernommen (Senkdurchmesser 3 → 6.5 mm)",
       "committed"},
      {{"run", file, "-"},
       "select CounterBoredHoleValues/M3\nset CBDiamSpinner 6.5\ncommit\nsave SAVED\n",
       0,
       "One unter SAVED gespeichert (1 Änderung)",
       "saved One"},
      {{"run", "--trace", file, "-"},
       "select CounterBoredHoleValues/M3\nset CBDiamSpinner 6.5\ncommit\n",
       0,
       "trace: Zeile 2 set: die Maske ist geändert\n",
       "the panel is"},
      {{"run", "--trace", file, "-"},
       "select CounterBoredHoleValues/M3\nset CBDiamSpinner 6.5\ncommit\n",
       0,
       "trace:   schreibt Spalte 3 CounterBoreDiameter (Zeile 1): number 6.5",
       "writes column"},
      {{"run", file, "-"},
       "select SimpleHoleValues/M3\nset DiamSpinner -7\n",
       1,
       "-:2: Bohrungsdurchmesser nimmt 0 bis 1000000000 mm; -7 mm liegt außerhalb, daher wurde "
       "nichts geändert",
       "is outside"},
      {{"run", file, "-"},
       "select SimpleHoleValues\nclick DeleteButton\n",
       1,
       "-:2: abgelehnt: Schaltfläche „DeleteButton“ ist gesperrt",
       "disabled"},
      {{"run", file, "-"},
       "select SimpleHoleValues/M3\nset DescEditor 3\n",
       2,
       "DescEditor ist ein Eingabefeld; mit type bedienen",
       "use type"},
      {{"run", file, "-"},
       "select SimpleHoleValues/M3\nset DiamSpinner 3\n",
       1,
       "-: am Ende: M3: Bohrungsdurchmesser eingegeben, aber nicht übernommen",
       "typed but"},
      {{"run", file, "-"},
       "select SimpleHoleValues/M3\nexpect DiamSpinner display 3.5 mm\n",
       1,
       "expect DiamSpinner display: erwartet war \"3.5 mm\", gefunden: \"3.4 mm\"",
       "expected"},
      {{"run", file, "-"},
       "select SimpleHoleValues/M3\nset DiamSpinner 3 furlong\n",
       2,
       "Bohrungsdurchmesser kennt keine Einheit \"furlong\"; möglich sind mm",
       "knows no unit"},
      {{"run", file, "-"},
       "frobnicate\n",
       2,
       "-:1: unbekanntes Verb \"frobnicate\"",
       "unknown verb"},
      {{"run", file, "-"},
       "set\n",
       2,
       "der Name eines Steuerelements fehlt; Aufruf: set CONTROL",
       "missing control"},
      {{"run", file, "-"}, "find M3\n", 0, "2 Zeile(n), deren Name \"M3\" enthält", "named with"},
      {{"run", file, "-"}, "ok\n", 1, "kein Editor offen", "no editor"},
  };
  for (const auto& c : cases) {
    // The language goes before the case's own arguments, since these may begin with a command such
    // as table or run, followed by that command's options.
    std::vector<std::string> args = {"--language", "de"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string script = c.script;
    // 5 is the length of SAVED. Only the first one is replaced, and without the npos test replace
    // would throw out_of_range for the cases that have none.
    if (const auto at = script.find("SAVED"); at != std::string::npos) script.replace(at, 5, saved);
    std::string german = c.german;
    // The report names the file it saved to, so the expected text needs the same path as the
    // script.
    if (const auto at = german.find("SAVED"); at != std::string::npos) german.replace(at, 5, saved);
    const StdeditResult r = StdeditProcess::Run(args, script);
    // Joined, so that a case need not say which stream its text goes to, and English is looked for
    // in both.
    const std::string both = r.Out + r.Err;
    // This prints c.args and not args, whose first entry is --language in every case; front needs
    // a case to have at least one argument. EXPECT lets the remaining cases run after a failure.
    EXPECT_EQ(r.ExitCode, c.exitCode) << c.args.front() << ' ' << c.script << '\n' << both;
    EXPECT_TRUE(Has(both, german)) << german << "\nin:\n" << both;
    EXPECT_FALSE(Has(both, c.english)) << c.english << "\nin:\n" << both;
  }
}
