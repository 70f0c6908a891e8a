#pragma once
// The values of the value-table row behind a row or surface node, read at one moment, so what a
// commit changed can be said in a designer's words: "Counterbore diameter 10 → 11 mm".
#include <string>
#include <vector>

#include "ORKStandardValue.h"

class ORKStandardObject;

class StdRowValues {
 public:
  // Empty for a node with no row of its own.
  explicit StdRowValues(const ORKStandardObject& node);

  // The changes from before to this, in column order, each as "Words old → new unit".
  std::vector<std::string> ChangesSince(const StdRowValues& before) const;
  // A value as the file writes it, a text in quotes.
  static std::string Show(const ORKStandardCellValue& value);

 private:
  std::string UnitOf(int column) const;

  std::vector<std::string> _Columns;
  std::vector<int> _Types;
  std::vector<ORKStandardCellValue> _Values;
  std::string _Length, _Angle;
  std::string _Panel;  // the rows' panel, whose titles name the columns
};
