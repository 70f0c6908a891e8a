#pragma once
// The row the open editor shows, as its panel holds it now: the cells the value table stores,
// with every value the panel's controls hold (typed, not yet committed) in their place, in the
// units the panel shows. Nothing is written.
#include <optional>

#include "StdHoleRow.h"

class StdEditorSession;

class StdHoleRowReader {
 public:
  // nullopt when no hole value panel is open (a section, a surface, nothing selected).
  static std::optional<StdHoleRow> Read(const StdEditorSession& session);
};
