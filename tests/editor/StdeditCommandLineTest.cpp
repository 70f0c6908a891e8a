// The program's commands, options and exit codes: usage, loading errors with nothing written,
// the module, the registry, tree, show and dump, scripts and their errors, byte-exact saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "MiniStandard.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "TempFolder.h"

namespace {
// An empty part is found in any text; the tables below use "" for a stream whose content they
// leave open.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
}  // namespace

TEST(CommandLine, UsageHelpAndVersion) {
  // Out and Err are parts of the two output streams. STDEDIT_STANDARDS is a string literal, so the
  // compiler joins it with the text next to it into one path or message.
  const struct {
    std::vector<std::string> Args;
    int Code;
    const char* Out;
    const char* Err;
  } cases[] = {
      {{"--help"}, 0, "interactive session", ""},
      {{"run", "--help"}, 0, "--in-place", ""},
      {{"show", "--help"}, 0, "[FILE] NODE", ""},
      {{"gui", "--help"}, 0, "stdedit-gui", ""},
      {{"gui", "a.json", "b.json"}, 2, "", ""},
      {{"--version"}, 0, "0.1.0", ""},
      {{"frobnicate"}, 2, "", "frobnicate"},
      {{"show"}, 2, "", "ARGS is required"},
      {{"show", "a", "b", "c"}, 2, "", ""},
      {{"run", "x.json", "s.txt", "--save", "o", "--in-place"}, 2, "", "excludes"},
      {{"--resolution", "-1", "tree"}, 2, "", "--resolution"},
      {{"run", "script.txt", "--in-place"}, 2, "", "--in-place needs a FILE"},
      // Everyday slips, each answered in the user's terms.
      {{"chek"}, 2, "", "stdedit: no command \"chek\" (did you mean \"check\"?)"},
      {{"show", STDEDIT_STANDARDS "/metric.json"},
       2,
       "",
       "show needs a node after the standards file: stdedit show " STDEDIT_STANDARDS
       "/metric.json NODE"},
      {{"run", STDEDIT_STANDARDS "/metric.json"},
       2,
       "",
       "run needs a script after the standards file"},
      {{"tree", STDEDIT_STANDARDS},
       2,
       "",
       STDEDIT_STANDARDS " is a folder; give the standards file"},
      {{"--resolution", "abc", "tree"},
       2,
       "",
       "--resolution takes a positive number such as 0.01; \"abc\" is not one"},
      {{"--resolution", "2e-400", "tree"}, 2, "", "--resolution: \"2e-400\" is too small to hold"},
      {{"run", "/nonexistent/s.txt"},
       2,
       "",
       "/nonexistent/s.txt: cannot read the script: No such file or directory"},
      {{"run", "--help"}, 0, "Exit codes:\n  0  done\n  1  the editor refused an action", ""},
      {{"run", "--help"}, 0, "  Length: mm, cm, m, in, ft\n  Angle: deg, rad, grad\n", ""},
      {{"run", "--help"}, 0, "(lines of lists and drop-down lists count from 0)", ""},
      {{"run", "--help"}, 0, "  discard                     throw away the values typed", ""},
  };
  // A case with both texts empty, such as show with three arguments, tests the exit code alone.
  // The value 2e-400 is a valid positive number but lies below the smallest double, about
  // 4.9e-324, so it gets a message of its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args.front());
    StdeditResult r = StdeditProcess::Run(c.Args);
    EXPECT_EQ(r.ExitCode, c.Code) << r.Out << r.Err;
    EXPECT_TRUE(Has(r.Out, c.Out)) << r.Out;
    EXPECT_TRUE(Has(r.Err, c.Err)) << r.Err;
  }
}

// Four commands that load a file get the same broken text, and each must give the loader's
// message, exit with 2 and print nothing.
TEST(CommandLine, BadStandardsFilesGiveTheirMessageAndExit2WithNothingWritten) {
  TempFolder dir;
  using json = nlohmann::ordered_json;
  // Puts one value into an otherwise sound mini standard at a JSON pointer, so that a case has a
  // single fault and its message can name that place.
  auto with = [](const char* pointer, const json& value) {
    json j = MiniStandard::Json();
    j[json::json_pointer(pointer)] = value;
    return j.dump(1);
  };
  // Removes one member at the top level, which is why the message for it gives the place as "/".
  auto without = [](const char* key) {
    json j = MiniStandard::Json();
    j.erase(key);
    return j.dump(1);
  };
  // Message starts at the file name; the folder is put in front when comparing, as it is known at
  // run time. The position 2:14 is the second comma in the second line: "version": takes 10
  // characters, the space is the 11th, the 1 the 12th, and the commas follow as 13 and 14.
  const struct {
    const char* Case;
    std::string Text;
    const char* Message;
  } cases[] = {
      {"malformed JSON", "{\"format\": \"torvex-standard\",\n\"version\": 1,,\n}",
       "bad.json: 2:14: syntax error while parsing object key - unexpected ','"},
      {"missing field", without("sectionTypes"), "bad.json: /: missing member \"sectionTypes\""},
      {"wrongly typed field", with("/name", json::array()),
       "bad.json: /name: expected a string, found an array"},
      {"row of the wrong length", with("/children/1/rows/0", json::array({"M3", 3.4})),
       "bad.json: /children/1/rows/0: the row has 2 values"},
      {"unknown late type", with("/children/2/lateType", "ORKStd_Hull"),
       "bad.json: /children/2/lateType: unknown late type"},
      {"unknown unit symbol", with("/children/0/children/1/text", "degree"),
       "bad.json: /children/0/children/1/text: unknown Angle unit symbol"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // The same name is written again for each case, so one message pattern serves them all.
    std::string bad = dir.Write("bad.json", c.Text);
    std::string out = dir.File("out.json");
    // Run is given a target to save to, which must not come into being when loading fails.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"run", bad, "-", "--save", out},
          {"tree", bad},
          {"check", bad},
          {"show", bad, "Shell"}}) {
      // The script goes to each command as its input, but run is the one that names "-" to read
      // it.
      StdeditResult r = StdeditProcess::Run(args, "show\n");
      EXPECT_EQ(r.ExitCode, 2) << args.front();
      EXPECT_TRUE(Has(r.Err, std::string("stdedit: ") + dir.Path() + "/" + c.Message)) << r.Err;
      // The show in the script would print something, so an empty output means that the script was
      // not started.
      EXPECT_EQ(r.Out, "");
    }
    EXPECT_FALSE(TempFolder::Exists(out));
    // Saving in place is the case where a failed load could cost the user the file, so its bytes
    // are compared afterwards.
    StdeditResult inPlace = StdeditProcess::Run({"run", bad, "-", "--in-place"}, "");
    EXPECT_EQ(inPlace.ExitCode, 2);
    EXPECT_EQ(TempFolder::Read(bad), c.Text);
  }
}

// One path does not exist and the other is a file of 13 characters, too short to be a library. The
// reason expected is the system loader's own text, added after the path.
TEST(CommandLine, AModuleThatCannotBeLoadedNamesThePathAndTheReason) {
  TempFolder dir;
  std::string notALibrary = dir.Write("libTorvexUI.so", "not a library");
  const struct {
    std::string Path;
    const char* Reason;
  } cases[] = {
      {"/nonexistent/libTorvexUI.so", "No such file or directory"},
      {notALibrary, "file too short"},
  };
  for (const auto& c : cases) {
    StdeditResult r = StdeditProcess::Run({"--plugin", c.Path, "registry"});
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_TRUE(Has(r.Err, "stdedit: cannot load the module " + c.Path + ": ")) << r.Err;
    EXPECT_TRUE(Has(r.Err, c.Reason)) << r.Err;
  }
}

// Each name is searched with two spaces before it and one after. The space after keeps
// ORKPrtUIStdUEFThick from matching ORKPrtUIStdUEFThickSurface, and those before keep a name from
// matching inside its creation function.
TEST(CommandLine, RegistryListsTheDictionaryInRegistrationOrder) {
  StdeditResult r = StdeditProcess::Run({"registry"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // The registration table, in its order: the panels' tests skip a panel the module lacks, so
  // this is where a missing registration fails.
  const char* order[] = {"ORKPrtCounterBoredHoleFormat ",
                         "ORKPrtCounterBoredHoleValueFormat ",
                         "ORKPrtCounterBoredHoleValuePanelFormat ",
                         "ORKPrtCounterDrilledHoleFormat ",
                         "ORKPrtCounterDrilledHoleValueFormat ",
                         "ORKPrtCounterDrilledHoleValuePanelFormat ",
                         "ORKPrtCounterSunkHoleFormat ",
                         "ORKPrtCounterSunkHoleValueFormat ",
                         "ORKPrtCounterSunkHoleValuePanelFormat ",
                         "ORKPrtSimpleHoleFormat ",
                         "ORKPrtSimpleHoleValueFormat ",
                         "ORKPrtSimpleHoleValuePanelFormat ",
                         "ORKPrtTaperedHoleFormat ",
                         "ORKPrtTaperedHoleValueFormat ",
                         "ORKPrtTaperedHoleValuePanelFormat ",
                         "ORKPrtUIStdShellPanel ",
                         "ORKPrtUIStdThickPanel ",
                         "ORKPrtUIStdThickSurfacePanel ",
                         "ORKPrtUIStdUEFShell ",
                         "ORKPrtUIStdUEFThick ",
                         "ORKPrtUIStdUEFThickSurface "};
  // Position of the last name found; a heading stands before the entries, so the first of them
  // also lies above 0.
  std::size_t last = 0;
  int found = 0;
  for (const char* cls : order) {
    std::size_t at = r.Out.find(std::string("  ") + cls);
    // A missing name is skipped so that the order of the others is still tested; the count after
    // the loop reports it.
    if (at == std::string::npos) continue;
    EXPECT_GT(at, last) << cls << " out of order";
    last = at;
    ++found;
  }
  EXPECT_EQ(found, 21) << r.Out;
  // Counting the lines catches an entry that is not in the table above, which the search by name
  // would miss.
  EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), '\n'), 22) << r.Out;  // a heading and 21 entries
  // Each line: number, class, kind, late type, interface, creation function, module.
  auto fields = [&](const std::string& cls) {
    // Finds the spaces before the class name, a place inside its line; the line is then cut out
    // between the newlines on both sides. With newlines at 100 and 150 that is 49 characters from
    // 101 on.
    std::size_t at = r.Out.find("  " + cls + " ");
    // A class that is not listed gives an empty line and so no fields, which fails the comparison
    // instead of throwing.
    std::string line = at == std::string::npos
                           ? ""
                           : r.Out.substr(r.Out.rfind('\n', at) + 1,
                                          r.Out.find('\n', at) - r.Out.rfind('\n', at) - 1);
    std::istringstream in(line);
    std::vector<std::string> f;
    // Reading by words skips the padding between the columns, however wide it is.
    for (std::string w; in >> w;) f.push_back(w);
    return f;
  };
  // The number is the place in the order above counted from 1: three entries each for
  // counterbored, counterdrilled and countersunk holes, then the simple hole's first, make this
  // the eleventh.
  EXPECT_EQ(fields("ORKPrtSimpleHoleValueFormat"),
            (std::vector<std::string>{
                "11", "ORKPrtSimpleHoleValueFormat", "4", "ORKStd_SimpleHoleValueFormat",
                "ORKIStandardUserEditorFactory",
                "CreateBOAORKIStandardUserEditorFactoryORKPrtSimpleHoleValueFormat", "TorvexUI"}));
  // A panel has no late type of its own and shows ORKNull there; its interface and creation
  // function differ from those of an editor too.
  EXPECT_EQ(fields("ORKPrtSimpleHoleValuePanelFormat"),
            (std::vector<std::string>{
                "12", "ORKPrtSimpleHoleValuePanelFormat", "1", "ORKNull", "ORKIStandardUserFrame",
                "CreateTIEORKIStandardUserFrameORKPrtSimpleHoleValuePanelFormat", "TorvexUI"}));
}

TEST(CommandLine, TreeShowsNodesLateTypesAndEditors) {
  // Without a file the command shows the metric standard.
  StdeditResult r = StdeditProcess::Run({"tree"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(r.Out, "TorvexMetric  ")) << r.Out;
  // The newline and the spaces after it pin the depth in the tree, so a node listed under the
  // wrong parent fails.
  EXPECT_TRUE(Has(r.Out, "\n    Length = mm ")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "ORKStd_UnitEntry                      (no editor)\n")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "\n    #3 \"M3\"  ")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "ORKStd_SimpleHoleValueFormat          ORKPrtSimpleHoleValueFormat\n"))
      << r.Out;
  EXPECT_TRUE(Has(r.Out, "\n      #1 \"ISO 2339 2\"  ")) << r.Out;  // a row two levels down
}

TEST(CommandLine, DumpGivesEveryDialogObjectAsJson) {
  // Skips the test when the module has no editor for this late type.
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  StdeditResult r = StdeditProcess::Run(
      {"dump", StdeditProcess::Standards("readonly.json"), "SimpleHoleValues#2"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // Throws when the output is not JSON, which fails the test.
  auto j = nlohmann::json::parse(r.Out);
  EXPECT_EQ(j["node"], "TorvexReleased/SimpleHoleValues#2");
  EXPECT_EQ(j["lateType"], "ORKStd_SimpleHoleValueFormat");
  EXPECT_EQ(j["factory"], "ORKPrtSimpleHoleValueFormat");
  EXPECT_EQ(j["messages"], nlohmann::json::array());
  // A reference into j, as are the pointers found below, so j must stay alive and unchanged to the
  // end of the test.
  const auto& panel = j["frame"];
  EXPECT_EQ(panel["class"], "ORKPrtSimpleHoleValuePanelFormat");
  EXPECT_EQ(panel["sensitive"], false);  // a read-only standard
  // Find the diameter spinner wherever the panel put it.
  std::function<const nlohmann::json*(const nlohmann::json&)> find =
      [&](const nlohmann::json& o) -> const nlohmann::json* {
    // Searches depth first and returns the first match. Each object visited must have "name" and
    // "children", since reading a key from a const json does not create a missing one.
    if (o["name"] == "DiamSpinner") return &o;
    for (const auto& c : o["children"])
      if (const nlohmann::json* f = find(c)) return f;
    return nullptr;
  };
  const nlohmann::json* d = find(panel);
  // Stops before the pointer is followed if the spinner was not found.
  ASSERT_NE(d, nullptr);
  EXPECT_EQ((*d)["class"], "ORKDlgSpinner");
  // The value is held in metres and displayed in the standard's unit: 0.0042 is shown as 4.2 mm.
  EXPECT_DOUBLE_EQ((*d)["value"].get<double>(), 0.0042);  // M5's tap drill
  EXPECT_EQ((*d)["display"], "4.2 mm");
  EXPECT_EQ((*d)["unit"], 45);
  // The spinner's own flag stays true. The effective one also takes in its parents, and the panel
  // above it is insensitive, so that one is false.
  EXPECT_EQ((*d)["sensitive"], true);
  EXPECT_EQ((*d)["effectiveSensitive"], false);
  EXPECT_EQ((*d)["grid"], nlohmann::json::array({1, 1, 1, 1, 30}));
  for (const char* key : {"title", "visible", "min", "max", "step", "children"})
    EXPECT_TRUE(d->contains(key)) << key;
}

TEST(CommandLine, ScriptErrorsNameTheLineAndExit) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  // Err is a part of the message. The "-" in front of the line number is the name of the script,
  // which comes from standard input; a value still uncommitted when the script ends has no line
  // and is reported "at the end".
  const struct {
    const char* Script;
    int Code;
    const char* Err;
  } cases[] = {
      {"# edit\nselect SimpleHoleValues/M3\nfrobnicate\n", 2,
       "stdedit: -:3: unknown verb \"frobnicate\""},
      {"select SimpleHoleValues/M3\n\nselect Nowhere\n", 2, "stdedit: -:3: no node \"Nowhere\""},
      {"selct SimpleHoleValues/M3\n", 2, "-:1: unknown verb \"selct\" (did you mean \"select\"?)"},
      {"select SimpleHoleValues/M33\n", 2,
       "-:1: no node \"SimpleHoleValues/M33\" in the standard (did you mean "
       "\"SimpleHoleValues/M3\"?)"},
      {"select Units\nset LengthSpinner 1\n", 1,
       "-:2: Units has no fields to edit: it is shown read-only"},
      {"select SimpleHoleValues/M3\nset DiamSpiner 3\n", 2,
       "-:2: no control \"DiamSpiner\" in the editor of M3 (did you mean \"DiamSpinner\"?)"},
      {"select SimpleHoleValues/M3\nset DescEditor 3\n", 2,
       "-:2: DescEditor is a text field; use type"},
      {"select SimpleHoleValues/M3\ntype DiamSpinner 3\n", 2,
       "-:2: DiamSpinner is a number field; use set"},
      {"select SimpleHoleValues/M3\nset DiamSpinner nan\n", 2, "-:2: \"nan\" is not a number"},
      {"select SimpleHoleValues/M3\nset DiamSpinner 3 furlong\n", 2,
       "-:2: Hole diameter knows no unit"},
      {"select SimpleHoleValues/M3\nset DiamSpinner three\n", 2, "-:2: \"three\" is not a number"},
      {"select SimpleHoleValues/M3\nset DiamSpinner -7\n", 1,
       "-:2: Hole diameter takes 0 to 1000000000 mm; -7 mm is outside, so nothing was changed"},
      {"select SimpleHoleValues/M3\nset DiamSpinner 3\n", 1,
       "-: at the end: M3: Hole diameter typed but not committed; add `commit` or `discard`"},
      {"select SimpleHoleValues/M3\nexpect DiamSpinner display 3.5 mm\n", 1,
       "-:2: expect DiamSpinner display: expected \"3.5 mm\", found \"2.5 mm\""},
      {"select SimpleHoleValues/M3\nexpect DiamSpinner colour red\n", 1,
       "it has no field \"colour\""},
      {"commit\n", 1, "-:1: nothing is selected"},
      {"select SimpleHoleValues/M3\nchoose DiamSpinner 1\n", 2,
       "-:2: DiamSpinner is a number field; use set"},
      {"select CounterBoredHoleValues\ncommit\n", 1,
       "-:2: CounterBoredHoleValues has nothing to commit: its panel acts through its own buttons"},
      {"ok\n", 1, "no editor is open"},
      {"select SimpleHoleValues/M3\nok\n", 1, "-:2: no dialog box is open"},
      {"select SimpleHoleValues/M3\nsave\n", 2, "-:2: save needs a file here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Script);
    // No file is named, so the scripts work on the standard used by default, where the hole of M3
    // is 2.5 mm.
    StdeditResult r = StdeditProcess::Run({"run", "-"}, c.Script);
    EXPECT_EQ(r.ExitCode, c.Code) << r.Err;
    EXPECT_TRUE(Has(r.Err, c.Err)) << r.Err;
  }
}

TEST(CommandLine, AnUnchangedStandardIsSavedAsTheBytesItWasReadFrom) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  // Saving creates files beside the original, and the listing at the end needs a folder that holds
  // nothing else.
  TempFolder dir;
  // Written by hand, not in the canonical form: a commit without a change must not rewrite it.
  std::string text = MiniStandard::Json().dump(4) + "\n\n";
  // Indented by four and ended with two newlines, so any rewriting of the file would show in its
  // bytes.
  std::string file = dir.Write("mini.json", text);
  // The commit runs although no value was changed, and saving in place must still leave the text
  // as it was.
  StdeditResult same = StdeditProcess::Run({"run", file, "-", "--in-place"},
                                           "select CounterBoredHoleValues/M3\ncommit\n");
  ASSERT_EQ(same.ExitCode, 0) << same.Err;
  EXPECT_EQ(TempFolder::Read(file), text);

  // A real change this time. The script also saves a copy before it ends, so both ways of saving
  // can be compared.
  StdeditResult changed = StdeditProcess::Run(
      {"run", file, "-", "--in-place"},
      "select CounterBoredHoleValues/M3\nset CBDepthSpinner 3.5\ncommit\nsave " +
          dir.File("copy.json") + "\n");
  ASSERT_EQ(changed.ExitCode, 0) << changed.Err;
  std::string canonical = TempFolder::Read(file);
  // With a change the whole file is written in the canonical form, so the spacing done by hand is
  // gone.
  EXPECT_NE(canonical, text);
  // The row stands on one line and ends with the new depth; its other values keep their places.
  EXPECT_TRUE(Has(canonical, ", 6, 3.5],\n")) << canonical;
  // The save within the script and the one in place at the end must give the same bytes.
  EXPECT_EQ(TempFolder::Read(dir.File("copy.json")), canonical);
  // Ours now: read and written back unchanged, byte for byte.
  StdeditResult again =
      StdeditProcess::Run({"run", file, "-", "--save", dir.File("again.json")}, "");
  ASSERT_EQ(again.ExitCode, 0) << again.Err;
  // Reading the canonical form and writing it again must be stable, otherwise saving would alter
  // files that nobody edited.
  EXPECT_EQ(TempFolder::Read(dir.File("again.json")), canonical);
  // The names are listed in one string with a space after each, so any other file left in the
  // folder would show up.
  EXPECT_EQ(dir.Listing(), "again.json copy.json mini.json ");  // no temporary file left
}

// A warning makes the exit code 1, so a script can act on it; a note leaves it at 0.
TEST(CommandLine, CheckWarnsWithExitOneAndIsQuietOnACleanStandard) {
  StdeditResult clean = StdeditProcess::Run({"check", StdeditProcess::Standards("readonly.json")});
  EXPECT_EQ(clean.ExitCode, 0);
  EXPECT_TRUE(Has(clean.Out, "readonly.json: no warnings")) << clean.Out;
  // Both bundled standards are clean; a "/" in a name is a note, shown with --all.
  for (const char* file : {"metric.json", "inch.json"}) {
    // No --all here, so the names with "/" that these standards hold must not appear as warnings.
    StdeditResult bundled = StdeditProcess::Run({"check", StdeditProcess::Standards(file)});
    EXPECT_EQ(bundled.ExitCode, 0) << bundled.Out;
    EXPECT_TRUE(Has(bundled.Out, ": no warnings")) << bundled.Out;
  }
  // With --all and no file the notes of the metric standard are printed, and the exit code stays
  // 0.
  StdeditResult all = StdeditProcess::Run({"check", "--all"});
  EXPECT_EQ(all.ExitCode, 0);
  EXPECT_TRUE(Has(all.Out,
                  "note: 1/8 NPT (tapered holes): the name holds \"/\"; reach the row as "
                  "TorvexMetric/TaperedHoleValues#1\n"))
      << all.Out;
  TempFolder dir;
  nlohmann::ordered_json wrong = MiniStandard::Json();
  // The section is found by name and the third value of its first row is set to 2, which must
  // raise exactly one warning.
  for (auto& c : wrong["children"])
    if (c["name"] == "CounterBoredHoleValues") c["rows"][0][2] = 2;
  StdeditResult warned = StdeditProcess::Run({"check", dir.Write("wrong.json", wrong.dump())});
  EXPECT_EQ(warned.ExitCode, 1);
  EXPECT_TRUE(Has(warned.Out, "1 warning(s)")) << warned.Out;
}

// An expected value as deep as the parser allows, and one far too long, in the mismatch
// message: the program answers, and the message stays short.
TEST(CommandLine, ExpectMismatchMessagesStayShortForDeepAndLongValues) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  // Builds a valid array of 20000 numbers, nearly 129000 characters long, so a message that
  // repeated it in full would be far above the limit tested below.
  std::string longArray = "[";
  for (int i = 0; i < 20000; ++i) longArray += (i ? ", " : "") + std::to_string(i);
  longArray += "]";
  // The limit is 64 levels. The first value is far deeper and is refused with 2 for its depth,
  // although its brackets are not even closed. The second has exactly 64 levels, so it is accepted
  // and fails as an ordinary mismatch with 1.
  const struct {
    std::string Value;
    int Code;
    const char* Err;
  } cases[] = {
      {std::string(100000, '['), 2, "-:2: the expected value is nested more than 64 levels deep"},
      {std::string(64, '[') + std::string(64, ']'), 1,
       "expected [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]"},
      {longArray, 1, "expected [0, 1, 2, 3, 4, 5, 6"},
  };
  for (const auto& c : cases) {
    // Cut short, as the values are far too long to print with a failure.
    SCOPED_TRACE(c.Value.substr(0, 20));
    StdeditResult r = StdeditProcess::Run(
        {"run", "-"}, "select SimpleHoleValues/M3\nexpect DiamSpinner display " + c.Value + "\n");
    EXPECT_EQ(r.ExitCode, c.Code) << r.Err.substr(0, 300);
    EXPECT_TRUE(Has(r.Err, c.Err)) << r.Err.substr(0, 300);
    // Holds for the refusal and for both mismatches; 600 leaves room for the line number and the
    // shortened value.
    EXPECT_LT(r.Err.size(), 600u);
  }
}

// An empty name is refused both as an option and within a script.
TEST(CommandLine, AnEmptySaveTargetIsRefused) {
  TempFolder dir;
  // The empty string arrives as a real argument, so this differs from leaving the option's value
  // out.
  StdeditResult r = StdeditProcess::Run({"run", "-", "--save", ""}, "tree\n");
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_TRUE(Has(r.Err, "--save needs a file name")) << r.Err;
  // The tree command would have printed the standard, so an empty output proves that the target is
  // checked before the script runs.
  EXPECT_EQ(r.Out, "") << "nothing ran";
  // The quotes make an empty word, which must be refused as well and not be taken for a file to
  // write.
  StdeditResult inScript = StdeditProcess::Run({"run", "-"}, "save \"\"\n");
  EXPECT_EQ(inScript.ExitCode, 2);
}
