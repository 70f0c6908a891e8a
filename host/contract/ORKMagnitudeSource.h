#pragma once
// Makes the host's magnitudes for the parameter dictionary. The contract only declares it; the
// stand-in answers Host() with its concrete magnitudes, so contract/ needs none of its headers.
#include "ORKILvxMagnitude.h"

class ORKMagnitudeSource {
 public:
  // The magnitude of that name with one reference for the caller; null for an unknown name
  // (nothing is allocated then) or when out of memory.
  virtual ORKILvxMagnitude* Create(const char* name) = 0;

  // The host's own; defined by the stand-in.
  static ORKMagnitudeSource& Host();

 protected:
  ~ORKMagnitudeSource() = default;
};
