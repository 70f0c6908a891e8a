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
