/*
 * Converts between a unit's own values and model values, remembering recent results separately for
 * each direction.
 */
#include "ORKLvxUnit.h"

#include <bit>

#include "ORKUnitTable.h"

ORKLvxUnit* ORKLvxUnit::Create(const ORKUnitDefinition& definition) {
  return new ORKLvxUnit(definition);
}

ORKLvxUnit::ORKLvxUnit(const ORKUnitDefinition& definition)
    : _Definition(definition), _Symbol(definition.Symbol) {}

ORKUnicodeString ORKLvxUnit::GetSymbol() { return _Symbol; }

double ORKLvxUnit::Convert(Remembered (&remembered)[kRemembered], double value, bool toModel,
                           long double factor) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // The product's top 4 bits pick one of the 16 slots: 0.0 falls in slot 0 and -0.0 in slot 8. A
  // colliding value overwrites the slot.
  Remembered& r = remembered[(bits * 0x9E3779B97F4A7C15ull) >> 60];
  // Known is needed because an unused slot's zero Bits would otherwise match 0.0.
  if (r.Known && r.Bits == bits) return r.Result;
  const long double exact =
      toModel ? static_cast<long double>(value) * factor : static_cast<long double>(value) / factor;
  r = {bits, static_cast<double>(exact), true};
  return r.Result;
}

double ORKLvxUnit::ConvertFromMKS(double modelValue) {
  return Convert(_FromModel, modelValue, false, _Definition.ExactFactor);
}

double ORKLvxUnit::ConvertToMKS(double value) {
  return Convert(_ToModel, value, true, _Definition.ExactFactor);
}
