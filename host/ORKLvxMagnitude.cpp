/*
 * Serves a magnitude's units from a cache that the first successful GetUnits fills from the unit
 * table; later calls only copy it into the caller's list.
 */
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
    // A name that matches no table entry leaves the cache empty, so each call scans the table
    // again and returns S_OK with an empty list.
    if (_Units.empty()) {
      // Built aside and moved in only when complete: an early return or an exception leaves _Units
      // empty, and the next call starts over.
      std::vector<ORKILvxUnit_var> made;
      for (const ORKUnitDefinition& d : ORKUnitTable::All()) {
        if (_Name != d.Magnitude) continue;
        ORKLvxUnit* unit = ORKLvxUnit::Create(d);
        if (!unit) return E_OUTOFMEMORY;  // no half list, and nothing kept
        made.push_back(ORKILvxUnit_var::Adopt(unit));
      }
      _Units = std::move(made);
    }
    units.Reserve(static_cast<int>(_Units.size()));
    for (const ORKILvxUnit_var& unit : _Units) units.Append(unit);
  } catch (const std::exception&) {
    units.RemoveAll();
    return E_OUTOFMEMORY;
  }
  return S_OK;
}
