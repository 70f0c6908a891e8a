// The names that get a drawing are exactly the names the value panels can ask for.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ORKPrtHoleValuePanelFormat.h"
#include "StdIconName.h"

namespace {
// The seven numbers are in the order the loops below supply them, while the builder wants the mode
// before the depth, so the call reorders nothing but adds the second argument.
std::string PanelName(int kind, int bottomAngle, int option, int thread, int mode, int depth,
                      int threadDepth) {
  // A value no valid name carries in this place, so a builder that let it through would make the
  // two sets differ.
  int zero = 7;  // the builder sets it itself
  ORKString name;
  ORKPrtHoleValuePanelFormat::BuildPictureName(kind, zero, bottomAngle, option, thread, mode, depth,
                                               threadDepth, name);
  return name.Str();
}
}  // namespace

TEST(StdIconName, CoversEveryNameThePanelsBuildAndNoOther) {
  // What the panels pass: tapered anchor 0/1, countersunk mode 0..2, counterdrilled mode 0/1; the
  // layout flags 0/1 with the thread depth only beside the thread.
  std::set<std::string> panels;
  // Kind to {number of options, number of modes}. Angle and depth give 2 x 2, thread with thread
  // depth gives 3, so each option and mode pair stands for 12 names: kind 3 has 1 x 3 x 12 = 36.
  const std::map<int, std::pair<int, int>> optionsAndModes{
      {0, {1, 1}}, {1, {2, 1}}, {2, {1, 1}}, {3, {1, 3}}, {4, {1, 2}}};
  for (const auto& [kind, counts] : optionsAndModes)
    for (int option = 0; option < counts.first; ++option)
      for (int mode = 0; mode < counts.second; ++mode)
        for (int angle = 0; angle <= 1; ++angle)
          for (int depth = 0; depth <= 1; ++depth)
            for (int thread = 0; thread <= 1; ++thread)
              for (int threadDepth = 0; threadDepth <= thread; ++threadDepth)
                panels.insert(PanelName(kind, angle, option, thread, mode, depth, threadDepth));

  std::set<std::string> drawn;
  std::map<int, int> perKind;
  for (const StdIconName& n : StdIconName::All()) {
    drawn.insert(n.Text());
    ++perKind[n.HoleKind];
    EXPECT_EQ(StdIconName::Parse(n.Text()), n) << n.Text();
  }
  EXPECT_EQ(drawn.size(), 108u);
  // The set above would hide a repeated entry, so the list's own size is checked too.
  EXPECT_EQ(StdIconName::All().size(), 108u) << "a name listed twice";
  EXPECT_EQ(perKind, (std::map<int, int>{{0, 12}, {1, 24}, {2, 12}, {3, 36}, {4, 24}}));
  EXPECT_EQ(drawn, panels);
}

TEST(StdIconName, ParsesOnlyNamesThatCanOccur) {
  // In turn: thread depth without thread, a second option for kind 0, mode 3 for kind 3, kind 4
  // without its mode digit, a digit too many, an unknown kind, a nonzero second digit, and empty
  // text.
  for (const char* text :
       {"F_Hole00000Std01", "F_Hole00010Std00", "F_Hole300003Std00", "F_Hole40000Std00",
        "F_Hole20000Std000", "F_Hole50000Std00", "F_Hole01000Std00", ""})
    EXPECT_FALSE(StdIconName::Parse(text)) << text;
  const auto n = StdIconName::Parse("F_Hole401011Std11");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->HoleKind, StdIconName::CounterDrilled);
  EXPECT_TRUE(n->BottomAngle && n->Thread && n->Depth && n->ThreadDepth);
  EXPECT_EQ(n->Mode, 1);
}
