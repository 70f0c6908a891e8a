// The countersunk hole value panel end to end: built by its factory from the dictionary, edited
// through user actions, committed through its adapter.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "FakeParm.h"
#include "FaultSweep.h"
#include "HoleValueHarness.h"
#include "ORKCommand.h"
#include "ORKDlgCombo.h"
#include "ORKFaultInjection.h"
#include "ORKLiveCounter.h"
#include "ORKPrtCounterSunkHoleValuePanelFormat.h"
#include "ORKStandardValue.h"
#include "StandardFixture.h"
#include "TempCatalogs.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180.0;

struct Declared {
  bool depth = false, bottomAngle = false, thread = false, threadDepth = false,
       threadDescription = false;
};

// The column names the sample standards use, in row order. Thread depth and thread description
// may be declared without the thread columns: they count, but nothing is numbered for them.
std::vector<std::string> CounterSunkColumns(const Declared& d) {
  std::vector<std::string> c = {"Name", "Diameter"};
  if (d.depth) c.push_back("MainDepth");
  for (const char* own : {"Mode", "CounterSunkDepth", "CounterSunkAngle", "CounterSunkDiameter"})
    c.push_back(own);
  if (d.bottomAngle) c.push_back("BottomAngle");
  if (d.thread) c.push_back("ThreadDiameter");
  if (d.threadDepth) c.push_back("ThreadDepth");
  if (d.thread) c.push_back("Pitch");
  if (d.threadDescription) c.push_back("ThreadDescription");
  return c;
}

StandardFixture::Options CounterSunk(std::vector<std::string> columns,
                                     std::vector<ORKStandardCellValue> row,
                                     std::string length = "mm", std::string angle = "deg",
                                     bool readOnly = false) {
  return StandardFixture::OneRow("CounterSunkHoleValues", std::move(columns), std::move(row),
                                 std::move(length), std::move(angle), readOnly);
}

// C6: diameter 6.4, then mode, countersink depth 1.5, angle 90, diameter 12.
StandardFixture::Options Basic(int mode, std::string length = "mm", std::string angle = "deg",
                               bool readOnly = false) {
  return CounterSunk(
      {"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle", "CounterSunkDiameter"},
      {ORKUnicodeString("C6"), 6.4, mode, 1.5, 90.0, 12.0}, std::move(length), std::move(angle),
      readOnly);
}

long Writes(const StandardFixture& f) { return f.Values()->WriteCount(); }

ORKDlgCombo* Combo(const HoleValueHarness& h) { return h.Find<ORKDlgCombo>("ComboMode"); }
std::string Icon(const HoleValueHarness& h) {
  return h.Find<ORKDialog>("PictureLabel")->GetIconName(1).Str();
}

// Sensitivity of each countersink value (label and spinner alike): depth, angle, diameter.
struct Enabled {
  bool depth, angle, diameter;
  bool operator==(const Enabled&) const = default;
};
Enabled Sensitivity(const HoleValueHarness& h) {
  auto on = [&](const char* label, const char* spinner) {
    const int l = h.Find<ORKDialog>(label)->GetSensitivity();
    const int s = h.Find<ORKDialog>(spinner)->GetSensitivity();
    EXPECT_EQ(l, s) << label << " and " << spinner << " differ";
    return s == ORKDlgSensitive;
  };
  return {on("CSDepthLabel", "CSDepthSpinner"), on("CSAngleLabel", "CSAngleSpinner"),
          on("CSDiamLabel", "CSDiamSpinner")};
}
}  // namespace

TEST(ORKPrtCounterSunkHoleValuePanelFormat, HostPathBuildsTheCountersunkPanel) {
  StandardFixture f(Basic(0));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_EQ(h.CreateResult(), S_OK);
  ORKDlgFrame* panel = h.Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_STREQ(panel->IsA(), "ORKPrtCounterSunkHoleValuePanelFormat");
  EXPECT_EQ(panel->GetName().Str(), "ORKPrtCounterSunkHoleFrame");
  EXPECT_EQ(panel->GetResourceFilename(0).Str(), "ORKPrtCounterSunkHoleValuePanelFormat");
  EXPECT_EQ(panel->GetResourceFilename(1).Str(), "");
  ASSERT_NE(Combo(h), nullptr);
  EXPECT_EQ(Combo(h)->GetStyle(), 0x200000);
  EXPECT_EQ(Icon(h), "F_Hole300000Std00");
}

TEST(ORKPrtCounterSunkHoleValuePanelFormat, EveryFlagCombinationNumbersAndPlacesTheRow) {
  // (depth, bottom angle) -> their columns, the countersink's and the first thread column t.
  const struct {
    bool depth, bottomAngle;
    int depthCol, modeCol, csDepthCol, csAngleCol, csDiamCol, bottomAngleCol, t;
  } base[] = {{false, false, 0, 3, 4, 5, 6, 0, 7},
              {false, true, 0, 3, 4, 5, 6, 7, 8},
              {true, false, 3, 4, 5, 6, 7, 0, 8},
              {true, true, 3, 4, 5, 6, 7, 8, 9}};
  constexpr int X = 0;
  // The thread columns and grid rows, relative to t; the thread diameter is column t.
  const struct {
    bool threadDepth, threadDescription;
    int depthCol, pitchCol, descriptionCol;
    int diameterRow, depthRow, pitchRow, descriptionRow;
  } thread[] = {
      {false, false, X, 1, X, -1, X, 0, X},
      {true, false, 1, 2, X, -1, 0, 1, X},
      {false, true, X, 1, 2, 0, X, 1, -1},
      {true, true, 1, 2, 3, 0, 1, 2, -1},
  };
  for (bool withThread : {false, true}) {
    for (const auto& b : base) {
      for (const auto& th : thread) {
        const Declared declared{b.depth, b.bottomAngle, withThread, th.threadDepth,
                                th.threadDescription};
        const std::vector<std::string> columns = CounterSunkColumns(declared);
        // Numbers are 10 times their column, texts name it; the mode is 1 (depth and diameter).
        std::vector<ORKStandardCellValue> row;
        for (size_t i = 0; i < columns.size(); ++i) {
          const int col = static_cast<int>(i) + 1;
          if (columns[i] == "Mode")
            row.push_back(1);
          else if (StandardFixture::ColumnTypeFor(columns[i]) == ORKStdValueType_Text)
            row.push_back(ORKUnicodeString("text" + std::to_string(col)));
          else
            row.push_back(10.0 * col);
        }
        SCOPED_TRACE(testing::Message()
                     << "depth " << b.depth << ", bottom angle " << b.bottomAngle << ", thread "
                     << withThread << ", thread depth " << th.threadDepth << ", thread description "
                     << th.threadDescription);
        StandardFixture f(CounterSunk(columns, row));
        ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
        HoleValueHarness h(ui.Get());

        const struct {
          const char* label;
          const char* control;
          int column;  // 0: no control
          int row;
        } expected[] = {
            {"DescLabel", "DescEditor", 1, 0},
            {"DiamLabel", "DiamSpinner", 2, 1},
            {"DepthLabel", "DepthSpinner", b.depthCol, b.depthCol - 1},
            {"ComboLabel", "ComboMode", b.modeCol, b.modeCol - 1},
            {"CSDepthLabel", "CSDepthSpinner", b.csDepthCol, b.csDepthCol - 1},
            {"CSAngleLabel", "CSAngleSpinner", b.csAngleCol, b.csAngleCol - 1},
            {"CSDiamLabel", "CSDiamSpinner", b.csDiamCol, b.csDiamCol - 1},
            {"BAngleLabel", "BAnglepinner", b.bottomAngleCol, b.bottomAngleCol - 1},
            {"ThDiamLabel", "ThDiamSpinner", withThread ? b.t : 0, b.t + th.diameterRow},
            {"ThDepthLabel", "ThDepthSpinner", withThread && th.threadDepth ? b.t + th.depthCol : 0,
             b.t + th.depthRow},
            {"PitchLabel", "PitchSpinner", withThread ? b.t + th.pitchCol : 0, b.t + th.pitchRow},
            {"ThDescLabel", "ThDescEditor",
             withThread && th.threadDescription ? b.t + th.descriptionCol : 0,
             b.t + th.descriptionRow},
        };
        for (const auto& e : expected) {
          SCOPED_TRACE(e.control);
          if (e.column == 0) {
            EXPECT_EQ(h.Find<ORKDialog>(e.control), nullptr);
            EXPECT_EQ(h.Find<ORKDialog>(e.label), nullptr);
            continue;
          }
          ASSERT_NE(h.Find<ORKDialog>(e.control), nullptr);
          EXPECT_EQ(h.Find<ORKDialog>(e.label)->GetGridConstraints(),
                    (ORKGridConstraints{e.row, 0, 1, 1, 30}));
          EXPECT_EQ(h.Find<ORKDialog>(e.control)->GetGridConstraints(),
                    (ORKGridConstraints{e.row, 1, 1, 1, 30}));
          if (ORKDlgSpinner* s = h.Spinner(e.control)) {
            const std::string name = e.control;
            const bool angle = name == "BAnglepinner" || name == "CSAngleSpinner";
            // Mode 1 gives no countersink angle: it shows 0 and cannot be edited.
            const double shown = name == "CSAngleSpinner" ? 0.0 : 10.0 * e.column;
            EXPECT_NEAR(s->GetValue(), angle ? shown * kDeg : 0.001 * shown, 1e-12);
            if (name != "CSAngleSpinner") {
              ASSERT_TRUE(ORKUserActions::Set(s, 10.0 * e.column + 1.0));
            }
          } else if (ORKDlgEditor* editor = h.Editor(e.control)) {
            EXPECT_EQ(editor->GetText().ConvertToUTF8(), "text" + std::to_string(e.column));
          } else {
            EXPECT_EQ(Combo(h)->GetSelect(), 1);
          }
        }
        // The commit puts each value back into its own column, the disabled angle as 0.
        EXPECT_EQ(h.Commit(), S_OK);
        for (const auto& e : expected) {
          if (e.column == 0 || !h.Spinner(e.control)) continue;
          const double want =
              std::string(e.control) == "CSAngleSpinner" ? 0.0 : 10.0 * e.column + 1.0;
          EXPECT_NEAR(f.Real(columns[static_cast<size_t>(e.column) - 1], 1), want, 1e-9)
              << e.control;
        }
        EXPECT_EQ(f.Integer("Mode", 1), 1);
      }
    }
  }
}

TEST(ORKPrtCounterSunkHoleValuePanelFormat, OwnValuesLoadAndCommitInTheStandardsUnits) {
  const struct {
    const char* length;
    const char* angle;
    double metres, radians;  // of one unit
    int lengthCode, angleCode;
  } cases[] = {
      {"in", "deg", 0.0254, kDeg, 48, 12},
      {"mm", "rad", 0.001, 1.0, 45, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    StandardFixture f(Basic(0, c.length, c.angle));
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ORKDlgSpinner* depth = h.Spinner("CSDepthSpinner");
    ORKDlgSpinner* angle = h.Spinner("CSAngleSpinner");
    ORKDlgSpinner* diameter = h.Spinner("CSDiamSpinner");
    ASSERT_TRUE(depth && angle && diameter);
    EXPECT_NEAR(depth->GetValue(), 1.5 * c.metres, 1e-15);
    EXPECT_NEAR(angle->GetValue(), 90.0 * c.radians, 1e-12);
    EXPECT_EQ(diameter->GetValue(), 0.0);  // mode 0 gives no diameter
    for (ORKDlgSpinner* s : {depth, diameter}) {
      EXPECT_EQ(s->GetUnit(), c.lengthCode);
      EXPECT_NEAR(s->GetStep(), c.metres, 1e-15);
    }
    EXPECT_EQ(angle->GetUnit(), c.angleCode);
    EXPECT_NEAR(angle->GetStep(), c.radians, 1e-15);

    ASSERT_TRUE(ORKUserActions::Set(depth, 0.25, c.length));
    ASSERT_TRUE(ORKUserActions::Set(angle, 1.5, c.angle));
    EXPECT_EQ(h.Commit(), S_OK);
    EXPECT_NEAR(f.Real("CounterSunkDepth", 1), 0.25, 1e-9);
    EXPECT_NEAR(f.Real("CounterSunkAngle", 1), 1.5, 1e-9);
    EXPECT_EQ(f.Real("CounterSunkDiameter", 1), 0.0);
    EXPECT_EQ(f.Integer("Mode", 1), 0);
    EXPECT_NEAR(f.Real("Diameter", 1), 6.4, 1e-9);
  }
}

TEST(ORKPrtCounterSunkHoleValuePanelFormat, StoredModeGivesTwoValuesAndZeroesTheThird) {
  const struct {
    int mode;
    const char* line;
    Enabled enabled;
    double depth, angle, diameter;  // shown, then written back after any modification
  } cases[] = {
      {0, "Depth & Angle", {true, true, false}, 1.5, 90.0, 0.0},
      {1, "Depth & Diameter", {true, false, true}, 1.5, 0.0, 12.0},
      {2, "Angle & Diameter", {false, true, true}, 0.0, 90.0, 12.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    StandardFixture f(Basic(c.mode));
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ASSERT_NE(Combo(h), nullptr);
    EXPECT_EQ(Combo(h)->GetSelect(), c.mode);
    EXPECT_EQ(Combo(h)->GetLine(c.mode).ConvertToUTF8(), c.line);
    EXPECT_TRUE(Sensitivity(h) == c.enabled);
    EXPECT_EQ(Icon(h), "F_Hole30000" + std::to_string(c.mode) + "Std00");
    EXPECT_NEAR(h.Spinner("CSDepthSpinner")->GetValue(), 0.001 * c.depth, 1e-15);
    EXPECT_NEAR(h.Spinner("CSAngleSpinner")->GetValue(), c.angle * kDeg, 1e-12);
    EXPECT_NEAR(h.Spinner("CSDiamSpinner")->GetValue(), 0.001 * c.diameter, 1e-15);

    ASSERT_TRUE(ORKUserActions::Type(h.Editor("DescEditor"), "C6 fine"));
    EXPECT_EQ(h.Commit(), S_OK);
    EXPECT_EQ(f.Integer("Mode", 1), c.mode);
    EXPECT_NEAR(f.Real("CounterSunkDepth", 1), c.depth, 1e-9);
    EXPECT_NEAR(f.Real("CounterSunkAngle", 1), c.angle, 1e-9);
    EXPECT_NEAR(f.Real("CounterSunkDiameter", 1), c.diameter, 1e-9);
  }
}

TEST(ORKPrtCounterSunkHoleValuePanelFormat, ChoosingAModeMovesTheEnabledPairAndThePicture) {
  StandardFixture f(Basic(0));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_TRUE(ORKUserActions::Choose(Combo(h), 2));
  EXPECT_TRUE(Sensitivity(h) == (Enabled{false, true, true}));
  EXPECT_EQ(Icon(h), "F_Hole300002Std00");
  // The values shown stay as they were: the diameter still shows the 0 of the load.
  EXPECT_NEAR(h.Spinner("CSDepthSpinner")->GetValue(), 0.0015, 1e-15);
  EXPECT_EQ(h.Spinner("CSDiamSpinner")->GetValue(), 0.0);
  EXPECT_FALSE(ORKUserActions::Set(h.Spinner("CSDepthSpinner"), 3.0));  // disabled now

  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Integer("Mode", 1), 2);
  EXPECT_EQ(f.Real("CounterSunkDepth", 1), 0.0);
  EXPECT_NEAR(f.Real("CounterSunkAngle", 1), 90.0, 1e-9);
  EXPECT_EQ(f.Real("CounterSunkDiameter", 1), 0.0);

  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CSDiamSpinner"), 12.5));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_NEAR(f.Real("CounterSunkDiameter", 1), 12.5, 1e-9);

  // And back to mode 1: the angle is disabled, and written as 0 although it still shows 90.
  ASSERT_TRUE(ORKUserActions::Choose(Combo(h), 1));
  EXPECT_TRUE(Sensitivity(h) == (Enabled{true, false, true}));
  EXPECT_NEAR(h.Spinner("CSAngleSpinner")->GetValue(), 90.0 * kDeg, 1e-12);
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Integer("Mode", 1), 1);
  EXPECT_EQ(f.Real("CounterSunkAngle", 1), 0.0);
  EXPECT_NEAR(f.Real("CounterSunkDiameter", 1), 12.5, 1e-9);
}

TEST(ORKPrtCounterSunkHoleValuePanelFormat, PickingTheSelectedLineAgainOnlyMarksTheRowModified) {
  StandardFixture f(Basic(1));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  const long before = Writes(f);
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(Writes(f), before);  // nothing modified yet: not even the mode is written
  ASSERT_TRUE(ORKUserActions::Choose(Combo(h), 1));
  EXPECT_TRUE(Sensitivity(h) == (Enabled{true, false, true}));
  EXPECT_EQ(Icon(h), "F_Hole300001Std00");
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(Writes(f) - before, 6);  // name, diameter, mode, the three countersink values
  EXPECT_EQ(f.Real("CounterSunkAngle", 1), 0.0);
}

TEST(ORKPrtCounterSunkHoleValuePanelFormat, ModeLinesComeFromTheCatalogOrTheBuiltInTexts) {
  const struct {
    const char* what;
    const char* catalog;  // null: the module's own catalog
    const char* lines[3];
  } cases[] = {
      {"own catalog", nullptr, {"Depth & Angle", "Depth & Diameter", "Angle & Diameter"}},
      {"catalog without the keys",
       "DescLabel = Name\n",
       {"Depth & Angle", "Depth & Diameter", "Angle & Diameter"}},
      {"catalog with one key",
       "KeyDepthDiam = Tiefe & Durchmesser\n",
       {"Depth & Angle", "Tiefe & Durchmesser", "Angle & Diameter"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TempCatalogs> catalogs;
    if (c.catalog) {
      catalogs = std::make_unique<TempCatalogs>();
      catalogs->Write("ORKPrtCounterSunkHoleValuePanelFormat", c.catalog);
    }
    StandardFixture f(Basic(0));
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ASSERT_NE(Combo(h), nullptr);
    ASSERT_EQ(Combo(h)->GetLineCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Combo(h)->GetLine(i).ConvertToUTF8(), c.lines[i]);
  }
}

TEST(ORKPrtCounterSunkHoleValuePanelFormat, EveryControlHasATitleWithoutItsUnit) {
  Declared all{true, true, true, true, true};
  std::vector<ORKStandardCellValue> row = {
      ORKUnicodeString("C6"), 6.4, 12.0, 0, 1.5, 90.0, 12.0, 118.0, 6.0, 10.0, 1.0,
      ORKUnicodeString("M6")};
  StandardFixture f(CounterSunk(CounterSunkColumns(all), row));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  const char* names[] = {"Frame_Values",   "Frame_Picture", "PictureLabel",   "DescLabel",
                         "DescEditor",     "DiamLabel",     "DiamSpinner",    "DepthLabel",
                         "DepthSpinner",   "BAngleLabel",   "BAnglepinner",   "ThDiamLabel",
                         "ThDiamSpinner",  "PitchLabel",    "PitchSpinner",   "ThDepthLabel",
                         "ThDepthSpinner", "ThDescLabel",   "ThDescEditor",   "ComboLabel",
                         "ComboMode",      "CSDepthLabel",  "CSDepthSpinner", "CSAngleLabel",
                         "CSAngleSpinner", "CSDiamLabel",   "CSDiamSpinner"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    ORKDialog* control = h.Find<ORKDialog>(name);
    ASSERT_NE(control, nullptr);
    const std::string title = control->GetTitle().ConvertToUTF8();
    EXPECT_FALSE(title.empty());
    for (const char* unit : {"mm", "(in)", "deg", "rad", "\xC2\xB0"})
      EXPECT_EQ(title.find(unit), std::string::npos);
  }
}

// A mode that is no line of the combo: shown without a selection, nothing zeroed or disabled,
// and neither the mode nor the countersink is written until the user picks a line.
TEST(ORKPrtCounterSunkHoleValuePanelFormat, StoredModeOutsideTheLinesIsLeftAsItWas) {
  for (int stored : {3, -1}) {
    SCOPED_TRACE(stored);
    StandardFixture f(Basic(stored));
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ASSERT_NE(Combo(h), nullptr);
    EXPECT_EQ(Combo(h)->GetSelect(), -1);
    EXPECT_TRUE(Sensitivity(h) == (Enabled{true, true, true}));
    EXPECT_EQ(Icon(h), "F_Hole30000" + std::to_string(stored) + "Std00");
    EXPECT_NEAR(h.Spinner("CSDepthSpinner")->GetValue(), 0.0015, 1e-15);
    EXPECT_NEAR(h.Spinner("CSAngleSpinner")->GetValue(), 90.0 * kDeg, 1e-12);
    EXPECT_NEAR(h.Spinner("CSDiamSpinner")->GetValue(), 0.012, 1e-15);

    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 6.6));
    const long before = Writes(f);
    EXPECT_EQ(h.Commit(), S_OK);
    EXPECT_EQ(Writes(f) - before, 2);  // name and diameter only
    EXPECT_NEAR(f.Real("Diameter", 1), 6.6, 1e-9);
    EXPECT_EQ(f.Integer("Mode", 1), stored);
    EXPECT_NEAR(f.Real("CounterSunkDepth", 1), 1.5, 1e-9);

    // A countersink value typed under such a mode cannot be stored: the commit says so and
    // writes nothing, instead of dropping the edit.
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CSDepthSpinner"), 2.0));
    const long beforeRefused = Writes(f);
    EXPECT_EQ(h.Commit(), E_FAIL);
    EXPECT_EQ(Writes(f), beforeRefused);
    EXPECT_NEAR(f.Real("CounterSunkDepth", 1), 1.5, 1e-9);

    ASSERT_TRUE(ORKUserActions::Choose(Combo(h), 2));
    EXPECT_TRUE(Sensitivity(h) == (Enabled{false, true, true}));
    EXPECT_EQ(h.Commit(), S_OK);
    EXPECT_EQ(f.Integer("Mode", 1), 2);
    EXPECT_EQ(f.Real("CounterSunkDepth", 1), 0.0);
    EXPECT_NEAR(f.Real("CounterSunkAngle", 1), 90.0, 1e-9);
    EXPECT_NEAR(f.Real("CounterSunkDiameter", 1), 12.0, 1e-9);
  }
}

TEST(ORKPrtCounterSunkHoleValuePanelFormat, ModeEntryWithoutAValueOrAParameter) {
  StandardFixture f(Basic(2));
  {
    // A parameter without a value is mode 0: line 0, the diameter disabled and shown as 0, and a
    // commit writes mode 0 with the depth and angle as shown and the diameter as 0.
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    FakeParm* mode = FakeParm::Create();
    FakeParm* depth = FakeParm::CreateNumber(1.5);
    FakeParm* diameter = FakeParm::CreateNumber(12.0);
    ui->ReplaceValues(
        MakeRow({FakeParm::Create(ORKUnicodeString("C6")), FakeParm::CreateNumber(6.4), mode, depth,
                 FakeParm::CreateNumber(90.0), diameter}));
    HoleValueHarness h(ui.Get());
    EXPECT_EQ(Combo(h)->GetSelect(), 0);
    EXPECT_EQ(h.Spinner("CSDiamSpinner")->GetValue(), 0.0);
    EXPECT_EQ(h.Spinner("CSDiamSpinner")->GetSensitivity(), ORKDlgInsensitive);
    EXPECT_EQ(Icon(h), "F_Hole300000Std00");
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CSDepthSpinner"), 2.0));
    EXPECT_EQ(h.Commit(), S_OK);
    EXPECT_EQ(mode->Writes(), std::vector<std::string>{"0"});
    EXPECT_EQ(depth->Writes(), std::vector<std::string>{"2"});
    EXPECT_EQ(diameter->Writes(), std::vector<std::string>{"0"});
  }
  {
    // No parameter at all: no line is selected, and the countersink stays as it is.
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    FakeParm* name = FakeParm::Create(ORKUnicodeString("C6"));
    FakeParm* depth = FakeParm::CreateNumber(1.5);
    ui->ReplaceValues(MakeRow({name, FakeParm::CreateNumber(6.4), nullptr, depth,
                               FakeParm::CreateNumber(90.0), FakeParm::CreateNumber(12.0)}));
    HoleValueHarness h(ui.Get());
    EXPECT_EQ(Combo(h)->GetSelect(), -1);
    EXPECT_NEAR(h.Spinner("CSDepthSpinner")->GetValue(), 0.0015, 1e-15);
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 6.6));
    EXPECT_EQ(h.Commit(), S_OK);
    EXPECT_EQ(name->Writes(), std::vector<std::string>{"C6"});
    EXPECT_TRUE(depth->Writes().empty());
    // A countersink value typed then cannot be stored: the commit fails and writes nothing.
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CSDepthSpinner"), 2.0));
    EXPECT_EQ(h.Commit(), E_FAIL);
    // Nor can a mode the user picks: it has no parameter to go into, and is not dropped silently.
    ASSERT_TRUE(ORKUserActions::Choose(Combo(h), 0));
    EXPECT_EQ(h.Commit(), E_FAIL);
    EXPECT_EQ(name->Writes(), std::vector<std::string>{"C6"});
    EXPECT_TRUE(depth->Writes().empty());
  }
}

// The value a mode zeroes does not depend on what was loaded: it is written as 0 even when its
// cell could not be read. A given value that could not be read stays unwritten until typed.
TEST(ORKPrtCounterSunkHoleValuePanelFormat, ZeroedValueIsWrittenEvenIfItCouldNotBeRead) {
  StandardFixture f(Basic(0));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  FakeParm* mode = FakeParm::CreateNumber(0.0);
  FakeParm* angle = FakeParm::Create();
  FakeParm* diameter = FakeParm::CreateNumber(12.0);
  ui->ReplaceValues(MakeRow({FakeParm::Create(ORKUnicodeString("C6")), FakeParm::CreateNumber(6.4),
                             mode, FakeParm::CreateNumber(1.5), angle, diameter}));
  HoleValueHarness h(ui.Get());
  ASSERT_EQ(Combo(h)->GetSelect(), 0);
  EXPECT_EQ(h.Spinner("CSAngleSpinner")->GetValue(), 0.0);
  ASSERT_TRUE(ORKUserActions::Type(h.Editor("DescEditor"), "C6 fine"));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_TRUE(angle->Writes().empty());  // mode 0 gives the angle: unread, it is left alone
  EXPECT_EQ(diameter->Writes(), std::vector<std::string>{"0"});

  ASSERT_TRUE(ORKUserActions::Choose(Combo(h), 1));
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CSDiamSpinner"), 13.0));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(mode->Writes(), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(angle->Writes(), std::vector<std::string>{"0"});
  EXPECT_EQ(diameter->Writes(), (std::vector<std::string>{"0", "13"}));
}

TEST(ORKPrtCounterSunkHoleValuePanelFormat, ReadOnlyRowIsShownButNeverWritten) {
  StandardFixture f(Basic(1, "mm", "deg", true));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_EQ(h.Panel()->GetSensitivity(), ORKDlgInsensitive);
  ORKDlgCombo* combo = Combo(h);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_NEAR(h.Spinner("CSDiamSpinner")->GetValue(), 0.012, 1e-15);
  EXPECT_EQ(ORKCommand::CallbackCount(combo, nullptr), 0);
  for (const char* name : {"CSDepthSpinner", "CSAngleSpinner", "CSDiamSpinner", "DiamSpinner"})
    EXPECT_EQ(ORKCommand::CallbackCount(h.Spinner(name), nullptr), 0) << name;
  EXPECT_FALSE(ORKUserActions::Choose(combo, 2));
  EXPECT_FALSE(ORKUserActions::Set(h.Spinner("CSDepthSpinner"), 3.0));
  // Called directly, the mode callback of a read-only panel does nothing.
  auto* panel = dynamic_cast<ORKPrtCounterSunkHoleValuePanelFormat*>(h.Panel());
  ASSERT_NE(panel, nullptr);
  combo->SetSelect(2, 0);
  panel->OnModeSelected(combo, combo->GetComboSelectNotification(), nullptr);
  EXPECT_TRUE(Sensitivity(h) == (Enabled{true, false, true}));
  const long before = Writes(f);
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(Writes(f), before);
}

TEST(ORKPrtCounterSunkHoleValuePanelFormat, RowOfAnotherSizeIsNeitherLoadedNorWritten) {
  StandardFixture f(Basic(0));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  // Four parameters where the layout announces six. The stored mode (2) still sets the picture
  // and the sensitivity, since that read does not look at the row's size.
  FakeParm* name = FakeParm::Create(ORKUnicodeString("C6"));
  FakeParm* depth = FakeParm::CreateNumber(1.5);
  ui->ReplaceValues(
      MakeRow({name, FakeParm::CreateNumber(6.4), FakeParm::CreateNumber(2.0), depth}));
  HoleValueHarness h(ui.Get());
  EXPECT_EQ(Icon(h), "F_Hole300002Std00");
  EXPECT_TRUE(Sensitivity(h) == (Enabled{false, true, true}));
  EXPECT_EQ(Combo(h)->GetSelect(), -1);
  EXPECT_EQ(h.Editor("DescEditor")->GetText(), ORKUnicodeString(""));
  EXPECT_EQ(h.Spinner("CSDepthSpinner")->GetValue(), 0.0);
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 7.0));
  EXPECT_EQ(h.Commit(), E_FAIL);
  EXPECT_TRUE(name->Writes().empty());
  EXPECT_TRUE(depth->Writes().empty());
}

// Whatever host call fails while the panel is built, a line the combo shows from the row has its
// sensitivity: a value that mode zeroes is never open to an edit the commit would replace by 0.
TEST(ORKPrtCounterSunkHoleValuePanelFormat, SensitivityFollowsTheModeShownWhateverFails) {
  StandardFixture f(Basic(2));
  f.UIForRow(1);
  int checked = 0;
  const auto scenario = [&](long) {
    ORKVar<ORKStandardUIObject> ui;
    ORKDlgFrame* parent = nullptr;
    {
      ORKFaultInjection::Suspend quiet;
      ui = f.UIForRow(1);
      parent = new ORKDlgFrame(nullptr, "StandardEditor", 1);
    }
    if (auto* panel = new ORKPrtCounterSunkHoleValuePanelFormat(ui.Get(), parent,
                                                                "ORKPrtCounterSunkHoleFrame")) {
      EXPECT_EQ(panel->Build(), 0);
      ORKFaultInjection::Suspend quiet;
      auto* combo = dynamic_cast<ORKDlgCombo*>(ORKUserActions::Find(panel, "ComboMode"));
      auto* depth = ORKUserActions::Find(panel, "CSDepthSpinner");
      auto* angle = ORKUserActions::Find(panel, "CSAngleSpinner");
      const bool allSix = depth && angle && ORKUserActions::Find(panel, "CSDiamSpinner") &&
                          ORKUserActions::Find(panel, "CSDepthLabel") &&
                          ORKUserActions::Find(panel, "CSAngleLabel") &&
                          ORKUserActions::Find(panel, "CSDiamLabel");
      if (combo && combo->GetSelect() == 2 && allSix) {
        ++checked;
        EXPECT_EQ(depth->GetSensitivity(), ORKDlgInsensitive);
        EXPECT_EQ(angle->GetSensitivity(), ORKDlgSensitive);
      }
    }
    ORKFaultInjection::Suspend quiet;
    parent->RequestDelayedDestruction();
  };
  const FaultSweepResult r = FaultSweep::Run("countersunk sensitivity", scenario);
  EXPECT_GT(checked, r.FailurePoints / 2);
}

// Every failing host call during build, mode choice, edit and commit: no crash, nothing left
// alive, no exception out of a callback; a commit that reports success stored what the user set.
// The panel is made directly: the sweep is about the panel, not the dictionary.
TEST(ORKPrtCounterSunkHoleValuePanelFormat, SurvivesEveryHostFailure) {
  StandardFixture f(Basic(0));
  f.UIForRow(1);  // the store makes the row's node on first use and keeps it
  const auto scenario = [&](long) {
    ORKVar<ORKStandardUIObject> ui;
    ORKDlgFrame* parent = nullptr;
    {
      ORKFaultInjection::Suspend quiet;
      ui = f.UIForRow(1);
      parent = new ORKDlgFrame(nullptr, "StandardEditor", 1);
    }
    HRESULT committed = E_FAIL;
    if (auto* panel = new ORKPrtCounterSunkHoleValuePanelFormat(ui.Get(), parent,
                                                                "ORKPrtCounterSunkHoleFrame")) {
      EXPECT_EQ(panel->Build(), 0);
      auto* combo = dynamic_cast<ORKDlgCombo*>(ORKUserActions::Find(panel, "ComboMode"));
      auto* diameter = dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(panel, "CSDiamSpinner"));
      if (combo && diameter && ORKUserActions::Choose(combo, 1) &&
          ORKUserActions::Set(diameter, 12.5))
        committed = panel->CommitModification();
    }
    ORKFaultInjection::Suspend quiet;
    parent->RequestDelayedDestruction();
    if (committed == S_OK) {
      EXPECT_DOUBLE_EQ(f.Real("CounterSunkDiameter", 1), 12.5);
      EXPECT_EQ(f.Integer("Mode", 1), 1);
    }
  };
  const FaultSweepResult r = FaultSweep::Run("countersunk panel", scenario);
  EXPECT_GT(r.FailurePoints, 10);
  // The same calls throwing instead; the host's allocations cannot throw (they are noexcept).
  const long before = ORKLiveCounter::Live();
  for (long k = 1; k <= r.FailurePoints; ++k) {
    ORKFaultInjection::Arm(k, ORKFaultInjection::Mode::Fail);
    scenario(k);
    const std::string site = ORKFaultInjection::FiredSite();
    ORKFaultInjection::Disarm();
    ORKDialog::ProcessDelayedDestructions();
    if (site.find("operator new") != std::string::npos) continue;
    SCOPED_TRACE(testing::Message() << "throwing call " << k << " (" << site << ")");
    ORKFaultInjection::Arm(k, ORKFaultInjection::Mode::Throw);
    scenario(k);
    ORKFaultInjection::Disarm();
    ORKDialog::ProcessDelayedDestructions();
    EXPECT_EQ(ORKLiveCounter::Live(), before);
  }
}
