// The session at a terminal: values typed and not committed are asked about before a select,
// a quit or Ctrl-D drops them, and Ctrl-C clears the line instead of ending the program.
#include <gtest/gtest.h>

#include "StdFileLoader.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "StdeditTerminal.h"
#include "TempFolder.h"

namespace {
const char* kAsk = "commit, discard or stay? [c/d/s] ";
const char* kPrompt = "stdedit> ";

double Diameter(const std::string& file, std::size_t row) {
  return std::get<double>(StdFileLoader::LoadFile(file).Document.Children[1].Rows[row][1]);
}
}  // namespace

TEST(SessionPrompt, SelectAndQuitAskAboutValuesNotCommitted) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  std::string file =
      dir.Write("metric.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  StdeditTerminal t({"edit", file});
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  t.Type("select SimpleHoleValues/M3\nset DiamSpinner 2.6\n");
  ASSERT_TRUE(t.WaitFor("2.6 mm {DiamSpinner}")) << t.Output();
  // Stay: the editor of M3 is still open with its value typed.
  t.Type("select SimpleHoleValues/M4\n");
  ASSERT_TRUE(t.WaitFor("M3: Hole diameter typed but not committed.")) << t.Output();
  ASSERT_TRUE(t.WaitFor(kAsk)) << t.Output();
  t.Type("s\nshow\n");
  ASSERT_TRUE(t.WaitFor("TorvexMetric/SimpleHoleValues#3  ")) << t.Output();
  ASSERT_TRUE(t.WaitFor("2.6 mm {DiamSpinner}")) << t.Output();
  // Commit: said in words, then the select goes on.
  t.Type("select SimpleHoleValues/M4\n");
  ASSERT_TRUE(t.WaitFor(kAsk)) << t.Output();
  t.Type("c\n");
  ASSERT_TRUE(t.WaitFor("committed M3 (Diameter 2.5 → 2.6 mm)")) << t.Output();
  ASSERT_TRUE(t.WaitFor("TorvexMetric/SimpleHoleValues#4  ")) << t.Output();
  // Discard on quit, then save and leave.
  t.Type("set DiamSpinner 3.4\nquit\n");
  ASSERT_TRUE(t.WaitFor("M4: Hole diameter typed but not committed.")) << t.Output();
  ASSERT_TRUE(t.WaitFor(kAsk)) << t.Output();
  t.Type("d\n");
  ASSERT_TRUE(t.WaitFor("discarded")) << t.Output();
  ASSERT_TRUE(t.WaitFor("changes that are not saved")) << t.Output();
  t.Type("save\nquit\n");
  EXPECT_EQ(t.Exit(), 0) << t.Output();
  EXPECT_DOUBLE_EQ(Diameter(file, 2), 2.6);
  EXPECT_DOUBLE_EQ(Diameter(file, 3), 3.3);
}

TEST(SessionPrompt, CtrlDAsksAsQuitDoesAndCtrlCClearsTheLine) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  std::string file =
      dir.Write("metric.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  const std::string original = TempFolder::Read(file);
  StdeditTerminal t({"edit", file});
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  // A half-typed line is thrown away and the program goes on.
  t.Type("select SimpleHoleValues/M9");
  ASSERT_TRUE(t.WaitFor("M9")) << t.Output();  // echoed by the line editor
  t.Type("\x03");
  ASSERT_TRUE(t.WaitFor("^C")) << t.Output();
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  t.Type("select SimpleHoleValues/M3\n");
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  t.Type("set DiamSpinner 2.6\n");
  ASSERT_TRUE(t.WaitFor("2.6 mm {DiamSpinner}")) << t.Output();
  // A key the line editor reads itself is sent once it has the terminal again.
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  ASSERT_TRUE(t.WaitForLineEditor()) << t.Output();
  t.Type("\x04");
  ASSERT_TRUE(t.WaitFor(kAsk)) << t.Output();
  t.Type("c\n");
  ASSERT_TRUE(t.WaitFor("committed M3")) << t.Output();
  // The committed change is not saved: Ctrl-D asks once more, the second one leaves.
  ASSERT_TRUE(t.WaitFor("changes that are not saved")) << t.Output();
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  ASSERT_TRUE(t.WaitForLineEditor()) << t.Output();
  t.Type("\x04");
  EXPECT_EQ(t.Exit(), 0) << t.Output();
  EXPECT_EQ(TempFolder::Read(file), original);
}

TEST(SessionPrompt, AMessageBelongsToTheActionThatRaisedIt) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleFormat");
  StdeditTerminal t({"edit"});
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  t.Type("select CounterBoredHoleValues\nclick CreateButton\ntype Editor M4\nok\n");
  ASSERT_TRUE(
      t.WaitFor("Hole size not added: A hole size of this name already exists in the "
                "list. Press Add again and type another name."))
      << t.Output();
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  t.Type("click DeleteButton\n");
  ASSERT_TRUE(t.WaitFor("dialog box \"Remove a hole size\"")) << t.Output();
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  t.Type("quit\n");
  EXPECT_EQ(t.Exit(), 0) << t.Output();
  const std::string after = t.Output().substr(t.Output().find("click DeleteButton"));
  EXPECT_EQ(after.find("message: "), std::string::npos) << after;
}
