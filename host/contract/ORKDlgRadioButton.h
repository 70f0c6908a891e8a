#pragma once
// A radio button. Clicking one checks it and unchecks the other radio buttons of its frame.
#include "ORKDlgControl.h"

inline constexpr int ORKDlgRadioChecked = 0x40000;
inline constexpr int ORKDlgRadioUnchecked = 0x80000;

class ORKDlgRadioButton : public ORKDlgControl {
 public:
  ORKDlgRadioButton(ORKDialog* parent, const ORKString& name, long style = 0);
  ~ORKDlgRadioButton() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  // A program's SetState sends no notification and leaves the siblings alone.
  void SetState(int state, int notify = 0);
  int GetState() const { return _State; }

  ORKNotification* GetRadBModifyNotification() { return &_Modify; }

 private:
  int _State = ORKDlgRadioUnchecked;
  ORKNotification _Modify{"RadBModify"};
};
