#pragma once
// A unit of a magnitude: its exact symbol and its conversion to and from the model (MKS) unit.
#include "ORKBaseUnknown.h"
#include "ORKInterface.h"
#include "ORKUnicodeString.h"

extern const IID IID_ORKILvxUnit;

class ORKILvxUnit : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKILvxUnit)

  virtual ORKUnicodeString GetSymbol() = 0;
  // Value in this unit of a model value, and back.
  virtual double ConvertFromMKS(double modelValue) = 0;
  virtual double ConvertToMKS(double value) = 0;
};

#include "ORKListVal.h"
#include "ORKVar.h"
using ORKILvxUnit_var = ORKVar<ORKILvxUnit>;
using ORKListValORKILvxUnit_var = ORKListVal<ORKILvxUnit_var>;
