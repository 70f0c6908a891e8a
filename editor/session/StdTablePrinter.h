#pragma once
// `stdedit table`: a section as the window's table shows it, one line per row in stored order,
// one column per value column, headed by the catalog's title and the unit: an aligned text
// table, CSV, or JSON.
#include <ostream>
#include <string>

class ORKStandard;

class StdTablePrinter {
 public:
  enum class Format { Text, Csv, Json };
  // Throws StdEditError (exit 2) for a node that is no section, or an unknown format.
  static void Print(std::ostream& out, ORKStandard& standard, const std::string& section,
                    Format format);
  static Format ParseFormat(const std::string& name);
};
