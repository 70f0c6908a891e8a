#pragma once
// The value object of a parameter.
#include "ORKBaseUnknown.h"
#include "ORKInterface.h"
#include "ORKUnicodeString.h"

extern const IID IID_ORKILvxValue;

class ORKILvxValue : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKILvxValue)

  virtual ORKUnicodeString AsString() = 0;  // a number gives its decimal text
  virtual int AsInteger() = 0;              // a real is truncated; a text gives 0
  virtual double AsReal() = 0;              // a text gives 0
  virtual int IsText() = 0;
};

#include "ORKVar.h"
using ORKILvxValue_var = ORKVar<ORKILvxValue>;
