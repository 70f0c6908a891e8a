/*
 * Keeps typed tables and single values in memory and serves them by string key or by number. The
 * value getters and setters go through Get and Set, where Resolve turns a key into an entry or a
 * section's column, and cells are then reached through ReadCell and WriteCell. Texts sit in one
 * arena per section, whose dead bytes are counted until CompactArena rewrites it. A section type
 * must be declared before a section of it is added, and rows come after that. Row and name changes
 * either keep the section's name index in step or drop it for the next look-up to rebuild.
 */
#include "ORKStandardValue.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <new>
#include <utility>

#include "ORKFaultInjection.h"
#include "ORKRowNameIndex.h"
#include "ORKStandardValueJournal.h"
#include "ORKStandardValueObserver.h"

namespace {
bool KnownType(int type) {
  return type == ORKStdValueType_Text || type == ORKStdValueType_Real ||
         type == ORKStdValueType_Integer;
}
// Maps the alternative the variant holds to its type code; what is neither a real nor an integer
// is a text.
int TypeOf(const ORKStandardCellValue& v) {
  if (std::holds_alternative<double>(v)) return ORKStdValueType_Real;
  if (std::holds_alternative<int>(v)) return ORKStdValueType_Integer;
  return ORKStdValueType_Text;
}
constexpr std::size_t kCompactAbove = 4096;  // arena garbage worth a rewrite
}  // namespace

ORKStandardValue* ORKStandardValue::Create() { return new ORKStandardValue(); }

// Defined here and not in the header because Section holds a unique_ptr to ORKRowNameIndex, which
// the header only forward-declares; destroying it needs the full type.
ORKStandardValue::~ORKStandardValue() = default;

// ---- building

HRESULT ORKStandardValue::DeclareSectionType(const ORKUnicodeString& type,
                                             const std::vector<ORKStandardColumn>& columns) {
  if (type.IsNull() || columns.empty() || _TypeIndex.count(type)) return E_FAIL;
  if (columns.front().Type != ORKStdValueType_Text) return E_FAIL;
  // Built aside and entered in the table only after every column has passed, so a refused column
  // leaves no half-declared type behind.
  SectionType t;
  t.Name = type;
  for (const ORKStandardColumn& c : columns) {
    // A dot is refused because Resolve splits a key at its last dot and takes all that follows as
    // the column name.
    if (c.Name.IsNull() || c.Name.SearchSubString(".") >= 0 || !KnownType(c.Type)) return E_FAIL;
    // Column numbers start at 1, so that FindColumn can return 0 for an absent name. The size is
    // read before the push: the first column gets 0 + 1 = 1. A repeated name makes emplace report
    // false.
    if (!t.ColumnIndex.emplace(c.Name, static_cast<int>(t.Columns.size()) + 1).second)
      return E_FAIL;
    t.Columns.push_back(c);
  }
  // The size before the push is the index the new type is about to get, so this line has to come
  // before push_back.
  _TypeIndex.emplace(type, static_cast<int>(_Types.size()));
  _Types.push_back(std::move(t));
  return S_OK;
}

HRESULT ORKStandardValue::AddSection(const ORKUnicodeString& section,
                                     const ORKUnicodeString& type) {
  auto t = _TypeIndex.find(type);
  // Sections and entries share one key space, so a key that names either of them is refused.
  if (section.IsNull() || t == _TypeIndex.end() || _SectionIndex.count(section) ||
      _Entries.count(section))
    return E_FAIL;
  Section s;
  s.Name = section;
  s.Type = t->second;
  // Copied from the type so that cell positions are worked out without looking at it; this holds
  // because a type's columns don't change once declared.
  s.Columns = static_cast<int>(_Types[static_cast<std::size_t>(t->second)].Columns.size());
  _SectionIndex.emplace(section, static_cast<int>(_Sections.size()));
  _Sections.push_back(std::move(s));
  return S_OK;
}

HRESULT ORKStandardValue::SetEntry(const ORKUnicodeString& key, const ORKStandardCellValue& value) {
  // Only a section's own key is refused. An entry keyed like a cell, such as "Sec.Col", is
  // accepted and hides that cell, since Resolve looks at entries first.
  if (key.IsNull() || _SectionIndex.count(key)) return E_FAIL;
  // The journal is told before the write, while the old value is still there; nullopt tells it
  // that the entry is new.
  if (_Journal) {
    auto was = _Entries.find(key);
    _Journal->OnEntryWrite(key,
                           was == _Entries.end()
                               ? std::nullopt
                               : std::optional<ORKStandardCellValue>(was->second.Value),
                           value);
  }
  Entry& e = _Entries[key];
  // A fresh entry starts as type text with a real 0.0 in its value, a pair that no given value
  // matches, so adding an entry raises the revision whatever it holds.
  if (e.Type != TypeOf(value) || e.Value != value) ++_Revision;
  e.Type = TypeOf(value);
  e.Value = value;
  ++_WriteCount;
  return S_OK;
}

HRESULT ORKStandardValue::AppendEmptyRow(int section) {
  Section& s = _Sections[static_cast<std::size_t>(section)];
  const SectionType& t = _Types[static_cast<std::size_t>(s.Type)];
  // Only the reservation can throw, and it changes nothing visible.
  std::size_t need = s.Cells.size() + static_cast<std::size_t>(s.Columns);
  // Growing to at least twice the capacity keeps repeated appends from copying all cells each
  // time. With 3 columns and a full capacity of 12 cells, the next row needs 15 and reserves 24.
  if (s.Cells.capacity() < need) s.Cells.reserve(std::max(need, 2 * s.Cells.capacity()));
  for (const ORKStandardColumn& c : t.Columns) {
    Cell cell{};
    if (c.Type == ORKStdValueType_Real)
      cell.Real = 0.0;
    else if (c.Type == ORKStdValueType_Integer)
      cell.Integer = 0;
    else
      cell.Text = {0, 0};
    s.Cells.push_back(cell);
  }
  ++s.Rows;
  ++_Revision;
  // Comes after the row is counted, since the index is given the new count as the row's number,
  // and before the observer and journal hear of the row.
  AppendToIndex(s);
  if (_Observer) _Observer->OnRowAdded(section, s.Rows);
  if (_Journal) _Journal->OnRowInserted(section, s.Rows);
  return S_OK;
}

// ---- reading by numbers

int ORKStandardValue::FindSection(const ORKUnicodeString& section) const {
  auto it = _SectionIndex.find(section);
  return it == _SectionIndex.end() ? -1 : it->second;
}

// Unlike the counts below, this throws std::out_of_range for an unknown section: the -1 of
// FindSection becomes a huge index that at() refuses.
const ORKUnicodeString& ORKStandardValue::SectionName(int section) const {
  return _Sections.at(static_cast<std::size_t>(section)).Name;
}

// An unknown section, FindSection's -1 included, has 0 rows. Callers such as WriteCell and ReadRow
// rely on this to refuse a bad section through their row check alone.
int ORKStandardValue::RowCount(int section) const {
  if (section < 0 || section >= SectionCount()) return 0;
  return _Sections[static_cast<std::size_t>(section)].Rows;
}

int ORKStandardValue::ColumnCount(int section) const {
  if (section < 0 || section >= SectionCount()) return 0;
  return _Sections[static_cast<std::size_t>(section)].Columns;
}

// Throws std::out_of_range for a bad section or column; column 0 turns into a huge index after the
// subtraction and the cast.
const ORKUnicodeString& ORKStandardValue::ColumnName(int section, int column) const {
  const Section& s = _Sections.at(static_cast<std::size_t>(section));
  return _Types[static_cast<std::size_t>(s.Type)]
      .Columns.at(static_cast<std::size_t>(column - 1))
      .Name;
}

int ORKStandardValue::ColumnType(int section, int column) const {
  // Covers a bad section too: ColumnCount is then 0, so no column from 1 up can pass and the
  // indexing below is never reached.
  if (column < 1 || column > ColumnCount(section)) return 0;
  const Section& s = _Sections[static_cast<std::size_t>(section)];
  return _Types[static_cast<std::size_t>(s.Type)]
      .Columns[static_cast<std::size_t>(column - 1)]
      .Type;
}

int ORKStandardValue::FindColumn(int section, const ORKUnicodeString& name) const {
  if (section < 0 || section >= SectionCount()) return 0;
  const SectionType& t =
      _Types[static_cast<std::size_t>(_Sections[static_cast<std::size_t>(section)].Type)];
  auto it = t.ColumnIndex.find(name);
  return it == t.ColumnIndex.end() ? 0 : it->second;
}

// Text converts only to text, and numbers only to numbers. Failure leaves out untouched. The same
// variant may be passed as in and out, because the number is taken out of it before out is
// assigned.
HRESULT ORKStandardValue::Convert(const ORKStandardCellValue& in, int type,
                                  ORKStandardCellValue& out) {
  if (type == ORKStdValueType_Text) {
    if (!std::holds_alternative<ORKUnicodeString>(in)) return E_FAIL;
    out = in;
    return S_OK;
  }
  if (std::holds_alternative<ORKUnicodeString>(in)) return E_FAIL;
  double real = std::holds_alternative<double>(in) ? std::get<double>(in) : std::get<int>(in);
  if (type == ORKStdValueType_Real) {
    out = real;
    return S_OK;
  }
  if (std::holds_alternative<int>(in)) {
    out = in;
    return S_OK;
  }
  // Truncation toward zero; a real outside int range (or NaN) cannot be an integer.
  if (!(real > -2147483649.0 && real < 2147483648.0)) return E_FAIL;
  out = static_cast<int>(real);
  return S_OK;
}

HRESULT ORKStandardValue::ReadCell(int section, int column, int row,
                                   ORKStandardCellValue& value) const {
  if (!HasCell(section, column, row)) return E_FAIL;
  ReadKnownCell(section, column, row, value);
  return S_OK;
}

// Checks no bounds itself; the caller must have had HasCell confirm the place, as ReadCell does.
void ORKStandardValue::ReadKnownCell(int section, int column, int row,
                                     ORKStandardCellValue& value) const {
  // A commit reads every cell it writes, through its parameter: the section is looked at once.
  const Section& s = _Sections[static_cast<std::size_t>(section)];
  const Cell& c = Known(section, column, row);
  switch (ColumnTypeOf(s, column)) {
    case ORKStdValueType_Real:
      value = c.Real;
      break;
    case ORKStdValueType_Integer:
      value = c.Integer;
      break;
    default:
      value = ORKUnicodeString::BuildFromUTF8(TextOf(s, c));
      break;
  }
}

// A new text is appended to the arena and the old one stays there as garbage, so replacing "abc"
// by "de" adds 2 bytes and counts 3 as dead.
void ORKStandardValue::StoreText(Section& s, Cell& c, std::string_view utf8) {
  unsigned offset = static_cast<unsigned>(s.Arena.size());
  s.Arena += utf8;  // may throw before the cell changes
  s.Garbage += c.Text.Length;
  // An empty text gets offset 0 because CompactArena passes over empty cells without moving them.
  // A larger offset could end up past the end of a shrunken arena, where the substr in TextOf
  // throws.
  c.Text = {utf8.empty() ? 0u : offset, static_cast<unsigned>(utf8.size())};
  // Runs after the cell points at its new text, so the rewrite keeps that text. With 5000 dead
  // bytes an arena of 9000 is rewritten to 4000, while one of 12000 stays, being less than half
  // garbage.
  if (s.Garbage > kCompactAbove && s.Garbage * 2 > s.Arena.size()) CompactArena(s);
}

// Copies the texts still in use into a new arena and points their cells there. Views into the old
// arena are invalid afterwards.
void ORKStandardValue::CompactArena(Section& s) {
  std::string arena;
  // Relies on Garbage being exactly the bytes that no cell refers to; whoever drops a text must
  // add its length there.
  arena.reserve(s.Arena.size() - s.Garbage);
  const SectionType& t = _Types[static_cast<std::size_t>(s.Type)];
  for (int col = 0; col < s.Columns; ++col) {
    // Only text cells hold an offset and a length; the same bytes in a number column are the
    // number itself.
    if (t.Columns[static_cast<std::size_t>(col)].Type != ORKStdValueType_Text) continue;
    for (int r = 0; r < s.Rows; ++r) {
      Cell& c = s.Cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(s.Columns) +
                        static_cast<std::size_t>(col)];
      if (c.Text.Length == 0) continue;
      unsigned offset = static_cast<unsigned>(arena.size());
      arena.append(s.Arena, c.Text.Offset, c.Text.Length);
      c.Text.Offset = offset;
    }
  }
  s.Arena = std::move(arena);
  s.Garbage = 0;
}

HRESULT ORKStandardValue::WriteCell(int section, int column, int row,
                                    const ORKStandardCellValue& value) {
  // An unknown section counts 0 columns and 0 rows, so it is refused here as well.
  if (column < 1 || column > ColumnCount(section) || row < 1 || row > RowCount(section))
    return E_FAIL;
  ORKStandardCellValue v;
  if (FAILED(Convert(value, ColumnType(section, column), v))) return E_FAIL;
  // Compares the converted value with the stored one, so an integer 3 written to a real cell
  // holding 3.0 is not journalled. The call comes before the store, while the table still shows
  // the old value.
  if (_Journal) {
    ORKStandardCellValue before;
    ReadCell(section, column, row, before);
    if (!(before == v)) _Journal->OnCellWrite(section, column, row, before, v);
  }
  Section& s = _Sections[static_cast<std::size_t>(section)];
  Cell& c = s.Cells[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(s.Columns) +
                    static_cast<std::size_t>(column - 1)];
  if (std::holds_alternative<double>(v)) {
    const double real = std::get<double>(v);
    // Compares bits and not values: writing the same NaN again is no change, though a NaN never
    // equals itself, while 0.0 over -0.0 is one.
    if (std::bit_cast<std::uint64_t>(c.Real) != std::bit_cast<std::uint64_t>(real)) ++_Revision;
    c.Real = real;
  } else if (std::holds_alternative<int>(v)) {
    if (c.Integer != std::get<int>(v)) ++_Revision;
    c.Integer = std::get<int>(v);
  } else {
    const std::string_view utf8 = std::get<ORKUnicodeString>(v).UTF8();
    // A text written back as it was has nothing to store, but it is still a write: it is counted
    // and told to the tap like any other.
    if (TextOf(s, c) != utf8) {
      ++_Revision;
      const bool named = column == 1 && s.NameIndex;
      // The old name has to be a copy: StoreText repoints the cell and may replace the arena,
      // which would leave a view dangling.
      const std::string was = named ? std::string(TextOf(s, c)) : std::string();
      StoreText(s, c, utf8);
      if (named) RenameInIndex(s, row, was, std::string(utf8));
    }
  }
  ++_WriteCount;
  if (_WriteTap) _WriteTap(section, column, row, value);
  return S_OK;
}

// Keeps the name index in step with one row's new name, so that look-ups by path never rebuild
// it after a commit or an add. Where the first row of the old name cannot be known without a
// walk, the index is dropped and rebuilt on the next look-up.
void ORKStandardValue::RenameInIndex(Section& s, int row, const std::string& was,
                                     const std::string& now) {
  // The new text is already stored, so running out of memory here must not fail the write; the
  // index can be made again from the cells.
  try {
    if (!s.NameIndex->Renamed(row, was, now)) s.NameIndex.reset();
  } catch (...) {
    s.NameIndex.reset();
  }
}

// A removed row leaves the index at once; the rows after it move up without a pass over it.
void ORKStandardValue::RemoveFromIndex(Section& s, int row, const std::string& name) {
  // Called while the row is still in the table, so the count passed includes the row that is
  // leaving.
  if (s.NameIndex && !s.NameIndex->Removing(row, s.Rows, name)) s.NameIndex.reset();
}

void ORKStandardValue::AppendToIndex(Section& s) {
  if (!s.NameIndex) return;
  try {
    s.NameIndex->Appended(s.Rows);
  } catch (...) {
    s.NameIndex.reset();
  }
}

int ORKStandardValue::FindRowByName(int section, const ORKUnicodeString& name) {
  if (section < 0 || section >= SectionCount()) return 0;
  Section& s = _Sections[static_cast<std::size_t>(section)];
  // The index gets a function that reads a row's name straight from the cells. Column 1 is the
  // first cell of the row, so with 4 columns the name of row 3 is in cell 8.
  if (!s.NameIndex)
    s.NameIndex = std::make_unique<ORKRowNameIndex>(s.Rows, [&s](int r) {
      return TextOf(s,
                    s.Cells[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(s.Columns)]);
    });
  return s.NameIndex->Find(name.UTF8());
}

// Counts capacity and not size, so space reserved for growth is included. Name indexes, entries
// and section names are not.
std::size_t ORKStandardValue::CellBytes() const {
  std::size_t bytes = 0;
  for (const Section& s : _Sections)
    bytes += s.Cells.capacity() * sizeof(Cell) + s.Arena.capacity();
  return bytes;
}

// ---- the interface

ORKStandardValue::Target ORKStandardValue::Resolve(const ORKUnicodeString& key) {
  Target t;
  auto e = _Entries.find(key);
  if (e != _Entries.end()) {
    t.EntryPtr = &e->second;
    return t;
  }
  // Section paths may hold dots, column names never do.
  int dot = key.SearchSubString(".", key.GetLengthInChar() - 1, ORKUnicodeString::BackwardSearch);
  if (dot < 0) return t;
  // For "A.B.Height" the last dot is at 3: the section is "A.B", and the column is the 10 - 3 - 1
  // = 6 characters from position 4.
  int section = FindSection(key.SubString(0, dot));
  if (section < 0) return t;
  int column = FindColumn(section, key.SubString(dot + 1, key.GetLengthInChar() - dot - 1));
  if (column == 0) return t;
  t.Section = section;
  t.Column = column;
  return t;
}

HRESULT ORKStandardValue::Get(const ORKUnicodeString& key, int row, ORKStandardCellValue& value,
                              const char* site) {
  if (ORKFaultInjection::ShouldFail(site)) return E_FAIL;
  try {
    Target t = Resolve(key);
    if (t.EntryPtr) {
      // An entry has exactly one row, so any other row number is refused.
      if (row != 1) return E_FAIL;
      value = t.EntryPtr->Value;
      return S_OK;
    }
    if (t.Section < 0) return E_FAIL;
    return ReadCell(t.Section, t.Column, row, value);
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT ORKStandardValue::Set(const ORKUnicodeString& key, int row,
                              const ORKStandardCellValue& value, const char* site) {
  if (ORKFaultInjection::ShouldFail(site)) return E_FAIL;
  try {
    Target t = Resolve(key);
    if (t.EntryPtr) {
      ORKStandardCellValue v;
      // The value is converted to the type the entry already has, so a setter cannot change that
      // type; SetEntry can.
      if (row != 1 || FAILED(Convert(value, t.EntryPtr->Type, v))) return E_FAIL;
      if (_Journal && !(t.EntryPtr->Value == v)) _Journal->OnEntryWrite(key, t.EntryPtr->Value, v);
      if (t.EntryPtr->Value != v) ++_Revision;
      t.EntryPtr->Value = std::move(v);
      ++_WriteCount;
      return S_OK;
    }
    if (t.Section < 0) return E_FAIL;
    return WriteCell(t.Section, t.Column, row, value);
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT ORKStandardValue::GetSectionType(const ORKUnicodeString& section, ORKUnicodeString& type) {
  if (ORKFaultInjection::ShouldFail("GetSectionType")) return E_FAIL;
  int index = FindSection(section);
  if (index < 0) return E_FAIL;
  try {
    type = _Types[static_cast<std::size_t>(_Sections[static_cast<std::size_t>(index)].Type)].Name;
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT ORKStandardValue::GetColumnNames(const ORKUnicodeString& type,
                                         ORKListVal<ORKUnicodeString>& names) {
  if (ORKFaultInjection::ShouldFail("GetColumnNames")) return E_FAIL;
  auto it = _TypeIndex.find(type);
  if (it == _TypeIndex.end()) return E_FAIL;
  const SectionType& t = _Types[static_cast<std::size_t>(it->second)];
  try {
    ORKListVal<ORKUnicodeString> list;
    list.Reserve(static_cast<int>(t.Columns.size()));
    for (const ORKStandardColumn& c : t.Columns) list.Append(c.Name);
    names = std::move(list);  // all or nothing
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT ORKStandardValue::GetRowCount(const ORKUnicodeString& sectionOrEntry, int& count) {
  if (ORKFaultInjection::ShouldFail("GetRowCount")) return E_FAIL;
  if (_Entries.count(sectionOrEntry)) {
    count = 1;
    return S_OK;
  }
  int index = FindSection(sectionOrEntry);
  if (index < 0) return E_FAIL;
  count = RowCount(index);
  return S_OK;
}

HRESULT ORKStandardValue::GetValueType(const ORKUnicodeString& key, int& type) {
  if (ORKFaultInjection::ShouldFail("GetValueType")) return E_FAIL;
  Target t = Resolve(key);
  if (t.EntryPtr) {
    type = t.EntryPtr->Type;
    return S_OK;
  }
  if (t.Section < 0) return E_FAIL;
  // The type is that of the column and not of a cell, so a section without rows answers too.
  type = ColumnType(t.Section, t.Column);
  return S_OK;
}

HRESULT ORKStandardValue::GetStringValue(const ORKUnicodeString& key, int row,
                                         ORKUnicodeString& value) {
  ORKStandardCellValue v;
  HRESULT hr = Get(key, row, v, "GetStringValue");
  // Numbers are not turned into text. Every failure, running out of memory included, comes back as
  // E_FAIL with value unchanged.
  if (FAILED(hr) || !std::holds_alternative<ORKUnicodeString>(v)) return E_FAIL;
  value = std::move(std::get<ORKUnicodeString>(v));
  return S_OK;
}

HRESULT ORKStandardValue::GetDoubleValue(const ORKUnicodeString& key, int row, double& value) {
  ORKStandardCellValue v;
  // Reads an integer cell as a real too; a text fails in Convert, and value is then left alone.
  if (FAILED(Get(key, row, v, "GetDoubleValue")) || FAILED(Convert(v, ORKStdValueType_Real, v)))
    return E_FAIL;
  value = std::get<double>(v);
  return S_OK;
}

HRESULT ORKStandardValue::GetIntValue(const ORKUnicodeString& key, int row, int& value) {
  ORKStandardCellValue v;
  // A stored real is truncated toward zero, so -2.7 reads as -2; one outside the int range fails.
  if (FAILED(Get(key, row, v, "GetIntValue")) || FAILED(Convert(v, ORKStdValueType_Integer, v)))
    return E_FAIL;
  value = std::get<int>(v);
  return S_OK;
}

HRESULT ORKStandardValue::SetStringValue(const ORKUnicodeString& key, int row,
                                         const ORKUnicodeString& value) {
  return Set(key, row, value, "SetStringValue");
}

HRESULT ORKStandardValue::SetDoubleValue(const ORKUnicodeString& key, int row, double value) {
  return Set(key, row, value, "SetDoubleValue");
}

HRESULT ORKStandardValue::SetIntValue(const ORKUnicodeString& key, int row, int value) {
  return Set(key, row, value, "SetIntValue");
}

HRESULT ORKStandardValue::AddRow(const ORKUnicodeString& section, int& row) {
  if (ORKFaultInjection::ShouldFail("AddRow")) return E_FAIL;
  int index = FindSection(section);
  if (index < 0) return E_FAIL;
  try {
    AppendEmptyRow(index);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  // The new row is the last one, so the count is its number: after an add to 3 rows this is 4.
  row = RowCount(index);
  return S_OK;
}

HRESULT ORKStandardValue::RemoveRow(const ORKUnicodeString& section, int row) {
  if (ORKFaultInjection::ShouldFail("RemoveRow")) return E_FAIL;
  // An unknown section arrives in EraseRow as -1 and is refused there.
  return EraseRow(FindSection(section), row);
}

HRESULT ORKStandardValue::EraseRow(int index, int row) {
  if (index < 0 || index >= SectionCount() || row < 1 || row > RowCount(index)) return E_FAIL;
  // Told before anything changes, so the journal can still read the row's values.
  if (_Journal) _Journal->OnRowRemoving(index, row);
  Section& s = _Sections[static_cast<std::size_t>(index)];
  // This iterator is used again after the observer call below, so the observer must not add or
  // remove rows in this section.
  auto first = s.Cells.begin() + static_cast<long>(row - 1) * s.Columns;
  const SectionType& t = _Types[static_cast<std::size_t>(s.Type)];
  for (int col = 0; col < s.Columns; ++col)
    if (t.Columns[static_cast<std::size_t>(col)].Type == ORKStdValueType_Text)
      s.Garbage += (first + col)->Text.Length;
  // The tree takes its leave of the row while the row can still be read.
  if (_Observer) _Observer->OnRowRemoved(index, row);
  try {
    // The first cell is the name column. The name is copied out because the cells move and the
    // arena may be rewritten further down.
    RemoveFromIndex(s, row, std::string(TextOf(s, *first)));
  } catch (...) {
    s.NameIndex.reset();
  }
  s.Cells.erase(first, first + s.Columns);
  --s.Rows;
  ++_Revision;
  // Has to follow the erase and the lower row count, since CompactArena walks the rows still
  // counted; run earlier, it would copy the leaving row's texts as well.
  if (s.Garbage > kCompactAbove && s.Garbage * 2 > s.Arena.size()) CompactArena(s);
  return S_OK;
}

HRESULT ORKStandardValue::InsertRow(int section, int row,
                                    const std::vector<ORKStandardCellValue>& values) {
  // RowCount + 1 is allowed and puts the row at the end. A value is needed for every column, with
  // none left to a default.
  if (section < 0 || section >= SectionCount() || row < 1 || row > RowCount(section) + 1 ||
      static_cast<int>(values.size()) != ColumnCount(section))
    return E_FAIL;
  // Every value is tried before the table is touched, so the WriteCell calls below cannot refuse
  // one for its kind, and their results need no check.
  for (std::size_t i = 0; i < values.size(); ++i) {
    ORKStandardCellValue converted;
    if (FAILED(Convert(values[i], ColumnType(section, static_cast<int>(i) + 1), converted)))
      return E_FAIL;
  }
  Section& s = _Sections[static_cast<std::size_t>(section)];
  const auto at = static_cast<long>(row - 1) * s.Columns;
  try {
    s.Cells.insert(s.Cells.begin() + at, static_cast<std::size_t>(s.Columns), Cell{});
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  ++s.Rows;
  // Aside while the row's values go in; told of the row once, whole, below (or rebuilt on the
  // next look-up when it cannot follow).
  std::unique_ptr<ORKRowNameIndex> index = std::move(s.NameIndex);
  if (_Observer) _Observer->OnRowAdded(section, row);
  // The row is reported once, whole, not as cell writes.
  ORKStandardValueJournal* journal = std::exchange(_Journal, nullptr);
  HRESULT hr = S_OK;
  try {
    // Each value counts as a cell write: a row of 4 columns adds 4 to the write count and reaches
    // the write tap 4 times.
    for (std::size_t i = 0; i < values.size(); ++i)
      WriteCell(section, static_cast<int>(i) + 1, row, values[i]);
  } catch (const std::bad_alloc&) {
    hr = E_OUTOFMEMORY;
  }
  _Journal = journal;
  if (FAILED(hr)) {
    EraseRow(section, row);
    return hr;
  }
  try {
    if (index &&
        index->Inserted(row, std::string(TextOf(s, s.Cells[static_cast<std::size_t>(at)]))))
      s.NameIndex = std::move(index);
  } catch (...) {  // out of memory: dropped, as above
  }
  // The journal hears of the row only once all its values are in, so it can read the finished row.
  if (_Journal) _Journal->OnRowInserted(section, row);
  return S_OK;
}

HRESULT ORKStandardValue::RemoveEntry(const ORKUnicodeString& key) {
  auto it = _Entries.find(key);
  if (it == _Entries.end()) return E_FAIL;
  _Entries.erase(it);
  return S_OK;
}

std::vector<ORKStandardCellValue> ORKStandardValue::ReadRow(int section, int row) const {
  std::vector<ORKStandardCellValue> values;
  // An unknown section has 0 rows, so it too gives an empty result.
  if (row < 1 || row > RowCount(section)) return values;
  // Columns count from 1 and the result from 0, so column c lands at index c - 1, the order
  // InsertRow takes its values in.
  values.resize(static_cast<std::size_t>(ColumnCount(section)));
  for (int c = 1; c <= ColumnCount(section); ++c)
    ReadCell(section, c, row, values[static_cast<std::size_t>(c - 1)]);
  return values;
}
