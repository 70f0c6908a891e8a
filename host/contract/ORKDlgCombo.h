#pragma once
// A drop-down list of lines, numbered from 0. Style ORKDlgStyleCombo.
#include <vector>

#include "ORKDlgControl.h"

class ORKDlgCombo : public ORKDlgControl {
 public:
  ORKDlgCombo(ORKDialog* parent, const ORKString& name, long style = 0);
  ~ORKDlgCombo() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  // Adds count lines at position (-1: at the end).
  void SetLine(const ORKUnicodeString* lines, int count, int position = -1,
               int flag = ORKDlgLineFlags);
  int GetLineCount() const { return static_cast<int>(_Lines.size()); }
  ORKUnicodeString GetLine(int index) const;  // empty outside the lines
  void ClearLine();
  // An index outside the lines changes nothing. A program's SetSelect sends no notification.
  void SetSelect(int index, int notify = 0);
  int GetSelect() const { return _Selected; }  // -1 when no line is selected

  ORKNotification* GetComboSelectNotification() { return &_Select; }

 private:
  std::vector<ORKUnicodeString> _Lines;
  int _Selected = -1;
  ORKNotification _Select{"ComboSelect"};
};
