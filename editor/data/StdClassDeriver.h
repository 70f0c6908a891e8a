#pragma once
// stdedit derive and the derive verb: the diameters of a hole section's rows recomputed from
// their thread sizes. A threaded row (one with a thread diameter and pitch) takes its tap drill;
// any other row the clearance hole of a class: a published one (fine, medium, coarse; close,
// normal, loose), or a custom class by its rule (StdClassRule). Without a class named, a section
// in a class folder takes that folder's. A row whose diameter is none the tables or the rule
// give (edited by hand) is listed and kept unless asked for; the rows are written through the
// import, all or nothing.
#include <string>

class StdOpenStandard;

class StdClassDeriver {
 public:
  // What changed, a line per row, then a summary. Throws StdEditError (exit 2) for a node that
  // is no hole section, an unknown class or a rule it cannot read; a read-only standard refuses.
  static std::string Derive(StdOpenStandard& open, const std::string& section,
                            const std::string& className, bool includeEdited);
};
