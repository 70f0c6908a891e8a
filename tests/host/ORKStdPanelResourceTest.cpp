// The surface panels' resource files: each line a value's control, faulty lines reported with
// their place and skipped.
#include <gtest/gtest.h>

#include <sstream>

#include "ORKStdPanelResource.h"

// Every kind of fault gets a line of its own between good lines, so parsing must carry on after
// each one. Thickness appears twice to show that the first line wins.
TEST(PanelResource, FaultyLinesAreReportedAndSkipped) {
  std::istringstream in(
      "# comment\n"
      "Thickness = length 0 100 0.5\n"
      "NoEquals length\n"
      "Bad.Name = length\n"
      "Thickness = angle\n"
      "Kindless =\n"
      "Odd = volume\n"
      "Range = length 0 100\n"
      "Reversed = angle 10 0 1\n"
      "Step = integer 0 10 0\n"
      "Words = length a b c\n"
      "Note = text extra\n"
      "Empty = choice\n"
      "Side = choice Inside Outside\n");
  ORKStdPanelResource r;
  r.Parse(in, "x.panel");
  ASSERT_EQ(r.Values().size(), 2u);
  const ORKStdPanelValue* t = r.Find("Thickness");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Kind, ORKStdPanelValueKind::Length);
  EXPECT_TRUE(t->HasRange);
  EXPECT_EQ(t->Max, 100.0);
  EXPECT_EQ(t->Step, 0.5);
  EXPECT_EQ(r.Find("Side")->Choices, (std::vector<std::string>{"Inside", "Outside"}));
  ASSERT_EQ(r.Problems().size(), 11u);
  EXPECT_EQ(r.Problems().front().rfind("x.panel:3: ", 0), 0u) << r.Problems().front();
  EXPECT_EQ(r.Problems().back().rfind("x.panel:13: ", 0), 0u) << r.Problems().back();
}
