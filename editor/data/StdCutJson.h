#pragma once
// The hole tables of cut-type JSON, in and out: an object with "name", "cut_type"
// ("counterbore" or "countersink"), "thread_type" ("metric", "metricfine"), for countersinks
// one "angle", and "data", a list of {"thread": "M5", "diameter": 10.0, "depth": 5.4} (depth
// for counterbores; a countersink's may give one too). Millimetres and degrees throughout.
// An import goes through the CSV import, so rows are merged by name and stored as a panel's
// commit would; the hole's diameter comes from a clearance class.
#include <string>

#include "StdCsvImport.h"

class StdOpenStandard;

class StdCutJson {
 public:
  // The text as the CSV import reads it: a CSV text as it is; cut-type JSON as CSV rows for the
  // section (its kind must match), the hole from the class (default medium). Throws StdEditError
  // (exit 2) naming the label and the place for JSON that is no such table, an unknown thread,
  // or a table of another kind than the section.
  static std::string AsCsv(const StdOpenStandard& open, const std::string& section,
                           const std::string& text, const std::string& label,
                           const std::string& className);
  // The import of a CSV or a cut-type JSON text into the section, all or nothing; the rows a
  // JSON table adds go to their place in size order when the section was in that order.
  static StdImportPlan Import(StdOpenStandard& open, const std::string& section,
                              const std::string& text, const std::string& label,
                              const StdImportOptions& options, const std::string& className);
  // Whether the text is JSON rather than CSV (its first character, a BOM and spaces aside).
  static bool IsJson(const std::string& text);
  // A counterbored or countersunk section in that form. Throws StdEditError for another kind,
  // or a countersink row that gives no diameter (mode 0).
  static std::string Write(const StdOpenStandard& open, const std::string& section);
};
