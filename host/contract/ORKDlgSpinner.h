#pragma once
// A numeric spinner. It holds its value in model units (metre, radian) and shows it in the unit
// of SetUnit. Style ORKDlgStyleSpinner.
#include <string>

#include "ORKDlgControl.h"

class ORKDlgSpinner : public ORKDlgControl {
 public:
  ORKDlgSpinner(ORKDialog* parent, const ORKString& name, long style = 0);
  ~ORKDlgSpinner() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  void SetMinMaxStep(double min, double max, double step, int flag = 0);
  double GetMin() const { return _Min; }
  double GetMax() const { return _Max; }
  double GetStep() const { return _Step; }
  bool HasRange() const { return _HasRange; }  // SetMinMaxStep was called: the user is clamped
  // flag 1: value is in model units (the only form the host's callers use); flag 0: in the unit
  // shown. A program's SetValue stores the value as given (no clamping) and sends no notification.
  void SetValue(double value, int flag = 1);
  double GetValue() const { return _Value; }
  // The value in the unit the spinner shows, and as text with the unit's symbol ("12.5 mm").
  double GetDisplayValue() const;
  std::string GetDisplayText() const;

  ORKNotification* GetSpinnerModifyNotification() { return &_Modify; }

 private:
  double _Min = 0, _Max = 0, _Step = 0, _Value = 0;
  bool _HasRange = false;
  ORKNotification _Modify{"SpinnerModify"};
};
