#pragma once
// A unit of the host's unit table.
#include "ORKILvxUnit.h"

struct ORKUnitDefinition;

class ORKLvxUnit : public ORKILvxUnit {
 public:
  // One reference for the caller; null when out of memory.
  static ORKLvxUnit* Create(const ORKUnitDefinition& definition);

  ORKUnicodeString GetSymbol() override;
  // Computed in long double with the exact factor, then rounded once to double.
  double ConvertFromMKS(double modelValue) override;
  double ConvertToMKS(double value) override;

 private:
  explicit ORKLvxUnit(const ORKUnitDefinition& definition);
  const ORKUnitDefinition& _Definition;
  const ORKUnicodeString _Symbol;  // asked for once per unit each time a commit picks a unit
};
