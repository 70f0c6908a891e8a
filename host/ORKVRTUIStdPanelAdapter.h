#pragma once
// The host's generic standard panel: builds one labelled control per value of the standard
// object from the panel resource that its subclass names (GetResourceFilename(0)), loads them,
// and writes the user's values back on commit.
#include "ORKDlgFrame.h"

class ORKIStandardUIObject;

class ORKVRTUIStdPanelAdapter : public ORKDlgFrame {
 public:
  ORKVRTUIStdPanelAdapter(ORKIStandardUIObject* object, ORKDlgFrame* parent, const ORKString& name);
  ~ORKVRTUIStdPanelAdapter() override;

  virtual HRESULT Build();
  virtual HRESULT CommitModification();

 protected:
  ORKIStandardUIObject* _Object;
};
