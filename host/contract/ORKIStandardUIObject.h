#pragma once
// What the host's editor hands a panel for the selected node.
#include "ORKBaseUnknown.h"
#include "ORKInterface.h"
#include "ORKLists.h"
class ORKIStandard;
class ORKIStandardObject;
extern const IID IID_ORKIStandardUIObject;

class ORKIStandardUIObject : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKIStandardUIObject)

  // Borrowed: no reference is added; either may be null.
  virtual HRESULT GetStandardObject(ORKIStandardObject*& object) = 0;
  virtual HRESULT GetStandard(ORKIStandard*& standard) = 0;
  // For a row node: one ORKILvxParm per column, column n at index n from 1, owned by this
  // object (never released by the caller). Null when the node has no values.
  virtual ORKListValORKBaseUnknown_var* GetValues() = 0;
  // 0 or more: the node may not be edited; negative: it may.
  virtual HRESULT IsReadOnly() = 0;
  virtual HRESULT NotifyStandardChanged() = 0;
};
