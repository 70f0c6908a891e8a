// The value table's operations on rows as a whole: rows appended while a standard is built (one
// by one or in blocks), and a section's rows replaced at once by a bulk change.
#include <algorithm>
#include <climits>
#include <new>
#include <utility>

#include "ORKFaultInjection.h"
#include "ORKRowNameIndex.h"
#include "ORKStandardValue.h"
#include "ORKStandardValueJournal.h"
#include "ORKStandardValueObserver.h"
// Appends rows to a section, singly or in blocks, and exchanges a section's whole set of rows for
// another. Cells lie row after row in one array, and a text cell holds only an offset and length
// into the section's shared text arena, so the two must change together. A block is checked in
// full, converted cell by cell, and only then counted in the section's row total and reported to
// observer and journal. Whole sets of rows travel in an ORKStandardSectionRows, filled by NoRows
// or CopyRows and swapped in by ExchangeRows.
HRESULT ORKStandardValue::AppendRow(const ORKUnicodeString& section,
                                    const std::vector<ORKStandardCellValue>& values, int* row) {
  int index = FindSection(section);
  // Fewer values than columns are accepted; the cells left over stay as AppendEmptyRow made them.
  if (index < 0 || static_cast<int>(values.size()) > ColumnCount(index)) return E_FAIL;
  // Check every value before adding, so a refused row changes nothing.
  for (std::size_t i = 0; i < values.size(); ++i) {
    ORKStandardCellValue converted;
    if (FAILED(Convert(values[i], ColumnType(index, static_cast<int>(i) + 1), converted)))
      return E_FAIL;
  }
  AppendEmptyRow(index);
  // The new row is the last one, so the row count is also its number, counted from 1.
  int added = RowCount(index);
  for (std::size_t i = 0; i < values.size(); ++i)
    WriteCell(index, static_cast<int>(i) + 1, added, values[i]);
  if (row) *row = added;
  return S_OK;
}

void ORKStandardValue::ReserveRows(int section, int rows) {
  if (section < 0 || section >= SectionCount() || rows <= 0) return;
  Section& s = _Sections[static_cast<std::size_t>(section)];
  // The figure is a total that includes rows already present: 1000 rows of 4 columns make room for
  // 4000 cells in all.
  s.Cells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(s.Columns));
}

// Needs columns above zero and count a multiple of it, which AppendRows ensures; otherwise the
// loops would not end or would read past the values. Adds to textBytes without clearing it.
bool ORKStandardValue::CheckBulkValues(const SectionType& t, std::size_t columns,
                                       const ORKStandardCellView* values, std::size_t count,
                                       std::size_t& textBytes) {
  // Row by row, column by column: no division per cell.
  for (std::size_t row = 0; row < count; row += columns) {
    for (std::size_t c = 0; c < columns; ++c) {
      const ORKStandardCellView& v = values[row + c];
      const int type = t.Columns[c].Type;
      if (type == ORKStdValueType_Text) {
        const std::string_view* text = std::get_if<std::string_view>(&v);
        if (!text) return false;
        textBytes += text->size();
      } else if (std::holds_alternative<std::string_view>(v)) {
        return false;
      } else if (type == ORKStdValueType_Integer && std::holds_alternative<double>(v)) {
        const double real = std::get<double>(v);
        // The cast in BulkCell cuts off the fraction, so 2147483647.9 passes and becomes
        // 2147483647, while 2147483648.0 is refused. Written as a negation, the test refuses NaN
        // too.
        if (!(real > -2147483649.0 && real < 2147483648.0)) return false;
      }
    }
  }
  return true;
}

// Relies on CheckBulkValues having passed the value: std::get throws on the wrong alternative, and
// an out-of-range double has no defined int.
ORKStandardValue::Cell ORKStandardValue::BulkCell(int type, const ORKStandardCellView& v,
                                                  std::string& arena) {
  Cell cell{};
  switch (type) {
    case ORKStdValueType_Real:
      cell.Real = std::holds_alternative<double>(v) ? std::get<double>(v) : std::get<int>(v);
      break;
    case ORKStdValueType_Integer:
      cell.Integer =
          std::holds_alternative<int>(v) ? std::get<int>(v) : static_cast<int>(std::get<double>(v));
      break;
    default: {
      std::string_view text = std::get<std::string_view>(v);
      // Texts beyond ASCII are rare: they go the string's own way, which respells them.
      std::string respelt;
      if (std::any_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        respelt = ORKUnicodeString::BuildFromUTF8(text).ConvertToUTF8();
        text = respelt;
      }
      // The offset is taken before the append: with 10 bytes in the arena, "abc" gets offset 10
      // and length 3. An empty text gets 0 and 0.
      cell.Text = {text.empty() ? 0u : static_cast<unsigned>(arena.size()),
                   static_cast<unsigned>(text.size())};
      arena.append(text);
      break;
    }
  }
  return cell;
}

HRESULT ORKStandardValue::AppendRows(int section, const ORKStandardCellView* values,
                                     std::size_t count) {
  if (section < 0 || section >= SectionCount() || (count && !values)) return E_FAIL;
  Section& s = _Sections[static_cast<std::size_t>(section)];
  const SectionType& t = _Types[static_cast<std::size_t>(s.Type)];
  const std::size_t columns = static_cast<std::size_t>(s.Columns);
  if (columns == 0 || count % columns != 0) return E_FAIL;
  const std::size_t rows = count / columns;
  // Subtracting from INT_MAX keeps the check itself from overflowing.
  if (rows > static_cast<std::size_t>(INT_MAX - s.Rows)) return E_FAIL;
  // Check every value first, so a refused call changes nothing.
  std::size_t textBytes = 0;
  if (!CheckBulkValues(t, columns, values, count, textBytes)) return E_FAIL;
  const std::size_t cellsBefore = s.Cells.size();
  const std::size_t arenaBefore = s.Arena.size();
  try {
    // Grown by doubling, so that appending block after block stays linear.
    if (s.Cells.capacity() < cellsBefore + count)
      s.Cells.reserve(std::max(cellsBefore + count, 2 * s.Cells.capacity()));
    if (s.Arena.capacity() < arenaBefore + textBytes)
      s.Arena.reserve(std::max(arenaBefore + textBytes, 2 * s.Arena.capacity()));
    for (std::size_t row = 0; row < count; row += columns)
      for (std::size_t c = 0; c < columns; ++c)
        s.Cells.push_back(BulkCell(t.Columns[c].Type, values[row + c], s.Arena));
  } catch (...) {
    // The row count has not moved yet, so cutting both arrays back to their old lengths restores
    // the section's contents.
    s.Cells.resize(cellsBefore);
    s.Arena.resize(arenaBefore);
    throw;
  }
  const int first = s.Rows + 1;
  s.Rows += static_cast<int>(rows);
  s.NameIndex.reset();  // rebuilt on the next look-up by name
  _WriteCount += static_cast<long>(count);
  // An empty block succeeds without a new revision.
  if (rows) ++_Revision;
  // All the new rows are stored and counted before the first is reported: 3 rows added to 5 are
  // announced as 6, 7 and 8.
  if (_Observer)
    for (int r = first; r <= s.Rows; ++r) _Observer->OnRowAdded(section, r);
  if (_Journal)
    for (int r = first; r <= s.Rows; ++r) _Journal->OnRowInserted(section, r);
  return S_OK;
}

// Gives the column types without cells; a bad section number yields no types, which CopyRows takes
// as its sign to stop.
ORKStandardSectionRows ORKStandardValue::NoRows(int section) const {
  ORKStandardSectionRows rows;
  if (section < 0 || section >= SectionCount()) return rows;
  const Section& s = _Sections[static_cast<std::size_t>(section)];
  for (const ORKStandardColumn& c : _Types[static_cast<std::size_t>(s.Type)].Columns)
    rows._Types.push_back(c.Type);
  return rows;
}

ORKStandardSectionRows ORKStandardValue::CopyRows(int section) const {
  ORKStandardSectionRows rows = NoRows(section);
  if (rows._Types.empty()) return rows;
  const Section& s = _Sections[static_cast<std::size_t>(section)];
  // Text offsets count from the arena's start, so they stay valid in the copy as long as cells and
  // arena are copied together.
  rows._Cells = s.Cells;
  rows._Arena = s.Arena;
  rows._Garbage = s.Garbage;
  rows._Rows = s.Rows;
  return rows;
}

HRESULT ORKStandardValue::ReplaceRows(int section, ORKStandardSectionRows& rows) {
  // The injected failure comes before any change; ExchangeRows does the same work without this
  // failure point.
  if (ORKFaultInjection::ShouldFail("ReplaceRows")) return E_FAIL;
  return ExchangeRows(section, rows);
}

// On success the caller's object holds the section's former rows, so passing it in again puts them
// back, unless a journal has moved them away.
HRESULT ORKStandardValue::ExchangeRows(int section, ORKStandardSectionRows& rows) {
  if (section < 0 || section >= SectionCount()) return E_FAIL;
  Section& s = _Sections[static_cast<std::size_t>(section)];
  const SectionType& t = _Types[static_cast<std::size_t>(s.Type)];
  // The set must match the section's column types in number and order and be complete: 3 rows of 4
  // columns need exactly 12 cells.
  if (rows._Types.size() != t.Columns.size() ||
      rows._Cells.size() != static_cast<std::size_t>(rows._Rows) * rows._Types.size())
    return E_FAIL;
  for (std::size_t c = 0; c < t.Columns.size(); ++c)
    if (rows._Types[c] != t.Columns[c].Type) return E_FAIL;
  const int before = s.Rows;
  // The tree takes its leave of the rows that go while they can still be read.
  if (_Observer)
    for (int r = before; r > rows._Rows; --r) _Observer->OnRowRemoved(section, r);
  std::swap(s.Cells, rows._Cells);
  std::swap(s.Arena, rows._Arena);
  std::swap(s.Garbage, rows._Garbage);
  std::swap(s.Rows, rows._Rows);
  s.NameIndex.reset();  // rebuilt on the next look-up by name
  ++_Revision;
  // After the swap this counts the cells that came in, not those that left.
  _WriteCount += static_cast<long>(s.Cells.size());
  if (_Observer)
    for (int r = before + 1; r <= s.Rows; ++r) _Observer->OnRowAdded(section, r);
  if (_Journal) _Journal->OnRowsReplaced(section, rows);
  return S_OK;
}
