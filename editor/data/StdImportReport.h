#pragma once
// What an import did, counted as diff counts the section before and after it: rows added,
// removed, changed (with their changed cells) and unchanged; and what it had to decide for the
// user: units assumed for headers that name none, empty cells, and values a row's mode sets to 0.
// Summary is what the commands print; StepName names the history's step.
#include <string>
#include <vector>

class StdImportReport {
 public:
  std::string Section;  // as the user addresses it, without the standard's name
  int Added = 0, Removed = 0, Changed = 0, Unchanged = 0;
  long ChangedCells = 0;
  long EmptyKept = 0;     // empty cells of rows the file updates: left as they were
  long EmptyDefault = 0;  // empty cells of new rows: left at 0, or no text
  long EmptyCleared = 0;  // empty cells stored as 0, or no text (--empty clear)
  std::string Assumed;    // "mm for Diameter; deg for BottomAngle"; empty: none
  // A value the file gives that the row's mode does not use, which the row stores as 0.
  void Zeroed(int line, const std::string& row, const std::string& column, const std::string& given,
              const std::string& mode);

  // The rows diff lists for the section: added, removed and changed.
  int Changes() const { return Added + Removed + Changed; }
  // "CounterBoredHoleValues: 3 changes: 1 row changed (2 cells), 1 added, 1 removed, 11
  // unchanged", then a line for each decision, names escaped for the terminal.
  std::string Summary() const;
  // "import of 3 changes into CounterBoredHoleValues".
  std::string StepName() const;

 private:
  static constexpr std::size_t kZeroedShown = 20;  // lines of zeroed values before "and N more"
  std::vector<std::string> _Zeroed;
  long _ZeroedCount = 0;
};
