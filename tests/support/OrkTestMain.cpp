// Test main: every test must leave no host object alive, no exception escaped from a callback
// and fault injection disarmed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ORKCommand.h"
#include "ORKDialog.h"
#include "ORKFaultInjection.h"
#include "ORKLiveCounter.h"

namespace {
class LeakListener : public testing::EmptyTestEventListener {
  long _Before = 0;
  void OnTestStart(const testing::TestInfo&) override {
    _Before = ORKLiveCounter::Live();
    ORKCommand::ResetEscapedExceptions();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    ORKFaultInjection::Disarm();
    ORKDialog::ProcessDelayedDestructions();
    EXPECT_EQ(ORKLiveCounter::Live(), _Before) << "host objects left alive by this test";
    EXPECT_EQ(ORKCommand::EscapedExceptions(), 0) << "an exception escaped a dialog callback";
  }
};
}  // namespace

int main(int argc, char** argv) {
  // The tests read English texts whatever the user's locale; a test of another language asks
  // for it (ORKLanguage::Choose, or --language for a program it starts).
  setenv("ORK_LANGUAGE", "C", 1);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new LeakListener);
  return RUN_ALL_TESTS();
}
