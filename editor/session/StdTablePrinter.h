#pragma once
// `stdedit table`: a section as the window's table shows it, one line per row (in stored order
// unless asked for size order),
// one column per value column, headed by the catalog's title and the unit: an aligned text
// table, CSV, or JSON.
#include <ostream>
#include <string>

class ORKStandard;

class StdTablePrinter {
 public:
  enum class Format { Text, Csv, Json };
  // Throws StdEditError (exit 2) for a node that is no section, or an unknown format.
  // A folder of fit classes (StdFitClasses) prints its classes side by side. bySize: the rows in
  // size order (StdSizeOrder) rather than the stored one.
  static void Print(std::ostream& out, ORKStandard& standard, const std::string& section,
                    Format format, bool bySize = false);
  static Format ParseFormat(const std::string& name);
};
