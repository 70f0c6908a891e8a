#include "ORKLvxMagnitude.h"

#include "ORKFaultInjection.h"
#include "ORKLvxUnit.h"
#include "ORKUnitTable.h"

ORKLvxMagnitude* ORKLvxMagnitude::Create(const char* name) { return name ? new ORKLvxMagnitude(name) : nullptr; }

ORKUnicodeString ORKLvxMagnitude::GetName() { return ORKUnicodeString(_Name); }

HRESULT ORKLvxMagnitude::GetUnits(ORKListValORKILvxUnit_var& units) {
  if (ORKFaultInjection::ShouldFail("GetUnits")) return E_FAIL;
  try {
    units.RemoveAll();
    for (const ORKUnitDefinition& d : ORKUnitTable::All()) {
      if (_Name != d.Magnitude) continue;
      ORKLvxUnit* unit = ORKLvxUnit::Create(d);
      if (!unit) {
        units.RemoveAll();
        return E_OUTOFMEMORY;
      }
      units.Append(ORKILvxUnit_var::Adopt(unit));
    }
  } catch (const std::exception&) {
    units.RemoveAll();
    return E_OUTOFMEMORY;
  }
  return S_OK;
}
