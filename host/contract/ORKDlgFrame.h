#pragma once
// A frame: a grid of child objects (the grid itself is ORKDialog's). Styles: ORKDlgStyleInnerFrame,
// ORKDlgStylePanelFrame, ORKDlgStyleBoxedFrame.
#include "ORKDialog.h"

class ORKDlgFrame : public ORKDialog {
 public:
  ORKDlgFrame(ORKDialog* parent, const ORKString& name, long style = 0);
  ~ORKDlgFrame() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();
};
