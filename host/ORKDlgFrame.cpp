/*
 * Keeps two independent sets of grid numbers, one for rows and one for columns, and registers the
 * class's meta object beneath that of ORKDialog.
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

void ORKDlgFrame::SetGridRowResizable(int row, int on) {
  // Any nonzero value marks the row; marking it twice or erasing an unmarked row changes nothing.
  if (on)
    _Rows.insert(row);
  else
    _Rows.erase(row);
}

void ORKDlgFrame::SetGridColumnResizable(int column, int on) {
  if (on)
    _Columns.insert(column);
  else
    _Columns.erase(column);
}
