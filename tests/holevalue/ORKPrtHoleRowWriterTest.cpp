// Converting and rounding a committed number, and a commit's all-or-nothing check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakeParm.h"
#include "ORKFaultInjection.h"
#include "ORKParmDictionary.h"
#include "ORKPrtHoleRowWriter.h"
#include "ORKPrtHoleValuePanelFormat.h"
#include "ORKTolerance.h"

namespace {
// Checks the path a number takes from a panel into a standard's parameter: lengths in metres are
// converted to the standard's unit, rounded to the tolerance resolution and written, with a
// reverse path for display. The row writer is then driven as a queue: values are added by 1-based
// column, and the commit checks them before it writes. Fake parameters record their writes as
// text, which tells a refused commit from a partial one.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// Restores the host's tolerance settings when a test changed them.
struct ToleranceGuard {
  // Runs however the test ends, so a changed default resolution does not reach the next test.
  ~ToleranceGuard() { ORKTolerance::ResetDefaults(); }
};
}  // namespace

TEST(RoundToResolution, GoesToTheNearestMultipleHalvesUp) {
  const struct {
    // Halves go up, not away from zero: 1.375 / 0.25 is 5.5 and becomes 6, giving 1.5, while
    // -0.625 / 0.25 is -2.5 and becomes -2, giving -0.5. The 3.0e9 rows need a quotient wider than
    // 32 bits.
    double y, s, want;
  } cases[] = {
      {1.375, 0.25, 1.5},
      {1.3, 0.25, 1.25},
      {-0.375, 0.25, -0.25},
      {0.625, 0.25, 0.75},
      {-0.625, 0.25, -0.5},
      {0.0, 0.25, 0.0},
      {0.124, 0.25, 0.0},
      {3.0e9, 1.0, 3.0e9},
      {-3.0e9 - 0.5, 1.0, -3.0e9},
      // No usable resolution, or a quotient beyond any integer: the value as converted.
      {1.3, 0.0, 1.3},
      {1.3, -0.25, 1.3},
      {1.3, kNaN, 1.3},
      {1.3, kInf, 1.3},
      {1.0e300, 1.0e-300, 1.0e300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << " to " << c.s);
    EXPECT_DOUBLE_EQ(ORKPrtHoleRowWriter::RoundToResolution(c.y, c.s), c.want);
  }
  EXPECT_TRUE(std::isnan(ORKPrtHoleRowWriter::RoundToResolution(kNaN, 0.25)));
  EXPECT_TRUE(std::isinf(ORKPrtHoleRowWriter::RoundToResolution(kInf, 0.25)));
}

TEST(SpinnerValueToParm, StoresInTheStandardsUnitRoundedOrNothing) {
  ToleranceGuard guard;
  ORKTolerance::SetDefaultResolution(0.25);
  const ORKILvxMagnitude_var length = ORKParmDictionary::FindMagnitude("Length");
  ORKVar<FakeParm> parm = ORKVar<FakeParm>::Adopt(FakeParm::CreateNumber(0));

  // Rounding has to follow the conversion: 1.4 inches is 5.6 steps of 0.25 and is stored as 1.5,
  // while the same length in metres, 0.03556, would round to 0. The next call gives -0.4 mm, or
  // -1.6 steps, stored as -0.5.
  EXPECT_EQ(ORKPrtHoleValuePanelFormat::SpinnerValueToParm(length, ORKILvxParm_var(parm.Get()),
                                                           "in", 1.4 * 0.0254),
            S_OK);
  EXPECT_EQ(ORKPrtHoleValuePanelFormat::SpinnerValueToParm(length, ORKILvxParm_var(parm.Get()),
                                                           "mm", -0.0004),
            S_OK);
  EXPECT_EQ(parm->Writes(), (std::vector<std::string>{"1.5", "-0.5"}));

  const ORKILvxParm_var asParm(parm.Get());
  EXPECT_EQ(ORKPrtHoleValuePanelFormat::SpinnerValueToParm(nullptr, asParm, "in", 0.01), E_FAIL);
  EXPECT_EQ(ORKPrtHoleValuePanelFormat::SpinnerValueToParm(length, nullptr, "in", 0.01), E_FAIL);
  EXPECT_EQ(ORKPrtHoleValuePanelFormat::SpinnerValueToParm(length, asParm, "IN", 0.01), E_FAIL);
  EXPECT_EQ(ORKPrtHoleValuePanelFormat::SpinnerValueToParm(length, asParm, "in", kInf), E_FAIL);
  EXPECT_EQ(ORKPrtHoleValuePanelFormat::SpinnerValueToParm(length, asParm, "micron", 1.0e308),
            E_FAIL);  // overflows
  // Still the two writes from above: none of the failed calls touched the parameter.
  EXPECT_EQ(parm->Writes().size(), 2u);

  ORKVar<FakeParm> refusing = ORKVar<FakeParm>::Adopt(FakeParm::CreateNumber(0, true));
  EXPECT_LT(ORKPrtHoleValuePanelFormat::SpinnerValueToParm(length, ORKILvxParm_var(refusing.Get()),
                                                           "in", 0.0254),
            0);
}

TEST(ParmToSpinnerValue, GivesModelUnitsAndZeroWhenItCannot) {
  const ORKILvxMagnitude_var length = ORKParmDictionary::FindMagnitude("Length");
  ORKVar<FakeParm> two = ORKVar<FakeParm>::Adopt(FakeParm::CreateNumber(2.0));
  double x = 5;
  EXPECT_EQ(
      ORKPrtHoleValuePanelFormat::ParmToSpinnerValue(length, ORKILvxParm_var(two.Get()), "in", x),
      S_OK);
  EXPECT_DOUBLE_EQ(x, 0.0508);
  // Set to a non-zero value again so that the 0 expected after a failure must come from the call.
  x = 5;
  EXPECT_EQ(ORKPrtHoleValuePanelFormat::ParmToSpinnerValue(length, nullptr, "in", x), E_FAIL);
  EXPECT_EQ(x, 0.0);
  x = 5;
  EXPECT_EQ(
      ORKPrtHoleValuePanelFormat::ParmToSpinnerValue(nullptr, ORKILvxParm_var(two.Get()), "in", x),
      E_FAIL);
  EXPECT_EQ(x, 0.0);
}

TEST(ORKPrtHoleRowWriter, WritesEverythingOrNothing) {
  // Row: 1 text, 2 number, 3 number that refuses writes, 4 not a parameter.
  FakeParm* text = FakeParm::Create(ORKUnicodeString("M6"));
  FakeParm* number = FakeParm::CreateNumber(6.0);
  FakeParm* refusing = FakeParm::CreateNumber(1.0, true);
  // The blocks below share this row, so recorded writes add up from one to the next.
  auto row = MakeRow({text, number, refusing, nullptr});

  {
    SCOPED_TRACE("an entry that is no parameter stops the commit before any write");
    ORKPrtHoleRowWriter w(row.get(), "mm", "deg");
    w.AddText(1, "M8");
    w.AddNumber(2, ORKPrtLengthKind, 0.008);
    // Queued behind two writable entries: a writer that checked each entry only on reaching it
    // would already have changed columns 1 and 2.
    w.AddInteger(4, 1);
    EXPECT_EQ(w.Commit(), E_FAIL);
    EXPECT_TRUE(text->Writes().empty());
    EXPECT_TRUE(number->Writes().empty());
  }
  {
    SCOPED_TRACE("a unit the magnitude does not know stops it too");
    ORKPrtHoleRowWriter w(row.get(), "furlong", "deg");
    w.AddText(1, "M8");
    w.AddNumber(2, ORKPrtLengthKind, 0.008);
    EXPECT_EQ(w.Commit(), E_FAIL);
    EXPECT_TRUE(text->Writes().empty());
  }
  {
    SCOPED_TRACE("the angle unit is not asked for when no angle is written");
    ORKPrtHoleRowWriter w(row.get(), "mm", "");
    w.AddText(1, "M8");
    w.AddNumber(2, ORKPrtLengthKind, 0.008);
    w.AddNumber(0, ORKPrtAngleKind, 1.0);  // no such column: ignored
    w.AddNumber(5, ORKPrtAngleKind, 1.0);
    // Columns 0 and 5 lie outside the four-entry row and are dropped when added, so they do not
    // make the commit fail.
    EXPECT_EQ(w.QueuedCount(), 2);
    EXPECT_EQ(w.Commit(), S_OK);
    EXPECT_EQ(text->Writes(), (std::vector<std::string>{"M8"}));
    EXPECT_EQ(number->Writes(), (std::vector<std::string>{"8"}));
  }
  {
    SCOPED_TRACE("a write refused after the checks fails the commit");
    ORKPrtHoleRowWriter w(row.get(), "mm", "deg");
    w.AddNumber(3, ORKPrtLengthKind, 0.001);
    EXPECT_EQ(w.Commit(), E_FAIL);
  }
  {
    SCOPED_TRACE("a host call that throws is a failure, not an exception");
    ORKPrtHoleRowWriter w(row.get(), "mm", "deg");
    w.AddNumber(2, ORKPrtLengthKind, 0.009);
    // Makes the first fallible host call inside the commit throw; disarming afterwards keeps the
    // fault away from later calls.
    ORKFaultInjection::Arm(1, ORKFaultInjection::Mode::Throw);
    EXPECT_EQ(w.Commit(), E_FAIL);
    ORKFaultInjection::Disarm();
    // The one write is the 8 from the earlier block; the 9 never arrived.
    EXPECT_EQ(number->Writes().size(), 1u);
  }
  ORKPrtHoleRowWriter empty(nullptr, "mm", "deg");
  // With no row there is no column to write to, and a commit with nothing to do succeeds.
  empty.AddText(1, "x");
  EXPECT_EQ(empty.Commit(), S_OK);
}
