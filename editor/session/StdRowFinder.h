#pragma once
// `find TEXT [SECTION]`: the rows whose name holds TEXT, letter case aside, in tree order.
#include <ostream>
#include <string>
#include <vector>

class ORKStandard;

struct StdFoundRow {
  std::string Path;      // the section's path, "/" and the row's name
  std::string Address;   // "section#n", which reaches any row
  std::string LateType;  // the row's, which says its kind
};

class StdRowFinder {
 public:
  // Under the node `within` (a path or address; empty: the whole standard). Throws StdEditError
  // (exit 2) when `within` names no node.
  static std::vector<StdFoundRow> Find(ORKStandard& standard, const std::string& text,
                                       const std::string& within = std::string());
  // The rows found, aligned, each with what its section holds ("counterbored holes"; its late
  // type when verbose), and a last line saying how many.
  static void Print(std::ostream& out, const std::vector<StdFoundRow>& rows,
                    const std::string& text, bool verbose = false);
  static bool Matches(const std::string& name, const std::string& lowerText);
  static std::string Lower(const std::string& text);
};
