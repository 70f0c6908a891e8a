/*
 * Adds to a dialog node a sensitivity for its OK button and one notification each for OK, Cancel
 * and window closing.
 */
#pragma once
// A dialog box with OK and Cancel (style ORKDlgStyleOkCancelDialog). Hidden until SetVisibility(2).
#include "ORKDialog.h"

class ORKDlgDialog : public ORKDialog {
 public:
  ORKDlgDialog(ORKDialog* parent, const ORKString& name, long style = 0);
  ~ORKDlgDialog() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  // Separate from the dialog's own sensitivity; values other than 8 and 16 are ignored.
  void SetOKSensitivity(int state);
  int GetOKSensitivity() const { return _OKSensitivity; }

  // Points into this object, so it must not outlive it.
  ORKNotification* GetDiaOKNotification() { return &_OK; }
  ORKNotification* GetDiaCANCELNotification() { return &_Cancel; }
  ORKNotification* GetWindCloseNotification() { return &_Close; }

 private:
  int _OKSensitivity = 8;
  ORKNotification _OK{"DiaOK"};
  ORKNotification _Cancel{"DiaCANCEL"};
  ORKNotification _Close{"WindClose"};
};
