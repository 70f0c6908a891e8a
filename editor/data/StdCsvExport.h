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
  // designations: an inch length that is a drill or a 1/64 fraction is written as its name
  // ("17/64", "#38", "B"), which the import reads back to the same number. decimal: the
  // separator of the other numbers ('.', or ',' for a spreadsheet in a locale that writes it).
  static std::string Write(const StdOpenStandard& open, const std::string& section, char separator,
                           bool designations = false, char decimal = '.');
  // The decimal separator spreadsheets use in a locale ("de_DE.UTF-8", "fr", "C"): ',' or '.'.
  static char DecimalOf(const std::string& locale);
};
