#include "ORKLiveCounter.h"

long ORKLiveCounter::sLive = 0;

long ORKLiveCounter::Live() { return sLive; }
