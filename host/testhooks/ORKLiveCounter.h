#pragma once
// Counts the host objects alive in the process, so a test can prove that everything it made was
// released or freed. Every component (ORKBaseUnknown) and every list handed out by the host counts.
#include <cstddef>

#include "ORKLiveCounted.h"

class ORKLiveCounter {
 public:
  static long Live() { return ORKLiveCounted::sLive; }
  // For the host library's own use only: every host object passes here when made and when it goes.
  static void Increment() { ++ORKLiveCounted::sLive; }
  static void Decrement() { --ORKLiveCounted::sLive; }
};
