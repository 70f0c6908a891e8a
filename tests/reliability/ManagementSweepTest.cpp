// Every failure point of the management panel's four user paths, through the host's path (the
// hole format factory from the dictionary): add a named copy, remove a row, an add refused for a
// name already taken, and a cancelled add. After each run the section holds all three rows as
// they were, or exactly the rows the run meant to leave; a failure the user must hear of shows
// its message (AllOrNothingSweep).
#include <gtest/gtest.h>

#include "AllOrNothingSweep.h"
#include "HoleStandard.h"

namespace {
using S = UserStep;

HoleStandard ThreeSizes() {
  HoleStandard h;
  h.Key = "CounterBoredHoleValues";
  h.Columns = {"Name",
               "Diameter",
               "MainDepth",
               "CounterBoreDiameter",
               "CounterBoreDepth",
               "ThreadDescription"};
  h.Rows = {{ORKUnicodeString("M4"), 4.5, 8.0, 8.0, 4.4, ORKUnicodeString("M4x0.7")},
            {ORKUnicodeString("M5"), 5.5, 10.0, 10.0, 5.4, ORKUnicodeString("M5x0.8")},
            {ORKUnicodeString("M6"), 6.6, 12.0, 11.0, 6.4, ORKUnicodeString("M6x1")}};
  return h;
}

SweepSubject Management(const char* name, std::vector<UserStep> steps) {
  SweepSubject s;
  s.Name = name;
  const HoleStandard standard = ThreeSizes();
  s.MakeStandard = [standard] { return standard.Make(); };
  const std::string section = standard.SectionPath();
  s.Select = [section](ORKStandard& st) { return HoleStandard::SelectNode(st, section); };
  s.LateType = standard.SectionLateType();
  s.Steps = std::move(steps);
  s.Commit = false;
  return s;
}

void Sweep(const SweepSubject& s) {
  for (FaultSweep::Mode mode : {FaultSweep::Mode::Fail, FaultSweep::Mode::Throw})
    EXPECT_GT(AllOrNothingSweep::Run(s, mode).FailurePoints, 0) << s.Name;
}
}  // namespace

TEST(ManagementSweep, AddIsAllOrNothing) {
  Sweep(Management("management add", {S::Click("CreateButton"), S::Type("Editor", "M5 fine"),
                                      S::Pick("ListStd", 1), S::OK("StyleDialog")}));
}

TEST(ManagementSweep, RemoveIsAllOrNothing) {
  SweepSubject s = Management(
      "management remove", {S::Click("DeleteButton"), S::Pick("ListStd", 1), S::OK("StyleDialog")});
  s.VoidingStep = 1;
  Sweep(s);
}

TEST(ManagementSweep, AddOfATakenNameIsRefusedWithItsMessage) {
  SweepSubject s =
      Management("management refused add",
                 {S::Click("CreateButton"), S::Type("Editor", "M6"), S::OK("StyleDialog")});
  s.ExpectRefused = true;
  Sweep(s);
}

TEST(ManagementSweep, CancelChangesNothing) {
  SweepSubject s =
      Management("management cancel",
                 {S::Click("CreateButton"), S::Type("Editor", "M8"), S::Cancel("StyleDialog")});
  s.ExpectChange = false;
  Sweep(s);
}
