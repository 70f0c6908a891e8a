/*
 * Numbers the fallible calls as they happen and makes one chosen call fail, by a true result or by
 * an exception. Arm resets the single shared state, and Disarm stops the counting but leaves the
 * count and the fired site readable until the next Arm.
 */
#include "ORKFaultInjection.h"

#include <stdexcept>

namespace {
struct State {
  bool counting = false;
  long count = 0;
  long failAt = 0;
  bool fired = false;
  int suspended = 0;
  ORKFaultInjection::Mode mode = ORKFaultInjection::Mode::Fail;
  std::string firedSite;
};
// Built on first use, so calls made during static initialisation find it ready.
State& S() {
  static State s;
  return s;
}
}  // namespace

bool ORKFaultSite::sCounting = false;

void ORKFaultInjection::Arm(long failAt, Mode mode) {
  State& s = S();
  s.counting = true;
  sCounting = true;
  s.count = 0;
  s.failAt = failAt;
  s.fired = false;
  s.mode = mode;
  s.firedSite.clear();
}

void ORKFaultInjection::Disarm() {
  State& s = S();
  s.counting = false;
  sCounting = false;
  s.failAt = 0;
}

long ORKFaultInjection::Count() { return S().count; }
bool ORKFaultInjection::Armed() { return S().counting; }
bool ORKFaultInjection::Fired() { return S().fired; }
const std::string& ORKFaultInjection::FiredSite() { return S().firedSite; }

bool ORKFaultSite::Counted(const char* site) {
  State& s = S();
  // Suspended calls get no number, so they do not shift the later ones.
  if (!s.counting || s.suspended > 0) return false;
  ++s.count;
  // With failAt 3, calls 1 and 2 pass, the third fails and later ones pass again; 0 only counts.
  if (s.failAt <= 0 || s.count != s.failAt) return false;
  s.fired = true;
  s.firedSite = site ? site : "";
  if (s.mode == ORKFaultInjection::Mode::Throw)
    throw std::runtime_error(std::string("injected host fault in ") + s.firedSite);
  return true;
}

bool ORKFaultSite::CountedAllocation(const char* site) noexcept {
  State& s = S();
  const ORKFaultInjection::Mode mode = s.mode;
  // Fail mode is forced for the moment because an exception must not leave this noexcept function.
  s.mode = ORKFaultInjection::Mode::Fail;
  bool fail = true;
  try {
    fail = ShouldFail(site);
  } catch (...) {
    // Only recording the site can throw here, and only when memory is gone: the allocation fails.
  }
  s.mode = mode;
  return fail;
}

// A counter rather than a flag, so suspensions can nest.
ORKFaultSite::Suspend::Suspend() { ++S().suspended; }
ORKFaultSite::Suspend::~Suspend() { --S().suspended; }
