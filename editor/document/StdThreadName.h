#pragma once
// The screw thread a hole's name names, the way hole tables name their rows, with its nominal
// diameter: a metric thread "M3", "M2.5", "M10x1.25" (millimetres); a unified thread by its
// fraction of an inch "1/4-20", "5/16" or whole inches and threads per inch "1-8"; a numbered
// size "#10-24", "#4" or "10-24" (0.060 in + 0.013 in a number, #0 to #12). Only the name's
// first word is read: "M3 fine" and "1/4-20 UNC" name their threads, "ISO 2339 2" none.
#include <optional>
#include <string_view>

struct StdThreadSize {
  double Diameter = 0;
  const char* Unit = "mm";  // "mm" or "in"
};

class StdThreadName {
 public:
  static std::optional<StdThreadSize> Of(std::string_view name);
};
