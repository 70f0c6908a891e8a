/*
 * Defines a frame as a plain ORKDialog node with its own meta-class, made on the first MetaObject
 * call and then reused.
 */
#include "ORKDlgFrame.h"

#include "ORKMetaClass.h"

ORKDlgFrame::ORKDlgFrame(ORKDialog* parent, const ORKString& name, long style)
    : ORKDialog(parent, name, style) {}
ORKDlgFrame::~ORKDlgFrame() = default;

ORKMetaClass* ORKDlgFrame::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKDlgFrame", ORKDialog::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgFrame::GetMetaObject() const { return MetaObject(); }
