#pragma once
// A node of a standard's tree. Its name is its path ("/" between levels).
#include "ORKBaseUnknown.h"
#include "ORKInterface.h"
#include "ORKListVal.h"
#include "ORKString.h"
#include "ORKUnicodeString.h"
#include "ORKVar.h"

extern const IID IID_ORKIStandardObject;

class ORKIStandardObject : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKIStandardObject)

  // Replaces the content of children with the node's children, in order.
  virtual HRESULT GetChildren(ORKListVal<ORKVar<ORKIStandardObject>>& children) = 0;
  virtual HRESULT GetName(ORKUnicodeString& name) = 0;
  // The node's late type, such as "ORKStd_CounterBoredHoleValueFormat".
  virtual HRESULT GetLateType(ORKString& lateType) = 0;
};

using ORKIStandardObject_var = ORKVar<ORKIStandardObject>;
using ORKListValORKIStandardObject_var = ORKListVal<ORKIStandardObject_var>;
