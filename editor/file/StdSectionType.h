#pragma once
// A declared section type of a standards file: its name and its columns with their cell types.
#include <string>
#include <vector>

#include "StdColumn.h"

struct StdSectionType {
  std::string Name;
  std::vector<StdColumn> Columns;
  bool operator==(const StdSectionType&) const = default;

  // The type a column gets when the file names it without one: the name column and
  // "ThreadDescription" are texts, "Mode" and "Anchor" integers, every other column a real.
  static int DefaultType(const std::string& column, bool first);
};
