#pragma once
// Counts the host objects alive in the process, so a test can prove that everything it made was
// released or freed. Every component (ORKBaseUnknown) and every list handed out by the host counts.
#include <cstddef>

class ORKLiveCounter {
 public:
  static long Live();
  // Inline, and for the host library's own use only (so the count has one home): every host
  // object and every list passes here when made and when it goes.
  static void Increment() { ++sLive; }
  static void Decrement() { --sLive; }

 private:
  static long sLive;  // host objects live in the user-interface thread only
};
