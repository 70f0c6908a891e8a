#pragma once
// Small standards files for tests: a valid one to start from, as JSON to change one member of.
#include <nlohmann/json.hpp>
#include <string>

class MiniStandard {
 public:
  // Standard "Mini" in mm and deg with one counterbored section "CounterBoredHoleValues"
  // (Name, Diameter, CounterBoreDiameter, CounterBoreDepth) of rows M3 and M4, and a shell.
  static nlohmann::ordered_json Json();
  static std::string Text() { return Json().dump(2) + "\n"; }
};
