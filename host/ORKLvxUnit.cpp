/*
 * Converts values between MKS and one unit of the table, whose definition supplies the symbol and
 * the factor.
 */
#include "ORKLvxUnit.h"

#include "ORKUnitTable.h"

ORKLvxUnit* ORKLvxUnit::Create(const ORKUnitDefinition& definition) { return new ORKLvxUnit(definition); }

ORKUnicodeString ORKLvxUnit::GetSymbol() { return ORKUnicodeString(_Definition.Symbol); }

double ORKLvxUnit::ConvertFromMKS(double modelValue) {
  // Computed in long double and narrowed to double only at the end; with a factor of 0.001, 0.008
  // gives 8.
  return static_cast<double>(static_cast<long double>(modelValue) / _Definition.ExactFactor);
}

double ORKLvxUnit::ConvertToMKS(double value) {
  return static_cast<double>(static_cast<long double>(value) * _Definition.ExactFactor);
}
