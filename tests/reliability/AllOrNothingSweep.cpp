/*
 * Repeats one scripted editor session with faults injected at numbered failure points and judges
 * each run by the value table it leaves. Run first takes a snapshot of the untouched table and
 * makes a fault-free reference run, then hands FaultSweep::Run a scenario that compares each run
 * with one of these. RunOnce builds a new standard every time, so an edit from one run cannot show
 * up in the next. Building and judging happen with injection suspended, which leaves the host
 * session as the part exposed to faults.
 */
#include "AllOrNothingSweep.h"

#include <gtest/gtest.h>

#include <map>

#include "HostEditor.h"
#include "ORKCommand.h"
#include "ORKFaultInjection.h"
#include "TableSnapshot.h"

namespace {
struct Outcome {
  TableSnapshot After;
  bool Success = false;
  HostRun Host;
};

// Bit i of mask lets step i be performed. When the standard cannot be built, the test is failed
// and an empty outcome with Success false comes back.
Outcome RunOnce(const SweepSubject& s, unsigned mask) {
  ORKStandard* standard = nullptr;
  ORKStandardUIObject* ui = nullptr;
  {
    ORKFaultInjection::Suspend setup;
    standard = s.MakeStandard();
    ui = standard ? s.Select(*standard) : nullptr;
  }
  Outcome o;
  if (!standard || !ui) {
    ADD_FAILURE() << s.Name << ": the test could not build its standard";
    if (standard) standard->Release();
    return o;
  }
  o.Host = HostEditor::Run(ui, s.LateType, s.Steps, mask, s.Commit);
  // Suspended before the snapshot, since a fault that is still pending could otherwise strike the
  // check itself.
  ORKFaultInjection::Suspend check;
  o.After = TableSnapshot(*standard->Values());
  o.Success = o.Host.ReportedSuccess(s.Commit) && o.Host.Messages == 0;
  ui->Release();
  standard->Release();
  return o;
}
}  // namespace

FaultSweepResult AllOrNothingSweep::Run(const SweepSubject& s, FaultSweep::Mode mode) {
  TableSnapshot before;
  {
    ORKFaultInjection::Suspend setup;
    ORKStandard* standard = s.MakeStandard();
    if (!standard) {
      ADD_FAILURE() << s.Name << ": no standard";
      return {};
    }
    before = TableSnapshot(*standard->Values());
    standard->Release();
  }
  // What runs without faults leave, by the set of steps the screen accepted. The first one also
  // makes every meta-class and reads every catalog, so the sweep's runs all count alike.
  std::map<unsigned, Outcome> references;
  // Runs each mask once and keeps the outcome. The map matters: its elements stay in place when
  // others are added, so full below remains valid while the sweep adds references for other masks.
  auto reference = [&](unsigned mask) -> const Outcome& {
    auto found = references.find(mask);
    if (found != references.end()) return found->second;
    ORKFaultInjection::Suspend quiet;
    return references.emplace(mask, RunOnce(s, mask)).first->second;
  };
  const unsigned all = HostEditor::AllSteps(s.Steps);
  const Outcome& full = reference(all);
  EXPECT_EQ(full.Host.Done, all) << s.Name << ": the screen refused a step without any fault";
  EXPECT_EQ(full.Success, !s.ExpectRefused) << s.Name << ": the fault-free run";
  if (s.ExpectRefused || !s.ExpectChange) {
    EXPECT_TRUE(full.After.SameAs(before))
        << s.Name << ": the fault-free run changed " << full.After.Difference(before);
  } else {
    EXPECT_FALSE(full.After.SameAs(before))
        << s.Name << ": the fault-free run changed nothing, so a lost edit would go unseen";
  }

  const auto scenario = [&](long k) {
    // The counter is a running total, so only its change across this run counts.
    const int callbackEscapes = ORKCommand::EscapedExceptions();
    Outcome o = RunOnce(s, all);
    ORKFaultInjection::Suspend check;
    const std::string site = k ? ORKFaultInjection::FiredSite() : std::string("none");
    SCOPED_TRACE(testing::Message()
                 << s.Name << ", failure point " << k << " (" << site << "), steps accepted 0x"
                 << std::hex << o.Host.Done << std::dec << ", built " << o.Host.Built << ", commit "
                 << std::hex << o.Host.CommitResult << std::dec << ", messages "
                 << o.Host.Messages);
    EXPECT_EQ(o.Host.PluginEscapes, 0) << o.Host.EscapeWhat;
    EXPECT_EQ(ORKCommand::EscapedExceptions(), callbackEscapes)
        << "an exception left a dialog callback";
    // Point 0 is the run without a fault. It has to repeat the reference exactly, or comparisons
    // at the other points would mean nothing.
    if (k == 0) {
      EXPECT_TRUE(o.After.SameAs(full.After)) << o.After.Difference(full.After);
      return;
    }
    // A fault can make the screen refuse a step, so the yardstick is a clean run of just the
    // accepted ones. With three steps and the middle one refused, Done is 0x5 and the reference
    // performs steps 0 and 2.
    const Outcome& ref = reference(o.Host.Done);
    // With VoidingStep 0 and Done 0x6, bit 0 is clear and the run counts as voided.
    const bool voided = s.VoidingStep >= 0 && !(o.Host.Done & (1u << s.VoidingStep));
    if (o.Success && voided && o.After.SameAs(before)) return;
    if (o.Success) {
      EXPECT_TRUE(o.After.SameAs(ref.After))
          << "reported success, but the table is not what the accepted steps write: "
          << o.After.Difference(ref.After) << "\nbefore:\n"
          << before.Describe() << "after:\n"
          << o.After.Describe();
      // A refusal the user must hear of may only go unheard when the message window itself
      // could not be made (the host's allocation failed).
      if (!ref.Success) {
        EXPECT_NE(site.find("operator new"), std::string::npos)
            << "a refused action went without a message";
      }
    } else {
      EXPECT_TRUE(o.After.SameAs(before))
          << "reported failure, but the table changed: " << o.After.Difference(before)
          << "\nafter:\n"
          << o.After.Describe();
    }
  };
  return FaultSweep::Run(s.Name, scenario, mode);
}
