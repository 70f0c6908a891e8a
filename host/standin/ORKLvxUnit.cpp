#include "ORKLvxUnit.h"

#include "ORKUnitTable.h"

ORKLvxUnit* ORKLvxUnit::Create(const ORKUnitDefinition& definition) {
  return new ORKLvxUnit(definition);
}

ORKLvxUnit::ORKLvxUnit(const ORKUnitDefinition& definition)
    : _Definition(definition), _Symbol(definition.Symbol) {}

ORKUnicodeString ORKLvxUnit::GetSymbol() { return _Symbol; }

double ORKLvxUnit::ConvertFromMKS(double modelValue) {
  return static_cast<double>(static_cast<long double>(modelValue) / _Definition.ExactFactor);
}

double ORKLvxUnit::ConvertToMKS(double value) {
  return static_cast<double>(static_cast<long double>(value) * _Definition.ExactFactor);
}
