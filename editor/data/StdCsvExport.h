#pragma once
// A hole section as CSV or TSV: a header of its column names, each number column with the unit
// its panel shows ("Diameter [mm]"), then one record per row in stored order, numbers in the
// shortest form that reads back to the same double: with a point, or for a spreadsheet in a
// locale that writes decimal commas, with the comma (and ';' between fields).
#include <string>

class StdOpenStandard;

class StdCsvExport {
 public:
  // Throws StdEditError (exit 2) when the address names no hole section.
  static std::string Write(const StdOpenStandard& open, const std::string& section, char separator,
                           char decimal = '.');
  // The decimal separator spreadsheets use in a locale ("de_DE.UTF-8", "fr", "C"): ',' or '.'.
  static char DecimalOf(const std::string& locale);
};
