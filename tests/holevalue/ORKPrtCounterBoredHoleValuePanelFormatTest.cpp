// The counterbored hole value panel, driven as the editor drives it: the factory registered for
// the row's late type builds it, the user edits through the controls, the adapter commits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "FakeParm.h"
#include "FaultSweep.h"
#include "HoleLayoutCases.h"
#include "HoleValueHarness.h"
#include "ORKCommand.h"
#include "ORKFaultInjection.h"
#include "ORKPrtCounterBoredHoleValuePanelFormat.h"
#include "StandardFixture.h"

namespace {
constexpr double kMm = 0.001, kInch = 0.0254, kDeg = M_PI / 180.0;

// Names of the controls, by layout value (kDepth .. kThreadDescription).
const char* const kControl[8] = {"DepthSpinner", "CBDiamSpinner", "CBDepthSpinner",
                                 "BAnglepinner", "ThDiamSpinner", "ThDepthSpinner",
                                 "PitchSpinner", "ThDescEditor"};
const char* const kLabel[8] = {"DepthLabel",  "CBDiamLabel",  "CBDepthLabel", "BAngleLabel",
                               "ThDiamLabel", "ThDepthLabel", "PitchLabel",   "ThDescLabel"};

StandardFixture::Options Layout(std::vector<std::string> columns,
                                std::vector<ORKStandardCellValue> row, std::string length = "mm",
                                std::string angle = "deg") {
  return StandardFixture::OneRow("CounterBoredHoleValues", std::move(columns), std::move(row),
                                 std::move(length), std::move(angle));
}

// Depth, counterbore and bottom angle: the layout most tests need.
StandardFixture::Options Basic(std::vector<ORKStandardCellValue> row, std::string length = "mm",
                               std::string angle = "deg") {
  return Layout(
      {"Name", "Diameter", "MainDepth", "CounterBoreDiameter", "CounterBoreDepth", "BottomAngle"},
      std::move(row), std::move(length), std::move(angle));
}

void WalkTree(ORKDialog* d, const std::function<void(ORKDialog*)>& f) {
  f(d);
  for (ORKDialog* c : d->GetChildren()) WalkTree(c, f);
}
}  // namespace

TEST(ORKPrtCounterBoredHoleValuePanelFormat, FactoryBuildsThePanelForTheRowsLateType) {
  StandardFixture f(Basic({ORKUnicodeString("M6"), 6.6, 12.0, 11.0, 6.5, 118.0}));
  auto ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_EQ(h.CreateResult(), S_OK);
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_STREQ(h.Panel()->IsA(), "ORKPrtCounterBoredHoleValuePanelFormat");
  EXPECT_EQ(h.Panel()->GetName().Str(), "ORKPrtCounterBoredHoleFrame");
  EXPECT_EQ(h.Panel()->GetResourceFilename(0).Str(), "ORKPrtCounterBoredHoleValuePanelFormat");
  EXPECT_EQ(h.Panel()->GetResourceFilename(1).Str(), h.EditorFrame()->GetResourceFilename(0).Str());
  // Main depth, bottom angle, no thread.
  EXPECT_EQ(h.Find<ORKDlgLabel>("PictureLabel")->GetIconName(1).Str(), "F_Hole20100Std10");
}

TEST(ORKPrtCounterBoredHoleValuePanelFormat, EveryControlHasAnEnglishTitle) {
  StandardFixture f(
      Layout({"Name", "Diameter", "MainDepth", "CounterBoreDiameter", "CounterBoreDepth",
              "BottomAngle", "ThreadDiameter", "ThreadDepth", "Pitch", "ThreadDescription"},
             {}));
  auto ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(h.Panel(), nullptr);
  int controls = 0;
  WalkTree(h.Panel(), [&](ORKDialog* d) {
    if (d == h.Panel()) return;
    ++controls;
    EXPECT_FALSE(d->GetTitle().ConvertToUTF8().empty()) << d->GetName().Str() << " has no title";
  });
  // Frames, picture, the eight common values with labels, the two counterbore values with labels.
  EXPECT_EQ(controls, 3 + 16 + 4);
  EXPECT_EQ(h.Find<ORKDlgLabel>("CBDiamLabel")->GetTitle().ConvertToUTF8(), "Counterbore diameter");
  EXPECT_EQ(h.Find<ORKDlgLabel>("CBDepthLabel")->GetTitle().ConvertToUTF8(), "Counterbore depth");
}

// Every combination of layout flags: which controls exist, their grid rows, the column each one
// loads from and the column each one is written back to.
TEST(ORKPrtCounterBoredHoleValuePanelFormat, NumbersAndPlacesEveryLayout) {
  for (const HoleLayoutCase& c : kTwoOwnColumnLayouts) {
    const auto columns = HoleLayoutColumns(c, "CounterBoreDiameter", "CounterBoreDepth");
    SCOPED_TRACE(HoleLayoutName(columns));
    StandardFixture f(Layout(columns, HoleLayoutRow(columns)));
    auto ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ASSERT_NE(h.Panel(), nullptr);
    EXPECT_EQ(h.Row("DescEditor"), 0);
    EXPECT_EQ(h.Row("DiamSpinner"), 1);
    EXPECT_EQ(h.Editor("DescEditor")->GetText().ConvertToUTF8(), "T1");
    EXPECT_NEAR(h.Spinner("DiamSpinner")->GetValue(), 2.25 * kMm, 1e-12);
    for (int v = kDepth; v <= kThreadDescription; ++v) {
      SCOPED_TRACE(kControl[v]);
      const int column = c.Column[v];
      ASSERT_EQ(ORKUserActions::Find(h.Panel(), kControl[v]) != nullptr, column != 0);
      EXPECT_EQ(ORKUserActions::Find(h.Panel(), kLabel[v]) != nullptr, column != 0);
      EXPECT_EQ(h.Row(kControl[v]), c.Row[v]);
      EXPECT_EQ(h.Row(kLabel[v]), c.Row[v]);
      if (column == 0) continue;
      if (v == kThreadDescription) {
        EXPECT_EQ(h.Editor(kControl[v])->GetText().ConvertToUTF8(), "T" + std::to_string(column));
        continue;
      }
      const double unit = v == kBottomAngle ? kDeg : kMm;
      EXPECT_NEAR(h.Spinner(kControl[v])->GetValue(), (column + 0.25) * unit, 1e-12);
    }
    // Both counterbore values changed: each lands in its own column, the others are kept.
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CBDiamSpinner"), 40.5));
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CBDepthSpinner"), 41.5));
    ASSERT_EQ(h.Commit(), S_OK);
    EXPECT_DOUBLE_EQ(f.Real("CounterBoreDiameter", 1), 40.5);
    EXPECT_DOUBLE_EQ(f.Real("CounterBoreDepth", 1), 41.5);
    EXPECT_DOUBLE_EQ(f.Real("Diameter", 1), 2.25);
    if (c.Column[kDepth]) {
      EXPECT_DOUBLE_EQ(f.Real("MainDepth", 1), c.Column[kDepth] + 0.25);
    }
    if (c.Column[kBottomAngle]) {
      EXPECT_NEAR(f.Real("BottomAngle", 1), c.Column[kBottomAngle] + 0.25, 1e-9);
    }
    if (c.Column[kPitch]) {
      EXPECT_DOUBLE_EQ(f.Real("Pitch", 1), c.Column[kPitch] + 0.25);
    }
  }
}

// The counterbore values in the standard's own units, both ways.
TEST(ORKPrtCounterBoredHoleValuePanelFormat, LoadsAndWritesInTheStandardsUnits) {
  const struct {
    const char* length;
    const char* angle;
    double lengthFactor, angleFactor;
    int lengthCode, angleCode;
    double stored[4];  // counterbore diameter, counterbore depth, bottom angle, diameter
    double typed[2];   // counterbore diameter, counterbore depth, in the shown unit
  } cases[] = {
      {"in", "deg", kInch, kDeg, 48, 12, {0.5, 0.375, 118.0, 0.25}, {0.625, 0.4375}},
      {"mm", "rad", kMm, 1.0, 45, 11, {11.0, 6.5, 2.0, 6.6}, {12.25, 7.125}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.length) + "/" + c.angle);
    StandardFixture f(
        Basic({ORKUnicodeString("M6"), c.stored[3], 12.0, c.stored[0], c.stored[1], c.stored[2]},
              c.length, c.angle));
    auto ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ORKDlgSpinner* cbDiam = h.Spinner("CBDiamSpinner");
    ORKDlgSpinner* cbDepth = h.Spinner("CBDepthSpinner");
    ASSERT_TRUE(cbDiam && cbDepth);
    for (ORKDlgSpinner* s : {cbDiam, cbDepth}) {
      EXPECT_EQ(s->GetUnit(), c.lengthCode);
      EXPECT_NEAR(s->GetStep(), c.lengthFactor, 1e-15);  // one unit of the standard per step
      EXPECT_EQ(s->GetMin(), 0.0);
      EXPECT_GT(s->GetMax(), 0.0);
    }
    EXPECT_EQ(h.Spinner("BAnglepinner")->GetUnit(), c.angleCode);
    EXPECT_NEAR(cbDiam->GetValue(), c.stored[0] * c.lengthFactor, 1e-12);
    EXPECT_NEAR(cbDepth->GetValue(), c.stored[1] * c.lengthFactor, 1e-12);

    ASSERT_TRUE(ORKUserActions::Set(cbDiam, c.typed[0]));
    ASSERT_TRUE(ORKUserActions::Set(cbDepth, c.typed[1]));
    ASSERT_EQ(h.Commit(), S_OK);
    EXPECT_NEAR(f.Real("CounterBoreDiameter", 1), c.typed[0], 1e-9);
    EXPECT_NEAR(f.Real("CounterBoreDepth", 1), c.typed[1], 1e-9);
    // Untouched values go through the conversion back unchanged.
    EXPECT_NEAR(f.Real("BottomAngle", 1), c.stored[2], 1e-9);
    EXPECT_NEAR(f.Real("Diameter", 1), c.stored[3], 1e-9);
  }
}

TEST(ORKPrtCounterBoredHoleValuePanelFormat,
     WritesOnlyAfterAModificationAndThenEveryValueEachTime) {
  StandardFixture f(Basic({ORKUnicodeString("M6"), 6.6, 12.0, 11.0, 6.5, 118.0}));
  auto ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  const long before = f.Values()->WriteCount();
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Values()->WriteCount(), before) << "a commit without a change wrote";

  // Only the counterbore depth changed; all six values are written, and again at the next commit.
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CBDepthSpinner"), 7.0));
  ASSERT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Values()->WriteCount(), before + 6);
  EXPECT_DOUBLE_EQ(f.Real("CounterBoreDepth", 1), 7.0);
  EXPECT_DOUBLE_EQ(f.Real("CounterBoreDiameter", 1), 11.0);
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Values()->WriteCount(), before + 12);
}

TEST(ORKPrtCounterBoredHoleValuePanelFormat, ReadOnlyPanelShowsTheRowButNeverWrites) {
  StandardFixture::Options o = Basic({ORKUnicodeString("M6"), 6.6, 12.0, 11.0, 6.5, 118.0});
  o.ReadOnly = true;
  StandardFixture f(o);
  auto ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_EQ(h.Panel()->GetSensitivity(), ORKDlgInsensitive);
  ORKDlgSpinner* cbDiam = h.Spinner("CBDiamSpinner");
  ASSERT_NE(cbDiam, nullptr);
  EXPECT_NEAR(cbDiam->GetValue(), 11.0 * kMm, 1e-12);
  EXPECT_EQ(h.Row("CBDiamSpinner"), 3);
  for (const char* name : {"CBDiamSpinner", "CBDepthSpinner", "DiamSpinner", "DescEditor"})
    EXPECT_EQ(ORKCommand::CallbackCount(ORKUserActions::Find(h.Panel(), name), nullptr), 0) << name;
  EXPECT_FALSE(ORKUserActions::Set(cbDiam, 20.0));
  const long before = f.Values()->WriteCount();
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Values()->WriteCount(), before);
}

// A row whose value list is not as long as the layout says: nothing is shown and nothing written.
TEST(ORKPrtCounterBoredHoleValuePanelFormat, RowOfAnotherSizeIsNeitherLoadedNorWritten) {
  for (int size : {0, 5, 7}) {
    SCOPED_TRACE(size);
    StandardFixture f(Basic({ORKUnicodeString("M6"), 6.6, 12.0, 11.0, 6.5, 118.0}));
    auto ui = f.UIForRow(1);
    auto row = std::make_unique<ORKListValORKBaseUnknown_var>();
    std::vector<FakeParm*> parms;
    for (int i = 0; i < size; ++i) {
      FakeParm* p =
          i == 0 ? FakeParm::Create(ORKUnicodeString("M6")) : FakeParm::CreateNumber(3.0 + i);
      parms.push_back(p);
      row->Append(ORKBaseUnknown_var::Adopt(p));
    }
    ui->ReplaceValues(std::move(row));
    HoleValueHarness h(ui.Get());
    ASSERT_NE(h.Spinner("CBDiamSpinner"), nullptr);
    EXPECT_EQ(h.Spinner("CBDiamSpinner")->GetValue(), 0.0);
    EXPECT_EQ(h.Spinner("DiamSpinner")->GetValue(), 0.0);
    EXPECT_TRUE(h.Editor("DescEditor")->GetText().ConvertToUTF8().empty());
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CBDiamSpinner"), 9.0));
    EXPECT_EQ(h.Commit(), E_FAIL);
    for (FakeParm* p : parms) EXPECT_TRUE(p->Writes().empty());
  }
}

// A counterbore value the store could not read shows 0, and that 0 is never written back on its
// own; once the user sets it, it is.
TEST(ORKPrtCounterBoredHoleValuePanelFormat,
     UnreadableCounterboreValueIsWrittenOnlyOnceTheUserSetsIt) {
  StandardFixture f(Basic({ORKUnicodeString("M6"), 6.6, 12.0, 11.0, 6.5, 118.0}));
  auto ui = f.UIForRow(1);
  FakeParm* cbDiam = FakeParm::Create();  // a number cell without a value
  FakeParm* cbDepth = FakeParm::CreateNumber(6.5);
  ui->ReplaceValues(
      MakeRow({FakeParm::Create(ORKUnicodeString("M6")), FakeParm::CreateNumber(6.6),
               FakeParm::CreateNumber(12.0), cbDiam, cbDepth, FakeParm::CreateNumber(118.0)}));
  HoleValueHarness h(ui.Get());
  EXPECT_EQ(h.Spinner("CBDiamSpinner")->GetValue(), 0.0);
  EXPECT_NEAR(h.Spinner("CBDepthSpinner")->GetValue(), 6.5 * kMm, 1e-12);

  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CBDepthSpinner"), 7.5));
  ASSERT_EQ(h.Commit(), S_OK);
  EXPECT_TRUE(cbDiam->Writes().empty());
  EXPECT_EQ(cbDepth->Writes(), std::vector<std::string>{"7.5"});

  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CBDiamSpinner"), 10.0));
  ASSERT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(cbDiam->Writes(), std::vector<std::string>{"10"});
}

// One counterbore value that cannot be written fails the commit before anything is written.
TEST(ORKPrtCounterBoredHoleValuePanelFormat, CommitIsAllOrNothing) {
  StandardFixture f(Basic({ORKUnicodeString("M6"), 6.6, 12.0, 11.0, 6.5, 118.0}));
  auto ui = f.UIForRow(1);
  FakeParm* diameter = FakeParm::CreateNumber(6.6);
  ui->ReplaceValues(
      MakeRow({FakeParm::Create(ORKUnicodeString("M6")), diameter, FakeParm::CreateNumber(12.0),
               FakeParm::CreateNumber(11.0), nullptr, FakeParm::CreateNumber(118.0)}));
  HoleValueHarness h(ui.Get());
  // The counterbore depth's entry is no parameter; the user types a depth into it anyway.
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CBDepthSpinner"), 7.5));
  EXPECT_EQ(h.Commit(), E_FAIL);
  EXPECT_TRUE(diameter->Writes().empty());
}

// Every failing host call during build, edit and commit: no crash, nothing left alive, no
// exception out of a callback, and a commit that reports success stored the user's value. The
// panel is made directly: the sweep is about the panel, not the dictionary.
TEST(ORKPrtCounterBoredHoleValuePanelFormat, SurvivesEveryHostFailure) {
  StandardFixture f(Basic({ORKUnicodeString("M6"), 6.6, 12.0, 11.0, 6.5, 118.0}));
  f.UIForRow(1);  // the store makes the row's node on first use and keeps it
  const FaultSweepResult r = FaultSweep::Run("counterbored panel", [&](long) {
    ORKVar<ORKStandardUIObject> ui;
    ORKDlgFrame* parent = nullptr;
    {
      ORKFaultInjection::Suspend quiet;
      ui = f.UIForRow(1);
      parent = new ORKDlgFrame(nullptr, "StandardEditor", 1);
    }
    HRESULT committed = E_FAIL;
    if (auto* panel = new ORKPrtCounterBoredHoleValuePanelFormat(ui.Get(), parent,
                                                                 "ORKPrtCounterBoredHoleFrame")) {
      EXPECT_EQ(panel->Build(), 0);
      auto* spinner = dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(panel, "CBDiamSpinner"));
      if (spinner && ORKUserActions::Set(spinner, 12.5)) committed = panel->CommitModification();
    }
    ORKFaultInjection::Suspend quiet;
    parent->RequestDelayedDestruction();
    if (committed == S_OK) {
      EXPECT_DOUBLE_EQ(f.Real("CounterBoreDiameter", 1), 12.5);
    }
  });
  EXPECT_GT(r.FailurePoints, 10);
}
