#pragma once
// The bundled standards and the published hole tables, compiled into the program: what a run
// without a file opens, and what stdedit new makes standards from.
#include <string>
#include <string_view>

#include "StdMessages.h"

class StdBundledStandard {
 public:
  // What stands for the bundled standard where a file's name would.
  static std::string Label() {
    return StdMessages::Text("file.bundledLabel", "<bundled metric standard>");
  }
  static std::string_view MetricText() { return Text("metric.json"); }
  // A file of resources/standards or resources/holes by its name ("inch.json",
  // "metric_clearance_iso273.csv"); empty for any other name.
  static std::string_view Text(std::string_view name);
};
