#pragma once
// The order of hole sizes as designers list them: by the thread's diameter, not by the text.
// Metric M2 < M2.5 < M10 < M10x1.25 < M10x1 (the coarse pitch, written without one, first, then
// the fine pitches from coarse to fine); inch #0 < #2 < #10 < 1/4 < 5/16 < 1 < 1 1/8, with or
// without threads per inch and series ("10-24", "#10-24 UNC", "1-1/8"); metric sizes before inch
// ones, and any other name after both in natural order ("ISO 2339 2" < "ISO 2339 10").
#include <string>

class StdOpenStandard;

class StdSizeOrder {
 public:
  static bool Less(const std::string& a, const std::string& b);
  // The nominal diameter of a size name in millimetres; false when the name is no thread size.
  static bool Diameter(const std::string& name, double& millimetres);
  // Puts the rows of a hole section in that order (equal sizes keep theirs), all or nothing;
  // the summary says how many rows moved. Throws StdEditError for a node that is no hole
  // section, or a read-only standard.
  static std::string Sort(StdOpenStandard& open, const std::string& section);
  // Whether the section's rows are in that order already.
  static bool InOrder(const StdOpenStandard& open, const std::string& section);
};
