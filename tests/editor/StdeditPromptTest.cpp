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
const char* kLeave = "leave without them? [y/n] ";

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
  ASSERT_TRUE(t.WaitFor("Hole diameter: 2.6 mm (not committed)")) << t.Output();
  // Stay: the editor of M3 is still open with its value typed.
  t.Type("select SimpleHoleValues/M4\n");
  ASSERT_TRUE(t.WaitFor("M3: Hole diameter typed but not committed.")) << t.Output();
  ASSERT_TRUE(t.WaitFor(kAsk)) << t.Output();
  t.Type("s\nshow\n");
  ASSERT_TRUE(t.WaitFor("TorvexMetric/SimpleHoleValues#3 (a size of simple holes)")) << t.Output();
  ASSERT_TRUE(t.WaitFor("2.6 mm {DiamSpinner}")) << t.Output();
  // Commit: said in words, then the select goes on.
  t.Type("select SimpleHoleValues/M4\n");
  ASSERT_TRUE(t.WaitFor(kAsk)) << t.Output();
  t.Type("c\n");
  ASSERT_TRUE(t.WaitFor("committed M3 (Hole diameter 2.5 → 2.6 mm)")) << t.Output();
  ASSERT_TRUE(t.WaitFor("TorvexMetric/SimpleHoleValues#4 (a size of simple holes)")) << t.Output();
  // Discard on quit, then save and leave.
  t.Type("set DiamSpinner 3.4\nquit\n");
  ASSERT_TRUE(t.WaitFor("M4: Hole diameter typed but not committed.")) << t.Output();
  ASSERT_TRUE(t.WaitFor(kAsk)) << t.Output();
  t.Type("d\n");
  ASSERT_TRUE(t.WaitFor("discarded")) << t.Output();
  ASSERT_TRUE(t.WaitFor(kLeave)) << t.Output();
  t.Type("n\nsave\nquit\n");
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
  // A half-typed line is thrown away and the program goes on. The keys wait for the line editor
  // to hold the terminal (and Ctrl-C's handler with it): before that, the terminal itself would
  // echo them, and a slow start (under Valgrind) would meet Ctrl-C without its handler.
  ASSERT_TRUE(t.WaitForLineEditor()) << t.Output();
  t.Type("select SimpleHoleValues/M9");
  ASSERT_TRUE(t.WaitFor("M9")) << t.Output();  // echoed by the line editor
  t.Type("\x03");
  ASSERT_TRUE(t.WaitFor("^C")) << t.Output();
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  t.Type("select SimpleHoleValues/M3\n");
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  t.Type("set DiamSpinner 2.6\n");
  ASSERT_TRUE(t.WaitFor("Hole diameter: 2.6 mm (not committed)")) << t.Output();
  // A key the line editor reads itself is sent once it has the terminal again.
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  ASSERT_TRUE(t.WaitForLineEditor()) << t.Output();
  t.Type("\x04");
  ASSERT_TRUE(t.WaitFor(kAsk)) << t.Output();
  t.Type("c\n");
  ASSERT_TRUE(t.WaitFor("committed M3")) << t.Output();
  // The committed change is not saved: Ctrl-D asks whether to leave without it, and a second
  // one at that question leaves.
  ASSERT_TRUE(t.WaitFor(kLeave)) << t.Output();
  ASSERT_TRUE(t.WaitForLineEditor()) << t.Output();
  t.Type("\x04");
  EXPECT_EQ(t.Exit(), 0) << t.Output();
  EXPECT_EQ(TempFolder::Read(file), original);
}

// Each quit with changes not saved asks: work done after a "no" is asked about again, not lost
// to the next quit.
TEST(SessionPrompt, EveryQuitWithUnsavedChangesAsks) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  std::string file =
      dir.Write("metric.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  StdeditTerminal t({"edit", file});
  ASSERT_TRUE(t.WaitFor(kPrompt)) << t.Output();
  t.Type("select SimpleHoleValues/M3\nset DiamSpinner 2.6\ncommit\nquit\n");
  ASSERT_TRUE(t.WaitFor(kLeave)) << t.Output();
  t.Type("n\nset DiamSpinner 2.7\ncommit\n");
  ASSERT_TRUE(t.WaitFor("committed M3 (Hole diameter 2.6 → 2.7 mm)")) << t.Output();
  t.Type("quit\n");
  ASSERT_TRUE(t.WaitFor(kLeave)) << t.Output();
  t.Type("n\nsave\nquit\n");
  EXPECT_EQ(t.Exit(), 0) << t.Output();
  EXPECT_DOUBLE_EQ(Diameter(file, 2), 2.7);
  // Asked at both quits with changes, not at the one after the save.
  std::size_t asked = 0;
  for (std::size_t at = t.Output().find(kLeave); at != std::string::npos;
       at = t.Output().find(kLeave, at + 1))
    ++asked;
  EXPECT_EQ(asked, 2u) << t.Output();
  // Yes leaves without them, and says so by leaving the file as it was.
  const std::string saved = TempFolder::Read(file);
  StdeditTerminal u({"edit", file});
  ASSERT_TRUE(u.WaitFor(kPrompt)) << u.Output();
  u.Type("select SimpleHoleValues/M3\nset DiamSpinner 2.8\ncommit\nquit\n");
  ASSERT_TRUE(u.WaitFor(kLeave)) << u.Output();
  u.Type("y\n");
  EXPECT_EQ(u.Exit(), 0) << u.Output();
  EXPECT_EQ(TempFolder::Read(file), saved);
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
