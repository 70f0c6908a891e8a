#include "ORKParmDictionary.h"

#include "ORKFaultInjection.h"
#include "ORKLvxMagnitude.h"

ORKILvxMagnitude_var ORKParmDictionary::FindMagnitude(const char* name) {
  if (ORKFaultInjection::ShouldFail("FindMagnitude")) return nullptr;
  // The unit table's magnitudes only; an unknown name allocates nothing.
  return ORKILvxMagnitude_var::Adopt(ORKLvxMagnitude::Create(name));
}
