// The interactive session driven through standard input: the same verbs plus tree, help and
// quit, the editor shown after each action, and the first error ending a piped session.
#include <gtest/gtest.h>

#include "StdFileLoader.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "TempFolder.h"

TEST(Session, VerbsFromStandardInputEditAndSaveTheStandard) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  std::string file =
      dir.Write("metric.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  StdeditResult r = StdeditProcess::Run(
      {"edit", file},
      "help\nselect SimpleHoleValues/M3\nset DiamSpinner 2.6\ncommit\nsave\nquit\nshow\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(r.Out.find("select NODE"), std::string::npos) << r.Out;           // help
  EXPECT_NE(r.Out.find("2.5 mm {DiamSpinner}"), std::string::npos) << r.Out;  // shown after select
  EXPECT_NE(r.Out.find("2.6 mm {DiamSpinner}"), std::string::npos) << r.Out;  // and after set
  EXPECT_NE(r.Out.find("committed M3 (Diameter 2.5 → 2.6 mm)"), std::string::npos) << r.Out;
  EXPECT_EQ(r.Out.rfind("TorvexMetric/SimpleHoleValues#3"),
            r.Out.rfind("TorvexMetric/SimpleHoleValues#3  "));
  const StdDocument saved = StdFileLoader::LoadFile(file).Document;
  EXPECT_DOUBLE_EQ(std::get<double>(saved.Children[1].Rows[2][1]), 2.6);
}

TEST(Session, WithoutACommandItOpensTheBundledStandard) {
  StdeditResult r = StdeditProcess::Run({}, "tree\nsave\nquit\n");
  EXPECT_EQ(r.ExitCode, 2);  // the bundled standard has no file to save over
  EXPECT_NE(r.Out.find("TorvexMetric  "), std::string::npos) << r.Out;
  EXPECT_NE(r.Err.find("-:2: save needs a file here"), std::string::npos) << r.Err;
}

TEST(Session, APipedSessionStopsAtTheFirstErrorWithItsCode) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  StdeditResult r =
      StdeditProcess::Run({"edit"}, "select SimpleHoleValues/M3\nset NoSuch 1\ntree\n");
  EXPECT_EQ(r.ExitCode, 2);  // a control that is not there was written wrong
  EXPECT_NE(r.Err.find("stdedit: -:2: no control \"NoSuch\""), std::string::npos) << r.Err;
  EXPECT_EQ(r.Out.find("TorvexMetric  "), std::string::npos) << "tree ran after the error";
}

TEST(Session, EachEditorCommitsThroughItsOwnAdapter) {
  // The second commit must reach the second panel: an adapter left over from the first panel
  // would write nothing (its panel is gone) or the wrong row.
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  std::string out = dir.File("saved.json");
  StdeditResult r =
      StdeditProcess::Run({"run", "-", "--save", out},
                          "select SimpleHoleValues/M3\nset DiamSpinner 2.6\ncommit\n"
                          "select SimpleHoleValues/M4\nset DiamSpinner 3.4\ncommit\ncommit\n"
                          "select SimpleHoleValues/M3\ncommit\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out,
            "committed M3 (Diameter 2.5 → 2.6 mm)\ncommitted M4 (Diameter 3.3 → 3.4 mm)\n"
            "committed M4 (no change)\ncommitted M3 (no change)\n");
  const StdDocument saved = StdFileLoader::LoadFile(out).Document;
  EXPECT_DOUBLE_EQ(std::get<double>(saved.Children[1].Rows[2][1]), 2.6);
  EXPECT_DOUBLE_EQ(std::get<double>(saved.Children[1].Rows[3][1]), 3.4);
}
