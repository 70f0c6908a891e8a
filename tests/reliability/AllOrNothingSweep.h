#pragma once
// A fault sweep over one selection in the host's editor (see HostEditor), judged on the whole
// value table after every run:
//   - nothing left alive, no exception out of the plug-in or out of a dialog callback;
//   - a run the host learns succeeded left the table exactly as a run without faults that
//     performs the same accepted steps leaves it (so a failure is never reported as success: a
//     run whose fault lost an edit must say so);
//   - a run the host learns failed left the table as it was (never half-written).
// A run succeeds for the host when the editor was built, the commit (when there is one)
// succeeded and no message window was shown.
#include <functional>
#include <string>
#include <vector>

#include "FaultSweep.h"
#include "ORKStandard.h"
#include "ORKStandardUIObject.h"
#include "UserStep.h"

struct SweepSubject {
  std::string Name;
  std::function<ORKStandard*()> MakeStandard;                // one reference
  std::function<ORKStandardUIObject*(ORKStandard&)> Select;  // one reference
  std::string LateType;
  std::vector<UserStep> Steps;
  bool Commit = true;
  // Cases the fault-free run refuses by design (a duplicate name): it must then report failure.
  bool ExpectRefused = false;
  // False for a run meant to change nothing (a cancelled dialog).
  bool ExpectChange = true;
  // A step without which the action has nothing to act on (picking the row to remove): when the
  // screen refused it (the list could not be filled), a run that changed nothing and said nothing
  // is what the user saw happen. -1: none.
  int VoidingStep = -1;
};

class AllOrNothingSweep {
 public:
  static FaultSweepResult Run(const SweepSubject& subject, FaultSweep::Mode mode);
};
