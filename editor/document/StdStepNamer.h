#pragma once
// The text of a history step from what it changed, as the Edit menu and `history` show it:
// "change of M5 — Counterbore diameter", "add of M7", "removal of M5".
#include <string>
#include <vector>

#include "StdHistory.h"
#include "StdSectionColumns.h"

class ORKStandard;

class StdStepNamer {
 public:
  static std::string Name(ORKStandard& standard, const std::vector<StdHistoryChange>& changes);
  // "change of NAME — TITLE, TITLE" for the given columns (from 1) of one row.
  static std::string Change(ORKStandard& standard, int section, const std::string& row,
                            const std::vector<int>& columns);
  // The same from the section's columns as StdSectionColumns::Of gives them (a table has them).
  static std::string Change(const std::vector<StdSectionColumn>& all, const std::string& row,
                            const std::vector<int>& columns);
};
