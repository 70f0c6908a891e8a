/*
 * Adds an activation notification to a control, held by value, so the pointer handed out is valid
 * only while the button lives.
 */
#pragma once
// A push button. Style 0.
#include "ORKDlgControl.h"

class ORKDlgPushButton : public ORKDlgControl {
 public:
  ORKDlgPushButton(ORKDialog* parent, const ORKString& name, long style = 0);
  ~ORKDlgPushButton() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  ORKNotification* GetPushBActivateNotification() { return &_Activate; }

 private:
  ORKNotification _Activate{"PushBActivate"};
};
