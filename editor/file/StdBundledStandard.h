#pragma once
// The bundled metric standard, compiled into the program: what a run without a file opens.
#include <string_view>

class StdBundledStandard {
 public:
  static constexpr const char* Label = "<bundled metric standard>";
  static std::string_view MetricText();
};
