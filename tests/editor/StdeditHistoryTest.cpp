// undo, redo, history, find and table run end to end on the bundled standards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StdFileLoader.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "TempFolder.h"

namespace {
// Searches only the document's direct children and takes the first of that name. The reference
// points into d, so d must outlive it; a missing name throws, which fails the test without a null
// to check for.
const StdNode& Node(const StdDocument& d, const std::string& name) {
  for (const StdNode& n : d.Children)
    if (n.Name == name) return n;
  throw std::runtime_error("no node " + name);
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
}  // namespace

TEST(History, ScriptsUndoAndRedoCommitsAndRemovesThroughTheStore) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleFormat");
  TempFolder dir;
  const std::string bundled = TempFolder::Read(StdeditProcess::Standards("metric.json"));
  const std::string file = dir.Write("metric.json", bundled);
  const std::string out = dir.File("out.json");
  // The script makes two changes, the edit of M5 and then its removal, and undoes both, newest
  // first. The one redo takes the change undone last, which is the edit, so the saved file should
  // have 10.5 and still hold M5.
  StdeditResult r = StdeditProcess::Run({"run", file, "-", "--save", out},
                                        "select CounterBoredHoleValues/M5\n"
                                        "set CBDiamSpinner 10.5\n"
                                        "commit\n"
                                        "select CounterBoredHoleValues\n"
                                        "click DeleteButton\n"
                                        "pick ListStd M5\n"
                                        "ok\n"
                                        "undo\n"
                                        "undo\n"
                                        "history\n"
                                        "redo\n");
  // Stops here on failure, since out.json may then not exist for the comparison below.
  ASSERT_EQ(r.ExitCode, 0) << r.Err << r.Out;
  EXPECT_TRUE(Has(r.Out, "undone: removal of M5\n")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "undone: change of M5 \u2014 Counterbore diameter\n")) << r.Out;
  // Entries keep the order they were made in, whatever order they were undone in. With both undone
  // the standard equals what was read, hence the closing words.
  EXPECT_TRUE(Has(r.Out,
                  "  (undone) 1. change of M5 \u2014 Counterbore diameter\n"
                  "  (undone) 2. removal of M5\n"
                  "history: 0 done, 2 to redo; as read or last saved\n"))
      << r.Out;
  EXPECT_TRUE(Has(r.Out, "redone: change of M5 \u2014 Counterbore diameter\n")) << r.Out;

  // Saved: the removal undone (M5 back at its place), the change redone.
  const StdDocument original = StdFileLoader::LoadText(bundled, "metric").Document;
  const StdDocument saved = StdFileLoader::LoadFile(out).Document;
  // A copy, so that one cell can be changed: row 4 is M5 and cell 2 its counterbore diameter.
  // Comparing all rows also catches an M5 put back in the wrong place.
  std::vector<StdRow> expected = Node(original, "CounterBoredHoleValues").Rows;
  expected[4][2] = 10.5;
  EXPECT_TRUE(Node(saved, "CounterBoredHoleValues").Rows == expected);
}

TEST(History, UndoPastTheSaveIsAChangeAndNothingToUndoIsRefused) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  const std::string file =
      dir.Write("metric.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  const std::string saved = dir.File("saved.json");
  // The script has eight lines and the last is the second undo, hence -:8 in the error below.
  StdeditResult r = StdeditProcess::Run(
      {"run", file, "-"}, "select SimpleHoleValues/M3\nset DiamSpinner 3.6\ncommit\nsave " + saved +
                              "\nhistory\nundo\nhistory\nundo\n");
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_TRUE(Has(r.Out, "history: 1 done, 0 to redo; as read or last saved\n")) << r.Out;
  // Here the line ends right after redo: the edit was undone after the save, so the standard no
  // longer matches the saved file and the words "as read or last saved" are gone.
  EXPECT_TRUE(Has(r.Out, "history: 0 done, 1 to redo\n")) << r.Out;
  EXPECT_TRUE(Has(r.Err, "-:8: nothing to undo")) << r.Err;
  // The file was written before the undo, so it keeps 3.6.
  const StdDocument written = StdFileLoader::LoadFile(saved).Document;
  EXPECT_EQ(std::get<double>(Node(written, "SimpleHoleValues").Rows[2][1]), 3.6);
}

TEST(Find, ListsMatchingRowsWithTheirPathsAndKindsAndFailsOnlyUnderExpect) {
  // The cases fix three rules: a name matches by a part of it and in either case (m5 finds M5, 1/4
  // N finds 1/4 NPT); a node after the text limits the search, from 19 rows to 9 in ClearanceHoles
  // and 3 in its Fine; and finding nothing is an error only under expect.
  const struct {
    const char* Script;
    int Exit;
    const char* Out;  // in the output (or, for an error, in standard error)
  } cases[] = {
      {"find m5\n", 0, "TorvexMetric/CounterSunkHoleValues/M5"},
      {"find m5\n", 0, "TorvexMetric/CounterSunkHoleValues#3"},
      {"find m5\n", 0, "  counterdrilled holes\n"},
      {"find m5\n", 0, "19 row(s) named with \"m5\"\n"},
      {"find M5 ClearanceHoles\n", 0, "9 row(s) named with \"M5\"\n"},
      {"find M5 ClearanceHoles/Fine\n", 0, "3 row(s) named with \"M5\"\n"},
      {"find \"1/4 N\"\n", 0, "TorvexMetric/TaperedHoleValues/1/4 NPT"},
      {"find zz\n", 0, "no row named with \"zz\"\n"},
      {"expect find M20 CounterBoredHoleValues\n", 0, ""},
      {"expect find zz\n", 1, "-:1: expect find zz: no row named with \"zz\""},
      {"find M5 NoSuchSection\n", 2, "no node \"NoSuchSection\""},
      {"find\n", 2, "missing text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Script);
    StdeditResult r = StdeditProcess::Run({"run", "-"}, c.Script);
    EXPECT_EQ(r.ExitCode, c.Exit) << r.Err;
    // A failed run is judged by standard error, a good one by standard output. The empty Out of
    // the M20 case is found in any text, so there the exit code is the real check.
    EXPECT_TRUE(Has(c.Exit ? r.Err : r.Out, c.Out)) << r.Out << r.Err;
  }
  // The late type is the toolkit's word, for --verbose.
  StdeditResult verbose = StdeditProcess::Run({"--verbose", "run", "-"}, "find m5\n");
  EXPECT_TRUE(Has(verbose.Out, "  ORKStd_CounterDrilledHoleValueFormat\n")) << verbose.Out;
  // CounterBoredHoleValues has an M5 of its own, so its absence shows that the search stayed in
  // ClearanceHoles.
  StdeditResult none = StdeditProcess::Run({"run", "-"}, "find M5 ClearanceHoles\n");
  EXPECT_FALSE(Has(none.Out, "CounterBoredHoleValues")) << none.Out;
}

TEST(Table, PrintsASectionAsTextCsvOrJsonWithTitlesAndUnits) {
  StdeditResult text = StdeditProcess::Run({"table", "CounterSunkHoleValues"});
  ASSERT_EQ(text.ExitCode, 0) << text.Err;
  // Compares the whole first line, so an added column or a changed title or unit shows here.
  EXPECT_EQ(text.Out.substr(0, text.Out.find('\n')),
            "Name  Hole diameter (mm)  Countersink given by  Countersink depth (mm)  Countersink "
            "angle (deg)  Countersink diameter (mm)");
  // Numbers aligned on the right under their header, modes as their lines.
  EXPECT_TRUE(Has(text.Out, "\nM12                 13.5  Depth & Diameter    ")) << text.Out;

  StdeditResult csv = StdeditProcess::Run(
      {"table", StdeditProcess::Standards("inch.json"), "SimpleHoleValues", "--format", "csv"});
  ASSERT_EQ(csv.ExitCode, 0) << csv.Err;
  // The inch simple holes are clearance holes: a name and a diameter, with its drill.
  EXPECT_TRUE(Has(csv.Out, "Name,Hole diameter (in)\n4-40,0.1285 (#30)\n")) << csv.Out;
  EXPECT_TRUE(Has(csv.Out, "\n1/4-20,")) << csv.Out;

  StdeditResult json = StdeditProcess::Run({"table", "TaperedHoleValues", "--format", "json"});
  ASSERT_EQ(json.ExitCode, 0) << json.Err;
  const auto j = nlohmann::json::parse(json.Out);
  EXPECT_EQ(j["section"], "TorvexMetric/TaperedHoleValues");
  // JSON keeps title and unit apart, where text and CSV join them, as in Hole diameter (in).
  EXPECT_EQ(j["columns"][3]["title"], "Taper angle");
  EXPECT_EQ(j["columns"][3]["unit"], "deg");
  const auto& npt = j["rows"][1];
  EXPECT_EQ(npt[0], "1/4 NPT");
  EXPECT_EQ(npt[4], "Top");  // the anchor as its line
  EXPECT_DOUBLE_EQ(npt[1].get<double>(), 11.113);

  // Units is a node but no section, xml is no format and NoSuch is no node: three different slips,
  // each with exit code 2.
  EXPECT_EQ(StdeditProcess::Run({"table", "Units"}).ExitCode, 2);
  EXPECT_EQ(StdeditProcess::Run({"table", "SimpleHoleValues", "--format", "xml"}).ExitCode, 2);
  StdeditResult missing = StdeditProcess::Run({"table", "NoSuch"});
  EXPECT_EQ(missing.ExitCode, 2);
  EXPECT_TRUE(Has(missing.Err, "no node \"NoSuch\"")) << missing.Err;
}

TEST(History, AReloadStartsANewHistory) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  const std::string file =
      dir.Write("metric.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  StdeditResult r = StdeditProcess::Run(
      {"run", file, "-"},
      "select SimpleHoleValues/M3\nset DiamSpinner 3.6\ncommit\nreload\nhistory\nundo\n");
  EXPECT_EQ(r.ExitCode, 1) << r.Err;
  EXPECT_TRUE(Has(r.Out, "history: no changes\n")) << r.Out;
  EXPECT_TRUE(Has(r.Err, "-:6: nothing to undo")) << r.Err;
}
