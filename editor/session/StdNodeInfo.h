#pragma once
// What the nodes without an editor of their own hold, shown read-only: the root (the standard's
// name, whether it may be edited, its notes and sources, its units), a Units node (its entries)
// and a unit entry (its symbol); a folder its sources and, when it holds fit classes, the
// classes side by side.
#include <ostream>
#include <string>

class ORKStandardObject;
class StdOpenStandard;

class StdNodeInfo {
 public:
  // Whether nodes of the late type are shown this way.
  static bool Shows(const std::string& lateType);
  static void Print(std::ostream& out, const StdOpenStandard& open, const ORKStandardObject& node);
};
