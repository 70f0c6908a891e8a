#include "ORKLiveCounter.h"

namespace {
// Host objects live in the user-interface thread only, so a plain count does.
long gLive = 0;
}  // namespace

long ORKLiveCounter::Live() { return gLive; }
void ORKLiveCounter::Increment() { ++gLive; }
void ORKLiveCounter::Decrement() { --gLive; }
