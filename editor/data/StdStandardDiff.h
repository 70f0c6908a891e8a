#pragma once
// What differs between two standards: per hole section the rows only in A and only in B, each with
// its values, and the rows in both whose cells differ (rows matched by name, and by position among
// rows whose names repeat or are empty), each changed cell as old -> new in the section's units,
// columns named as their panel names them; likewise the
// surface nodes' values, the unit entries, nodes only in one of them and the standard's own name,
// notes and read-only flag. Paths leave the standard's name out, so two standards of different
// names compare node by node.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ORKStandardValue.h"

class StdOpenStandard;

struct StdDifference {
  std::string Node;  // the section, surface, entry or row, without the standard's name
  std::string What;  // "only in A", "only in B", "changed", "units"
  std::string Detail;
};

class StdStandardDiff {
 public:
  static std::vector<StdDifference> Compare(const StdOpenStandard& a, const StdOpenStandard& b);
  // A line a difference, "only in A" and "only in B" naming the file (a, b) that holds it.
  static std::string Text(const std::vector<StdDifference>& differences, const std::string& a,
                          const std::string& b);
  static nlohmann::ordered_json Json(const std::vector<StdDifference>& differences,
                                     const std::string& a, const std::string& b);
  // A cell as the comparisons print it: numbers in their shortest exact form, texts quoted.
  static std::string Show(const ORKStandardCellValue& v);
};
