#pragma once
// A custom clearance class's rule: the hole's diameter from the thread's nominal diameter d, as
// a designer writes it: "d + 0.3 mm", "d * 1.1", "d * 1.05 + 0.1 mm" (applied left to right;
// a length without a unit is in millimetres). A class keeps its rule in a note of its folder
// ("ClearanceHoles/Shop: rule d + 0.3 mm"), so it is saved and read back with the standard.
#include <optional>
#include <string>

class StdClassRule {
 public:
  // The hole's diameter in mm for a thread of d mm; nothing, with why, for a rule it cannot read.
  static std::optional<double> Apply(const std::string& rule, double d, std::string& why);
  static constexpr const char* NotePrefix = "rule ";
};
