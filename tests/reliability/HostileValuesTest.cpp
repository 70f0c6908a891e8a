// Hostile values through the screen and through stored rows: the panel writes what it would
// write for the nearest valid input, or nothing, and never rewrites a stored value the user did
// not touch, whatever it holds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HoleStandard.h"
#include "HostEditor.h"
#include "ORKTolerance.h"
#include "TableSnapshot.h"

namespace {
using S = UserStep;
ORKUnicodeString T(const std::string& s) { return ORKUnicodeString(s); }

// A single row, so the row 1 that Edit selects is this one. Its cells follow the order of Columns,
// and a new column needs a cell at the same place in the row.
HoleStandard Simple() {
  HoleStandard h;
  h.Key = "SimpleHoleValues";
  h.Columns = {"Name",           "Diameter",    "MainDepth", "BottomAngle",
               "ThreadDiameter", "ThreadDepth", "Pitch",     "ThreadDescription"};
  h.Rows = {{T("M6"), 6.4, 12.0, 118.0, 6.0, 9.0, 1.0, T("M6x1")}};
  return h;
}

// Runs the steps on row 1 of the standard and commits; gives the table afterwards.
struct Edited {
  // Done, CommitResult and the other host results of the run; the accessors below read the table
  // itself, so a test can compare what was reported with what was stored.
  HostRun Run;
  ORKVar<ORKStandard> Standard;
  // Reads a numeric cell of row 1. Integer columns such as Mode come back as double, so a stored
  // -1 is compared as -1.0. A text cell makes std::get throw, which fails the test.
  double Real(const std::string& column) const {
    ORKStandardCellValue v;
    // The look-up path is the section key under ISO, for example "ISO/SimpleHoleValues".
    const int s = Standard->Values()->FindSection(T("ISO/" + Section));
    Standard->Values()->ReadCell(s, Standard->Values()->FindColumn(s, T(column)), 1, v);
    if (const int* i = std::get_if<int>(&v)) return *i;
    return std::get<double>(v);
  }
  std::string Text(const std::string& column) const {
    ORKStandardCellValue v;
    const int s = Standard->Values()->FindSection(T("ISO/" + Section));
    Standard->Values()->ReadCell(s, Standard->Values()->FindColumn(s, T(column)), 1, v);
    return std::get<ORKUnicodeString>(v).ConvertToUTF8();
  }
  // The key without the "ISO/" prefix. Edit sets it before anything is read, because both
  // accessors build their path from it.
  std::string Section;
};

// Builds a fresh standard, selects its row 1, performs all steps and asks for the commit. The
// standard travels back in the result so that the table can still be read once the editor is gone.
Edited Edit(const HoleStandard& h, const std::vector<UserStep>& steps) {
  Edited e;
  e.Section = h.Key;
  e.Standard = ORKVar<ORKStandard>::Adopt(h.Make());
  ORKVar<ORKStandardUIObject> ui =
      ORKVar<ORKStandardUIObject>::Adopt(HoleStandard::SelectRow(*e.Standard, h.SectionPath(), 1));
  e.Run = HostEditor::Run(ui.Get(), h.RowLateType(), steps, HostEditor::AllSteps(steps), true);
  // EXPECT is needed here, as the ASSERT macros return without a value and do not compile in a
  // function that returns one. A failed check therefore does not stop the caller.
  EXPECT_TRUE(e.Run.Built);
  EXPECT_EQ(e.Run.PluginEscapes, 0) << e.Run.EscapeWhat;
  return e;
}
}  // namespace

TEST(HostileValues, NumbersTheUserGives) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* Case;
    double Shown;   // typed into the diameter spinner, in mm
    bool Accepted;  // the screen takes it
    double Stored;  // the diameter afterwards, in mm
  } cases[] = {
      {"NaN", std::nan(""), false, 6.4},
      {"infinity", inf, false, 6.4},
      {"minus infinity", -inf, false, 6.4},
      {"beyond the upper limit: the limit", 1e12, true, 1e9},
      {"quotient by the resolution beyond 32 bits", 5.0, true, 5.0},
      {"large quotient with decimals", 123456.789, true, 123456.789},
      {"finer than the resolution", 6.0000000004, true, 6.0},
      {"negative half step", -2.5e-10, true, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    Edited e = Edit(Simple(), {S::Set("DiamSpinner", c.Shown)});
    // There is one step, so Done is 1 when the spinner took the number and 0 when it refused. A
    // refused number must still leave a commit that succeeds, with the old 6.4 in place.
    EXPECT_EQ(e.Run.Done != 0, c.Accepted);
    EXPECT_EQ(e.Run.CommitResult, S_OK);
    // The relative part suits large values (1e9 allows 0.001) and the absolute part keeps a margin
    // when 0.0 is expected. For 6.0 the margin is about 7e-12, so an unrounded 6.0000000004, off
    // by 4e-10, would fail.
    EXPECT_NEAR(e.Real("Diameter"), c.Stored, std::fabs(c.Stored) * 1e-12 + 1e-12);
    EXPECT_TRUE(std::isfinite(e.Real("Diameter")));
    EXPECT_NEAR(e.Real("MainDepth"), 12.0, 1e-12);
  }
}

TEST(HostileValues, TextsTheUserGivesAreStoredAsTyped) {
  const std::string longText(20000, 'x');
  for (const std::string& text : {std::string(""), longText, std::string("Ø6 Gewinde äöü 六角"),
                                  std::string("M6/\"fine\" 'x' \\ /"), std::string("  blanks  ")}) {
    // Cut to 40 bytes so that the 20000-character text does not flood a failure message.
    SCOPED_TRACE(text.substr(0, 40));
    Edited e = Edit(Simple(), {S::Type("DescEditor", text), S::Type("ThDescEditor", text)});
    EXPECT_EQ(e.Run.CommitResult, S_OK);
    EXPECT_EQ(e.Text("Name"), text);
    EXPECT_EQ(e.Text("ThreadDescription"), text);
  }
}

TEST(HostileValues, StoredModeOrAnchorOutsideTheLinesIsNeverRewritten) {
  // The values go in as int, so the cell holds an integer as the Mode and Anchor columns of these
  // standards do.
  for (int stored : {-1, 3, 10}) {
    SCOPED_TRACE(stored);
    HoleStandard sunk;
    sunk.Key = "CounterSunkHoleValues";
    sunk.Columns = {
        "Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle", "CounterSunkDiameter"};
    sunk.Rows = {{T("M6"), 6.6, stored, 3.4, 90.0, 13.44}};
    // The diameter is the only step, so a change in another column can come only from the panel
    // itself.
    Edited s = Edit(sunk, {S::Set("DiamSpinner", 6.8)});
    EXPECT_EQ(s.Run.CommitResult, S_OK);
    EXPECT_NEAR(s.Real("Diameter"), 6.8, 1e-12);
    EXPECT_EQ(s.Real("Mode"), stored);
    // At 90 degrees a depth worked out again from the new diameter would be (13.44 - 6.8) / 2 =
    // 3.32, far outside the tolerance. These checks thus catch a panel that recalculates sizes the
    // user left alone.
    EXPECT_NEAR(s.Real("CounterSunkDepth"), 3.4, 1e-12);
    EXPECT_NEAR(s.Real("CounterSunkAngle"), 90.0, 1e-12);
    EXPECT_NEAR(s.Real("CounterSunkDiameter"), 13.44, 1e-12);

    HoleStandard drilled;
    drilled.Key = "CounterDrilledHoleValues";
    drilled.Columns = {"Name",
                       "Diameter",
                       "Mode",
                       "CounterDrillDiameter",
                       "CounterDrillDepth",
                       "CounterDrillAngle",
                       "CounterSunkDiameter"};
    drilled.Rows = {{T("M6"), 6.6, stored, 11.0, 6.4, 118.0, 12.0}};
    Edited d = Edit(drilled, {S::Set("DiamSpinner", 6.8)});
    EXPECT_NEAR(d.Real("Diameter"), 6.8, 1e-12);
    EXPECT_EQ(d.Real("Mode"), stored);

    HoleStandard tapered;
    tapered.Key = "TaperedHoleValues";
    tapered.Columns = {"Name", "Diameter", "TaperAngle", "Anchor"};
    tapered.Rows = {{T("P6"), 6.0, 0.573, stored}};
    // The angle is edited here instead of the diameter, so the row is really written while Anchor
    // must stay as stored.
    Edited t = Edit(tapered, {S::Set("TAngleSpinner", 1.0)});
    EXPECT_EQ(t.Run.CommitResult, S_OK);
    EXPECT_NEAR(t.Real("TaperAngle"), 1.0, 1e-12);
    EXPECT_EQ(t.Real("Anchor"), stored);
  }
}
