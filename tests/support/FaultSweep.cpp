/*
 * Drives a scenario through ORKFaultInjection: a run armed with 0 counts the failure points, then
 * each point gets a run of its own. The live count taken before the first run is the yardstick for
 * all of them.
 */
#include "FaultSweep.h"

#include <gtest/gtest.h>

#include <string>

#include "ORKDialog.h"
#include "ORKFaultInjection.h"
#include "ORKLiveCounter.h"
#include "SweepReport.h"

FaultSweepResult FaultSweep::Run(const std::string& name,
                                 const std::function<void(long k)>& scenario, Mode mode) {
  FaultSweepResult result;
  const long before = ORKLiveCounter::Live();
  ORKFaultInjection::Arm(0);
  scenario(0);
  result.FailurePoints = ORKFaultInjection::Count();
  ORKFaultInjection::Disarm();
  // Dialogs waiting for delayed destruction would still count as alive.
  ORKDialog::ProcessDelayedDestructions();
  EXPECT_EQ(ORKLiveCounter::Live(), before) << name << ": the counting run left host objects alive";
  result.Runs = 1;
  const auto injected =
      mode == Mode::Throw ? ORKFaultInjection::Mode::Throw : ORKFaultInjection::Mode::Fail;
  // With 3 failure points Runs ends at 4, the counting run included.
  for (long k = 1; k <= result.FailurePoints; ++k) {
    ORKFaultInjection::Arm(k, injected);
    scenario(k);
    ORKFaultInjection::Disarm();
    ORKDialog::ProcessDelayedDestructions();
    ++result.Runs;
    EXPECT_EQ(ORKLiveCounter::Live(), before)
        << name << ": run with failure point " << k << " (" << ORKFaultInjection::FiredSite()
        << ") left host objects alive";
    // A fatal failure ends the sweep early, so Runs can stay below FailurePoints + 1.
    if (testing::Test::HasFatalFailure()) break;
  }
  SweepReport::Line("[ sweep    ] " + name + ": " + std::to_string(result.FailurePoints) +
                    " failure points swept" + (mode == Mode::Throw ? " (throwing)" : ""));
  return result;
}
