/*
 * Holds one process-wide atomic count, so concurrent increments and decrements are not lost.
 */
#include "ORKLiveCounter.h"

#include <atomic>

namespace {
std::atomic<long> gLive{0};
}

long ORKLiveCounter::Live() { return gLive.load(); }
void ORKLiveCounter::Increment() { ++gLive; }
void ORKLiveCounter::Decrement() { --gLive; }
