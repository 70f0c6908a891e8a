#pragma once
// Rows, or a block of cells, carried out of one hole section with the units they are stored in,
// and written into a section of another standard (or the same one): columns matched by name,
// numbers converted into the target's units by convert's own rule, the rows written by the
// import's writer as one step of the target's history. `copy`, its script verb and the
// clipboard's paste all go through here, so a value arrives the same whichever way it came.
#include <string>
#include <vector>

#include "ORKStandardValue.h"
#include "StdDataColumns.h"
#include "StdUnitConverter.h"

class StdOpenStandard;
struct StdImportPlan;

struct StdTransfer {
  std::string Source;   // the standard it came from, as the undo step names it ("metric.json")
  std::string Section;  // the section's path there
  StdUnits Units;       // of its numbers
  std::vector<StdDataColumn> Columns;  // those carried, in order
  bool WholeRows = false;              // every column of its section: rows to add
  std::vector<std::vector<ORKStandardCellValue>> Rows;
};

struct StdTransferOptions {
  std::string As;         // a new name for the one row carried
  bool Replace = false;   // a row of a carried name is overwritten rather than refused
  int FirstRow = 1;       // where a block goes (from 1); whole rows are added or replaced by name
  std::vector<int> Rows;  // the rows a block goes to, one per row carried (a view's); empty: from
                          // FirstRow on
};

class StdRowTransfer {
 public:
  // Whole rows of a hole section: those given (from 1), or all of them when none is given.
  // Throws StdEditError (exit 2) for an address that is no hole section or a row beyond it.
  static StdTransfer Rows(const StdOpenStandard& open, const std::string& section,
                          const std::vector<int>& rows = {});
  // The rows of an address: a section's rows, or the one row a row address names.
  static StdTransfer Address(const StdOpenStandard& open, const std::string& address);
  // Columns left..right of the given rows (a sorted or filtered view's, in its order), all from 1.
  static StdTransfer Block(const StdOpenStandard& open, const std::string& section,
                           const std::vector<int>& rows, int left, int right);

  // How the transfer goes into the target section: its rows, numbers in the target's units.
  // Throws StdEditError naming what does not fit (exit 2: columns, rows, a bad name; exit 1: a
  // read-only target, a name that exists without Replace); nothing is changed then.
  static StdImportPlan Plan(const StdOpenStandard& to, const std::string& section,
                            const StdTransfer& t, const StdTransferOptions& options);
  // The units the transfer's numbers change between ("mm → in", "mm → in, deg → rad"); empty
  // when none changes.
  static std::string UnitChange(const StdTransfer& t, const StdOpenStandard& to,
                                const std::string& section);
  // "3 rows from metric.json (mm → in)", "4 cells from inch.json".
  static std::string Describe(const StdTransfer& t, const StdOpenStandard& to,
                              const std::string& section);
  // Plans and writes as one step of the target's history, named "VERB of WHAT"; returns the
  // step's text.
  static std::string Into(StdOpenStandard& to, const std::string& section, const StdTransfer& t,
                          const StdTransferOptions& options, const std::string& verb);
};
