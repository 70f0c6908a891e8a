#pragma once
// A column of a section type: its name and the type of its cells.
#include <string>

struct StdColumn {
  std::string Name;
  int Type = 8;  // the value table's codes: 18 text, 8 real, 3 integer
  bool operator==(const StdColumn&) const = default;
};
