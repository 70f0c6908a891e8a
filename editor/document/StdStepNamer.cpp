/*
 * Turns the changes of one history step into a single line of text. Name folds each change into a
 * Tally, and the totals then pick the wording in a fixed order: a section replaced whole, several
 * rows removed or inserted, a single removed or inserted row, changed cells, an entry, and last a
 * bare "change". A removed row is named from the values kept in its change, other rows from the
 * standard as it stands when Name is called.
 */
#include "StdStepNamer.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "ORKStandard.h"
#include "StdMessages.h"
#include "StdSectionColumns.h"

using K = StdHistoryChange::Kind;

namespace {
// The first value is taken as the row's name. No values, or a first value that is not text, give
// "a row"; an empty text gives its own wording, so the step never reads as a change of nothing.
std::string NameOf(const std::vector<ORKStandardCellValue>& values) {
  if (values.empty() || !std::holds_alternative<ORKUnicodeString>(values.front()))
    return StdMessages::Text("step.aRow", "a row");
  std::string name = std::get<ORKUnicodeString>(values.front()).ConvertToUTF8();
  return name.empty() ? StdMessages::Text("step.rowWithoutName", "a row without a name") : name;
}
}  // namespace

std::string StdStepNamer::Change(ORKStandard& standard, int section, const std::string& row,
                                 const std::vector<int>& columns) {
  return Change(StdSectionColumns::Of(standard, section), row, columns);
}

std::string StdStepNamer::Change(const std::vector<StdSectionColumn>& all, const std::string& row,
                                 const std::vector<int>& columns) {
  std::string titles;
  // Columns count from 1. A number outside the section's columns is dropped, and when none is left
  // the text names the row alone.
  for (int c : columns)
    if (c >= 1 && c <= static_cast<int>(all.size()))
      titles += (titles.empty() ? "" : ", ") + all[static_cast<std::size_t>(c - 1)].Title;
  return titles.empty()
             ? StdMessages::Text("step.changeOf", "change of /p1", {row})
             : StdMessages::Text("step.changeOfIn", "change of /p1 \u2014 /p2", {row, titles});
}

namespace {
// What a step did, counted.
struct Tally {
  int Removed = 0, Inserted = 0;
  int Replaced = -1;  // the section whose rows were replaced whole
  // Points into the change list given to Name, which has to outlive the tally.
  const StdHistoryChange* FirstRemoved = nullptr;
  const StdHistoryChange* FirstInserted = nullptr;
  struct Rows {
    int Section, First, Last;
    bool operator<(const Rows& o) const {
      return std::tie(Section, First, Last) < std::tie(o.Section, o.First, o.Last);
    }
  };
  std::vector<Rows> Changed;  // rows of changed cells, as runs (a conversion changes whole columns)
  std::vector<int> Columns;
  std::string Entry;

  // How many rows the changed cells are in, and the first of them.
  std::size_t RowCount(std::pair<int, int>& first) {
    // Sorting puts the runs of a section together by first row, so one pass can merge overlaps.
    // Runs 1-5 and 3-8 count 5, then 8 - 5 = 3, making 8 rows.
    std::sort(Changed.begin(), Changed.end());
    std::size_t count = 0;
    int section = -1, upTo = 0;  // rows up to upTo of section are counted
    for (const Rows& r : Changed) {
      if (r.Section != section) {
        section = r.Section;
        upTo = 0;
      }
      if (!count) first = {r.Section, r.First};
      if (r.Last > upTo) {
        count += static_cast<std::size_t>(r.Last - std::max(r.First - 1, upTo));
        upTo = r.Last;
      }
    }
    return count;
  }

  void Add(const StdHistoryChange& c) {
    switch (c.What) {
      case K::RowRemoved:
        if (!Removed++) FirstRemoved = &c;
        break;
      case K::RowInserted:
        if (!Inserted++) FirstInserted = &c;
        break;
      case K::Entry:
        if (Entry.empty()) Entry = c.Key.ConvertToUTF8();
        break;
      case K::Rows:
        Replaced = c.Section;
        break;
      case K::Cell:
      case K::Column:
        // A cell or a column is kept as a run of rows, so a change to a long column costs one
        // element here.
        Changed.push_back({c.Section, c.Row, c.LastRow()});
        if (std::find(Columns.begin(), Columns.end(), c.Column) == Columns.end())
          Columns.push_back(c.Column);
        break;
    }
  }
};
}  // namespace

std::string StdStepNamer::Name(ORKStandard& standard,
                               const std::vector<StdHistoryChange>& changes) {
  ORKStandardValue& values = *standard.Values();
  Tally t;
  for (const StdHistoryChange& c : changes) t.Add(c);
  // A bulk change names itself when it is made (an import); this is for one that did not.
  if (t.Replaced >= 0)
    return StdMessages::Text("step.changeOfSection", "change of the rows of /p1",
                             {values.SectionName(t.Replaced).ConvertToUTF8()});
  // With 3 rows removed and 2 inserted the step reads "removal of 3 rows", as removals are asked
  // for first.
  if (t.Removed > 1 || t.Inserted > 1)
    return t.Removed ? StdMessages::Text("step.removalOfRows", "removal of /p1 rows",
                                         {std::to_string(t.Removed)})
                     : StdMessages::Text("step.addOfRows", "add of /p1 rows",
                                         {std::to_string(t.Inserted)});
  // The row has left the table, so only the change can still tell its name. One removal together
  // with one insertion matches neither this test nor the next and falls through to the changed
  // cells.
  if (t.FirstRemoved && !t.FirstInserted)
    return StdMessages::Text("step.removalOf", "removal of /p1", {NameOf(t.FirstRemoved->Values)});
  if (t.FirstInserted && !t.FirstRemoved) {
    // Its name is written after the row is made: the row as it is now says it.
    return StdMessages::Text(
        "step.addOf", "add of /p1",
        {NameOf(values.ReadRow(t.FirstInserted->Section, t.FirstInserted->Row))});
  }
  std::pair<int, int> first;
  const std::size_t rows = t.RowCount(first);
  if (rows == 1) {
    // The titles then follow the order of the columns, not the order of the edits.
    std::sort(t.Columns.begin(), t.Columns.end());
    const auto [section, row] = first;
    return Change(standard, section, NameOf(values.ReadRow(section, row)), t.Columns);
  }
  if (rows > 1)
    return StdMessages::Text("step.changeOfRows", "change of /p1 rows", {std::to_string(rows)});
  if (!t.Entry.empty()) return StdMessages::Text("step.changeOf", "change of /p1", {t.Entry});
  return StdMessages::Text("step.change", "change");
}
