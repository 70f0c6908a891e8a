#pragma once
// A standard as it stands in the host, ready to be written: the loaded document gives the
// skeleton (only rows change while a standard is edited) and every section and surface node is
// tied to its section of the value table, whose rows the writer reads in place.
#include <unordered_map>

#include "StdDocument.h"

class ORKStandardValue;

class StdStoredStandard {
 public:
  StdStoredStandard(const StdDocument& skeleton, const ORKStandardValue& values)
      : _Skeleton(skeleton), _Values(values) {}

  const StdDocument& Skeleton() const { return _Skeleton; }
  const ORKStandardValue& Values() const { return _Values; }
  void Tie(const StdNode& node, int section) { _Sections[&node] = section; }
  // The node's section in the value table; -1 for a node without rows.
  int SectionOf(const StdNode& node) const {
    auto it = _Sections.find(&node);
    return it == _Sections.end() ? -1 : it->second;
  }

 private:
  const StdDocument& _Skeleton;
  const ORKStandardValue& _Values;
  std::unordered_map<const StdNode*, int> _Sections;
};
