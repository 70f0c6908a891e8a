#pragma once
// A knowledge parameter bound to one cell of a standard's value table.
#include "ORKBaseUnknown.h"
#include "ORKILvxValue.h"
#include "ORKInterface.h"
#include "ORKUnicodeString.h"

extern const IID IID_ORKILvxParm;

class ORKILvxParm : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKILvxParm)

  // The cell's value object; null when it cannot be read.
  virtual ORKILvxValue_var Value() = 0;
  // Write the cell; a negative result wrote nothing.
  virtual HRESULT Valuate(const ORKUnicodeString& text) = 0;
  virtual HRESULT Valuate(double value) = 0;
  virtual HRESULT Valuate(int value) = 0;
  HRESULT Valuate(const char* text) { return Valuate(ORKUnicodeString(text)); }
};

using ORKILvxParm_var = ORKVar<ORKILvxParm>;
