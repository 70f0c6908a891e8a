#pragma once
// A list of lines, numbered from 0, with a single selection. Style 0.
#include <vector>

#include "ORKDlgControl.h"

class ORKDlgSelectorList : public ORKDlgControl {
 public:
  ORKDlgSelectorList(ORKDialog* parent, const ORKString& name, long style = 0);
  ~ORKDlgSelectorList() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  // Adds a line at position (-1: at the end). Adding selects nothing: a new list has no
  // selection until SetSelect (the add / remove dialog selects its first line itself).
  void SetLine(const ORKUnicodeString& text, int position = -1, int flag = ORKDlgLineFlags);
  int GetLineCount() const { return static_cast<int>(_Lines.size()); }
  ORKUnicodeString GetLine(int index) const;
  void ClearLine();
  // Selects lines[0]; an index outside the lines changes nothing. No notification.
  void SetSelect(const int* lines, int count = 1, int notify = 0);
  // Writes up to max selected indices into lines and returns how many there are (0 or 1).
  int GetSelect(int* lines, int max = 1) const;

  ORKNotification* GetListSelectNotification() { return &_Select; }

 private:
  std::vector<ORKUnicodeString> _Lines;
  int _Selected = -1;
  ORKNotification _Select{"ListSelect"};
};
