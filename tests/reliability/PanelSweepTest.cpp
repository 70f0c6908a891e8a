// Every failure point of the whole life of each editor, through the host's own path: the
// factory from the dictionary, the panel built in the editor's frame, every value the panel
// shows changed by the user, the commit through the adapter, the frame destroyed. Each run fails
// one host call (or makes it throw) and must leave the table all as it was or all as the run
// meant to write it, and report which (AllOrNothingSweep).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllOrNothingSweep.h"
#include "HoleStandard.h"
#include "SweepReport.h"

namespace {
using S = UserStep;
using Cells = std::vector<ORKStandardCellValue>;

// The part of Name before the comma is the kind, by which SweepKind picks the cases for a test.
struct PanelCase {
  const char* Name;
  HoleStandard Standard;
  std::vector<UserStep> Steps;
};

// Turns a case into what the sweep needs: a way to make the standard, a way to select the edited
// row, and the steps. MakeStandard is a function and not a finished table, so a run can start from
// unedited values.
SweepSubject RowSubject(const PanelCase& c) {
  SweepSubject s;
  s.Name = c.Name;
  // The lambdas capture copies of this local and of the section path, so the subject holds no
  // reference to the case it came from.
  const HoleStandard standard = c.Standard;
  s.MakeStandard = [standard] { return standard.Make(); };
  const std::string section = standard.SectionPath();
  // Row 2 is the edited one; the rows in Cases are laid out for this, with the neighbour first.
  s.Select = [section](ORKStandard& st) { return HoleStandard::SelectRow(st, section, 2); };
  s.LateType = standard.RowLateType();
  s.Steps = c.Steps;
  return s;
}

// The order of the two rows matters: row1 is the neighbour and row2 is the one RowSubject selects.
// Both need a cell for each column, in column order.
HoleStandard Holes(const char* key, std::vector<std::string> columns, Cells row1, Cells row2) {
  HoleStandard h;
  h.Key = key;
  h.Columns = std::move(columns);
  h.Rows = {std::move(row1), std::move(row2)};
  return h;
}

ORKUnicodeString T(const char* s) { return ORKUnicodeString(s); }

// Every optional column, and none: each value the panel shows is changed, so a lost or half
// written edit shows in the table. Row 1 is a neighbour that must never change.
std::vector<PanelCase> Cases() {
  // Added only to the cases whose standards have the thread columns. The numbers differ from those
  // in each such row 2, so a lost step cannot pass for a stored one.
  const std::vector<UserStep> threadSteps = {
      S::Set("ThDiamSpinner", 6.5), S::Set("ThDepthSpinner", 11), S::Set("PitchSpinner", 0.75),
      S::Type("ThDescEditor", "M6x0.75")};
  // Takes the first list by value, so common stays unchanged for the next case. Nested calls keep
  // the order: the first simple case performs 2 common steps, then 2 of its own, then 4 thread
  // steps, which makes bits 0 to 7 of the step mask.
  auto with = [](std::vector<UserStep> a, const std::vector<UserStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Performed in every case, so 6.8 and the new name must differ from the diameter and name of
  // each row 2; the diameters there are 6.4, 6.6, 11.113 and 3.0.
  const std::vector<UserStep> common = {S::Type("DescEditor", "M6 fine"),
                                        S::Set("DiamSpinner", 6.8)};
  return {
      {"simple, every optional column",
       Holes("SimpleHoleValues",
             {"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "ThreadDepth",
              "Pitch", "ThreadDescription"},
             {T("M5"), 5.5, 10.0, 118.0, 5.0, 7.5, 0.8, T("M5x0.8")},
             {T("M6"), 6.4, 12.0, 118.0, 6.0, 9.0, 1.0, T("M6x1")}),
       with(with(common, {S::Set("DepthSpinner", 13), S::Set("BAnglepinner", 120)}), threadSteps)},
      {"simple, no optional column",
       Holes("SimpleHoleValues", {"Name", "Diameter"}, {T("M5"), 5.5}, {T("M6"), 6.4}), common},
      {"counterbored, every optional column",
       Holes("CounterBoredHoleValues",
             {"Name", "Diameter", "MainDepth", "CounterBoreDiameter", "CounterBoreDepth",
              "BottomAngle", "ThreadDiameter", "ThreadDepth", "Pitch", "ThreadDescription"},
             {T("M5"), 5.5, 10.0, 10.0, 5.4, 118.0, 5.0, 7.5, 0.8, T("M5x0.8")},
             {T("M6"), 6.6, 12.0, 11.0, 6.4, 118.0, 6.0, 9.0, 1.0, T("M6x1")}),
       with(with(common, {S::Set("DepthSpinner", 13), S::Set("CBDiamSpinner", 11.5),
                          S::Set("CBDepthSpinner", 6.8), S::Set("BAnglepinner", 120)}),
            threadSteps)},
      {"counterbored, no optional column",
       Holes("CounterBoredHoleValues",
             {"Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"},
             {T("M5"), 5.5, 10.0, 5.4}, {T("M6"), 6.6, 11.0, 6.4}),
       with(common, {S::Set("CBDiamSpinner", 11.5), S::Set("CBDepthSpinner", 6.8)})},
      {"tapered, every optional column",
       Holes("TaperedHoleValues",
             {"Name", "Diameter", "MainDepth", "TaperAngle", "Anchor", "BottomAngle",
              "ThreadDiameter", "ThreadDepth", "Pitch", "ThreadDescription"},
             {T("1/8"), 8.611, 9.525, 1.7899, 1, 118.0, 10.287, 8.0, 0.941, T("1/8-27 NPT")},
             {T("1/4"), 11.113, 15.875, 1.7899, 0, 118.0, 13.716, 12.0, 1.411, T("1/4-18 NPT")}),
       with(with(common, {S::Set("DepthSpinner", 13), S::Set("TAngleSpinner", 2.5),
                          S::Click("Top_Radio_Button"), S::Set("BAnglepinner", 120)}),
            threadSteps)},
      {"tapered, no optional column",
       Holes("TaperedHoleValues", {"Name", "Diameter", "TaperAngle", "Anchor"},
             {T("P2"), 2.0, 0.573, 0}, {T("P3"), 3.0, 0.573, 1}),
       with(common, {S::Set("TAngleSpinner", 1.2), S::Click("Bottom_Radio_Button")})},
      {"countersunk, every optional column",
       Holes("CounterSunkHoleValues",
             {"Name", "Diameter", "MainDepth", "Mode", "CounterSunkDepth", "CounterSunkAngle",
              "CounterSunkDiameter", "BottomAngle", "ThreadDiameter", "ThreadDepth", "Pitch",
              "ThreadDescription"},
             {T("M5"), 5.5, 10.0, 0, 2.75, 90.0, 0.0, 118.0, 5.0, 7.5, 0.8, T("M5x0.8")},
             {T("M6"), 6.6, 12.0, 0, 3.4, 90.0, 0.0, 118.0, 6.0, 9.0, 1.0, T("M6x1")}),
       with(with(common, {S::Set("DepthSpinner", 13), S::Choose("ComboMode", 1),
                          S::Set("CSDepthSpinner", 3.6), S::Set("CSDiamSpinner", 13.6),
                          S::Set("BAnglepinner", 120)}),
            threadSteps)},
      {"countersunk, no optional column",
       Holes("CounterSunkHoleValues",
             {"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle",
              "CounterSunkDiameter"},
             {T("M5"), 5.5, 2, 0.0, 90.0, 11.2}, {T("M6"), 6.6, 2, 0.0, 90.0, 13.44}),
       with(common, {S::Set("CSAngleSpinner", 82), S::Set("CSDiamSpinner", 13.6)})},
      {"counterdrilled, every optional column",
       Holes("CounterDrilledHoleValues",
             {"Name", "Diameter", "MainDepth", "Mode", "CounterDrillDiameter", "CounterDrillDepth",
              "CounterDrillAngle", "CounterSunkDiameter", "BottomAngle", "ThreadDiameter",
              "ThreadDepth", "Pitch", "ThreadDescription"},
             {T("M5"), 5.5, 10.0, 1, 10.0, 5.4, 118.0, 11.0, 118.0, 5.0, 7.5, 0.8, T("M5x0.8")},
             {T("M6"), 6.6, 12.0, 1, 11.0, 6.4, 118.0, 12.0, 118.0, 6.0, 9.0, 1.0, T("M6x1")}),
       with(with(common, {S::Set("DepthSpinner", 13), S::Set("CDDiamSpinner", 11.5),
                          S::Set("CDDepthSpinner", 6.8), S::Set("CDAngleSpinner", 120),
                          S::Set("CDSDiamSpinner", 12.5), S::Set("BAnglepinner", 119)}),
            threadSteps)},
      {"counterdrilled, no optional column",
       Holes("CounterDrilledHoleValues",
             {"Name", "Diameter", "CounterDrillDiameter", "CounterDrillDepth", "CounterDrillAngle"},
             {T("M5"), 5.5, 10.0, 5.4, 118.0}, {T("M6"), 6.6, 11.0, 6.4, 118.0}),
       with(common, {S::Set("CDDiamSpinner", 11.5), S::Set("CDDepthSpinner", 6.8),
                     S::Set("CDAngleSpinner", 120)})},
  };
}

// The counterpart of PanelCase for standards whose values sit on a node, with a single list of
// values and no neighbour row.
struct SurfaceCase {
  const char* Name;
  SurfaceStandard Standard;
  std::vector<UserStep> Steps;
};

// Each number set differs from the stored one, for example thickness 2.0 to 2.5 and Side 0 to 1,
// so an edit that is lost or half written can be seen. The name is left as it is.
std::vector<SurfaceCase> SurfaceCases() {
  return {
      {"shell panel",
       {"ORKStd_Shell", {"Name", "DefaultThickness", "Side"}, {T("Default"), 2.0, 0}},
       {S::Set("DefaultThicknessSpinner", 2.5), S::Choose("SideCombo", 1)}},
      {"thick panel",
       {"ORKStd_Thick", {"Name", "DefaultThickness"}, {T("Default"), 1.0}},
       {S::Set("DefaultThicknessSpinner", 1.5)}},
      {"thick-surface panel",
       {"ORKStd_ThickSurface", {"Name", "FirstOffset", "SecondOffset"}, {T("Default"), 1.0, 0.5}},
       {S::Set("FirstOffsetSpinner", 2.0), S::Set("SecondOffsetSpinner", 3.0)}},
  };
}

// Differs from RowSubject in selecting a whole node, with the late type given by the standard
// directly.
SweepSubject SurfaceSubject(const SurfaceCase& c) {
  SweepSubject s;
  s.Name = c.Name;
  const SurfaceStandard standard = c.Standard;
  s.MakeStandard = [standard] { return standard.Make(); };
  // The fixed path works because every surface case names its values "Default"; a case with
  // another name would need its own path here.
  s.Select = [](ORKStandard& st) { return HoleStandard::SelectNode(st, "ISO/Default"); };
  s.LateType = standard.LateType;
  s.Steps = c.Steps;
  return s;
}

// Sweep adds to both counters and Totals prints them at the end. They are plain variables, which
// is enough as long as the sweeps run one after another on one thread.
long gTotalPoints = 0;
// Counts a case once per mode: the 10 row cases and 3 surface cases give 26 when all tests run,
// and fewer under a test filter.
int gScenarios = 0;

// Runs the subject twice, once with host calls that return failure and once with calls that throw,
// since the two leave the plug-in's code by different paths.
void Sweep(const SweepSubject& s) {
  for (FaultSweep::Mode mode : {FaultSweep::Mode::Fail, FaultSweep::Mode::Throw}) {
    const FaultSweepResult r = AllOrNothingSweep::Run(s, mode);
    // A sweep that met no host call would have nothing to check and would pass without testing
    // anything, so at least one failure point is demanded.
    EXPECT_GT(r.FailurePoints, 0) << s.Name;
    gTotalPoints += r.FailurePoints;
    ++gScenarios;
  }
}

// GoogleTest calls TearDown once after the last test, which is when the counters hold the sum over
// all tests of the program run.
class Totals : public testing::Environment {
  void TearDown() override {
    SweepReport::Line("[ sweep    ] panels: " + std::to_string(gScenarios) +
                      " scenario runs (failing and throwing), " + std::to_string(gTotalPoints) +
                      " failure points");
  }
};
// The initializer is there for its effect: it registers the environment before main starts the
// tests. GoogleTest takes ownership of the object, so it must not be deleted here.
const testing::Environment* const kTotals = testing::AddGlobalTestEnvironment(new Totals);

// Runs the cases of one kind, so that each kind is a test of its own and can be filtered and
// reported separately. A kind that begins no case name would sweep nothing, so the names in Cases
// and the tests below must be kept in step.
void SweepKind(const std::string& kind) {
  for (const PanelCase& c : Cases()) {
    // With a start position of 0, rfind matches only at the beginning of the name. The added comma
    // makes the kind match as a whole: "countersunk" finds "countersunk, no optional column",
    // while a shortened "counter" would find nothing.
    if (std::string(c.Name).rfind(kind + ",", 0) != 0) continue;
    SCOPED_TRACE(c.Name);
    Sweep(RowSubject(c));
  }
}
}  // namespace

TEST(ValuePanelSweep, SimpleRowStaysWholeAndReported) { SweepKind("simple"); }
TEST(ValuePanelSweep, CounterboredRowStaysWholeAndReported) { SweepKind("counterbored"); }
TEST(ValuePanelSweep, TaperedRowStaysWholeAndReported) { SweepKind("tapered"); }
TEST(ValuePanelSweep, CountersunkRowStaysWholeAndReported) { SweepKind("countersunk"); }
TEST(ValuePanelSweep, CounterdrilledRowStaysWholeAndReported) { SweepKind("counterdrilled"); }

// All surface cases share this test, so the trace with the case name tells which panel a failure
// belongs to.
TEST(SurfacePanelSweep, EveryFailurePointLeavesTheValuesWholeAndReportsIt) {
  for (const SurfaceCase& c : SurfaceCases()) {
    SCOPED_TRACE(c.Name);
    Sweep(SurfaceSubject(c));
  }
}
