#pragma once
// A magnitude of the host's unit table ("Length", "Angle"): its units are the table's units of
// that magnitude, in table order. The unit objects are the process's, made when the host is
// loaded (a commit asks for them once per value, and a unit never changes); a magnitude hands
// out references to them. Its first GetUnits is still where the host allocation of the units
// can fail, as when each magnitude made its own. A commit looks up a magnitude for each kind of
// number it writes: a released magnitude ends as an object (the live count drops) and waits for
// the next look-up of its name, which takes it up as a new one (the same allocation fault point,
// a live object more, units not listed yet). One that was asked for an interface an adapter
// could answer dies as any object does; built with AddressSanitizer none waits.
#include <cstddef>
#include <vector>

#include "ORKILvxMagnitude.h"

class ORKLvxUnit;

class ORKLvxMagnitude : public ORKILvxMagnitude {
 public:
  // The unit table's magnitude of that name, with one reference for the caller; null when the
  // table has no such magnitude (nothing is allocated then) or when out of memory.
  static ORKLvxMagnitude* Create(const char* name);

  ORKUnicodeString GetName() override;
  HRESULT GetUnits(ORKListValORKILvxUnit_var& units) override;  // fallible
  ULONG Release() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using ORKILvxMagnitude::QueryInterface;

  // The host's allocation (a fault point, null when out of memory), from recycled blocks.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* p, std::size_t size) noexcept;

  // The process's name and units of one magnitude of the table.
  struct Known;

 private:
  explicit ORKLvxMagnitude(Known& known);
  Known& _Known;         // the process's name and units of this magnitude
  bool _Listed = false;  // a GetUnits has handed them out
  bool _Linked = false;  // asked for an interface an adapter could answer
};
