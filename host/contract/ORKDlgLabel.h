#pragma once
// A label: its catalog text, or an icon. Style 0.
#include "ORKDlgControl.h"

class ORKDlgLabel : public ORKDlgControl {
 public:
  ORKDlgLabel(ORKDialog* parent, const ORKString& name, long style = 0);
  ~ORKDlgLabel() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();
};
