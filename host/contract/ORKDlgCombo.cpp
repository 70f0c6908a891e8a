/*
 * Keeps a drop-down's lines and its one selected index in step: inserting lines shifts the index,
 * clearing resets it to -1, and a selection outside the lines is ignored.
 */
#include "ORKDlgCombo.h"

#include "ORKMetaClass.h"

ORKDlgCombo::ORKDlgCombo(ORKDialog* parent, const ORKString& name, long style)
    : ORKDlgControl(parent, name, style) {}
ORKDlgCombo::~ORKDlgCombo() = default;

ORKMetaClass* ORKDlgCombo::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKDlgCombo", ORKDlgControl::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgCombo::GetMetaObject() const { return MetaObject(); }

void ORKDlgCombo::SetLine(const ORKUnicodeString* lines, int count, int position, int) {
  if (!lines || count <= 0) return;
  const int size = GetLineCount();
  // A negative position, or one past the end, appends: with 3 lines, position 7 becomes 3.
  const int at = (position < 0 || position > size) ? size : position;
  _Lines.insert(_Lines.begin() + at, lines, lines + count);
  // The selected line stays the same line when lines are inserted before it.
  if (_Selected >= at) _Selected += count;
}

ORKUnicodeString ORKDlgCombo::GetLine(int index) const {
  if (index < 0 || index >= GetLineCount()) return ORKUnicodeString();
  return _Lines[index];
}

void ORKDlgCombo::ClearLine() {
  _Lines.clear();
  _Selected = -1;
}

void ORKDlgCombo::SetSelect(int index, int) {
  if (index >= 0 && index < GetLineCount()) _Selected = index;
}
