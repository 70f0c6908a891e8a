#pragma once
// What a fallible host call asks before it does its work: "fail now?". The host layer's own
// sources ask; arming a failure, counting the calls and reading the count are the testing hook
// (ORKFaultInjection, which defines these), so the contract names the sites and nothing more.
class ORKFaultSite {
 public:
  // True means "fail now"; an armed Throw throws std::runtime_error instead.
  // Unarmed, a call costs one test of a flag: the host's hot paths (a walk of a section's names)
  // pass through here several times a row. Called from the host library only.
  static bool ShouldFail(const char* site) { return sCounting && Counted(site); }
  // For the allocators, which cannot throw: the armed failure gives null in either mode.
  static bool ShouldFailAllocation(const char* site) noexcept {
    return sCounting && CountedAllocation(site);
  }

  // Suspends counting in a scope (the host's own bookkeeping that must not fail).
  class Suspend {
   public:
    Suspend();
    ~Suspend();
    Suspend(const Suspend&) = delete;
    Suspend& operator=(const Suspend&) = delete;
  };

 protected:
  static bool sCounting;  // armed since the last Arm and not disarmed

 private:
  static bool Counted(const char* site);
  static bool CountedAllocation(const char* site) noexcept;
};
