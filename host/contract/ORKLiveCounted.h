#pragma once
// Base for host values that count as live host objects (the lists handed out to callers), so a
// list a caller forgets to delete fails the tests' leak check. The count is read through the
// testing hooks, not from here; it is kept here, inline, because a walk of a section's names makes
// and drops a list for every row.
class ORKLiveCounted {
 protected:
  ORKLiveCounted() noexcept { ++sLive; }
  ORKLiveCounted(const ORKLiveCounted&) noexcept { ++sLive; }
  ORKLiveCounted& operator=(const ORKLiveCounted&) = default;
  ~ORKLiveCounted() { --sLive; }

 private:
  friend class ORKLiveCounter;
  friend class ORKBaseUnknown;  // components count too
  static long sLive;            // every live host object and list; the user-interface thread only
};
