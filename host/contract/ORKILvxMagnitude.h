#pragma once
// A physical magnitude ("Length", "Angle") with its units in order.
#include "ORKBaseUnknown.h"
#include "ORKILvxUnit.h"
#include "ORKInterface.h"

extern const IID IID_ORKILvxMagnitude;

class ORKILvxMagnitude : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKILvxMagnitude)

  virtual ORKUnicodeString GetName() = 0;
  // Replaces the content of units with the magnitude's units, in order. Fallible.
  virtual HRESULT GetUnits(ORKListValORKILvxUnit_var& units) = 0;
};

using ORKILvxMagnitude_var = ORKVar<ORKILvxMagnitude>;
