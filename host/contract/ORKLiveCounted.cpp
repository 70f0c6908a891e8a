#include "ORKLiveCounted.h"

#include "ORKLiveCounter.h"

void ORKLiveCounted::Born() { ORKLiveCounter::Increment(); }
void ORKLiveCounted::Died() { ORKLiveCounter::Decrement(); }
