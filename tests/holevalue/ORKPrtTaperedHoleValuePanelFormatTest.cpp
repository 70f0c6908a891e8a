// The tapered hole value panel, driven as the editor drives it: the factory registered for the
// row's late type builds it, the user edits through the controls and the anchor buttons, the
// adapter commits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "FakeParm.h"
#include "FaultSweep.h"
#include "HoleLayoutCases.h"
#include "HoleValueHarness.h"
#include "ORKCommand.h"
#include "ORKDlgRadioButton.h"
#include "ORKFaultInjection.h"
#include "ORKPrtTaperedHoleValuePanelFormat.h"
#include "StandardFixture.h"

namespace {
constexpr double kMm = 0.001, kInch = 0.0254, kDeg = M_PI / 180.0;

// Names of the controls, by layout value (kDepth .. kThreadDescription); the anchor (own 2) has
// none among the values.
const char* const kControl[8] = {"DepthSpinner",  "TAngleSpinner",  nullptr,        "BAnglepinner",
                                 "ThDiamSpinner", "ThDepthSpinner", "PitchSpinner", "ThDescEditor"};
const char* const kLabel[8] = {"DepthLabel",  "TAngleLabel",  nullptr,      "BAngleLabel",
                               "ThDiamLabel", "ThDepthLabel", "PitchLabel", "ThDescLabel"};

const std::vector<std::string> kBasicColumns = {"Name",       "Diameter", "MainDepth",
                                                "TaperAngle", "Anchor",   "BottomAngle"};

StandardFixture::Options Layout(std::vector<std::string> columns,
                                std::vector<ORKStandardCellValue> row, std::string length = "mm",
                                std::string angle = "deg", bool readOnly = false) {
  return StandardFixture::OneRow("TaperedHoleValues", std::move(columns), std::move(row),
                                 std::move(length), std::move(angle), readOnly);
}

// Depth, taper angle, anchor and bottom angle: the layout most tests need.
StandardFixture::Options Basic(double anchor, bool readOnly = false) {
  return Layout(kBasicColumns, {ORKUnicodeString("T6"), 6.0, 20.0, 3.0, anchor, 118.0}, "mm", "deg",
                readOnly);
}

// The same row put in place with parameters no store makes; anchor may be null (no parameter).
std::unique_ptr<ORKListValORKBaseUnknown_var> FakeRow(FakeParm* anchor, FakeParm* taper = nullptr) {
  return MakeRow({FakeParm::Create(ORKUnicodeString("T6")), FakeParm::CreateNumber(6.0),
                  FakeParm::CreateNumber(20.0), taper ? taper : FakeParm::CreateNumber(3.0), anchor,
                  FakeParm::CreateNumber(118.0)});
}

struct Anchor {
  ORKDlgRadioButton* Bottom;
  ORKDlgRadioButton* Top;
};
Anchor Buttons(const HoleValueHarness& h) {
  return {h.Find<ORKDlgRadioButton>("Bottom_Radio_Button"),
          h.Find<ORKDlgRadioButton>("Top_Radio_Button")};
}
std::string Picture(const HoleValueHarness& h) {
  return h.Find<ORKDlgLabel>("PictureLabel")->GetIconName(1).Str();
}

void WalkTree(ORKDialog* d, const std::function<void(ORKDialog*)>& f) {
  f(d);
  for (ORKDialog* c : d->GetChildren()) WalkTree(c, f);
}
}  // namespace

TEST(ORKPrtTaperedHoleValuePanelFormat, FactoryBuildsThePanelWithItsAnchorFrame) {
  StandardFixture f(Basic(0));
  auto ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_EQ(h.CreateResult(), S_OK);
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_STREQ(h.Panel()->IsA(), "ORKPrtTaperedHoleValuePanelFormat");
  EXPECT_EQ(h.Panel()->GetName().Str(), "ORKPrtTaperedHoleFrame");
  EXPECT_EQ(h.Panel()->GetResourceFilename(0).Str(), "ORKPrtTaperedHoleValuePanelFormat");
  EXPECT_EQ(h.Panel()->GetResourceFilename(1).Str(), h.EditorFrame()->GetResourceFilename(0).Str());

  ORKDialog* frame = ORKUserActions::Find(h.Panel(), "Frame_Anchor");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFather(), h.Panel());
  EXPECT_EQ(frame->GetGridConstraints(), (ORKGridConstraints{1, 0, 1, 1, 30}));
  EXPECT_EQ(h.Find<ORKDialog>("Frame_Values")->GetGridConstraints(),
            (ORKGridConstraints{0, 0, 1, 1, 30}));
  EXPECT_EQ(h.Find<ORKDialog>("Frame_Picture")->GetGridConstraints(),
            (ORKGridConstraints{0, 1, 1, 1, 30}));
  const Anchor a = Buttons(h);
  ASSERT_TRUE(a.Bottom && a.Top);
  EXPECT_EQ(a.Bottom->GetFather(), frame);
  EXPECT_EQ(a.Top->GetFather(), frame);
  EXPECT_EQ(a.Bottom->GetGridConstraints(), (ORKGridConstraints{0, 0, 1, 1, 30}));
  EXPECT_EQ(a.Top->GetGridConstraints(), (ORKGridConstraints{0, 1, 1, 1, 30}));
  EXPECT_EQ(h.Find<ORKDlgLabel>("PictureLabel")->GetGridConstraints(),
            (ORKGridConstraints{0, 0, 1, 1, 126}));
}

TEST(ORKPrtTaperedHoleValuePanelFormat, EveryControlHasAnEnglishTitle) {
  StandardFixture f(Layout({"Name", "Diameter", "MainDepth", "TaperAngle", "Anchor", "BottomAngle",
                            "ThreadDiameter", "ThreadDepth", "Pitch", "ThreadDescription"},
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
  // Frames, picture, the eight common values with labels, the taper angle with its label, the
  // anchor frame with its two buttons.
  EXPECT_EQ(controls, 3 + 16 + 2 + 3);
  EXPECT_EQ(h.Find<ORKDlgLabel>("TAngleLabel")->GetTitle().ConvertToUTF8(), "Taper angle");
  EXPECT_EQ(Buttons(h).Top->GetTitle().ConvertToUTF8(), "Top");
  EXPECT_EQ(Buttons(h).Bottom->GetTitle().ConvertToUTF8(), "Bottom");
}

// Every combination of layout flags: which controls exist, their grid rows (the anchor's row stays
// empty), the column each one loads from and the column each one is written back to.
TEST(ORKPrtTaperedHoleValuePanelFormat, NumbersAndPlacesEveryLayout) {
  for (const HoleLayoutCase& c : kTwoOwnColumnLayouts) {
    const auto columns = HoleLayoutColumns(c, "TaperAngle", "Anchor");
    SCOPED_TRACE(HoleLayoutName(columns));
    auto row = HoleLayoutRow(columns);
    row[c.Column[kOwn2] - 1] = 1.0;  // anchored at the top
    StandardFixture f(Layout(columns, row));
    auto ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ASSERT_NE(h.Panel(), nullptr);
    EXPECT_EQ(h.Row("DescEditor"), 0);
    EXPECT_EQ(h.Row("DiamSpinner"), 1);
    EXPECT_NEAR(h.Spinner("DiamSpinner")->GetValue(), 2.25 * kMm, 1e-12);
    for (int v = kDepth; v <= kThreadDescription; ++v) {
      if (v == kOwn2) continue;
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
      const double unit = v == kBottomAngle || v == kOwn1 ? kDeg : kMm;
      EXPECT_NEAR(h.Spinner(kControl[v])->GetValue(), (column + 0.25) * unit, 1e-12);
    }
    // No control of the values frame sits on the anchor's row.
    WalkTree(ORKUserActions::Find(h.Panel(), "Frame_Values"), [&](ORKDialog* d) {
      if (d->GetName().Str() != "Frame_Values") {
        EXPECT_NE(d->GetGridConstraints().Row, c.Column[kOwn2] - 1) << d->GetName().Str();
      }
    });
    EXPECT_EQ(Buttons(h).Top->GetState(), ORKDlgRadioChecked);

    // The taper angle and the anchor land in their own columns, the others are kept.
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("TAngleSpinner"), 40.5));
    ASSERT_TRUE(ORKUserActions::Click(Buttons(h).Bottom));
    ASSERT_EQ(h.Commit(), S_OK);
    EXPECT_NEAR(f.Real("TaperAngle", 1), 40.5, 1e-9);
    EXPECT_EQ(f.Real("Anchor", 1), 0.0);
    EXPECT_DOUBLE_EQ(f.Real("Diameter", 1), 2.25);
    if (c.Column[kBottomAngle]) {
      EXPECT_NEAR(f.Real("BottomAngle", 1), c.Column[kBottomAngle] + 0.25, 1e-9);
    }
    if (c.Column[kPitch]) {
      EXPECT_DOUBLE_EQ(f.Real("Pitch", 1), c.Column[kPitch] + 0.25);
    }
  }
}

TEST(ORKPrtTaperedHoleValuePanelFormat, LoadsAndWritesTheTaperAngleInTheStandardsUnits) {
  const struct {
    const char* length;
    const char* angle;
    double angleFactor;
    int angleCode;
    double storedTaper, typedTaper, storedDiameter, lengthFactor;
  } cases[] = {
      {"in", "deg", kDeg, 12, 30.0, 45.5, 0.25, kInch},
      {"mm", "rad", 1.0, 11, 0.125, 0.375, 6.5, kMm},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.length) + "/" + c.angle);
    StandardFixture f(Layout(
        kBasicColumns, {ORKUnicodeString("T6"), c.storedDiameter, 1.0, c.storedTaper, 1.0, 2.0},
        c.length, c.angle));
    auto ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ORKDlgSpinner* taper = h.Spinner("TAngleSpinner");
    ASSERT_NE(taper, nullptr);
    EXPECT_EQ(taper->GetUnit(), c.angleCode);
    EXPECT_NEAR(taper->GetStep(), c.angleFactor, 1e-15);
    EXPECT_EQ(taper->GetMin(), 0.0);
    EXPECT_GT(taper->GetMax(), 0.0);
    EXPECT_NEAR(taper->GetValue(), c.storedTaper * c.angleFactor, 1e-12);
    EXPECT_NEAR(h.Spinner("DiamSpinner")->GetValue(), c.storedDiameter * c.lengthFactor, 1e-12);

    ASSERT_TRUE(ORKUserActions::Set(taper, c.typedTaper));
    ASSERT_EQ(h.Commit(), S_OK);
    EXPECT_NEAR(f.Real("TaperAngle", 1), c.typedTaper, 1e-9);
    EXPECT_NEAR(f.Real("BottomAngle", 1), 2.0, 1e-9);
    EXPECT_NEAR(f.Real("Diameter", 1), c.storedDiameter, 1e-9);
    EXPECT_EQ(f.Real("Anchor", 1), 1.0);
  }
}

// The stored anchor as the buttons and the picture show it (layout without optional columns).
TEST(ORKPrtTaperedHoleValuePanelFormat, ShowsTheStoredAnchor) {
  constexpr int on = ORKDlgRadioChecked, off = ORKDlgRadioUnchecked;
  const struct {
    const char* what;
    FakeParm* (*anchor)();  // null for an entry that is no parameter
    int bottom, top;
    const char* picture;
  } cases[] = {
      {"anchor 0", [] { return FakeParm::CreateNumber(0); }, on, off, "F_Hole10000Std00"},
      {"anchor 1", [] { return FakeParm::CreateNumber(1); }, off, on, "F_Hole10010Std00"},
      {"no value", [] { return FakeParm::Create(); }, on, off, "F_Hole10000Std00"},
      // Outside 0 and 1: no button is checked; the picture names the number as it stands.
      {"anchor 2", [] { return FakeParm::CreateNumber(2); }, off, off, "F_Hole10020Std00"},
      {"anchor -1", [] { return FakeParm::CreateNumber(-1); }, off, off, "F_Hole100-10Std00"},
      {"no parameter", []() -> FakeParm* { return nullptr; }, off, off, "F_Hole10000Std00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StandardFixture f(Layout({"Name", "Diameter", "TaperAngle", "Anchor"}, {}));
    auto ui = f.UIForRow(1);
    ui->ReplaceValues(
        MakeRow({FakeParm::Create(ORKUnicodeString("T6")), FakeParm::CreateNumber(6.0),
                 FakeParm::CreateNumber(3.0), c.anchor()}));
    HoleValueHarness h(ui.Get());
    const Anchor a = Buttons(h);
    ASSERT_TRUE(a.Bottom && a.Top);
    EXPECT_EQ(a.Bottom->GetState(), c.bottom);
    EXPECT_EQ(a.Top->GetState(), c.top);
    EXPECT_EQ(Picture(h), c.picture);
    EXPECT_EQ(h.Row("TAngleSpinner"), 2);
  }
}

// A click marks the panel modified and redraws the picture; the commit stores the checked
// button after the taper angle, each time.
TEST(ORKPrtTaperedHoleValuePanelFormat, ClickingAnAnchorRedrawsAndIsStored) {
  FakeParm* taper = FakeParm::CreateNumber(3.0);
  FakeParm* anchor = FakeParm::CreateNumber(0);
  StandardFixture f(Basic(0));
  auto ui = f.UIForRow(1);
  ui->ReplaceValues(FakeRow(anchor, taper));
  HoleValueHarness h(ui.Get());
  const Anchor a = Buttons(h);
  EXPECT_EQ(Picture(h), "F_Hole10100Std10");

  ASSERT_TRUE(ORKUserActions::Click(a.Top));
  EXPECT_EQ(a.Bottom->GetState(), ORKDlgRadioUnchecked);
  EXPECT_EQ(Picture(h), "F_Hole10110Std10");
  ASSERT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(taper->Writes(), std::vector<std::string>{"3"});
  EXPECT_EQ(anchor->Writes(), std::vector<std::string>{"1"});

  ASSERT_TRUE(ORKUserActions::Click(a.Bottom));
  EXPECT_EQ(Picture(h), "F_Hole10100Std10");
  ASSERT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(anchor->Writes(), (std::vector<std::string>{"1", "0"}));
}

// What a commit after some other change writes into the anchor column, for each stored anchor.
TEST(ORKPrtTaperedHoleValuePanelFormat, WritesBackOnlyAnAnchorItCouldShow) {
  const struct {
    const char* what;
    FakeParm* (*anchor)();
    std::vector<std::string> writes;  // after a change of the taper angle alone
    std::vector<std::string> afterTopClick;
  } cases[] = {
      {"anchor 1", [] { return FakeParm::CreateNumber(1); }, {"1"}, {"1", "1"}},
      {"anchor 0", [] { return FakeParm::CreateNumber(0); }, {"0"}, {"0", "1"}},
      // Not read, so not written as the bottom it shows until the user picks one.
      {"no value", [] { return FakeParm::Create(); }, {}, {"1"}},
      // Neither button checked: the stored 5 stays until the user picks one.
      {"anchor 5", [] { return FakeParm::CreateNumber(5); }, {}, {"1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StandardFixture f(Basic(0));
    auto ui = f.UIForRow(1);
    FakeParm* anchor = c.anchor();
    ui->ReplaceValues(FakeRow(anchor));
    HoleValueHarness h(ui.Get());
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("TAngleSpinner"), 4.0));
    ASSERT_EQ(h.Commit(), S_OK);
    EXPECT_EQ(anchor->Writes(), c.writes);
    ASSERT_TRUE(ORKUserActions::Click(Buttons(h).Top));
    ASSERT_EQ(h.Commit(), S_OK);
    EXPECT_EQ(anchor->Writes(), c.afterTopClick);
  }
}

// An anchor entry that is no parameter: the buttons stay unchecked, clicking one still lets the
// rest of the row be committed, and nothing is written for the anchor.
TEST(ORKPrtTaperedHoleValuePanelFormat, AnchorEntryWithoutParameterIsSkipped) {
  StandardFixture f(Basic(0));
  auto ui = f.UIForRow(1);
  FakeParm* taper = FakeParm::CreateNumber(3.0);
  ui->ReplaceValues(FakeRow(nullptr, taper));
  HoleValueHarness h(ui.Get());
  ASSERT_TRUE(ORKUserActions::Click(Buttons(h).Top));
  EXPECT_EQ(Picture(h), "F_Hole10110Std10");
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(taper->Writes(), std::vector<std::string>{"3"});
}

TEST(ORKPrtTaperedHoleValuePanelFormat, WritesOnlyAfterAModification) {
  StandardFixture f(Basic(1));
  auto ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  const long before = f.Values()->WriteCount();
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Values()->WriteCount(), before);
  // Clicking the button already checked is still a modification: all six values are written.
  ASSERT_TRUE(ORKUserActions::Click(Buttons(h).Top));
  ASSERT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Values()->WriteCount(), before + 6);
  EXPECT_EQ(f.Real("Anchor", 1), 1.0);
}

TEST(ORKPrtTaperedHoleValuePanelFormat, ReadOnlyPanelShowsTheRowButNeverWrites) {
  StandardFixture f(Basic(1, true));
  auto ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_EQ(h.Panel()->GetSensitivity(), ORKDlgInsensitive);
  const Anchor a = Buttons(h);
  EXPECT_EQ(a.Top->GetState(), ORKDlgRadioChecked);
  EXPECT_EQ(Picture(h), "F_Hole10110Std10");
  EXPECT_NEAR(h.Spinner("TAngleSpinner")->GetValue(), 3.0 * kDeg, 1e-12);
  for (ORKDialog* d : {static_cast<ORKDialog*>(a.Top), static_cast<ORKDialog*>(a.Bottom),
                       ORKUserActions::Find(h.Panel(), "TAngleSpinner"),
                       ORKUserActions::Find(h.Panel(), "DescEditor")})
    EXPECT_EQ(ORKCommand::CallbackCount(d, nullptr), 0) << d->GetName().Str();
  EXPECT_FALSE(ORKUserActions::Click(a.Bottom));
  const long before = f.Values()->WriteCount();
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Values()->WriteCount(), before);
}

TEST(ORKPrtTaperedHoleValuePanelFormat, RowOfAnotherSizeIsNeitherLoadedNorWritten) {
  for (int size : {0, 5, 7}) {
    SCOPED_TRACE(size);
    StandardFixture f(Basic(1));
    auto ui = f.UIForRow(1);
    auto row = std::make_unique<ORKListValORKBaseUnknown_var>();
    std::vector<FakeParm*> parms;
    for (int i = 0; i < size; ++i) {
      FakeParm* p = i == 0 ? FakeParm::Create(ORKUnicodeString("T6")) : FakeParm::CreateNumber(1.0);
      parms.push_back(p);
      row->Append(ORKBaseUnknown_var::Adopt(p));
    }
    ui->ReplaceValues(std::move(row));
    HoleValueHarness h(ui.Get());
    const Anchor a = Buttons(h);
    ASSERT_TRUE(a.Bottom && a.Top);
    EXPECT_EQ(h.Spinner("TAngleSpinner")->GetValue(), 0.0);
    EXPECT_EQ(a.Top->GetState(), ORKDlgRadioUnchecked);
    EXPECT_EQ(a.Bottom->GetState(), ORKDlgRadioUnchecked);
    // The picture reads the stored anchor without looking at the row's size.
    EXPECT_EQ(Picture(h), size >= 5 ? "F_Hole10110Std10" : "F_Hole10100Std10");
    ASSERT_TRUE(ORKUserActions::Click(a.Top));
    EXPECT_EQ(h.Commit(), E_FAIL);
    for (FakeParm* p : parms) EXPECT_TRUE(p->Writes().empty());
  }
}

// Every failing host call during build, anchor click, edit and commit: no crash, nothing left
// alive, and a commit that reports success stored the user's values.
TEST(ORKPrtTaperedHoleValuePanelFormat, SurvivesEveryHostFailure) {
  StandardFixture f(Basic(0));
  f.UIForRow(1);  // the store makes the row's node on first use and keeps it
  const FaultSweepResult r = FaultSweep::Run("tapered panel", [&](long) {
    ORKVar<ORKStandardUIObject> ui;
    ORKDlgFrame* parent = nullptr;
    {
      ORKFaultInjection::Suspend quiet;
      ui = f.UIForRow(1);
      parent = new ORKDlgFrame(nullptr, "StandardEditor", 1);
    }
    HRESULT committed = E_FAIL;
    if (auto* panel =
            new ORKPrtTaperedHoleValuePanelFormat(ui.Get(), parent, "ORKPrtTaperedHoleFrame")) {
      EXPECT_EQ(panel->Build(), 0);
      auto* top = dynamic_cast<ORKDlgRadioButton*>(ORKUserActions::Find(panel, "Top_Radio_Button"));
      auto* taper = dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(panel, "TAngleSpinner"));
      if (top && taper && ORKUserActions::Click(top) && ORKUserActions::Set(taper, 7.5))
        committed = panel->CommitModification();
    }
    ORKFaultInjection::Suspend quiet;
    parent->RequestDelayedDestruction();
    if (committed == S_OK) {
      EXPECT_NEAR(f.Real("TaperAngle", 1), 7.5, 1e-9);
      EXPECT_EQ(f.Real("Anchor", 1), 1.0);
    }
  });
  EXPECT_GT(r.FailurePoints, 10);
}
