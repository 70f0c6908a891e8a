// The interactive session on a pseudo-terminal, as a person types at it: line editing, history
// search and completion of verbs and node names, after lines long enough to make the line
// editor move its buffer. Run under the sanitizers, a read of a moved buffer fails the program.
#include <gtest/gtest.h>

#include <string>

#include "StdeditRegistry.h"
#include "StdeditTerminal.h"

TEST(Terminal, CompletionAfterLongLinesAndHistorySearches) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  StdeditTerminal t({"edit"}, "vt100");
  const std::string prompt = "stdedit> ";
  ASSERT_NE(t.Await(prompt).find("Editing <bundled metric standard>"), std::string::npos)
      << t.Output();
  const std::string longLine(5000, 'x');
  t.Type(longLine + "\r");
  EXPECT_NE(t.Await(prompt).find("unknown verb \"xxxx"), std::string::npos);
  t.Type("select SimpleHoleValues/M3\r");
  EXPECT_NE(t.Await(prompt).find("{DiamSpinner}"), std::string::npos);

  // A search back through the history, then a long line and a completion at its end.
  t.Type(
      "\x12"
      "xxx");
  t.Type("\x07");           // abandon the search
  t.Type("\x15");           // and the line
  t.Type(longLine + "\t");  // nothing completes here
  t.Type(
      "\x15"
      "sel\t");
  t.Type("SimpleHoleV\t");
  t.Type("#2\r");
  const std::string selected = t.Await(prompt);
  EXPECT_NE(selected.find("TorvexMetric/SimpleHoleValues#2 (a size of simple holes)"),
            std::string::npos)
      << selected;

  // Completion of a control name after the history has been searched for a long line.
  t.Type(
      "\x12"
      "xxxx\r");
  EXPECT_NE(t.Await(prompt).find("unknown verb"), std::string::npos);
  t.Type(std::string(3000, ' ') + "set DiamSp\t 2.5\r");
  EXPECT_NE(t.Await(prompt).find("Hole diameter: 2.5 mm (not committed)"), std::string::npos);
  t.Type("quit\r");
  t.Await("commit, discard or stay? [c/d/s] ");  // the value typed is not committed yet
  t.Type("c\r");
  t.Await("leave without them? [y/n] ");  // asked about the unsaved change
  t.Type("y\r");
  const int code = t.Exit();
  EXPECT_EQ(code, 0) << t.Output().substr(t.Output().size() > 3000 ? t.Output().size() - 3000 : 0);
  EXPECT_EQ(t.Output().find("AddressSanitizer"), std::string::npos);
}
