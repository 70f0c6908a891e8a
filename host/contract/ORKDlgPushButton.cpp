/*
 * Builds a button on ORKDlgControl and makes its meta-class from the control's, which is therefore
 * created first if it does not exist yet.
 */
#include "ORKDlgPushButton.h"

#include "ORKMetaClass.h"

ORKDlgPushButton::ORKDlgPushButton(ORKDialog* parent, const ORKString& name, long style)
    : ORKDlgControl(parent, name, style) {}
ORKDlgPushButton::~ORKDlgPushButton() = default;

ORKMetaClass* ORKDlgPushButton::MetaObject() {
  static ORKMetaClass* meta =
      ORKMetaClass::HostClass("ORKDlgPushButton", ORKDlgControl::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgPushButton::GetMetaObject() const { return MetaObject(); }
