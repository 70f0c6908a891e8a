#pragma once
// Reads the host's standard back into a StdDocument for saving. Only rows change while the
// standard is edited (values committed, rows added and removed), so the loaded document gives
// the skeleton and the value table gives every section's and surface's rows as they are now.
#include "StdDocument.h"

class ORKStandard;

class StdStoreReader {
 public:
  // Throws StdEditError when the table no longer holds a section of the skeleton.
  static StdDocument Read(const StdDocument& skeleton, ORKStandard& standard);

 private:
  static void ReadNode(const std::string& parentPath, StdNode& node, const StdDocument& doc, ORKStandard& standard);
};
