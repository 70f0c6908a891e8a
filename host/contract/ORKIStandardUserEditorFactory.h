#pragma once
// An editor factory: builds the editor frame of a standard object inside the host's frame.
#include "ORKBaseUnknown.h"
#include "ORKInterface.h"
class ORKIStandardUIObject;
class ORKDlgFrame;
extern const IID IID_ORKIStandardUserEditorFactory;

class ORKIStandardUserEditorFactory : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKIStandardUserEditorFactory)

  // E_FAIL and nothing created when out is null; otherwise S_OK with a built frame in *out.
  virtual HRESULT CreateEditor(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                               ORKDlgFrame** out) = 0;
};
