#pragma once
// Asks the host to redraw its standards tree.
#include "ORKBaseUnknown.h"
#include "ORKInterface.h"

extern const IID IID_ORKIRedrawEvent;

class ORKIRedrawEvent : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKIRedrawEvent)

  virtual HRESULT Redraw() = 0;
};
