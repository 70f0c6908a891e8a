#pragma once
// A magnitude of the host's unit table ("Length", "Angle"): its units are the table's units of
// that magnitude, in table order. The unit objects are the process's, made when the host is
// loaded (a commit asks for them once per value, and a unit never changes); a magnitude hands
// out references to them. Its first GetUnits is still where the host allocation of the units
// can fail, as when each magnitude made its own.
#include <string>
#include <vector>

#include "ORKILvxMagnitude.h"

class ORKLvxUnit;

class ORKLvxMagnitude : public ORKILvxMagnitude {
 public:
  // One reference for the caller; null when out of memory.
  static ORKLvxMagnitude* Create(const char* name);

  ORKUnicodeString GetName() override;
  HRESULT GetUnits(ORKListValORKILvxUnit_var& units) override;  // fallible

 private:
  explicit ORKLvxMagnitude(const char* name);
  std::string _Name;
  const std::vector<ORKLvxUnit*>* _Units;  // the process's units of this magnitude
  bool _Listed = false;                    // a GetUnits has handed them out
};
