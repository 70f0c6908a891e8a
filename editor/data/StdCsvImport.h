#pragma once
// CSV rows into a hole section, all or nothing. Plan reads and checks the whole file against the
// section (columns by header, StdImportHeader; every number through number entry and stored as
// the row's panel would store it) and builds the rows the section is to hold; only a plan
// without a single error is ever applied, and Apply is the one place where an import writes.
//
// Rows pair as diff pairs them (StdRowPairing): a row of the file updates its partner in the
// section (merge), or takes its values for the columns the file does not give (replace); a row
// without one is new. A value the file gives that is the stored one at the model resolution
// leaves the stored one as it is, so a section exported and imported again is unchanged. An
// empty cell is kept, cleared or refused (StdImportOptions). In a file separated by semicolons
// a number may have a decimal comma.
#include <string>
#include <vector>

#include "ORKStandardSectionRows.h"
#include "ORKStandardValue.h"
#include "StdImportOptions.h"
#include "StdImportReport.h"

class StdOpenStandard;

struct StdImportPlan {
  int Section = -1;
  ORKStandardSectionRows Rows;  // what the section is to hold
  StdImportReport Report;
  // The rows of Rows (from 1) the file's first records fill, and whether each is new: what a
  // preview shows.
  struct Filled {
    int Row = 0;
    bool Added = false;
  };
  static constexpr std::size_t kFirst = 20;
  std::vector<Filled> First;
};

class StdCsvImport {
 public:
  // Throws StdEditError (exit 2) for the first error, naming label, line and column; a
  // read-only standard refuses (exit 1).
  static StdImportPlan Plan(const StdOpenStandard& open, const std::string& section,
                            const std::string& csv, const std::string& label,
                            const StdImportOptions& options);
  // Puts the plan's rows into the section, one step of the history named by what changed (none
  // when nothing does; the plan's rows are spent). The section must be as it was planned on.
  // Throws StdEditError and changes nothing when the host refuses.
  static void Apply(StdOpenStandard& open, StdImportPlan& plan);
  // A plan of rows given whole, value by value in column order, each row written over its target
  // row (from 1; 0: a new row at the end), counted as Plan counts (copy and paste go this way).
  static StdImportPlan OfRows(const StdOpenStandard& open, int section, const std::string& path,
                              const std::vector<int>& targets,
                              const std::vector<ORKStandardCellValue>& cells);
  // The same where the section becomes exactly the given rows, in their order (a merge).
  static StdImportPlan OfRows(const StdOpenStandard& open, int section, const std::string& path,
                              const std::vector<ORKStandardCellValue>& cells);
  // What the import did and decided, for the user.
  static std::string Summary(const StdImportPlan& plan) { return plan.Report.Summary(); }
};
