#pragma once
// A hole section as a table that edits like its panels: cells are read from the value table on
// demand, and an edit selects that row's node in an editor session of its own, sets the
// column's control through the toolkit's user actions and commits through the frame's adapter,
// so units, rounding and all-or-nothing are the panel's own. A number is read as a person types
// it into a spin box, and one beyond the control's range is refused with the range, where the
// toolkit would clamp it. Every edit, and every pasted block, is one step of the standard's
// history. No Qt: the window's model and the tests drive the same class.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "StdSectionColumns.h"

class ORKDlgSpinner;
class StdEditorSession;
class StdOpenStandard;

struct StdTableResult {
  bool Ok = true;
  std::string Message;  // why it was refused, naming the row and the column
};

class StdSectionTable {
 public:
  // Throws StdEditError (exit 2) when `section` names no section.
  StdSectionTable(StdOpenStandard& open, const std::string& section);
  ~StdSectionTable();
  StdSectionTable(const StdSectionTable&) = delete;
  StdSectionTable& operator=(const StdSectionTable&) = delete;

  const std::string& Address() const { return _Address; }
  int Section() const { return _Section; }
  const std::vector<StdSectionColumn>& Columns() const { return _Columns; }
  int RowCount() const;
  bool ReadOnly() const;
  // Row and column from 0, as a table counts them.
  std::string Text(int row, int column) const;
  // What an edit of the cell starts from: every digit, no designation.
  std::string EditText(int row, int column) const;
  // The stored number (a text column gives 0), for sorting.
  double Number(int row, int column) const;
  std::string RowName(int row) const;
  std::string RowAddress(int row) const;  // "section#n"
  // Whether a person could change the cell in the row's panel, and if not, why. The answer for a
  // row is worked out by building its panel once, and kept until the standard changes.
  bool Editable(int row, int column, std::string* why = nullptr);

  // Writes the text into the cell through the row's panel: one commit, one history step.
  StdTableResult Edit(int row, int column, const std::string& text);
  // Writes a block, row after row from (row, column), each row one commit of its panel; when any
  // row is refused none of the block's rows stays changed. One history step.
  StdTableResult Paste(int row, int column, const std::vector<std::vector<std::string>>& block);
  // The same into the given rows, one per line of the block (a sorted or filtered view's rows).
  StdTableResult Paste(const std::vector<int>& rows, int column,
                       const std::vector<std::vector<std::string>>& block);
  // Tab-separated text of the cells, rows by newlines, as a spreadsheet takes it.
  std::string Copy(int top, int left, int bottom, int right) const;
  static std::vector<std::vector<std::string>> ParseBlock(const std::string& text);

  // One more separator taken for the decimal point of a typed number (the locale's ","), or 0.
  void SetDecimalSeparator(char separator) { _DecimalSeparator = separator; }

  // Forgets what it worked out about rows (after undo, redo or any change made elsewhere).
  void Forget();
  // Forgets it about these rows only (from 0), after a change of nothing but their cells.
  void Forget(const std::vector<int>& rows);
  // Rows whose panel was built to work out Editable since the last change: what a view asked.
  int RowsWorkedOut() const { return _WorkedOut; }

 private:
  StdTableResult WriteRow(int row, const std::vector<std::pair<int, std::string>>& cells);
  StdTableResult SetControl(const StdSectionColumn& column, const std::string& text);
  StdTableResult SetNumber(ORKDlgSpinner& spinner, const std::string& text) const;
  std::uint64_t DisabledMask(int row);
  static bool Usable(const StdEditorSession& session, const StdSectionColumn& column);
  std::string DisabledWhy(int row, int column) const;

  StdOpenStandard& _Open;
  std::string _Address;
  int _Section = -1;
  std::vector<StdSectionColumn> _Columns;
  std::unique_ptr<StdEditorSession> _Session;  // builds the panel of the row being edited
  std::unique_ptr<StdEditorSession> _Probe;    // builds panels to see which cells are disabled
  std::vector<std::uint64_t> _Disabled;        // per row: bit c set when column c is disabled
  std::vector<bool> _Known;
  long _KnownAt = -1;  // the table's write count when _Disabled was filled
  int _WorkedOut = 0;
  char _DecimalSeparator = 0;
};
