/*
 * Holds a radio button's state, which starts unchecked and changes only to one of two constants.
 */
#include "ORKDlgRadioButton.h"

#include "ORKMetaClass.h"

ORKDlgRadioButton::ORKDlgRadioButton(ORKDialog* parent, const ORKString& name, long style)
    : ORKDlgControl(parent, name, style) {}
ORKDlgRadioButton::~ORKDlgRadioButton() = default;

ORKMetaClass* ORKDlgRadioButton::MetaObject() {
  static ORKMetaClass* meta =
      ORKMetaClass::HostClass("ORKDlgRadioButton", ORKDlgControl::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgRadioButton::GetMetaObject() const { return MetaObject(); }

// Another value, such as 0 or 1, is dropped and the previous state stays.
void ORKDlgRadioButton::SetState(int state, int) {
  if (state == ORKDlgRadioChecked || state == ORKDlgRadioUnchecked) _State = state;
}
