#pragma once
// Counts the host objects alive in the process, so a test can prove that everything it made was
// released or freed. Every component (ORKBaseUnknown) and every list handed out by the host counts.
#include <cstddef>

class ORKLiveCounter {
 public:
  static long Live();
  static void Increment();
  static void Decrement();
};

// Base for host values that must be seen by the live counter (lists handed out to callers).
class ORKLiveCounted {
 protected:
  ORKLiveCounted() { ORKLiveCounter::Increment(); }
  ORKLiveCounted(const ORKLiveCounted&) { ORKLiveCounter::Increment(); }
  ORKLiveCounted& operator=(const ORKLiveCounted&) = default;
  ~ORKLiveCounted() { ORKLiveCounter::Decrement(); }
};
