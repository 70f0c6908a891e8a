#pragma once
// Navigation of the standards tree. Both lists are new: the caller deletes them.
#include "ORKBaseUnknown.h"
#include "ORKInterface.h"
#include "ORKLists.h"

extern const IID IID_ORKINavigateObject;

class ORKINavigateObject : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKINavigateObject)

  // Entry 1 is the display name; null when there is nothing to name.
  virtual ORKListValORKUnicodeString* GetNames() = 0;
  // One child per row of a section node; null when there are no children.
  virtual ORKListValORKBaseUnknown_var* GetChildren() = 0;
};
