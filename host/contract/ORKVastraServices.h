#pragma once
// Scale services: numbers written in a unit, expressed in the model (MKS) unit of a magnitude.
#include "ORKILvxMagnitude.h"
#include "ORKILvxParm.h"
#include "ORKUnicodeString.h"

class ORKVastraServices {
 public:
  // value written in the unit `symbol` of `magnitude`, in model units. A null magnitude or an
  // unknown symbol is E_FAIL and leaves out untouched.
  static HRESULT GetMKSValue(double value, const ORKUnicodeString& symbol,
                             const ORKILvxMagnitude_var& magnitude, double& out);
  // The parameter's number read in that unit. A null parameter, a parameter whose value cannot be
  // read or is a text, a null magnitude or an unknown symbol is E_FAIL and leaves out untouched.
  static HRESULT GetMKSValue(const ORKILvxParm_var& parameter, const ORKUnicodeString& symbol,
                             const ORKILvxMagnitude_var& magnitude, double& out);
};
