/*
 * Keeps a list of lines and at most one selected index, which follows its line through insertions.
 * The selection calls take arrays, but only the first element is read or written.
 */
#include "ORKDlgSelectorList.h"

#include "ORKMetaClass.h"

ORKDlgSelectorList::ORKDlgSelectorList(ORKDialog* parent, const ORKString& name, long style)
    : ORKDlgControl(parent, name, style) {}
ORKDlgSelectorList::~ORKDlgSelectorList() = default;

ORKMetaClass* ORKDlgSelectorList::MetaObject() {
  static ORKMetaClass* meta =
      ORKMetaClass::HostClass("ORKDlgSelectorList", ORKDlgControl::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgSelectorList::GetMetaObject() const { return MetaObject(); }

void ORKDlgSelectorList::SetLine(const ORKUnicodeString& text, int position, int) {
  const int size = GetLineCount();
  const int at = (position < 0 || position > size) ? size : position;
  // Lists are filled line after line: a list of a section's sizes has a line for every row.
  if (at == size)
    _Lines.push_back(text);
  else
    _Lines.insert(_Lines.begin() + at, text);
  if (_Selected >= at) ++_Selected;
}

ORKUnicodeString ORKDlgSelectorList::GetLine(int index) const {
  if (index < 0 || index >= GetLineCount()) return ORKUnicodeString();
  return _Lines[index];
}

void ORKDlgSelectorList::ClearLine() {
  _Lines.clear();
  _Selected = -1;
}

void ORKDlgSelectorList::SetSelect(const int* lines, int count, int) {
  if (!lines || count < 1) return;
  if (lines[0] >= 0 && lines[0] < GetLineCount()) _Selected = lines[0];
}

// Returns how many lines are selected, 0 or 1, even when lines is null or max is 0; the array is
// then left untouched.
int ORKDlgSelectorList::GetSelect(int* lines, int max) const {
  if (_Selected < 0) return 0;
  if (lines && max >= 1) lines[0] = _Selected;
  return 1;
}
