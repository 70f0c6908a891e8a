#pragma once
// The row the open editor shows, as its panel holds it now: the cells the value table stores,
// with every value the panel's controls hold (typed, not yet committed) in their place, in the
// units the panel shows. Nothing is written.
#include <optional>
#include <string>

#include "StdHoleRow.h"

class ORKStandard;
class StdEditorSession;
class StdSectionTable;

class StdHoleRowReader {
 public:
  // nullopt when no hole value panel is open (a section, a surface, nothing selected).
  static std::optional<StdHoleRow> Read(const StdEditorSession& session);
  // A row of a section's table as stored (row from 0), in the units its columns show; nullopt
  // for no such row or a section of no hole kind.
  static std::optional<StdHoleRow> ReadStored(ORKStandard& standard, const StdSectionTable& table,
                                              const std::string& sectionLateType, int row);
};
