#include "ORKLvxMagnitude.h"

#include <utility>

#include "ORKFaultInjection.h"
#include "ORKLvxUnit.h"
#include "ORKUnitTable.h"

namespace {
struct SharedUnits {
  std::vector<std::pair<std::string, std::vector<ORKLvxUnit*>>> ByMagnitude;
  std::vector<ORKLvxUnit*> None;
};

SharedUnits* MakeSharedUnits() {
  auto* shared = new SharedUnits();
  ORKFaultInjection::Suspend quiet;
  for (const ORKUnitDefinition& d : ORKUnitTable::All()) {
    auto it = shared->ByMagnitude.begin();
    while (it != shared->ByMagnitude.end() && it->first != d.Magnitude) ++it;
    if (it == shared->ByMagnitude.end()) it = shared->ByMagnitude.insert(it, {d.Magnitude, {}});
    if (ORKLvxUnit* unit = ORKLvxUnit::Create(d)) it->second.push_back(unit);
  }
  return shared;
}

// Made at load, before anyone counts live objects, and kept for the life of the process.
SharedUnits* const gShared = MakeSharedUnits();

const std::vector<ORKLvxUnit*>& UnitsOf(const std::string& magnitude) {
  for (const auto& [name, units] : gShared->ByMagnitude)
    if (name == magnitude) return units;
  return gShared->None;
}
}  // namespace

ORKLvxMagnitude* ORKLvxMagnitude::Create(const char* name) {
  return name ? new ORKLvxMagnitude(name) : nullptr;
}

ORKLvxMagnitude::ORKLvxMagnitude(const char* name) : _Name(name), _Units(&UnitsOf(_Name)) {}

ORKUnicodeString ORKLvxMagnitude::GetName() { return ORKUnicodeString(_Name); }

HRESULT ORKLvxMagnitude::GetUnits(ORKListValORKILvxUnit_var& units) {
  if (ORKFaultInjection::ShouldFail("GetUnits")) return E_FAIL;
  try {
    units.RemoveAll();
    if (!_Listed) {
      // Where each unit was allocated: a failure gives no half list.
      for (std::size_t i = 0; i < _Units->size(); ++i)
        if (ORKFaultInjection::ShouldFailAllocation("operator new")) return E_OUTOFMEMORY;
      _Listed = true;
    }
    units.Reserve(static_cast<int>(_Units->size()));
    for (ORKLvxUnit* unit : *_Units) units.Append(ORKILvxUnit_var(static_cast<ORKILvxUnit*>(unit)));
  } catch (const std::exception&) {
    units.RemoveAll();
    return E_OUTOFMEMORY;
  }
  return S_OK;
}
