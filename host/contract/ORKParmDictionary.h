#pragma once
// The host's magnitudes by name: "Length" (model unit metre) and "Angle" (model unit radian).
#include "ORKILvxMagnitude.h"

class ORKParmDictionary {
 public:
  // The magnitude, with a reference for the caller; null for an unknown name. Fallible.
  static ORKILvxMagnitude_var FindMagnitude(const char* name);
};
