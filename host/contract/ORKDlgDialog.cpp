#include "ORKDlgDialog.h"

#include "ORKMetaClass.h"

ORKDlgDialog::ORKDlgDialog(ORKDialog* parent, const ORKString& name, long style)
    : ORKDialog(parent, name, style) {
  // A dialog box opens hidden; its opener shows it once it is filled.
  SetVisibility(ORKDlgHide);
}
ORKDlgDialog::~ORKDlgDialog() = default;

ORKMetaClass* ORKDlgDialog::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKDlgDialog", ORKDialog::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgDialog::GetMetaObject() const { return MetaObject(); }

void ORKDlgDialog::SetOKSensitivity(int state) {
  if (state == ORKDlgSensitive || state == ORKDlgInsensitive) _OKSensitivity = state;
}
