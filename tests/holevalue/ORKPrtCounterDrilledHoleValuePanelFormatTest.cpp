// The counterdrilled hole value panel end to end: built by its factory from the dictionary, edited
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
#include "ORKPrtCounterDrilledHoleValuePanelFormat.h"
#include "ORKStandard.h"
#include "ORKStandardValue.h"
#include "StandardFixture.h"
#include "TempCatalogs.h"

namespace {
// Spinners hold radians and metres whatever unit they show, so a stored 90 degrees is expected as
// 90 * kDeg, about 1.5708.
constexpr double kDeg = std::numbers::pi / 180.0;

// How the layout declares the countersink: not at all, or by either or both of its names. A
// layout that declares one name only still has a column where the other would be.
enum class Sink { None, Both, ModeOnly, DiameterOnly };

// Chooses the optional columns of a test layout. It is filled by position in the tests below, so
// the order of the members matters.
struct Declared {
  bool depth = false, bottomAngle = false, thread = false, threadDepth = false,
       threadDescription = false;
  // With the defaults, CounterDrilledColumns({}) yields seven columns: name, diameter, mode, three
  // counterdrill values and countersunk diameter. The seven cells in Basic rely on that.
  Sink sink = Sink::Both;
};

// Returns the column names in the order the panel expects them. A column's number is its index
// here plus one, so the order of the pushes fixes the numbers the tests check.
std::vector<std::string> CounterDrilledColumns(const Declared& d) {
  std::vector<std::string> c = {"Name", "Diameter"};
  if (d.depth) c.push_back("MainDepth");
  if (d.sink == Sink::Both || d.sink == Sink::ModeOnly) c.push_back("Mode");
  // Holds the mode's place under another name, so the columns behind it keep their numbers
  // although "Mode" itself is not declared.
  if (d.sink == Sink::DiameterOnly) c.push_back("SinkKind");
  for (const char* own : {"CounterDrillDiameter", "CounterDrillDepth", "CounterDrillAngle"})
    c.push_back(own);
  if (d.sink == Sink::Both || d.sink == Sink::DiameterOnly) c.push_back("CounterSunkDiameter");
  // The same for the diameter: the column is there, but the name "CounterSunkDiameter" is not.
  if (d.sink == Sink::ModeOnly) c.push_back("SinkDiameter");
  if (d.bottomAngle) c.push_back("BottomAngle");
  // Thread diameter and pitch come together, with the thread depth between them. Thread depth and
  // description do not depend on d.thread, so a layout can declare them without a thread; the
  // panel must then show no control for them.
  if (d.thread) c.push_back("ThreadDiameter");
  if (d.threadDepth) c.push_back("ThreadDepth");
  if (d.thread) c.push_back("Pitch");
  if (d.threadDescription) c.push_back("ThreadDescription");
  return c;
}

// The row needs one cell for each column, in the same order; the panel refuses to load a row of
// another length.
StandardFixture::Options CounterDrilled(std::vector<std::string> columns,
                                        std::vector<ORKStandardCellValue> row,
                                        std::string length = "mm", std::string angle = "deg",
                                        bool readOnly = false) {
  return StandardFixture::OneRow("CounterDrilledHoleValues", std::move(columns), std::move(row),
                                 std::move(length), std::move(angle), readOnly);
}

// D6: diameter 6.4, mode, counterdrill diameter 11, depth 3, angle 90, countersunk diameter 13.
StandardFixture::Options Basic(int mode, std::string length = "mm", std::string angle = "deg",
                               bool readOnly = false) {
  return CounterDrilled(CounterDrilledColumns({}),
                        {ORKUnicodeString("D6"), 6.4, mode, 11.0, 3.0, 90.0, 13.0},
                        std::move(length), std::move(angle), readOnly);
}

// The count runs on over the life of the fixture, so tests compare two readings rather than one
// absolute number.
long Writes(const StandardFixture& f) { return f.Values()->WriteCount(); }
// Null when the layout has no mode control, which some tests use as the sign of the plain layout.
ORKDlgCombo* Combo(const HoleValueHarness& h) { return h.Find<ORKDlgCombo>("ComboMode"); }
// The picture's name carries the mode stored in the row: 400001 for mode 1, 400005 for a stored 5.
std::string Icon(const HoleValueHarness& h) {
  return h.Find<ORKDialog>("PictureLabel")->GetIconName(1).Str();
}
}  // namespace

TEST(ORKPrtCounterDrilledHoleValuePanelFormat, HostPathBuildsTheCounterdrilledPanel) {
  // The order of these three declarations matters in all the tests: locals are destroyed in
  // reverse, so the harness with its panel goes first, then the UI object it was given as a plain
  // pointer, then the fixture holding the data.
  StandardFixture f(Basic(1));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_EQ(h.CreateResult(), S_OK);
  ORKDlgFrame* panel = h.Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_STREQ(panel->IsA(), "ORKPrtCounterDrilledHoleValuePanelFormat");
  EXPECT_EQ(panel->GetName().Str(), "ORKPrtCounterDrilledHoleFrame");
  EXPECT_EQ(panel->GetResourceFilename(0).Str(), "ORKPrtCounterDrilledHoleValuePanelFormat");
  EXPECT_EQ(panel->GetResourceFilename(1).Str(), "");
  ASSERT_NE(Combo(h), nullptr);
  EXPECT_EQ(Combo(h)->GetStyle(), 0x200000);
  EXPECT_EQ(Icon(h), "F_Hole400001Std00");
}

// Runs 4 countersink declarations x 2 thread choices x 4 depth and angle pairs x 4 thread extras,
// 128 layouts. For each it checks which controls exist, where they stand, which column they load
// from and which column a commit writes them to.
TEST(ORKPrtCounterDrilledHoleValuePanelFormat, EveryFlagCombinationNumbersAndPlacesTheRow) {
  // (depth, bottom angle) -> the columns before the thread and the first thread column t.
  const struct {
    // Column numbers count from 1, and 0 means that the layout has no such column. With a main
    // depth and no bottom angle, the name is 1, the diameter 2, the main depth 3, the counterdrill
    // 4 to 6, and a thread would start at 7.
    bool depth, bottomAngle;
    int depthCol, cdDiamCol, cdDepthCol, cdAngleCol, bottomAngleCol, t;
  } plain[] = {{false, false, 0, 3, 4, 5, 0, 6},
               {false, true, 0, 3, 4, 5, 6, 7},
               {true, false, 3, 4, 5, 6, 0, 7},
               {true, true, 3, 4, 5, 6, 7, 8}};
  // Same order of rows as plain, because both tables are indexed by bi. The mode and the
  // countersunk diameter add two columns, so t is two higher than in plain: 6 becomes 8, 8 becomes
  // 10.
  const struct {
    int depthCol, modeCol, cdDiamCol, cdDepthCol, cdAngleCol, csDiamCol, bottomAngleCol, t;
  } withMode[] = {{0, 3, 4, 5, 6, 7, 0, 8},
                  {0, 3, 4, 5, 6, 7, 8, 9},
                  {3, 4, 5, 6, 7, 8, 0, 9},
                  {3, 4, 5, 6, 7, 8, 9, 10}};
  // Fills the places of controls that the row does not expect; those entries are not checked.
  constexpr int X = 0;
  // The thread columns and grid rows, relative to t; the thread diameter is column t.
  const struct {
    // The description is the last thread column but stands above the thread diameter in the grid.
    // With t = 6 and both extras, the columns are diameter 6, depth 7, pitch 8, description 9,
    // while the grid rows are description 5, diameter 6, depth 7, pitch 8.
    bool threadDepth, threadDescription;
    int depthCol, pitchCol, descriptionCol;
    int diameterRow, depthRow, pitchRow, descriptionRow;
  } thread[] = {
      {false, false, X, 1, X, -1, X, 0, X},
      {true, false, 1, 2, X, -1, 0, 1, X},
      {false, true, X, 1, 2, 0, X, 1, -1},
      {true, true, 1, 2, 3, 0, 1, 2, -1},
  };
  for (Sink sink : {Sink::None, Sink::Both, Sink::ModeOnly, Sink::DiameterOnly}) {
    for (bool withThread : {false, true}) {
      for (int bi = 0; bi < 4; ++bi) {
        const auto& p = plain[bi];
        const auto& m = withMode[bi];
        // Either of the two names is enough for the mode layout; only a layout with neither of
        // them is plain.
        const bool modeLayout = sink != Sink::None;
        for (const auto& th : thread) {
          // Filled by position, in the order depth, bottom angle, thread, thread depth, thread
          // description, sink.
          const Declared declared{p.depth,        p.bottomAngle,        withThread,
                                  th.threadDepth, th.threadDescription, sink};
          const std::vector<std::string> columns = CounterDrilledColumns(declared);
          // Numbers are 10 times their column, texts name it; the mode is 1 (with a diameter).
          std::vector<ORKStandardCellValue> row;
          // Distinct values per column make a mix-up visible: a control that loads from the
          // neighbouring column shows a number that is 10 off.
          for (size_t i = 0; i < columns.size(); ++i) {
            const int col = static_cast<int>(i) + 1;
            if (columns[i] == "Mode")
              row.push_back(1);
            else if (columns[i] == "SinkKind")
              row.push_back(1.0);
            else if (StandardFixture::ColumnTypeFor(columns[i]) == ORKStdValueType_Text)
              row.push_back(ORKUnicodeString("text" + std::to_string(col)));
            else
              row.push_back(10.0 * col);
          }
          SCOPED_TRACE(testing::Message()
                       << "sink " << static_cast<int>(sink) << ", depth " << p.depth
                       << ", bottom angle " << p.bottomAngle << ", thread " << withThread
                       << ", thread depth " << th.threadDepth << ", thread description "
                       << th.threadDescription);
          StandardFixture f(CounterDrilled(columns, row));
          ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
          HoleValueHarness h(ui.Get());

          // First thread column of this layout. Without a thread it is computed but not used,
          // since the thread entries below then have column 0.
          const int t = modeLayout ? m.t : p.t;
          const struct {
            const char* label;
            const char* control;
            int column;  // 0: no control
            // Outside the thread the grid row is the column less one. For an absent control this
            // gives -1, which is not read because its column is 0.
            int row;
          } expected[] = {
              {"DescLabel", "DescEditor", 1, 0},
              {"DiamLabel", "DiamSpinner", 2, 1},
              {"DepthLabel", "DepthSpinner", p.depthCol, p.depthCol - 1},
              {"ComboLabel", "ComboMode", modeLayout ? m.modeCol : 0, m.modeCol - 1},
              {"CDDiamLabel", "CDDiamSpinner", modeLayout ? m.cdDiamCol : p.cdDiamCol,
               (modeLayout ? m.cdDiamCol : p.cdDiamCol) - 1},
              {"CDDepthLabel", "CDDepthSpinner", modeLayout ? m.cdDepthCol : p.cdDepthCol,
               (modeLayout ? m.cdDepthCol : p.cdDepthCol) - 1},
              {"CDAngleLabel", "CDAngleSpinner", modeLayout ? m.cdAngleCol : p.cdAngleCol,
               (modeLayout ? m.cdAngleCol : p.cdAngleCol) - 1},
              {"CDSDiamLabel", "CDSDiamSpinner", modeLayout ? m.csDiamCol : 0, m.csDiamCol - 1},
              {"BAngleLabel", "BAnglepinner", modeLayout ? m.bottomAngleCol : p.bottomAngleCol,
               (modeLayout ? m.bottomAngleCol : p.bottomAngleCol) - 1},
              {"ThDiamLabel", "ThDiamSpinner", withThread ? t : 0, t + th.diameterRow},
              {"ThDepthLabel", "ThDepthSpinner", withThread && th.threadDepth ? t + th.depthCol : 0,
               t + th.depthRow},
              {"PitchLabel", "PitchSpinner", withThread ? t + th.pitchCol : 0, t + th.pitchRow},
              {"ThDescLabel", "ThDescEditor",
               withThread && th.threadDescription ? t + th.descriptionCol : 0,
               t + th.descriptionRow},
          };
          for (const auto& e : expected) {
            SCOPED_TRACE(e.control);
            // An absent value must have neither control nor label. Without the continue, the
            // lookups below would go through null pointers.
            if (e.column == 0) {
              EXPECT_EQ(h.Find<ORKDialog>(e.control), nullptr);
              EXPECT_EQ(h.Find<ORKDialog>(e.label), nullptr);
              continue;
            }
            // A fatal check, because the next lines dereference the control. It ends the whole
            // test, not just this entry.
            ASSERT_NE(h.Find<ORKDialog>(e.control), nullptr);
            // The label stands in grid column 0 and its control in grid column 1 of the same row.
            EXPECT_EQ(h.Find<ORKDialog>(e.label)->GetGridConstraints(),
                      (ORKGridConstraints{e.row, 0, 1, 1, 30}));
            EXPECT_EQ(h.Find<ORKDialog>(e.control)->GetGridConstraints(),
                      (ORKGridConstraints{e.row, 1, 1, 1, 30}));
            // The lookup by type yields null for a control of another kind, so this chain tells
            // spinners, editors and the combo apart without a table of kinds.
            if (ORKDlgSpinner* s = h.Spinner(e.control)) {
              const std::string name = e.control;
              const bool angle = name == "BAnglepinner" || name == "CDAngleSpinner";
              // Stored lengths are 10 * column in mm, which is 0.01 * column in metres: column 4
              // stores 40 and shows 0.04. Only the two angles are converted by kDeg.
              EXPECT_NEAR(s->GetValue(), angle ? 10.0 * e.column * kDeg : 0.01 * e.column, 1e-12);
              // Set takes the value in the shown unit, so column 4 gets 41 mm, not 41 m. The
              // change also marks the panel as modified, without which the commit below would
              // write nothing.
              ASSERT_TRUE(ORKUserActions::Set(s, 10.0 * e.column + 1.0));
            } else if (ORKDlgEditor* editor = h.Editor(e.control)) {
              EXPECT_EQ(editor->GetText().ConvertToUTF8(), "text" + std::to_string(e.column));
            } else {
              EXPECT_EQ(Combo(h)->GetSelect(), 1);
            }
          }
          EXPECT_EQ(h.Commit(), S_OK);
          // A second pass after the commit, so that a value written to a wrong column by a later
          // control is caught too. Column 4 is read back as columns[3] and must hold 41; the
          // tolerance covers the conversion to metres and back.
          for (const auto& e : expected) {
            if (e.column == 0 || !h.Spinner(e.control)) continue;
            EXPECT_NEAR(f.Real(columns[static_cast<size_t>(e.column) - 1], 1),
                        10.0 * e.column + 1.0, 1e-9)
                << e.control;
          }
        }
      }
    }
  }
}

// Checks both directions of the unit conversion with a standard in inches and degrees and one in
// millimetres and radians, so a fixed factor for either kind of value fails in one of the cases.
TEST(ORKPrtCounterDrilledHoleValuePanelFormat, OwnValuesLoadAndCommitInTheStandardsUnits) {
  const struct {
    const char* length;
    const char* angle;
    // Factors from the standard's unit to the spinner's own: 11 in the first case means 11 in, or
    // 0.2794 m.
    double metres, radians;  // of one unit
    int lengthCode, angleCode;
  } cases[] = {
      {"in", "deg", 0.0254, kDeg, 48, 12},
      {"mm", "rad", 0.001, 1.0, 45, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    StandardFixture f(Basic(1, c.length, c.angle));
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ORKDlgSpinner* cdDiameter = h.Spinner("CDDiamSpinner");
    ORKDlgSpinner* cdDepth = h.Spinner("CDDepthSpinner");
    ORKDlgSpinner* cdAngle = h.Spinner("CDAngleSpinner");
    ORKDlgSpinner* csDiameter = h.Spinner("CDSDiamSpinner");
    // Fatal, because all four pointers are dereferenced below.
    ASSERT_TRUE(cdDiameter && cdDepth && cdAngle && csDiameter);
    EXPECT_NEAR(cdDiameter->GetValue(), 11.0 * c.metres, 1e-15);
    EXPECT_NEAR(cdDepth->GetValue(), 3.0 * c.metres, 1e-15);
    EXPECT_NEAR(cdAngle->GetValue(), 90.0 * c.radians, 1e-12);
    EXPECT_NEAR(csDiameter->GetValue(), 13.0 * c.metres, 1e-15);
    for (ORKDlgSpinner* s : {cdDiameter, cdDepth, csDiameter}) {
      EXPECT_EQ(s->GetUnit(), c.lengthCode);
      // One step of the spinner is one unit of the standard: an inch moves it by 0.0254.
      EXPECT_NEAR(s->GetStep(), c.metres, 1e-15);
    }
    EXPECT_EQ(cdAngle->GetUnit(), c.angleCode);
    EXPECT_NEAR(cdAngle->GetStep(), c.radians, 1e-15);

    // The unit is passed along with the number, so 0.5 is entered as 0.5 in or 0.5 mm depending on
    // the case.
    ASSERT_TRUE(ORKUserActions::Set(cdDiameter, 0.5, c.length));
    ASSERT_TRUE(ORKUserActions::Set(cdAngle, 1.5, c.angle));
    ASSERT_TRUE(ORKUserActions::Set(csDiameter, 0.75, c.length));
    EXPECT_EQ(h.Commit(), S_OK);
    EXPECT_NEAR(f.Real("CounterDrillDiameter", 1), 0.5, 1e-9);
    // The depth was not edited but is written with the rest of the row, so it must survive the way
    // there and back: 3 in becomes 0.0762 m and then 3 again.
    EXPECT_NEAR(f.Real("CounterDrillDepth", 1), 3.0, 1e-9);
    EXPECT_NEAR(f.Real("CounterDrillAngle", 1), 1.5, 1e-9);
    EXPECT_NEAR(f.Real("CounterSunkDiameter", 1), 0.75, 1e-9);
    EXPECT_EQ(f.Integer("Mode", 1), 1);
  }
}

TEST(ORKPrtCounterDrilledHoleValuePanelFormat, ModeZeroShowsAndWritesNoCountersunkDiameter) {
  // The row still stores 13 as its countersunk diameter; it is the mode 0 that makes the panel
  // show 0 instead.
  StandardFixture f(Basic(0));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(Combo(h), nullptr);
  EXPECT_EQ(Combo(h)->GetSelect(), 0);
  EXPECT_EQ(Combo(h)->GetLine(0).ConvertToUTF8(), "No Countersunk Diameter");
  ORKDlgSpinner* csDiameter = h.Spinner("CDSDiamSpinner");
  EXPECT_EQ(csDiameter->GetValue(), 0.0);
  EXPECT_EQ(Icon(h), "F_Hole400000Std00");
  // The panel disables nothing: the user may still enter a countersunk diameter.
  EXPECT_EQ(csDiameter->GetSensitivity(), ORKDlgSensitive);
  EXPECT_EQ(h.Find<ORKDialog>("CDSDiamLabel")->GetSensitivity(), ORKDlgSensitive);

  // A change to the name alone is enough to write the row. The countersunk diameter goes along
  // with the 0 that mode 0 calls for, so the stored 13 is replaced.
  ASSERT_TRUE(ORKUserActions::Type(h.Editor("DescEditor"), "D6 fine"));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Real("CounterSunkDiameter", 1), 0.0);
  EXPECT_EQ(f.Integer("Mode", 1), 0);

  // Choosing a line only marks the panel modified: value, sensitivity and picture stay.
  ASSERT_TRUE(ORKUserActions::Choose(Combo(h), 1));
  EXPECT_EQ(csDiameter->GetValue(), 0.0);
  EXPECT_EQ(csDiameter->GetSensitivity(), ORKDlgSensitive);
  EXPECT_EQ(Icon(h), "F_Hole400000Std00");
  ASSERT_TRUE(ORKUserActions::Set(csDiameter, 12.5));
  EXPECT_EQ(h.Commit(), S_OK);
  // The commit goes by the line selected now, not by the mode the row was loaded with, so the 12.5
  // is kept and not replaced by 0.
  EXPECT_EQ(f.Integer("Mode", 1), 1);
  EXPECT_NEAR(f.Real("CounterSunkDiameter", 1), 12.5, 1e-9);
}

TEST(ORKPrtCounterDrilledHoleValuePanelFormat, ModeOneShowsTheStoredCountersunkDiameter) {
  StandardFixture f(Basic(1));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  EXPECT_EQ(Combo(h)->GetSelect(), 1);
  EXPECT_EQ(Combo(h)->GetLine(1).ConvertToUTF8(), "Countersunk Diameter");
  EXPECT_NEAR(h.Spinner("CDSDiamSpinner")->GetValue(), 0.013, 1e-15);
  // Taken after the load, so that only writes made by the commits below are counted.
  const long before = Writes(f);
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(Writes(f), before);  // nothing modified: nothing written, not even the mode
  // Picking the selected line again is a modification.
  ASSERT_TRUE(ORKUserActions::Choose(Combo(h), 1));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(Writes(f) - before, 7);  // name, diameter, mode, counterdrill, countersunk diameter
}

TEST(ORKPrtCounterDrilledHoleValuePanelFormat, ModeLinesComeFromTheCatalogOrTheBuiltInTexts) {
  const struct {
    const char* what;
    const char* catalog;  // null: the module's own catalog
    const char* lines[2];
  } cases[] = {
      {"own catalog", nullptr, {"No Countersunk Diameter", "Countersunk Diameter"}},
      {"catalog without the keys",
       "DescLabel = Name\n",
       {"No Countersunk Diameter", "Countersunk Diameter"}},
      {"catalog with one key",
       "KeyNoCountersunkDiam = Ohne Senkdurchmesser\n",
       {"Ohne Senkdurchmesser", "Countersunk Diameter"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared outside the if so that the temporary catalog outlives the panel, which is built
    // further down and reads its texts from it.
    std::unique_ptr<TempCatalogs> catalogs;
    if (c.catalog) {
      catalogs = std::make_unique<TempCatalogs>();
      // The catalog goes by the panel's own resource file name, the one the panel returns for
      // index 0.
      catalogs->Write("ORKPrtCounterDrilledHoleValuePanelFormat", c.catalog);
    }
    StandardFixture f(Basic(0));
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ASSERT_NE(Combo(h), nullptr);
    ASSERT_EQ(Combo(h)->GetLineCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Combo(h)->GetLine(i).ConvertToUTF8(), c.lines[i]);
  }
}

TEST(ORKPrtCounterDrilledHoleValuePanelFormat, EveryControlHasATitleWithoutItsUnit) {
  // Everything declared gives 13 columns, and the 13 cells below follow their order: the main
  // depth 12 comes before the mode, the bottom angle 118 after the countersunk diameter 13.
  const Declared all{true, true, true, true, true, Sink::Both};
  const std::vector<ORKStandardCellValue> row = {
      ORKUnicodeString("D6"), 6.4, 12.0, 1, 11.0, 3.0, 90.0, 13.0, 118.0, 6.0, 10.0, 1.0,
      ORKUnicodeString("M6")};
  StandardFixture f(CounterDrilled(CounterDrilledColumns(all), row));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  const char* names[] = {
      "Frame_Values", "Frame_Picture",  "PictureLabel",  "DescLabel",     "DescEditor",
      "DiamLabel",    "DiamSpinner",    "DepthLabel",    "DepthSpinner",  "BAngleLabel",
      "BAnglepinner", "ThDiamLabel",    "ThDiamSpinner", "PitchLabel",    "PitchSpinner",
      "ThDepthLabel", "ThDepthSpinner", "ThDescLabel",   "ThDescEditor",  "ComboLabel",
      "ComboMode",    "CDDiamLabel",    "CDDiamSpinner", "CDDepthLabel",  "CDDepthSpinner",
      "CDAngleLabel", "CDAngleSpinner", "CDSDiamLabel",  "CDSDiamSpinner"};
  // Looks the controls up by name and fails on one that is absent, so a renamed control is noticed
  // here and not skipped.
  for (const char* name : names) {
    SCOPED_TRACE(name);
    ORKDialog* control = h.Find<ORKDialog>(name);
    ASSERT_NE(control, nullptr);
    const std::string title = control->GetTitle().ConvertToUTF8();
    EXPECT_FALSE(title.empty());
    // Inch is searched for in brackets because the bare letters also occur inside ordinary words
    // such as "main".
    for (const char* unit : {"mm", "(in)", "deg", "rad", "\xC2\xB0"})
      EXPECT_EQ(title.find(unit), std::string::npos);
  }
}

// A stored mode that is no line: no line is selected, the countersunk diameter is shown, and
// neither it nor the mode is written until the user picks a line.
TEST(ORKPrtCounterDrilledHoleValuePanelFormat, StoredModeOutsideTheLinesIsLeftAsItWas) {
  StandardFixture f(Basic(5));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(Combo(h), nullptr);
  // -1 means that no line is selected. The panel does not fall back to one of its two lines, since
  // a commit would then change the stored 5.
  EXPECT_EQ(Combo(h)->GetSelect(), -1);
  // The picture takes the stored number as it is, even though the combo has no line for it.
  EXPECT_EQ(Icon(h), "F_Hole400005Std00");
  EXPECT_NEAR(h.Spinner("CDSDiamSpinner")->GetValue(), 0.013, 1e-15);
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CDDiamSpinner"), 11.5));
  const long before = Writes(f);
  EXPECT_EQ(h.Commit(), S_OK);
  // Two fewer than the seven of a full row: the mode and the countersunk diameter are left out,
  // and the commit still succeeds because the user touched neither.
  EXPECT_EQ(Writes(f) - before, 5);  // name, diameter and the counterdrill
  EXPECT_NEAR(f.Real("CounterDrillDiameter", 1), 11.5, 1e-9);
  EXPECT_EQ(f.Integer("Mode", 1), 5);
  EXPECT_NEAR(f.Real("CounterSunkDiameter", 1), 13.0, 1e-9);

  // A countersunk diameter typed under that mode cannot be stored: the commit fails, writing
  // nothing.
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CDSDiamSpinner"), 14.0));
  // Read anew, because the successful commit above has already raised the count by five.
  const long beforeRefused = Writes(f);
  EXPECT_EQ(h.Commit(), E_FAIL);
  EXPECT_EQ(Writes(f), beforeRefused);
  EXPECT_NEAR(f.Real("CounterSunkDiameter", 1), 13.0, 1e-9);

  // The 14 typed before the refused commit is still in the spinner, so picking a line is all that
  // is needed to store it.
  ASSERT_TRUE(ORKUserActions::Choose(Combo(h), 1));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(f.Integer("Mode", 1), 1);
  EXPECT_NEAR(f.Real("CounterSunkDiameter", 1), 14.0, 1e-9);
}

// The mode's entry in the row is null here, which differs from a stored number without a line: the
// countersunk diameter then shows 0, where a stored 5 shows the real value.
TEST(ORKPrtCounterDrilledHoleValuePanelFormat, ModeEntryThatIsNoParameter) {
  StandardFixture f(Basic(1));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  FakeParm* cdDiameter = FakeParm::CreateNumber(11.0);
  FakeParm* csDiameter = FakeParm::CreateNumber(13.0);
  // The values have to be replaced before the harness is made, because the panel loads them while
  // it is built. The two named parameters are kept so that the test can read what was written to
  // them.
  ui->ReplaceValues(
      MakeRow({FakeParm::Create(ORKUnicodeString("D6")), FakeParm::CreateNumber(6.4), nullptr,
               cdDiameter, FakeParm::CreateNumber(3.0), FakeParm::CreateNumber(90.0), csDiameter}));
  HoleValueHarness h(ui.Get());
  // The mode counts as 0: the countersunk diameter shows 0, and no line is selected.
  EXPECT_EQ(Combo(h)->GetSelect(), -1);
  EXPECT_EQ(h.Spinner("CDSDiamSpinner")->GetValue(), 0.0);
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CDDiamSpinner"), 11.5));
  // A mode that cannot be written does not fail the commit as long as the user has changed neither
  // it nor the countersunk diameter.
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(cdDiameter->Writes(), std::vector<std::string>{"11.5"});
  // The 0 on display comes from the unreadable mode, not from the user, so it must not replace the
  // stored 13.
  EXPECT_TRUE(csDiameter->Writes().empty());
}

// The optional columns are looked up in the section the layout analysis reads, whichever child
// of the standard that is; the edited row is always one of that section's.
TEST(ORKPrtCounterDrilledHoleValuePanelFormat, DeclaredColumnsComeFromTheAnalysedSection) {
  const std::vector<std::string> withSink = {"Name",
                                             "Diameter",
                                             "Mode",
                                             "CounterDrillDiameter",
                                             "CounterDrillDepth",
                                             "CounterDrillAngle",
                                             "CounterSunkDiameter"};
  const std::vector<std::string> plain = {"Name", "Diameter", "CounterDrillDiameter",
                                          "CounterDrillDepth", "CounterDrillAngle"};
  const struct {
    const char* what;
    // The order of the children is the point of the test. A section found before the units gives
    // way to a later one, so A, B, U yields B; once the units are known the first section ends the
    // walk, so U, A, B yields A.
    std::vector<const char*> children;  // "A" (with the countersink), "B" (plain), "U" (units)
    const char* analysed;
    bool modeLayout;
  } cases[] = {
      {"two sections before the units: the second", {"A", "B", "U"}, "B", false},
      {"the same, the other way round", {"B", "A", "U"}, "A", true},
      {"units first: the walk stops at the first section", {"U", "A", "B"}, "A", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ORKStandard* s = ORKStandard::Create(ORKUnicodeString("ISO"));
    ASSERT_NE(s, nullptr);
    for (const char* child : c.children) {
      const std::string name = child;
      if (name == "U") {
        // Setting the units at this point in the loop gives them their place among the children,
        // before or behind the sections.
        ASSERT_EQ(s->SetUnits(ORKUnicodeString("mm"), ORKUnicodeString("deg")), S_OK);
        continue;
      }
      const std::vector<std::string>& columns = name == "A" ? withSink : plain;
      std::vector<ORKStandardColumn> declared;
      for (const std::string& col : columns)
        declared.push_back({ORKUnicodeString(col), StandardFixture::ColumnTypeFor(col)});
      const ORKUnicodeString type("Type" + name);
      const ORKUnicodeString section("CounterDrilledHoleValues" + name);
      // The type is declared before the section that refers to it, and the section is added before
      // its row.
      ASSERT_EQ(s->Values()->DeclareSectionType(type, declared), S_OK);
      ASSERT_EQ(
          s->AddSection(ORKUnicodeString("ISO"), section, "ORKStd_CounterDrilledHoleFormat", type),
          S_OK);
      std::vector<ORKStandardCellValue> row = {ORKUnicodeString("D6"), 6.4};
      // Sections A and B need rows of different length, seven cells and five. A panel that
      // analysed the wrong section would find a row that does not fit and load nothing.
      if (name == "A")
        row.insert(row.end(), {ORKStandardCellValue(1), 11.0, 3.0, 90.0, 13.0});
      else
        row.insert(row.end(), {ORKStandardCellValue(11.0), 3.0, 90.0});
      ASSERT_EQ(s->Values()->AppendRow(ORKUnicodeString("ISO/") + section, row), S_OK);
    }
    {
      // The inner block makes the panel and the UI object go away before the standard is released
      // at the end of the loop.
      ORKStandardObject* node = nullptr;
      ASSERT_EQ(
          s->GetRowNode(ORKUnicodeString(std::string("ISO/CounterDrilledHoleValues") + c.analysed),
                        1, node),
          S_OK);
      ORKVar<ORKStandardUIObject> ui =
          ORKVar<ORKStandardUIObject>::Adopt(ORKStandardUIObject::Create(s, node));
      // The list is both input and output: it goes in with the names to look for and comes back
      // with those the analysed section declares.
      ORKListValORKUnicodeString names;
      names.Append(ORKUnicodeString("CounterSunkDiameter"));
      names.Append(ORKUnicodeString("Mode"));
      // The lookup gets the common front part of the names only; the sections themselves end in A
      // or B.
      EXPECT_EQ(ORKPrtCounterDrilledHoleValuePanelFormat::FindDeclaredColumns(
                    "CounterDrilledHoleValues", ui.Get(), names),
                S_OK);
      // Both names stay for section A and both are removed for section B.
      EXPECT_EQ(names.Size(), c.modeLayout ? 2 : 0);
      HoleValueHarness h(ui.Get());
      EXPECT_EQ(Combo(h) != nullptr, c.modeLayout);
      EXPECT_EQ(h.Spinner("CDSDiamSpinner") != nullptr, c.modeLayout);
      ASSERT_NE(h.Spinner("CDDiamSpinner"), nullptr);
      EXPECT_NEAR(h.Spinner("CDDiamSpinner")->GetValue(), 0.011, 1e-15);  // the row was loaded
    }
    s->Release();
  }
}

// When the declared columns cannot be determined, the list keeps its names. The panel then treats
// the countersink as declared and takes the mode layout.
TEST(ORKPrtCounterDrilledHoleValuePanelFormat, UnreachableLayoutKeepsTheNamesAndTheModeLayout) {
  ORKListValORKUnicodeString names;
  names.Append(ORKUnicodeString("Mode"));
  names.Append(ORKUnicodeString("CounterSunkDiameter"));
  EXPECT_EQ(ORKPrtCounterDrilledHoleValuePanelFormat::FindDeclaredColumns(
                "CounterDrilledHoleValues", nullptr, names),
            E_FAIL);
  EXPECT_EQ(names.Size(), 2);
  {
    // A UI object without a standard: the names stay.
    StandardFixture f(Basic(1));
    // An object without standard and node reports S_OK where a null object reports E_FAIL. The
    // names stay in both cases, so S_OK alone does not prove that the columns were found.
    ORKVar<ORKStandardUIObject> ui =
        ORKVar<ORKStandardUIObject>::Adopt(ORKStandardUIObject::Create(nullptr, nullptr));
    EXPECT_EQ(ORKPrtCounterDrilledHoleValuePanelFormat::FindDeclaredColumns(
                  "CounterDrilledHoleValues", ui.Get(), names),
              S_OK);
    EXPECT_EQ(names.Size(), 2);
  }
  // Without a standard UI object the panel is read-only and shows the mode layout.
  HoleValueHarness h(nullptr, "ORKStd_CounterDrilledHoleValueFormat");
  ASSERT_EQ(h.CreateResult(), S_OK);
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_EQ(h.Panel()->GetSensitivity(), ORKDlgInsensitive);
  EXPECT_NE(Combo(h), nullptr);
  EXPECT_NE(h.Spinner("CDSDiamSpinner"), nullptr);
  // A read-only panel has nothing to commit, and that counts as success.
  EXPECT_EQ(h.Commit(), S_OK);
}

// A failed read of the layout (the analysis's or the one of the declared columns) leaves the
// panel not knowing which column holds which value. It must not guess: over every failing host
// call of the build, a commit that reports success has put the angle the user set into the
// counterdrill angle and changed nothing else, and one that fails has changed nothing. A fault
// in the layout reads themselves always fails the commit.
TEST(ORKPrtCounterDrilledHoleValuePanelFormat, LayoutThatCannotBeReadIsNeverGuessed) {
  const struct {
    const char* what;
    Sink sink;
    std::vector<ORKStandardCellValue> row;
  } cases[] = {
      {"with the countersink", Sink::Both, {ORKUnicodeString("D6"), 6.4, 1, 11.0, 3.0, 90.0, 13.0}},
      {"plain", Sink::None, {ORKUnicodeString("D6"), 6.4, 11.0, 3.0, 90.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Declared declared;
    // Only the countersink differs between the cases. The counterdrill angle is column 6 with it
    // and column 5 without, so a wrong guess of the layout would put the angle into another value.
    declared.sink = c.sink;
    const std::vector<std::string> columns = CounterDrilledColumns(declared);
    // Takes the whole row as text so that two states can be compared at once. std::to_string keeps
    // six decimals, so a rounding difference from the unit conversion does not count as a change.
    const auto cells = [&](const StandardFixture& f) {
      std::vector<std::string> out;
      for (const std::string& col : columns) {
        if (StandardFixture::ColumnTypeFor(col) == ORKStdValueType_Text)
          out.push_back(f.Text(col, 1));
        else if (col == "Mode")
          out.push_back(std::to_string(f.Integer(col, 1)));
        else
          out.push_back(std::to_string(f.Real(col, 1)));
      }
      return out;
    };
    // Shared by all runs of one case. It is filled by the first run that commits, and later
    // successful commits must leave exactly the same row.
    std::vector<std::string> expected;
    // Counts runs whose fault hit one of the three layout calls named below. Two readers of the
    // layout with three calls each make up the 6 demanded at the end.
    int layoutFaults = 0;
    const auto scenario = [&](long) {
      // Built anew in each run, so the starting row does not depend on what an earlier run
      // committed.
      std::unique_ptr<StandardFixture> f;
      ORKVar<ORKStandardUIObject> ui;
      ORKDlgFrame* parent = nullptr;
      std::vector<std::string> before;
      {
        // The set-up is not part of the sweep: host calls made while this object lives do not
        // fail, so the fixture and the parent can be relied on below.
        ORKFaultInjection::Suspend quiet;
        f = std::make_unique<StandardFixture>(CounterDrilled(columns, c.row));
        ui = f->UIForRow(1);
        parent = new ORKDlgFrame(nullptr, "StandardEditor", 1);
        before = cells(*f);
      }
      // S_FALSE keeps "no commit was tried" apart from E_FAIL. The check for layout faults asks
      // for E_FAIL exactly, so the spinner must exist and the commit must have been attempted and
      // refused.
      HRESULT committed = S_FALSE;  // no commit
      // The allocation is one of the calls that can fail. It then returns null instead of
      // throwing, which is why the result of new is tested.
      if (auto* panel = new ORKPrtCounterDrilledHoleValuePanelFormat(
              ui.Get(), parent, "ORKPrtCounterDrilledHoleFrame")) {
        EXPECT_EQ(panel->Build(), 0);
        // Asked before the edit and the commit, so that only a fault during construction or build
        // counts as a layout fault.
        const std::string site = ORKFaultInjection::Fired() ? ORKFaultInjection::FiredSite() : "";
        const bool layoutFault =
            site == "FindObject" || site == "GetSectionType" || site == "GetColumnNames";
        // A failed build may lack the spinner. No commit is made then, and the row must be
        // unchanged.
        auto* angle = dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(panel, "CDAngleSpinner"));
        // 100 differs from all the stored values, so it shows up in the comparison wherever it
        // lands.
        if (angle && ORKUserActions::Set(angle, 100.0)) committed = panel->CommitModification();
        if (layoutFault) {
          ++layoutFaults;
          EXPECT_EQ(committed, E_FAIL) << site;
        }
      }
      // The first suspension ended with its block. From here on the clean-up and the reading of
      // the cells must work whether or not the fault has fired yet.
      ORKFaultInjection::Suspend quiet;
      parent->RequestDelayedDestruction();
      const std::vector<std::string> after = cells(*f);
      if (committed == S_OK) {
        if (expected.empty()) expected = after;  // the counting run, without a fault
        EXPECT_EQ(after, expected);
        EXPECT_EQ(f->Real("CounterDrillAngle", 1), 100.0);
      } else {
        // Holds for a refused commit and for none at all: a partly written row would differ from
        // the snapshot.
        EXPECT_EQ(after, before);
      }
      // Released by hand while faults are still suspended; left to the end of the scope, both
      // would go only after the suspension had ended. The UI object goes first because its row
      // belongs to the fixture.
      ui = nullptr;
      f.reset();
    };
    const FaultSweepResult r =
        FaultSweep::Run(std::string("counterdrilled layout, ") + c.what, scenario);
    EXPECT_GT(r.FailurePoints, 10);
    // The analysis and the declared columns each read the layout: both were hit.
    EXPECT_GE(layoutFaults, 6);
  }
}

TEST(ORKPrtCounterDrilledHoleValuePanelFormat, ReadOnlyRowIsShownButNeverWritten) {
  StandardFixture f(Basic(1, "mm", "deg", true));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_EQ(h.Panel()->GetSensitivity(), ORKDlgInsensitive);
  ORKDlgCombo* combo = Combo(h);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_NEAR(h.Spinner("CDSDiamSpinner")->GetValue(), 0.013, 1e-15);
  // No callbacks are attached to a read-only panel, so nothing could mark it as modified.
  EXPECT_EQ(ORKCommand::CallbackCount(combo, nullptr), 0);
  for (const char* name :
       {"CDDiamSpinner", "CDDepthSpinner", "CDAngleSpinner", "CDSDiamSpinner", "DiamSpinner"})
    EXPECT_EQ(ORKCommand::CallbackCount(h.Spinner(name), nullptr), 0) << name;
  // The user actions report false because the control takes no input; the commit below therefore
  // has no change to write.
  EXPECT_FALSE(ORKUserActions::Choose(combo, 0));
  EXPECT_FALSE(ORKUserActions::Set(h.Spinner("CDDiamSpinner"), 12.0));
  const long before = Writes(f);
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(Writes(f), before);
}

TEST(ORKPrtCounterDrilledHoleValuePanelFormat, RowOfAnotherSizeIsNeitherLoadedNorWritten) {
  StandardFixture f(Basic(1));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  // Four parameters where the layout announces seven; the stored mode still picks the picture.
  FakeParm* name = FakeParm::Create(ORKUnicodeString("D6"));
  FakeParm* cdDiameter = FakeParm::CreateNumber(11.0);
  // The third value is the mode's place in the layout, so the picture can still be chosen from it
  // although the row as a whole is too short to load.
  ui->ReplaceValues(
      MakeRow({name, FakeParm::CreateNumber(6.4), FakeParm::CreateNumber(1.0), cdDiameter}));
  HoleValueHarness h(ui.Get());
  EXPECT_EQ(Icon(h), "F_Hole400001Std00");
  EXPECT_EQ(Combo(h)->GetSelect(), -1);
  EXPECT_EQ(h.Spinner("CDDiamSpinner")->GetValue(), 0.0);
  // Without a change the commit would succeed by doing nothing; the edit makes it meet the row
  // that does not fit.
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("CDDiamSpinner"), 7.0));
  EXPECT_EQ(h.Commit(), E_FAIL);
  EXPECT_TRUE(name->Writes().empty());
  EXPECT_TRUE(cdDiameter->Writes().empty());
}

// Every failing host call during build, edit and commit: no crash, nothing left alive, no
// exception out of a callback; a commit that reports success stored what the user set. A build
// whose mode combo could not be made still loads the row, and commits the countersunk diameter by
// the mode stored in the row. The panel is made directly: the sweep is about the panel.
TEST(ORKPrtCounterDrilledHoleValuePanelFormat, SurvivesEveryHostFailure) {
  StandardFixture f(Basic(1));
  f.UIForRow(1);  // the store makes the row's node on first use and keeps it
  // Counts the runs where only the combo could not be made. It is checked right after the sweep,
  // because the loop behind it runs the scenario again and raises the count further.
  int withoutCombo = 0;
  const auto scenario = [&](long) {
    ORKVar<ORKStandardUIObject> ui;
    ORKDlgFrame* parent = nullptr;
    {
      ORKFaultInjection::Suspend quiet;
      // Each run starts from the stored 13, whatever an earlier run committed.
      const int section = f.Values()->FindSection(f.Section());
      // An ASSERT inside the lambda leaves only the lambda, and it requires the lambda to return
      // void.
      ASSERT_EQ(
          f.Values()->WriteCell(
              section, f.Values()->FindColumn(section, ORKUnicodeString("CounterSunkDiameter")), 1,
              13.0),
          S_OK);
      ui = f.UIForRow(1);
      parent = new ORKDlgFrame(nullptr, "StandardEditor", 1);
    }
    HRESULT committed = E_FAIL;
    bool comboMissing = false;
    bool modeShown = false;  // a line is selected: the countersunk diameter must be committed
    if (auto* panel = new ORKPrtCounterDrilledHoleValuePanelFormat(
            ui.Get(), parent, "ORKPrtCounterDrilledHoleFrame")) {
      EXPECT_EQ(panel->Build(), 0);
      auto* combo = dynamic_cast<ORKDlgCombo*>(ORKUserActions::Find(panel, "ComboMode"));
      auto* csDiameter =
          dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(panel, "CDSDiamSpinner"));
      auto* cdDiameter = dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(panel, "CDDiamSpinner"));
      // The label and both spinners exist but the combo does not. This separates a combo that
      // could not be created from a build that stopped earlier and lacks the other controls as
      // well.
      comboMissing =
          !combo && csDiameter && cdDiameter && ORKUserActions::Find(panel, "ComboLabel");
      if (comboMissing) {
        ++withoutCombo;
        EXPECT_NEAR(cdDiameter->GetValue(), 0.011, 1e-15);
        EXPECT_NEAR(csDiameter->GetValue(), 0.013, 1e-15);
      }
      // A combo can exist without a selected line when loading the row failed; it is the selection
      // that tells whether the panel knows the mode.
      modeShown = combo && combo->GetSelect() == 1;
      if (csDiameter && ORKUserActions::Set(csDiameter, 12.5))
        committed = panel->CommitModification();
      if (comboMissing) {
        // The stored mode 1 stands in for the line that cannot be selected, so the typed diameter
        // can still be written.
        EXPECT_EQ(committed, S_OK);
      }
    }
    ORKFaultInjection::Suspend quiet;
    parent->RequestDelayedDestruction();
    // Without a line selected (the load failed) the mode is unknown and the diameter stays.
    if (committed == S_OK) {
      const double diameter = f.Real("CounterSunkDiameter", 1);
      if (modeShown || comboMissing) {
        EXPECT_DOUBLE_EQ(diameter, 12.5);
      } else {
        // Both results are allowed: the typed 12.5 if the panel could store it, or the 13 written
        // at the start of the run if it left the value alone.
        EXPECT_TRUE(diameter == 12.5 || diameter == 13.0) << diameter;
      }
      EXPECT_EQ(f.Integer("Mode", 1), 1);
    }
  };
  const FaultSweepResult r = FaultSweep::Run("counterdrilled panel", scenario);
  EXPECT_GT(r.FailurePoints, 10);
  // One combo is created per build, so exactly one failure point of the sweep can lose it.
  EXPECT_EQ(withoutCombo, 1);
  // The same calls throwing instead; the host's allocations cannot throw (they are noexcept).
  const long before = ORKLiveCounter::Live();
  for (long k = 1; k <= r.FailurePoints; ++k) {
    // This run in Fail mode only finds out which call is number k. The same scenario is then
    // repeated with that call throwing.
    ORKFaultInjection::Arm(k, ORKFaultInjection::Mode::Fail);
    scenario(k);
    const std::string site = ORKFaultInjection::FiredSite();
    ORKFaultInjection::Disarm();
    // The scenario merely requests the destruction of the parent frame. It has to be carried out
    // here, or the objects would still be alive in the next run and in the count below.
    ORKDialog::ProcessDelayedDestructions();
    // Allocations are left out because an exception leaving a noexcept function ends the program.
    if (site.find("operator new") != std::string::npos) continue;
    SCOPED_TRACE(testing::Message() << "throwing call " << k << " (" << site << ")");
    ORKFaultInjection::Arm(k, ORKFaultInjection::Mode::Throw);
    scenario(k);
    ORKFaultInjection::Disarm();
    ORKDialog::ProcessDelayedDestructions();
    // Compared after each throwing call, so an object left behind is reported together with the
    // call that caused it.
    EXPECT_EQ(ORKLiveCounter::Live(), before);
  }
}
