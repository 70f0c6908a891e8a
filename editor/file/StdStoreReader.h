#pragma once
// Reads the host's standard back for saving. Only rows change while the standard is edited
// (values committed, rows added and removed), so the loaded document gives the skeleton and the
// value table every section's and surface's rows as they are now; StdFileWriter reads them
// there, with no copy of the rows in between.
#include <string>

#include "StdDocument.h"
#include "StdStoredStandard.h"

class ORKStandard;

class StdStoreReader {
 public:
  // Throws StdEditError when the table no longer holds a section of the skeleton. The result
  // refers to both arguments.
  static StdStoredStandard Read(const StdDocument& skeleton, ORKStandard& standard);

 private:
  static void TieNode(const std::string& parentPath, const StdNode& node, StdStoredStandard& stored,
                      ORKStandard& standard);
};
