/*
 * Defines a label that adds only its own meta-class to ORKDlgControl; its text comes from the
 * title handling in ORKDialog.
 */
#include "ORKDlgLabel.h"

#include "ORKMetaClass.h"

ORKDlgLabel::ORKDlgLabel(ORKDialog* parent, const ORKString& name, long style)
    : ORKDlgControl(parent, name, style) {}
ORKDlgLabel::~ORKDlgLabel() = default;

ORKMetaClass* ORKDlgLabel::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKDlgLabel", ORKDlgControl::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgLabel::GetMetaObject() const { return MetaObject(); }
