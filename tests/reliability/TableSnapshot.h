#pragma once
// Every cell of every section of a value table, read without fault injection, so a test can tell
// whether a run left the table as it was, as the run meant to write it, or half-written.
#include <string>
#include <vector>

#include "ORKStandardValue.h"

class TableSnapshot {
 public:
  TableSnapshot() = default;
  explicit TableSnapshot(const ORKStandardValue& table);

  // Equal cell by cell; reals may differ by the last bits a commit's rounding to the model
  // resolution gives back (relative 1e-12), integers and texts must be identical.
  bool SameAs(const TableSnapshot& other) const;
  // The first difference, for a failure message; empty when SameAs.
  std::string Difference(const TableSnapshot& other) const;
  // One section's rows as text ("name: v, v, v" per row).
  std::string Describe() const;

 private:
  struct Section {
    std::string Name;
    std::vector<std::string> Columns;
    std::vector<std::vector<ORKStandardCellValue>> Rows;
  };
  static bool SameCell(const ORKStandardCellValue& a, const ORKStandardCellValue& b);
  static std::string Text(const ORKStandardCellValue& v);
  std::vector<Section> _Sections;
};
