/*
 * Answers a look-up by magnitude name with an object that lends out the shared units of that
 * magnitude. Names and units are gathered from the unit table once at load, and each object only
 * refers to its entry there. Create and Release work as a pair around the entry's Waiting pointer:
 * Release parks the last reference there, and the next Create of that name takes it back. GetUnits
 * fills the caller's list from the entry, and QueryInterface decides whether the object may still
 * be parked.
 */
#include "ORKLvxMagnitude.h"

#include <cstring>
#include <string>
#include <utility>

#include "ORKFaultInjection.h"
#include "ORKLiveCounter.h"
#include "ORKLvxUnit.h"
#include "ORKMagnitudeSource.h"
#include "ORKRecycledBlocks.h"
#include "ORKReuse.h"
#include "ORKUnitTable.h"

struct ORKLvxMagnitude::Known {
  std::string Name;
  std::vector<ORKLvxUnit*> Units;
  ORKLvxMagnitude* Waiting = nullptr;  // released, and not counted as a live object
};

namespace {
struct SharedUnits {
  std::vector<ORKLvxMagnitude::Known*> ByMagnitude;
};

SharedUnits* MakeSharedUnits() {
  auto* shared = new SharedUnits();
  ORKFaultInjection::Suspend quiet;
  // Entries stand in the order their magnitude is first met: definitions for Length, Angle and
  // Length again give two entries, the first with two units.
  for (const ORKUnitDefinition& d : ORKUnitTable::All()) {
    auto it = shared->ByMagnitude.begin();
    while (it != shared->ByMagnitude.end() && (*it)->Name != d.Magnitude) ++it;
    if (it == shared->ByMagnitude.end())
      it = shared->ByMagnitude.insert(it, new ORKLvxMagnitude::Known{d.Magnitude, {}});
    if (ORKLvxUnit* unit = ORKLvxUnit::Create(d)) (*it)->Units.push_back(unit);
  }
  return shared;
}

// Made at load, before anyone counts live objects, and kept for the life of the process.
SharedUnits* const gShared = MakeSharedUnits();

ORKLvxMagnitude::Known* KnownOf(const char* name) {
  for (ORKLvxMagnitude::Known* known : gShared->ByMagnitude)
    if (std::strcmp(known->Name.c_str(), name) == 0) return known;
  return nullptr;
}

ORKRecycledBlocks gBlocks(sizeof(ORKLvxMagnitude), 4);
}  // namespace

void* ORKLvxMagnitude::operator new(std::size_t size) noexcept { return gBlocks.Take(size); }
void ORKLvxMagnitude::operator delete(void* p, std::size_t size) noexcept { gBlocks.Give(p, size); }

ORKLvxMagnitude* ORKLvxMagnitude::Create(const char* name) {
  Known* known = name ? KnownOf(name) : nullptr;
  if (!known) return nullptr;
  ORKLvxMagnitude* waiting = known->Waiting;
  if (!waiting) return new ORKLvxMagnitude(*known);
  if (ORKFaultInjection::ShouldFailAllocation("operator new")) return nullptr;
  // The parked object still has the reference count of 1 it had in Release, so it becomes the
  // caller's without an AddRef. Clearing the pointer keeps a second Create from handing out the
  // same object.
  known->Waiting = nullptr;
  ORKLiveCounter::Increment();
  return waiting;
}

ORKLvxMagnitude::ORKLvxMagnitude(Known& known) : _Known(known) {}

namespace {
// What the contract's parameter dictionary makes its magnitudes with.
class LvxMagnitudes final : public ORKMagnitudeSource {
 public:
  ORKILvxMagnitude* Create(const char* name) override { return ORKLvxMagnitude::Create(name); }
};
}  // namespace

ORKMagnitudeSource& ORKMagnitudeSource::Host() {
  static LvxMagnitudes magnitudes;
  return magnitudes;
}

ULONG ORKLvxMagnitude::Release() {
  // An entry has room for one waiting object: with two of the same name alive, the first to lose
  // its last reference is parked and the second goes to the base class.
  if (!ORK_REUSE || _Linked || RefCount() != 1 || _Known.Waiting)
    return ORKILvxMagnitude::Release();
  // The last reference: the magnitude ends as an object and waits, as it was made.
  _Listed = false;
  _Known.Waiting = this;
  ORKLiveCounter::Decrement();
  return 0;
}

HRESULT ORKLvxMagnitude::QueryInterface(const IID& iid, void** out) {
  // Set before the base answers, so the object is not parked later even if the query fails.
  if (!(iid == IID_ORKILvxMagnitude) && !(iid == IID_ORKBaseUnknown)) _Linked = true;
  return ORKILvxMagnitude::QueryInterface(iid, out);
}

ORKUnicodeString ORKLvxMagnitude::GetName() { return ORKUnicodeString(_Known.Name); }

HRESULT ORKLvxMagnitude::GetUnits(ORKListValORKILvxUnit_var& units) {
  if (ORKFaultInjection::ShouldFail("GetUnits")) return E_FAIL;
  try {
    units.RemoveAll();
    if (!_Listed) {
      // Where each unit was allocated: a failure gives no half list.
      for (std::size_t i = 0; i < _Known.Units.size(); ++i)
        if (ORKFaultInjection::ShouldFailAllocation("operator new")) return E_OUTOFMEMORY;
      // Set only once every unit has passed its fault point, so a call that failed runs through
      // them again next time.
      _Listed = true;
    }
    units.Reserve(static_cast<int>(_Known.Units.size()));
    for (ORKLvxUnit* unit : _Known.Units)
      units.Append(ORKILvxUnit_var(static_cast<ORKILvxUnit*>(unit)));
  } catch (const std::exception&) {
    units.RemoveAll();
    return E_OUTOFMEMORY;
  }
  return S_OK;
}
