// The hole picture's icon names.
#include <gtest/gtest.h>

#include "HoleValueHarness.h"
#include "ORKPrtHoleValuePanelFormat.h"
#include "StandardFixture.h"

// The name is "F_Hole", then kind, the zero, bottom angle, option and thread, then the mode for
// kinds 3 and 4, then "Std" with depth and thread depth. Kind 4 with bottom angle, thread, mode 1
// and both depths gives 4 0 1 0 1 1, so F_Hole401011Std11. Numbers are not padded or cut: option
// 10 makes the part before "Std" one character longer.
TEST(BuildPictureName, ComposesKindFlagsAndMode) {
  const struct {
    const char* what;
    int kind, bottomAngle, option, thread, mode, depth, threadDepth;
    const char* name;
  } cases[] = {
      {"simple; main depth only", 0, 0, 0, 0, 0, 1, 0, "F_Hole00000Std10"},
      {"simple; every optional column", 0, 1, 0, 1, 0, 1, 1, "F_Hole00101Std11"},
      {"tapered at the top; bottom angle only", 1, 1, 1, 0, 0, 0, 0, "F_Hole10110Std00"},
      {"tapered at the bottom; nothing optional", 1, 0, 0, 0, 0, 0, 0, "F_Hole10000Std00"},
      {"tapered at the top; nothing optional", 1, 0, 1, 0, 0, 0, 0, "F_Hole10010Std00"},
      {"counterbored; depth, bottom angle, thread, thread depth", 2, 1, 0, 1, 0, 1, 1,
       "F_Hole20101Std11"},
      {"countersunk in mode 2; main depth only", 3, 0, 0, 0, 2, 1, 0, "F_Hole300002Std10"},
      {"counterdrilled in mode 1; every optional column", 4, 1, 0, 1, 1, 1, 1, "F_Hole401011Std11"},
      {"kinds without a mode selector ignore the mode", 2, 0, 0, 0, 7, 0, 0, "F_Hole20000Std00"},
      {"a number of two digits is written whole", 1, 0, 10, 0, 0, 0, 0, "F_Hole100100Std00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int zero = 9;  // the operation sets it itself
    // The old text must be replaced, not extended.
    ORKString name("left over");
    EXPECT_EQ(
        ORKPrtHoleValuePanelFormat::BuildPictureName(
            c.kind, zero, c.bottomAngle, c.option, c.thread, c.mode, c.depth, c.threadDepth, name),
        S_OK);
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(name.Str(), c.name);
  }
}

// Checks that the column flags reach the picture. ThreadDiameter with ThreadDepth but no Pitch is
// no thread, so both digits stay 0. The thread description has no digit at all.
TEST(UpdatePicture, TheSimplePanelDrawsItsLayout) {
  const struct {
    std::vector<std::string> columns;
    const char* icon;
  } cases[] = {
      {{"Name", "Diameter"}, "F_Hole00000Std00"},
      {{"Name", "Diameter", "MainDepth"}, "F_Hole00000Std10"},
      {{"Name", "Diameter", "ThreadDescription"}, "F_Hole00000Std00"},
      {{"Name", "Diameter", "ThreadDiameter", "ThreadDepth"}, "F_Hole00000Std00"},
      {{"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "ThreadDepth", "Pitch",
        "ThreadDescription"},
       "F_Hole00101Std11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icon);
    // Each row has two cells however many columns are declared, because the icon follows the
    // declared columns and not the values.
    StandardFixture f(
        {.Key = "SimpleHoleValues", .Columns = c.columns, .Rows = {{ORKUnicodeString("M6"), 6.4}}});
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ORKDlgLabel* picture = h.Find<ORKDlgLabel>("PictureLabel");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetIconName(1).Str(), c.icon);
    // The label gets a single icon, so the second place stays empty.
    EXPECT_EQ(picture->GetIconName(2).Str(), "");
    EXPECT_EQ(h.Row("PictureLabel"), 0);
  }
}
