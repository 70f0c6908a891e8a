#include "ORKVastraServices.h"

HRESULT ORKVastraServices::GetMKSValue(double value, const ORKUnicodeString& symbol,
                                       const ORKILvxMagnitude_var& magnitude, double& out) {
  if (!magnitude) return E_FAIL;
  try {
    ORKListValORKILvxUnit_var units;
    if (FAILED(magnitude->GetUnits(units))) return E_FAIL;
    for (const ORKILvxUnit_var& unit : units) {
      if (unit && unit->GetSymbol() == symbol) {
        out = unit->ConvertToMKS(value);
        return S_OK;
      }
    }
  } catch (const std::exception&) {
    return E_FAIL;
  }
  return E_FAIL;
}

HRESULT ORKVastraServices::GetMKSValue(const ORKILvxParm_var& parameter,
                                       const ORKUnicodeString& symbol,
                                       const ORKILvxMagnitude_var& magnitude, double& out) {
  if (!parameter || !magnitude) return E_FAIL;
  double number = 0.0;
  try {
    ORKILvxValue_var value = parameter->Value();
    if (!value || value->IsText()) return E_FAIL;
    number = value->AsReal();
  } catch (const std::exception&) {
    return E_FAIL;
  }
  return GetMKSValue(number, symbol, magnitude, out);
}
