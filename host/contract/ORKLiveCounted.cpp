/*
 * Defines the one live-object count, zero before any constructor runs.
 */
#include "ORKLiveCounted.h"

long ORKLiveCounted::sLive = 0;
