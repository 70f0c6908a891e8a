#pragma once
// A unit of the host's unit table.
#include <cstddef>
#include <cstdint>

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
  // The last conversions, by the value's bits: a commit converts every number of the row again,
  // most of them the same as the last time, and the long double division is slow.
  struct Remembered {
    std::uint64_t Bits = 0;
    double Result = 0.0;
    bool Known = false;
  };
  static constexpr std::size_t kRemembered = 16;
  static double Convert(Remembered (&remembered)[kRemembered], double value, bool toModel,
                        long double factor);

  const ORKUnitDefinition& _Definition;
  const ORKUnicodeString _Symbol;  // asked for once per unit each time a commit picks a unit
  Remembered _FromModel[kRemembered];
  Remembered _ToModel[kRemembered];
};
