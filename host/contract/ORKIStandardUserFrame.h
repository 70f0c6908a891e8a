#pragma once
// What the host commits through: the adapter of an editor frame.
#include "ORKBaseUnknown.h"
#include "ORKInterface.h"

extern const IID IID_ORKIStandardUserFrame;

class ORKIStandardUserFrame : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKIStandardUserFrame)

  // Writes what the user changed into the standard; the result is the frame's, unchanged.
  virtual HRESULT CommitModification() = 0;
};
