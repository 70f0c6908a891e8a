#pragma once
// A standard: finds its objects by path and answers QueryInterface for ORKIStandardValue.
#include "ORKBaseUnknown.h"
#include "ORKInterface.h"
#include "ORKUnicodeString.h"
class ORKIStandardObject;
extern const IID IID_ORKIStandard;

class ORKIStandard : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKIStandard)

  // The object at that path (borrowed, no reference added), or null and a failure code.
  virtual HRESULT FindObject(const ORKUnicodeString& path, ORKIStandardObject*& object) = 0;
  virtual HRESULT GetName(ORKUnicodeString& name) = 0;
};
