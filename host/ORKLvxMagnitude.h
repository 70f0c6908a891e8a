#pragma once
// A magnitude of the host's unit table ("Length", "Angle"): its units are the table's units of
// that magnitude, in table order, made on the first GetUnits call and kept while it lives (a
// commit asks once per value).
#include <string>
#include <vector>

#include "ORKILvxMagnitude.h"

class ORKLvxMagnitude : public ORKILvxMagnitude {
 public:
  // One reference for the caller; null when out of memory.
  static ORKLvxMagnitude* Create(const char* name);

  ORKUnicodeString GetName() override;
  HRESULT GetUnits(ORKListValORKILvxUnit_var& units) override;  // fallible

 private:
  explicit ORKLvxMagnitude(const char* name) : _Name(name) {}
  std::string _Name;
  std::vector<ORKILvxUnit_var> _Units;  // empty until the first GetUnits that made them all
};
