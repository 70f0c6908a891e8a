#include "ORKParmDictionary.h"

#include <cstring>

#include "ORKFaultInjection.h"
#include "ORKLvxMagnitude.h"
#include "ORKUnitTable.h"

ORKILvxMagnitude_var ORKParmDictionary::FindMagnitude(const char* name) {
  if (ORKFaultInjection::ShouldFail("FindMagnitude")) return nullptr;
  if (!name) return nullptr;
  for (const ORKUnitDefinition& d : ORKUnitTable::All())
    if (std::strcmp(d.Magnitude, name) == 0)
      return ORKILvxMagnitude_var::Adopt(ORKLvxMagnitude::Create(d.Magnitude));
  return nullptr;
}
