// A commit the panel fails is said as a failure (exit 1 in a script), never as a commit, and the
// panel keeps what was typed. Every fallible host call of one commit is failed in turn.
#include <gtest/gtest.h>

#include "ORKDlgFrame.h"
#include "ORKDlgSpinner.h"
#include "ORKFaultInjection.h"
#include "ORKUserActions.h"
#include "StandardText.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdOpenStandard.h"

TEST(FailedCommit, IsRefusedAndThePanelKeepsWhatWasTyped) {
  const std::string text = StandardText::Make(2);
  long calls = 0;
  {
    std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(text, "count");
    StdEditorSession session(*open);
    session.Select("SimpleHoleValues#1");
    auto* d = dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(session.Editor(), "DiamSpinner"));
    ASSERT_TRUE(d && ORKUserActions::Set(d, 2.3));
    ORKFaultInjection::Arm(0);
    session.Commit();
    calls = ORKFaultInjection::Count();
    ORKFaultInjection::Disarm();
  }
  ASSERT_GT(calls, 0);
  int refused = 0;
  for (long k = 1; k <= calls; ++k) {
    SCOPED_TRACE(k);
    std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(text, "swept");
    StdEditorSession session(*open);
    session.Select("SimpleHoleValues#1");
    auto* d = dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(session.Editor(), "DiamSpinner"));
    ASSERT_TRUE(d && ORKUserActions::Set(d, 2.3));
    ORKFaultInjection::Arm(k);
    bool threw = false;
    try {
      StdCommitOutcome done = session.Commit();
      EXPECT_GE(done.Code, 0) << "a failure code is never returned as a commit";
    } catch (const StdEditError& e) {
      const std::string what = e.what();
      // After the commit went in, the editor is built again; a failure there says both.
      if (what.rfind("committed ", 0) == 0) {
        EXPECT_NE(what.find("could not be built again"), std::string::npos) << what;
        ORKFaultInjection::Disarm();
        continue;
      }
      threw = true;
      EXPECT_EQ(e.ExitCode(), StdEditError::Refused);
      EXPECT_NE(what.find("the commit of "), std::string::npos) << what;
    }
    const std::string site = ORKFaultInjection::FiredSite();
    ORKFaultInjection::Disarm();
    if (!threw) continue;
    ++refused;
    // Refused, the panel stays with the values typed, for another commit or a discard.
    EXPECT_TRUE(session.HasEditor()) << site;
    EXPECT_DOUBLE_EQ(
        dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(session.Editor(), "DiamSpinner"))
            ->GetDisplayValue(),
        2.3)
        << site;
  }
  EXPECT_GT(refused, 0) << "some failed call makes the panel fail its commit";
}
