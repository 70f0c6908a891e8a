#pragma once
// CSV rows into a hole section, all or nothing. Plan reads and checks the whole file against the
// section (columns by header name, through a map for other tools' headers; every number through
// number entry and stored as the row's panel would store it); only a plan without a single error
// is ever applied, and Apply is the one place where an import writes.
//   merge   rows matched by name are updated, a new name appends a row
//   replace the section becomes exactly the file's rows, in the file's order
//   append  every row of the file is added
// A column the file does not have keeps the matched row's value, or a new row's default; so
// does an empty number cell. In a file separated by semicolons a number may have a decimal comma.
#include <string>
#include <utility>
#include <vector>

#include "ORKStandardValue.h"

class StdOpenStandard;

struct StdImportOptions {
  enum class Mode { Merge, Replace, Append };
  Mode How = Mode::Merge;
  std::vector<std::pair<std::string, std::string>> Map;  // file header -> section column
  std::vector<std::string> Ignore;                       // file headers left out
  std::string LengthUnit;  // of number headers without a unit; empty: the standard's
  std::string AngleUnit;
  // "merge", "replace", "append"; throws StdEditError (exit 2) for another word.
  static Mode ModeOf(const std::string& word);
  // "HEADER=COLUMN[,...]" pairs, and a map file's lines (blank lines and "#" comments skipped).
  void AddMap(const std::string& pairs, const std::string& where);
  void AddMapFile(const std::string& text, const std::string& label);
};

struct StdImportPlan {
  int Section = -1;
  std::string Path;
  int Columns = 0;
  // Row after row, every column's value; row i overwrites Targets[i] (0: a new row).
  std::vector<int> Targets;
  std::vector<ORKStandardCellValue> Cells;
  std::size_t RowCount() const { return Targets.size(); }
  bool Replace = false;  // the section ends with exactly these rows
  int Updated = 0, Added = 0, Removed = 0;
};

class StdCsvImport {
 public:
  // Throws StdEditError (exit 2) for the first error, naming label, line and column; a
  // read-only standard refuses (exit 1).
  static StdImportPlan Plan(const StdOpenStandard& open, const std::string& section,
                            const std::string& csv, const std::string& label,
                            const StdImportOptions& options);
  // Writes the plan into the standard; on a failure every row is put back as it was and
  // StdEditError is thrown.
  static void Apply(StdOpenStandard& open, const StdImportPlan& plan);
  // "merged 3 rows, added 1" for the user.
  static std::string Summary(const StdImportPlan& plan);
};
