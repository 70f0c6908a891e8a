// The simple hole value panel end to end: built by its factory from the dictionary, edited
// through user actions, committed through its adapter.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "FakeParm.h"
#include "HoleValueHarness.h"
#include "ORKCommand.h"
#include "ORKDictionary.h"
#include "ORKFaultInjection.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKLiveCounter.h"
#include "ORKStandardValue.h"
#include "ORKTolerance.h"
#include "StandardFixture.h"

namespace {
// The order is also that of the cells in FullStandard: the values there are matched to these names
// by position.
const std::vector<std::string> kAllColumns = {"Name",        "Diameter",         "MainDepth",
                                              "BottomAngle", "ThreadDiameter",   "ThreadDepth",
                                              "Pitch",       "ThreadDescription"};

StandardFixture::Options SimpleStandard(std::vector<std::string> columns,
                                        std::vector<ORKStandardCellValue> row,
                                        std::string length = "mm", std::string angle = "deg",
                                        bool readOnly = false) {
  return StandardFixture::OneRow("SimpleHoleValues", std::move(columns), std::move(row),
                                 std::move(length), std::move(angle), readOnly);
}

// M6: description, diameter 6.4, depth 12, bottom angle 118, thread 6, thread depth 10, pitch 1.
StandardFixture::Options FullStandard(std::string length = "mm", std::string angle = "deg",
                                      bool readOnly = false) {
  return SimpleStandard(
      kAllColumns,
      {ORKUnicodeString("M6"), 6.4, 12.0, 118.0, 6.0, 10.0, 1.0, ORKUnicodeString("M6x1")},
      std::move(length), std::move(angle), readOnly);
}

// The default resolution is shared by all tests in the process. Restoring it in a destructor also
// covers a test that an ASSERT ends early.
struct ToleranceGuard {
  ~ToleranceGuard() { ORKTolerance::ResetDefaults(); }
};

// The count runs from the fixture's creation and includes any writes made while setting up. Tests
// therefore note it first and compare differences.
long Writes(const StandardFixture& f) { return f.Values()->WriteCount(); }
}  // namespace

// Follows one row all the way: the factory builds the panel, the controls show the stored values,
// two of them are edited, and the adapter writes the row back.
TEST(ORKPrtSimpleHoleValuePanelFormat, HostPathBuildsEditsAndCommitsTheRow) {
  StandardFixture f(FullStandard());
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_EQ(h.CreateResult(), S_OK);
  ORKDlgFrame* panel = h.Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_STREQ(panel->IsA(), "ORKPrtSimpleHoleValuePanelFormat");
  EXPECT_EQ(panel->GetName().Str(), "ORKPrtSimpleHoleFrame");
  EXPECT_EQ(panel->GetFather(), h.EditorFrame());
  EXPECT_EQ(panel->GetResourceFilename(0).Str(), "ORKPrtSimpleHoleValuePanelFormat");
  EXPECT_EQ(panel->GetResourceFilename(1).Str(), "");  // the dialog's own answer for level 0

  EXPECT_EQ(h.Text("DescEditor"), "M6");
  // The spinner holds metres, so 6.4 mm reads 0.0064. The angle below is held in radians: 118
  // degrees is about 2.0595.
  EXPECT_NEAR(h.Value("DiamSpinner"), 0.0064, 1e-15);
  EXPECT_NEAR(h.Value("BAnglepinner"), 118.0 * std::numbers::pi / 180.0, 1e-12);
  EXPECT_EQ(h.Text("ThDescEditor"), "M6x1");

  // User actions take the number as it is shown, here 6.6 mm, not the model value.
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 6.6));
  ASSERT_TRUE(ORKUserActions::Type(h.Editor("DescEditor"), "M6 fine"));

  // The adapter comes from the dictionary through the panel's QueryInterface, once per panel.
  ORKVar<ORKIStandardUserFrame> first(static_cast<ORKBaseUnknown*>(panel));
  // Asking a second time must give the same adapter, which the comparison below checks.
  ORKVar<ORKIStandardUserFrame> second(static_cast<ORKBaseUnknown*>(panel));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first == second);
  const long before = Writes(f);
  EXPECT_EQ(first->CommitModification(), S_OK);
  EXPECT_EQ(Writes(f) - before, 8);  // every value, touched or not
  EXPECT_EQ(f.Text("Name", 1), "M6 fine");
  // The number goes from millimetres to metres and back before it is stored, hence a small
  // tolerance and not an exact match.
  EXPECT_NEAR(f.Real("Diameter", 1), 6.6, 1e-9);
  EXPECT_NEAR(f.Real("MainDepth", 1), 12.0, 1e-9);
  EXPECT_NEAR(f.Real("BottomAngle", 1), 118.0, 1e-9);
  EXPECT_NEAR(f.Real("Pitch", 1), 1.0, 1e-9);
  EXPECT_EQ(f.Text("ThreadDescription", 1), "M6x1");

  // The flag stays set: a second commit writes the row again.
  EXPECT_EQ(second->CommitModification(), S_OK);
  EXPECT_EQ(Writes(f) - before, 16);
}

// Runs all 32 combinations of the five optional parts. For each it checks which controls exist,
// which cell each one loads, where it stands in the grid and which cell it is written back to.
TEST(ORKPrtSimpleHoleValuePanelFormat, EveryFlagCombinationNumbersAndPlacesTheRow) {
  // Column numbers, as the layout tables give them: (depth, bottom angle) -> their columns and the
  // first thread column t; then the thread columns and grid rows relative to t.
  const struct {
    bool depth, bottomAngle;
    // t is 3 plus one for each of the two columns present, since the name and diameter always take
    // 1 and 2.
    int depthCol, bottomAngleCol, t;
  } base[] = {{false, false, 0, 0, 3},
              {false, true, 0, 3, 4},
              {true, false, 3, 0, 4},
              {true, true, 3, 4, 5}};
  constexpr int X = 0;  // absent
  const struct {
    bool threadDepth, threadDescription;
    int depthCol, pitchCol, descriptionCol;               // from t; the thread diameter is t
    // Grid rows count from 0, so column c would stand in row c - 1. The thread description is the
    // exception: it is the last column but is shown before the thread diameter, which moves the
    // other thread rows down by one. With everything present t is 5: the description (column 8) is
    // in row 4, and thread diameter, thread depth and pitch (columns 5, 6 and 7) are in rows 5, 6
    // and 7.
    int diameterRow, depthRow, pitchRow, descriptionRow;  // from t
  } thread[] = {
      {false, false, X, 1, X, -1, X, 0, X},
      {true, false, 1, 2, X, -1, 0, 1, X},
      {false, true, X, 1, 2, 0, X, 1, -1},
      {true, true, 1, 2, 3, 0, 1, 2, -1},
  };
  for (bool withThread : {false, true}) {
    for (const auto& b : base) {
      for (const auto& th : thread) {
        // Column list in the row's fixed order; thread depth and thread description may be
        // declared without the thread columns, and then count without being numbered.
        std::vector<std::string> columns = {"Name", "Diameter"};
        // Column numbers are positions, so the names must be added in this order. Without a
        // thread, a declared ThreadDepth still takes a cell, but no control is made for it.
        if (b.depth) columns.push_back("MainDepth");
        if (b.bottomAngle) columns.push_back("BottomAngle");
        if (withThread) columns.push_back("ThreadDiameter");
        if (th.threadDepth) columns.push_back("ThreadDepth");
        if (withThread) columns.push_back("Pitch");
        if (th.threadDescription) columns.push_back("ThreadDescription");
        // Each number cell holds 10 times its column number, each text cell its column number.
        std::vector<ORKStandardCellValue> row;
        // The values differ from column to column, so a control that loads or writes the wrong
        // cell is caught by its number.
        for (size_t i = 0; i < columns.size(); ++i) {
          const int col = static_cast<int>(i) + 1;
          if (StandardFixture::ColumnTypeFor(columns[i]) == ORKStdValueType_Text)
            row.push_back(ORKUnicodeString("text" + std::to_string(col)));
          else
            row.push_back(10.0 * col);
        }
        SCOPED_TRACE(testing::Message()
                     << "depth " << b.depth << ", bottom angle " << b.bottomAngle << ", thread "
                     << withThread << ", thread depth " << th.threadDepth << ", thread description "
                     << th.threadDescription);
        StandardFixture f(SimpleStandard(columns, row));
        ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
        HoleValueHarness h(ui.Get());

        // Where the column is 0 the computed row has no meaning (a missing depth gives -1). The
        // loop below skips such entries before it looks at the row.
        const struct {
          const char* label;
          const char* control;
          int column;  // 0: no control
          int row;
        } expected[] = {
            {"DescLabel", "DescEditor", 1, 0},
            {"DiamLabel", "DiamSpinner", 2, 1},
            {"DepthLabel", "DepthSpinner", b.depthCol, b.depthCol - 1},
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
          // The label must be missing along with its control.
          if (e.column == 0) {
            EXPECT_EQ(h.Find<ORKDialog>(e.control), nullptr);
            EXPECT_EQ(h.Find<ORKDialog>(e.label), nullptr);
            continue;
          }
          ASSERT_NE(h.Find<ORKDialog>(e.label), nullptr);
          ASSERT_NE(h.Find<ORKDialog>(e.control), nullptr);
          EXPECT_EQ(h.Row(e.label), e.row);
          EXPECT_EQ(h.Row(e.control), e.row);
          // Labels stand in the first grid column and their controls in the second, in the same
          // row.
          EXPECT_EQ(h.Find<ORKDialog>(e.label)->GetGridConstraints().Column, 0);
          EXPECT_EQ(h.Find<ORKDialog>(e.control)->GetGridConstraints(),
                    (ORKGridConstraints{e.row, 1, 1, 1, 30}));
          // The lookup gives null for the two text editors, which sends them to the else branch.
          if (ORKDlgSpinner* s = h.Spinner(e.control)) {
            const bool angle = std::string(e.control) == "BAnglepinner";
            // The cell holds 10 times the column number in mm or degrees. In metres that is 0.01
            // times the column: column 3 holds 30 mm, which is 0.03.
            const double model =
                angle ? 10.0 * e.column * std::numbers::pi / 180.0 : 0.01 * e.column;
            EXPECT_NEAR(s->GetValue(), model, 1e-12);
            // Adding 1 makes each new value differ from the loaded one and from those of the other
            // columns, so 30 becomes 31 in column 3 and 70 becomes 71 in column 7.
            ASSERT_TRUE(ORKUserActions::Set(s, 10.0 * e.column + 1.0));  // shown in mm or deg
          } else {
            EXPECT_EQ(h.Text(e.control), "text" + std::to_string(e.column));
          }
        }
        // The commit puts each control's value back into its own column.
        EXPECT_EQ(h.Commit(), S_OK);
        for (const auto& e : expected) {
          // The texts were not edited, so only the spinners are read back.
          if (e.column == 0 || !h.Spinner(e.control)) continue;
          // Columns are numbered from 1 and the vector from 0, hence the minus one.
          EXPECT_NEAR(f.Real(columns[static_cast<size_t>(e.column) - 1], 1), 10.0 * e.column + 1.0,
                      1e-9)
              << e.control;
        }
      }
    }
  }
}

// The cells keep the numbers of the M6 row while the units change, so the same 6.4 must come out
// as 0.16256 m when the standard is in inches. The second case checks an angle that needs no
// conversion.
TEST(ORKPrtSimpleHoleValuePanelFormat, LoadsAndCommitsInTheStandardsOwnUnits) {
  const struct {
    const char* length;
    const char* angle;
    // The size of one unit in model units. It serves both as the factor for the loaded values and
    // as the expected step.
    double metres, radians;  // of one unit
    int lengthCode, angleCode;
  } cases[] = {
      {"in", "deg", 0.0254, std::numbers::pi / 180.0, 48, 12},
      {"mm", "rad", 0.001, 1.0, 45, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    StandardFixture f(FullStandard(c.length, c.angle));
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ORKDlgSpinner* diameter = h.Spinner("DiamSpinner");
    ORKDlgSpinner* angle = h.Spinner("BAnglepinner");
    ASSERT_TRUE(diameter && angle);
    // Spinners hold model units, show the standard's unit and step by one of it.
    EXPECT_NEAR(diameter->GetValue(), 6.4 * c.metres, 1e-15);
    EXPECT_NEAR(angle->GetValue(), 118.0 * c.radians, 1e-12);
    EXPECT_EQ(diameter->GetUnit(), c.lengthCode);
    EXPECT_EQ(angle->GetUnit(), c.angleCode);
    EXPECT_NEAR(diameter->GetStep(), c.metres, 1e-15);
    EXPECT_NEAR(angle->GetStep(), c.radians, 1e-15);
    EXPECT_EQ(diameter->GetMin(), 0.0);
    EXPECT_EQ(diameter->GetMax(), ORKTolerance::DefaultUpperLimit());
    EXPECT_EQ(angle->GetMax(), ORKTolerance::DefaultUpperLimit());
    ASSERT_NE(h.Spinner("PitchSpinner"), nullptr);
    EXPECT_EQ(h.Spinner("PitchSpinner")->GetUnit(), c.lengthCode);  // the pitch is a length

    // Here the unit is named, so the action does not depend on what the spinner shows.
    ASSERT_TRUE(ORKUserActions::Set(diameter, 0.5, c.length));
    ASSERT_TRUE(ORKUserActions::Set(angle, 2.0, c.angle));
    EXPECT_EQ(h.Commit(), S_OK);
    // The cell gets 0.5, the number in inches, and not the model value 0.0127.
    EXPECT_NEAR(f.Real("Diameter", 1), 0.5, 1e-9);
    EXPECT_NEAR(f.Real("BottomAngle", 1), 2.0, 1e-9);
    EXPECT_NEAR(f.Real("MainDepth", 1), 12.0, 1e-9);  // untouched, written back unchanged
    EXPECT_NEAR(f.Real("ThreadDepth", 1), 10.0, 1e-9);
  }
}

TEST(ORKPrtSimpleHoleValuePanelFormat, CommitRoundsEveryValueToTheResolution) {
  ToleranceGuard guard;
  ORKTolerance::SetDefaultResolution(0.25);
  const struct {
    double typed;  // inches
    double stored;
  } cases[] = {{1.3, 1.25}, {1.4, 1.5}, {1.375, 1.5}, {0.1, 0.0}, {2.0, 2.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    StandardFixture f(
        SimpleStandard({"Name", "Diameter", "MainDepth"}, {ORKUnicodeString("A"), 1.0, 0.6}, "in"));
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), c.typed));
    EXPECT_EQ(h.Commit(), S_OK);
    EXPECT_DOUBLE_EQ(f.Real("Diameter", 1), c.stored);
    // 0.6 is 2.4 steps and becomes 2, so 0.5. Committing one edit can therefore change a cell that
    // the user did not touch.
    EXPECT_DOUBLE_EQ(f.Real("MainDepth", 1), 0.5);  // untouched values are rounded again
  }
}

// Writing is prevented in two ways: the controls refuse user input, and the commit itself writes
// nothing.
TEST(ORKPrtSimpleHoleValuePanelFormat, ReadOnlyRowIsShownButNeverWritten) {
  StandardFixture f(FullStandard("mm", "deg", true));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(h.Panel(), nullptr);
  // The whole panel is made insensitive, not single controls.
  EXPECT_EQ(h.Panel()->GetSensitivity(), ORKDlgInsensitive);
  ORKDlgSpinner* diameter = h.Spinner("DiamSpinner");
  ASSERT_NE(diameter, nullptr);
  EXPECT_NEAR(diameter->GetValue(), 0.0064, 1e-15);
  EXPECT_NE(h.Spinner("ThDepthSpinner"), nullptr);  // every control of the layout exists
  // The modify callback is not even registered, so no event from this spinner can mark the panel
  // as modified.
  EXPECT_EQ(ORKCommand::CallbackCount(diameter, diameter->GetSpinnerModifyNotification()), 0);
  EXPECT_FALSE(ORKUserActions::Set(diameter, 7.0));
  EXPECT_FALSE(ORKUserActions::Type(h.Editor("ThDescEditor"), "M6x0.75"));
  const long before = Writes(f);
  // Having nothing to write is a success, not an error.
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(Writes(f), before);
}

// Modification is tracked for the panel as a whole, not for each control. Without an edit the
// commit succeeds with no writes, and one edit in any control leads to all eight.
TEST(ORKPrtSimpleHoleValuePanelFormat, WritesOnlyAfterAModificationThenEveryValue) {
  StandardFixture f(FullStandard());
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  const long before = Writes(f);
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(Writes(f), before);
  // Changing only the thread description is a modification too.
  ASSERT_TRUE(ORKUserActions::Type(h.Editor("ThDescEditor"), "M6x0.75"));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(Writes(f) - before, 8);
  EXPECT_EQ(f.Text("ThreadDescription", 1), "M6x0.75");
  EXPECT_EQ(f.Text("Name", 1), "M6");
}

// The number of parameters must equal the number of columns in the layout. If it does not, the row
// is left alone entirely, and the cells that do exist are not filled or written in part.
TEST(ORKPrtSimpleHoleValuePanelFormat, RowOfAnotherSizeIsNeitherLoadedNorWritten) {
  StandardFixture f(FullStandard());
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  // Three parameters where the layout announces eight.
  FakeParm* name = FakeParm::Create(ORKUnicodeString("M6"));
  FakeParm* diameter = FakeParm::CreateNumber(6.4);
  // Done before the harness is made, because the panel loads its values while it is being built.
  ui->ReplaceValues(MakeRow({name, diameter, FakeParm::CreateNumber(12.0)}));
  HoleValueHarness h(ui.Get());
  // The controls exist, as they follow the layout, but they keep their empty and zero starting
  // values.
  EXPECT_EQ(h.Text("DescEditor"), "");
  EXPECT_EQ(h.Value("DiamSpinner"), 0.0);
  // The edit is needed to reach the write path, since an unmodified panel has nothing to write.
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 7.0));
  EXPECT_EQ(h.Commit(), E_FAIL);
  // The two pointers were kept so that their writes can be looked at directly. This shows that the
  // commit gave up before the first cell.
  EXPECT_TRUE(name->Writes().empty());
  EXPECT_TRUE(diameter->Writes().empty());
}

TEST(ORKPrtSimpleHoleValuePanelFormat, OnlyTheDescriptionAndDiameterWhenNothingIsOptional) {
  StandardFixture f(SimpleStandard({"Name", "Diameter"}, {ORKUnicodeString("D5"), 5.0}));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_EQ(h.Row("DescEditor"), 0);
  EXPECT_EQ(h.Row("DiamSpinner"), 1);
  // Frames, picture and the two values: nothing else was made.
  const std::vector<std::string> made = {"Frame_Values", "Frame_Picture", "PictureLabel",
                                         "DescLabel",    "DescEditor",    "DiamLabel",
                                         "DiamSpinner"};
  // Counts the two frames and their direct children: 2 frames, 1 picture label and 4 controls make
  // 7. Together with the lookup of each name below, this shows that nothing extra was created.
  size_t count = 0;
  for (ORKDialog* frame : h.Panel()->GetChildren()) count += 1 + frame->GetChildren().size();
  EXPECT_EQ(count, made.size());
  for (const std::string& name : made) EXPECT_NE(h.Find<ORKDialog>(name), nullptr) << name;
  EXPECT_EQ(h.Find<ORKDialog>("Frame_Values")->GetGridConstraints(),
            (ORKGridConstraints{0, 0, 1, 1, 30}));
  EXPECT_EQ(h.Find<ORKDialog>("Frame_Picture")->GetGridConstraints(),
            (ORKGridConstraints{0, 1, 1, 1, 30}));
  EXPECT_EQ(h.Find<ORKDialog>("PictureLabel")->GetGridConstraints(),
            (ORKGridConstraints{0, 0, 1, 1, 126}));

  const long before = Writes(f);
  ASSERT_TRUE(
      ORKUserActions::Type(h.Editor("DescEditor"), ""));  // an empty text is stored as it is
  EXPECT_EQ(h.Commit(), S_OK);
  // One write for each of the two columns. The diameter is written again although only the text
  // changed.
  EXPECT_EQ(Writes(f) - before, 2);
  EXPECT_EQ(f.Text("Name", 1), "");
  EXPECT_NEAR(f.Real("Diameter", 1), 5.0, 1e-9);
}

// The editor name is passed explicitly because there is no UI object here. The panel still gets
// its two fixed values, while the optional ones are left out because no layout could be read.
TEST(ORKPrtSimpleHoleValuePanelFormat, WithoutAStandardUIObjectThePanelIsReadOnly) {
  HoleValueHarness h(nullptr, "ORKStd_SimpleHoleValueFormat");
  ASSERT_EQ(h.CreateResult(), S_OK);
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_EQ(h.Panel()->GetSensitivity(), ORKDlgInsensitive);
  ASSERT_NE(h.Spinner("DiamSpinner"), nullptr);
  EXPECT_EQ(h.Spinner("DepthSpinner"), nullptr);
  EXPECT_EQ(h.Spinner("DiamSpinner")->GetUnit(), 45);  // no units read: the defaults
  // Succeeds because a read-only panel has nothing to write, so the missing UI object is not
  // reported as an error.
  EXPECT_EQ(h.Commit(), S_OK);
}

TEST(ORKPrtSimpleHoleValuePanelFormat, EveryControlHasATitleWithoutItsUnit) {
  StandardFixture f(FullStandard());
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  // These are all the names a full layout creates, frames and picture included. A new control has
  // to be added here to have its title checked.
  const char* names[] = {"Frame_Values",   "Frame_Picture", "PictureLabel", "DescLabel",
                         "DescEditor",     "DiamLabel",     "DiamSpinner",  "DepthLabel",
                         "DepthSpinner",   "BAngleLabel",   "BAnglepinner", "ThDiamLabel",
                         "ThDiamSpinner",  "PitchLabel",    "PitchSpinner", "ThDepthLabel",
                         "ThDepthSpinner", "ThDescLabel",   "ThDescEditor"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    ORKDialog* control = h.Find<ORKDialog>(name);
    ASSERT_NE(control, nullptr);
    const std::string title = control->GetTitle().ConvertToUTF8();
    EXPECT_FALSE(title.empty());
    // "in" is searched for with its brackets, since the bare letters also occur inside ordinary
    // words. The last entry is the degree sign in UTF-8.
    for (const char* unit : {"mm", "(in)", "deg", "rad", "\xC2\xB0"})
      EXPECT_EQ(title.find(unit), std::string::npos);
  }
}

TEST(ORKPrtSimpleHoleValuePanelFormat, BuildSurvivesEveryHostFailure) {
  // Each run: the k-th fallible call of CreateEditor (the panel and its build) fails or throws;
  // the factory still answers by code, and destroying the editor leaves nothing behind.
  ORKMetaClass* cls = ORKDictionary::FindFactoryClass("ORKStd_SimpleHoleValueFormat",
                                                      IID_ORKIStandardUserEditorFactory);
  ORKCreationFunction create =
      ORKDictionary::FindCreationFunction(cls, IID_ORKIStandardUserEditorFactory);
  ASSERT_NE(create, nullptr);
  // Creation hands over one reference. The factory variable takes its own through the interface
  // query, so the first is released before the result is checked, and nothing leaks if the query
  // failed.
  ORKBaseUnknown* made = create(nullptr, nullptr);
  ORKVar<ORKIStandardUserEditorFactory> factory(made);
  made->Release();
  ASSERT_TRUE(factory);
  long calls = 0;
  for (auto mode : {ORKFaultInjection::Mode::Fail, ORKFaultInjection::Mode::Throw}) {
    // The run with k = 0 makes no call fail and counts the calls. Runs 1 to that count then hit
    // each of them in turn. The count is taken again for the second mode.
    for (long k = 0; k == 0 || k <= calls; ++k) {
      SCOPED_TRACE(testing::Message()
                   << "call " << k
                   << (mode == ORKFaultInjection::Mode::Throw ? " throws" : " fails"));
      // Taken before the inner block, so that the fixture, the UI object and the editor are all
      // gone when the number is compared after it.
      const long live = ORKLiveCounter::Live();
      {
        StandardFixture f(FullStandard());
        ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
        auto* editor = new ORKDlgFrame(nullptr, "StandardEditor", 1);
        ORKDlgFrame* panel = nullptr;
        // Armed after the fixture and the editor frame exist, so that call 1 is the first one made
        // by CreateEditor and not part of the setup.
        ORKFaultInjection::Arm(k, mode);
        HRESULT hr = E_FAIL;
        EXPECT_NO_THROW(hr = factory->CreateEditor(ui.Get(), editor, &panel));
        // Has to be read before the disarming below, while the count of this run is still in
        // place.
        if (k == 0) calls = ORKFaultInjection::Count();
        // Disarmed before the checks and the clean-up, so that no fault can hit the destruction.
        ORKFaultInjection::Disarm();
        // Not every failure is fatal. A panel may still come back although some inner call failed,
        // and it must then be reported with S_OK and belong to the editor.
        if (panel) {
          EXPECT_EQ(hr, S_OK);
          EXPECT_EQ(panel->GetFather(), editor);
        } else {
          EXPECT_LT(hr, 0);
          // A failed creation must not leave a half-built panel under the editor, where it would
          // live on unnoticed.
          EXPECT_TRUE(editor->GetChildren().empty());
        }
        editor->RequestDelayedDestruction();
        // The local variable's reference is the last one, so the panel gave its own back even if
        // its build broke off midway.
        EXPECT_EQ(ui->RefCount(), 1u);
      }
      EXPECT_EQ(ORKLiveCounter::Live(), live);
    }
  }
  // Guards the loop itself: if few or no calls were counted, the runs above would pass without
  // having tested much.
  EXPECT_GT(calls, 10);
}
