#pragma once
// A hole section as CSV or TSV: a header of its column names, each number column with the unit
// its panel shows ("Diameter [mm]"), then one record per row in stored order, numbers in the
// shortest form that reads back to the same double.
#include <string>

class StdOpenStandard;

class StdCsvExport {
 public:
  // Throws StdEditError (exit 2) when the address names no hole section.
  // designations: an inch length that is a drill or a 1/64 fraction is written as its name
  // ("17/64", "#38", "B"), which the import reads back to the same number.
  static std::string Write(const StdOpenStandard& open, const std::string& section, char separator,
                           bool designations = false);
};
