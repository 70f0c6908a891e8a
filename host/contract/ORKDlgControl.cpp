/*
 * Gives the toolkit's controls their common base: construction passes straight to ORKDialog, and
 * the meta-class is made once, on first use.
 */
#include "ORKDlgControl.h"

#include "ORKMetaClass.h"

ORKDlgControl::ORKDlgControl(ORKDialog* parent, const ORKString& name, long style)
    : ORKDialog(parent, name, style) {}
ORKDlgControl::~ORKDlgControl() = default;

ORKMetaClass* ORKDlgControl::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKDlgControl", ORKDialog::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgControl::GetMetaObject() const { return MetaObject(); }
