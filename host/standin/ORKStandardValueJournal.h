#pragma once
// Told by a value table of every change to its contents, with what was there before, so that an
// editor can take the change back later. Building a table (sections, types) is not reported.
// Implementations must not throw: the table calls them in the middle of its writes.
#include <optional>

#include "ORKStandardValue.h"

class ORKStandardValueJournal {
 public:
  // A cell of section number `section` (column and row from 1) goes from `before` to `after`;
  // writes that leave the cell as it was are not reported.
  virtual void OnCellWrite(int section, int column, int row, const ORKStandardCellValue& before,
                           const ORKStandardCellValue& after) noexcept = 0;
  // A single-valued entry goes from `before` (none: the entry is new) to `after`.
  virtual void OnEntryWrite(const ORKUnicodeString& key,
                            const std::optional<ORKStandardCellValue>& before,
                            const ORKStandardCellValue& after) noexcept = 0;
  // Row `row` of section number `section` is new (it can be read); the rows from there on have
  // moved down by one.
  virtual void OnRowInserted(int section, int row) noexcept = 0;
  // Row `row` is about to go (it can still be read).
  virtual void OnRowRemoving(int section, int row) noexcept = 0;
  // The section's rows were replaced whole (ORKStandardValue::ReplaceRows); `before` holds the
  // rows it had, which the journal may move away to keep.
  virtual void OnRowsReplaced(int section, ORKStandardSectionRows& before) noexcept = 0;

 protected:
  ~ORKStandardValueJournal() = default;
};
