// What the frame core keeps about itself: the spinner ranges, the reset, the spinner kinds.
#include <gtest/gtest.h>

#include <numbers>

#include "ORKPrtSimpleHoleValuePanelFormat.h"
#include "ORKTolerance.h"
#include "StandardFixture.h"

namespace {
// Reaches the frame core's members, which no user action shows directly.
class Probe : public ORKPrtSimpleHoleValuePanelFormat {
 public:
  using ORKPrtHoleValuePanelFormat::_AngleDlgUnit;
  using ORKPrtHoleValuePanelFormat::_AngleMax;
  using ORKPrtHoleValuePanelFormat::_AngleMin;
  using ORKPrtHoleValuePanelFormat::_DiamSpinner;
  using ORKPrtHoleValuePanelFormat::_FrameValues;
  using ORKPrtHoleValuePanelFormat::_LengthDlgUnit;
  using ORKPrtHoleValuePanelFormat::_LengthMax;
  using ORKPrtHoleValuePanelFormat::_LengthMin;
  using ORKPrtHoleValuePanelFormat::_LengthStep;
  using ORKPrtHoleValuePanelFormat::_Modified;
  using ORKPrtHoleValuePanelFormat::_PitchSpinner;
  using ORKPrtHoleValuePanelFormat::_ReadOnly;
  using ORKPrtHoleValuePanelFormat::_ThDepthSpinner;
  using ORKPrtHoleValuePanelFormat::_ThDescEditor;
  using ORKPrtHoleValuePanelFormat::_ThDiamSpinner;
  using ORKPrtHoleValuePanelFormat::_ValueCount;
  using ORKPrtSimpleHoleValuePanelFormat::ORKPrtSimpleHoleValuePanelFormat;
};

// Gives the panels a parent frame to live under. The tests create panels with new and do not
// delete them; they go when the parent is destroyed here.
struct Tree {
  ORKDlgFrame* Parent = new ORKDlgFrame(nullptr, "StandardEditor", 1);
  ~Tree() { Parent->RequestDelayedDestruction(); }
};
}  // namespace

TEST(ORKPrtHoleValuePanelFormat, ConstructionDecidesReadOnlyAndTheRanges) {
  Tree tree;
  // Without a UI object there is nothing to ask about editing, so the panel starts out read-only.
  auto* orphan = new Probe(nullptr, tree.Parent, "ORKPrtSimpleHoleFrame");
  EXPECT_TRUE(orphan->_ReadOnly);
  EXPECT_EQ(orphan->_LengthMin, 0.0);
  EXPECT_EQ(orphan->_AngleMin, 0.0);
  // Lengths and angles share one upper limit, taken from the tolerance defaults and not from the
  // standard.
  EXPECT_EQ(orphan->_LengthMax, ORKTolerance::DefaultUpperLimit());
  EXPECT_EQ(orphan->_AngleMax, orphan->_LengthMax);
  // 45 and 12 are the codes for mm and deg. They apply until a build reads other symbols from the
  // standard.
  EXPECT_EQ(orphan->_LengthDlgUnit, 45);
  EXPECT_EQ(orphan->_AngleDlgUnit, 12);
  EXPECT_EQ(orphan->_LengthStep, 0.0);  // until BuildCommonFrame

  StandardFixture editable({.Key = "SimpleHoleValues"});
  StandardFixture locked({.Key = "SimpleHoleValues", .ReadOnly = true});
  ORKVar<ORKStandardUIObject> a = editable.UIForSection();
  ORKVar<ORKStandardUIObject> b = locked.UIForSection();
  auto* open = new Probe(a.Get(), tree.Parent, "ORKPrtSimpleHoleFrame");
  auto* closed = new Probe(b.Get(), tree.Parent, "ORKPrtSimpleHoleFrame");
  EXPECT_FALSE(open->_ReadOnly);  // IsReadOnly gave a failure code
  EXPECT_TRUE(closed->_ReadOnly);
  // One reference is the local variable's and the other is the panel's.
  EXPECT_EQ(a->RefCount(), 2u);  // the panel holds one reference until it is destroyed
  open->RequestDelayedDestruction();
  // The panel's reference is already gone when the destruction request returns, so the count can
  // be checked at once.
  EXPECT_EQ(a->RefCount(), 1u);
}

// Inches and radians are chosen because they differ from the defaults 45 and 12. Codes 48 and 11
// after the reset therefore show that the units were kept, not set again.
TEST(ORKPrtHoleValuePanelFormat, ResetForgetsControlsButKeepsRangesAndUnits) {
  Tree tree;
  StandardFixture f({.LengthUnit = "in",
                     .AngleUnit = "rad",
                     .Key = "SimpleHoleValues",
                     .Columns = {"Name", "Diameter", "MainDepth"},
                     .Rows = {{ORKUnicodeString("A"), 1.0, 2.0}}});
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  auto* p = new Probe(ui.Get(), tree.Parent, "ORKPrtSimpleHoleFrame");
  p->Build();
  ASSERT_NE(p->_DiamSpinner, nullptr);
  EXPECT_EQ(p->_ValueCount, 3);
  EXPECT_EQ(p->_LengthDlgUnit, 48);
  EXPECT_EQ(p->_AngleDlgUnit, 11);
  // Set by hand, since nothing was edited, so that the reset has something to clear.
  p->_Modified = true;
  p->ResetMembers();
  EXPECT_EQ(p->_DiamSpinner, nullptr);
  EXPECT_EQ(p->_FrameValues, nullptr);
  EXPECT_EQ(p->_ValueCount, 0);
  EXPECT_FALSE(p->_Modified);
  // The fixture is editable, so true here comes from the reset, which goes back to the state of a
  // panel without a UI object.
  EXPECT_TRUE(p->_ReadOnly);
  EXPECT_EQ(p->_LengthStep, 0.0);
  EXPECT_EQ(p->_LengthMax, ORKTolerance::DefaultUpperLimit());
  EXPECT_EQ(p->_LengthDlgUnit, 48);
  EXPECT_EQ(p->_AngleDlgUnit, 11);
  EXPECT_EQ(p->CommitModification(), S_OK);  // read-only after the reset: nothing to write
}

// Kind 1 is a length and kind 2 an angle, each stepping by one unit of the standard in model
// units: 0.01 for a centimetre and pi/200 for a grad. The other nonzero kinds end with an empty
// range, no step and code 45, although this standard uses centimetres.
TEST(ORKPrtHoleValuePanelFormat, ConfigureSpinnerByKind) {
  Tree tree;
  StandardFixture f({.LengthUnit = "cm",
                     .AngleUnit = "grad",
                     .Key = "SimpleHoleValues",
                     .Rows = {{ORKUnicodeString("A"), 1.0}}});
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  auto* p = new Probe(ui.Get(), tree.Parent, "ORKPrtSimpleHoleFrame");
  p->Build();
  const double limit = ORKTolerance::DefaultUpperLimit();
  const struct {
    int kind;
    double max, step;
    int unit;
  } cases[] = {{1, limit, 0.01, 46},
               {2, limit, std::numbers::pi / 200.0, 15},
               {3, 0.0, 0.0, 45},
               {-1, 0.0, 0.0, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // A new spinner for each case, so that no setting carries over from the kind before.
    auto* s = new ORKDlgSpinner(p->_FrameValues, "Probe", 0x60000);
    p->ConfigureSpinner(s, c.kind);
    EXPECT_EQ(s->GetMin(), 0.0);
    EXPECT_EQ(s->GetMax(), c.max);
    EXPECT_NEAR(s->GetStep(), c.step, 1e-15);
    EXPECT_EQ(s->GetUnit(), c.unit);
  }
  // Kind 0 and a null spinner change nothing.
  auto* untouched = new ORKDlgSpinner(p->_FrameValues, "Untouched", 0x60000);
  // These values differ from what kind 1 would set here (the upper limit and code 46), so a change
  // would show.
  untouched->SetMinMaxStep(1, 2, 0.5, 0);
  untouched->SetUnit(48);
  p->ConfigureSpinner(untouched, 0);
  p->ConfigureSpinner(nullptr, 1);
  EXPECT_EQ(untouched->GetMax(), 2.0);
  EXPECT_EQ(untouched->GetUnit(), 48);
}

TEST(ORKPrtHoleValuePanelFormat, ThreadBlockMovesOnlyWithBothThreadDiameterAndPitch) {
  Tree tree;
  StandardFixture f(
      {.Key = "SimpleHoleValues",
       .Columns = {"Name", "Diameter", "ThreadDiameter", "ThreadDepth", "Pitch",
                   "ThreadDescription"},
       .Rows = {{ORKUnicodeString("M6"), 6.4, 6.0, 10.0, 1.0, ORKUnicodeString("M6x1")}}});
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  auto* p = new Probe(ui.Get(), tree.Parent, "ORKPrtSimpleHoleFrame");
  // The build numbers the columns itself and loads the whole row, thread values included. The test
  // then overwrites the controls and calls the load and commit again with its own column numbers.
  p->Build();
  ASSERT_TRUE(p->_ThDiamSpinner && p->_ThDepthSpinner && p->_PitchSpinner && p->_ThDescEditor);
  // 0.5 is in model units, which is 500 mm. It is far from the stored 6, 10 and 1 mm, so a reload
  // would be noticed.
  for (ORKDlgSpinner* s : {p->_ThDiamSpinner, p->_ThDepthSpinner, p->_PitchSpinner})
    s->SetValue(0.5, 1);
  p->_ThDescEditor->SetLine("shown", -1);

  // Without the pitch column nothing of the thread is loaded, whatever the other columns say.
  EXPECT_EQ(p->LoadCommonValues(0, 3, 0, 4, 0, 6), S_OK);
  // The call passed 3, 4 and 6 for thread diameter, thread depth and description, but 0 for the
  // pitch. That one 0 keeps the whole block from loading.
  EXPECT_EQ(p->_ThDiamSpinner->GetValue(), 0.5);
  EXPECT_EQ(p->_ThDepthSpinner->GetValue(), 0.5);
  EXPECT_EQ(p->_ThDescEditor->GetText(), ORKUnicodeString("shown"));
  // Nor written.
  p->_Modified = true;
  // The modified flag has just been set because a commit without it writes nothing, and the count
  // below would then prove nothing about the pitch.
  const long before = f.Values()->WriteCount();
  EXPECT_EQ(p->CommitCommonValues(0, 3, 0, 4, 0, 6), S_OK);
  EXPECT_EQ(f.Values()->WriteCount() - before, 2);  // description and diameter
  // Had the thread been written, the 0.5 in the spinner would have put 500 here.
  EXPECT_NEAR(f.Real("ThreadDiameter", 1), 6.0, 1e-12);
}
