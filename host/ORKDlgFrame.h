/*
 * Records which grid rows and columns of a frame are marked resizable and answers queries about
 * them; the class itself does no layout.
 */
#pragma once
// A frame: a grid of child objects. Styles used: 1, 0x80001, 0xc0001.
#include <set>

#include "ORKDialog.h"

class ORKDlgFrame : public ORKDialog {
 public:
  ORKDlgFrame(ORKDialog* parent, const ORKString& name, long style = 0);
  ~ORKDlgFrame() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  void SetGridRowResizable(int row, int on = 1);
  void SetGridColumnResizable(int column, int on = 1);
  bool IsGridRowResizable(int row) const { return _Rows.count(row) > 0; }
  bool IsGridColumnResizable(int column) const { return _Columns.count(column) > 0; }
  const std::set<int>& ResizableRows() const { return _Rows; }
  const std::set<int>& ResizableColumns() const { return _Columns; }

 private:
  // Sorted and without duplicates. An absent number means not resizable, so a new frame has none.
  std::set<int> _Rows, _Columns;
};
