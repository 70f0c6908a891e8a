#pragma once
// Base of the toolkit's controls; carries the unit a numeric control shows.
#include "ORKDialog.h"

class ORKDlgControl : public ORKDialog {
 public:
  ORKDlgControl(ORKDialog* parent, const ORKString& name, long style);
  ~ORKDlgControl() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  // Dialog unit code (45 mm, 48 in, 12 deg, ...; see ORKUnitTable).
  void SetUnit(int code) { _Unit = code; }
  int GetUnit() const { return _Unit; }

 private:
  int _Unit = 45;
};
