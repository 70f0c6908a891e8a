// The interactive session driven through standard input: the same verbs plus tree, help and
// quit, the editor shown after each action, and the first error ending a piped session.
#include <gtest/gtest.h>

#include "StdFileLoader.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "StdeditTalk.h"
#include "TempFolder.h"

TEST(Session, VerbsFromStandardInputEditAndSaveTheStandard) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  std::string file =
      dir.Write("metric.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  StdeditResult r = StdeditProcess::Run(
      {"edit", file},
      "help\nselect SimpleHoleValues/M3\nset DiamSpinner 3.5\ncommit\nsave\nquit\nshow\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(r.Out.find("select NODE"), std::string::npos) << r.Out;           // help
  EXPECT_NE(r.Out.find("3.4 mm {DiamSpinner}"), std::string::npos) << r.Out;  // shown after select
  EXPECT_NE(r.Out.find("3.5 mm {DiamSpinner}"), std::string::npos) << r.Out;  // and after set
  EXPECT_NE(r.Out.find("commit: 0x00000000"), std::string::npos) << r.Out;
  EXPECT_EQ(r.Out.rfind("TorvexMetric/SimpleHoleValues#3"),
            r.Out.rfind("TorvexMetric/SimpleHoleValues#3  "));
  const StdDocument saved = StdFileLoader::LoadFile(file).Document;
  EXPECT_DOUBLE_EQ(std::get<double>(saved.Children[1].Rows[2][1]), 3.5);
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
  EXPECT_EQ(r.ExitCode, 1);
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
                          "select SimpleHoleValues/M3\nset DiamSpinner 3.5\ncommit\n"
                          "select SimpleHoleValues/M4\nset DiamSpinner 4.6\ncommit\ncommit\n"
                          "select SimpleHoleValues/M3\ncommit\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out,
            "commit: 0x00000000\ncommit: 0x00000000\ncommit: 0x00000000\ncommit: 0x00000000\n");
  const StdDocument saved = StdFileLoader::LoadFile(out).Document;
  EXPECT_DOUBLE_EQ(std::get<double>(saved.Children[1].Rows[2][1]), 3.5);
  EXPECT_DOUBLE_EQ(std::get<double>(saved.Children[1].Rows[3][1]), 4.6);
}

// A script is run as it is read: the first commands are carried out while the rest is still
// to come, and an error names its line. A script file with a mistake on its last line changes
// nothing, as it is checked whole first.
TEST(Session, ScriptsRunAsTheyAreRead) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  const std::string out = dir.File("out.json");
  StdeditTalk run({"run", "-", "--save", out});
  run.Say("select SimpleHoleValues/M3\nshow\n");
  EXPECT_NE(run.Await("{DiamSpinner}").find("3.4 mm {DiamSpinner}"), std::string::npos);
  run.Say("\n# still typing\nset DiamSpinner 3.5\ncommit\nfrobnicate\n");
  const std::string said = run.Await("frobnicate");
  EXPECT_EQ(run.End(), 2);
  EXPECT_NE(said.find("commit: 0x00000000"), std::string::npos) << said;
  EXPECT_NE(said.find("stdedit: -:7: unknown verb \"frobnicate\""), std::string::npos) << said;
  EXPECT_FALSE(TempFolder::Exists(out)) << "a script that failed saves nothing";

  const std::string script =
      dir.Write("edit.txt", "select SimpleHoleValues/M3\nshow\nsave " + out + "\n" +
                                std::string(100000, '#') + "\nfrobnicate\n");
  StdeditResult r = StdeditProcess::Run({"run", script});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Out, "");
  EXPECT_NE(r.Err.find(script + ":5: unknown verb"), std::string::npos) << r.Err;
  EXPECT_FALSE(TempFolder::Exists(out));
}
