/*
 * Turns a list of recorded changes into a short phrase for the whole step, such as "removal of 3
 * rows". Name goes through the changes once, tallying removed and inserted rows, touched cells and
 * the first entry key, then returns at the first case that fits: added or removed rows outrank
 * cells, and cells outrank an entry. When the cells all lie in one row, Change adds the titles of
 * their columns.
 */
#include "StdStepNamer.h"

#include <algorithm>
#include <set>
#include <utility>

#include "ORKStandard.h"
#include "StdSectionColumns.h"

using K = StdHistoryChange::Kind;

namespace {
// The first cell serves as the row's name. An empty row or a first cell that isn't text gives "a
// row", so the phrase still reads well.
std::string NameOf(const std::vector<ORKStandardCellValue>& values) {
  if (values.empty() || !std::holds_alternative<ORKUnicodeString>(values.front())) return "a row";
  std::string name = std::get<ORKUnicodeString>(values.front()).ConvertToUTF8();
  return name.empty() ? std::string("a row without a name") : name;
}
}  // namespace

std::string StdStepNamer::Change(ORKStandard& standard, int section, const std::string& row,
                                 const std::vector<int>& columns) {
  const std::vector<StdSectionColumn> all = StdSectionColumns::Of(standard, section);
  std::string titles;
  // Column numbers start at 1, so column 1 is all[0]; numbers outside the section's columns are
  // passed over.
  for (int c : columns)
    if (c >= 1 && c <= static_cast<int>(all.size()))
      titles += (titles.empty() ? "" : ", ") + all[static_cast<std::size_t>(c - 1)].Title;
  return "change of " + row + (titles.empty() ? "" : " \u2014 " + titles);
}

std::string StdStepNamer::Name(ORKStandard& standard,
                               const std::vector<StdHistoryChange>& changes) {
  ORKStandardValue& values = *standard.Values();
  int removed = 0, inserted = 0;
  const StdHistoryChange* firstRemoved = nullptr;
  const StdHistoryChange* firstInserted = nullptr;
  std::set<std::pair<int, int>> rows;
  std::vector<int> columns;
  std::string entry;
  for (const StdHistoryChange& c : changes) {
    // The count goes up for each removal, but the pointer is set only while the count was still 0,
    // so it keeps the first.
    if (c.What == K::RowRemoved && !removed++) firstRemoved = &c;
    if (c.What == K::RowInserted && !inserted++) firstInserted = &c;
    if (c.What == K::Entry && entry.empty()) entry = c.Key.ConvertToUTF8();
    if (c.What == K::Cell) {
      // A set of section and row pairs: three cells changed in one row count as one row.
      rows.emplace(c.Section, c.Row);
      if (std::find(columns.begin(), columns.end(), c.Column) == columns.end())
        columns.push_back(c.Column);
    }
  }
  if (removed > 1 || inserted > 1)
    return removed ? "removal of " + std::to_string(removed) + " rows"
                   : "add of " + std::to_string(inserted) + " rows";
  // A removed row can't be looked up in the table any more, so its name comes from the values kept
  // in the change.
  if (firstRemoved && !firstInserted) return "removal of " + NameOf(firstRemoved->Values);
  if (firstInserted && !firstRemoved) {
    // Its name is written after the row is made: the row as it is now says it.
    return "add of " + NameOf(values.ReadRow(firstInserted->Section, firstInserted->Row));
  }
  if (rows.size() == 1) {
    // Titles follow the order of the table, not the order in which the cells were changed.
    std::sort(columns.begin(), columns.end());
    const auto [section, row] = *rows.begin();
    return Change(standard, section, NameOf(values.ReadRow(section, row)), columns);
  }
  if (rows.size() > 1) return "change of " + std::to_string(rows.size()) + " rows";
  if (!entry.empty()) return "change of " + entry;
  return "change";
}
