#include "ORKParmDictionary.h"

#include "ORKFaultSite.h"
#include "ORKMagnitudeSource.h"

ORKILvxMagnitude_var ORKParmDictionary::FindMagnitude(const char* name) {
  if (ORKFaultSite::ShouldFail("FindMagnitude")) return nullptr;
  // The unit table's magnitudes only; an unknown name allocates nothing.
  return ORKILvxMagnitude_var::Adopt(ORKMagnitudeSource::Host().Create(name));
}
