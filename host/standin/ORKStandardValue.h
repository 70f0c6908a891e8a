#pragma once
// The host's value table. Sections (numbered from 0 in creation order, never removed) have a type,
// whose columns are declared once, and numbered rows of fixed-size cells: 8 bytes each, a real, an
// integer, or the place of a UTF-8 text in the section's text arena. Keys resolve by hash: a
// single-valued entry by its whole key, a cell by splitting "section.Column" at the last ".".
// Every operation of ORKIStandardValue is fallible (fault injection); the building and reading
// operations below are not, so the host's own tree and tests can use them freely.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "ORKIStandardValue.h"
#include "ORKStandardSectionRows.h"

class ORKRowNameIndex;
class ORKStandardValueObserver;
class ORKStandardValueJournal;

struct ORKStandardColumn {
  ORKUnicodeString Name;
  int Type = ORKStdValueType_Real;  // ORKStdValueType_Text, _Real or _Integer
};

// A cell's value as the building API takes and gives it.
using ORKStandardCellValue = std::variant<double, int, ORKUnicodeString>;
// A cell's value in place, for bulk building and reading: a text as UTF-8 bytes. One read from
// the table stays valid until the section changes.
using ORKStandardCellView = std::variant<double, int, std::string_view>;

class ORKStandardValue : public ORKIStandardValue {
 public:
  // A new, empty table with one reference for the caller; null when out of memory.
  static ORKStandardValue* Create();

  // ORKIStandardValue
  HRESULT GetSectionType(const ORKUnicodeString& section, ORKUnicodeString& type) override;
  HRESULT GetColumnNames(const ORKUnicodeString& type,
                         ORKListVal<ORKUnicodeString>& names) override;
  HRESULT GetRowCount(const ORKUnicodeString& sectionOrEntry, int& count) override;
  HRESULT GetValueType(const ORKUnicodeString& key, int& type) override;
  HRESULT GetStringValue(const ORKUnicodeString& key, int row, ORKUnicodeString& value) override;
  HRESULT GetDoubleValue(const ORKUnicodeString& key, int row, double& value) override;
  HRESULT GetIntValue(const ORKUnicodeString& key, int row, int& value) override;
  HRESULT SetStringValue(const ORKUnicodeString& key, int row,
                         const ORKUnicodeString& value) override;
  HRESULT SetDoubleValue(const ORKUnicodeString& key, int row, double value) override;
  HRESULT SetIntValue(const ORKUnicodeString& key, int row, int value) override;
  HRESULT AddRow(const ORKUnicodeString& section, int& row) override;
  HRESULT RemoveRow(const ORKUnicodeString& section, int row) override;

  // Building. A type's column list is fixed once declared (E_FAIL on a second declaration, on an
  // empty list, on a column name that is empty, repeated or holds a "." and on an unknown type
  // code). Column 1 is the name column and must be a text.
  HRESULT DeclareSectionType(const ORKUnicodeString& type,
                             const std::vector<ORKStandardColumn>& columns);
  // A new section of a declared type under a key not used yet by a section or an entry.
  HRESULT AddSection(const ORKUnicodeString& section, const ORKUnicodeString& type);
  // A single-valued entry (one row) under its key: text (type 18), real (8) or integer (3).
  // Setting an existing entry replaces its value and type.
  HRESULT SetEntry(const ORKUnicodeString& key, const ORKStandardCellValue& value);
  // Appends a row holding the given values from column 1 on (fewer values leave the rest preset);
  // a value of the wrong kind for its column is converted like the setters do or refused.
  HRESULT AppendRow(const ORKUnicodeString& section,
                    const std::vector<ORKStandardCellValue>& values, int* row = nullptr);
  void ReserveRows(int section, int rows);
  // Appends rows in one go: `count` values, ColumnCount of them per row, row after row, each
  // converted like AppendRow does. Nothing is added when any value is refused (E_FAIL) or when
  // memory runs out (which throws, as AppendRow does). Texts are taken as UTF-8; malformed ones
  // are mended the way ORKUnicodeString mends them.
  HRESULT AppendRows(int section, const ORKStandardCellView* values, std::size_t count);

  // Reading for the host's own use (no fault injection). Section numbers come from FindSection.
  int FindSection(const ORKUnicodeString& section) const;  // -1 when absent
  int SectionCount() const { return static_cast<int>(_Sections.size()); }
  const ORKUnicodeString& SectionName(int section) const;
  int RowCount(int section) const;
  int ColumnCount(int section) const;
  const ORKUnicodeString& ColumnName(int section, int column) const;  // column from 1
  int ColumnType(int section, int column) const;
  int FindColumn(int section, const ORKUnicodeString& name) const;  // from 1; 0 when absent
  // The table has this cell (row and column from 1).
  bool HasCell(int section, int column, int row) const {
    if (section < 0 || section >= SectionCount()) return false;
    const Section& s = _Sections[static_cast<std::size_t>(section)];
    return column >= 1 && column <= s.Columns && row >= 1 && row <= s.Rows;
  }
  // Cell access by numbers (row and column from 1): E_FAIL outside the table, E_FAIL for a text
  // given to a number column or the reverse; int and double convert (a real is truncated).
  HRESULT ReadCell(int section, int column, int row, ORKStandardCellValue& value) const;
  // ReadCell of a cell HasCell vouched for.
  void ReadKnownCell(int section, int column, int row, ORKStandardCellValue& value) const;
  HRESULT WriteCell(int section, int column, int row, const ORKStandardCellValue& value);
  // As ReadCell, with no conversion: a text comes as its UTF-8 bytes inside the table.
  HRESULT ViewCell(int section, int column, int row, ORKStandardCellView& value) const;
  // A cell HasCell vouched for, of its column's kind, read in place (a walk of many cells reads
  // them without a variant each).
  double KnownReal(int section, int column, int row) const {
    return Known(section, column, row).Real;
  }
  int KnownInteger(int section, int column, int row) const {
    return Known(section, column, row).Integer;
  }
  std::string_view KnownText(int section, int column, int row) const {
    return TextOf(_Sections[static_cast<std::size_t>(section)], Known(section, column, row));
  }
  ORKUnicodeString RowName(int section, int row) const;  // text of column 1; empty when absent
  // First row whose name column equals name; 0 when none. Built on demand and kept until the
  // section's names or rows change.
  int FindRowByName(int section, const ORKUnicodeString& name);

  // Cell and entry writes that succeeded since creation (tests count a commit's writes).
  long WriteCount() const { return _WriteCount; }
  // Grows with every change of the table's contents (a value that differs from the one stored,
  // a row added or removed), so "changed since" is one comparison.
  unsigned long long Revision() const { return _Revision; }
  // Bytes held by section cells and text arenas (memory benchmarks).
  std::size_t CellBytes() const;

  // Puts a row holding `values` (every column, converted as WriteCell does) at `row`, from 1 to
  // RowCount + 1; the rows from there on move down. E_FAIL and no change for a bad place or value.
  HRESULT InsertRow(int section, int row, const std::vector<ORKStandardCellValue>& values);
  // RemoveRow without fault injection, for the host's own use (undoing an add).
  HRESULT EraseRow(int section, int row);
  // Takes an entry away; E_FAIL when there is none.
  HRESULT RemoveEntry(const ORKUnicodeString& key);
  // The row's values, every column; empty outside the table.
  std::vector<ORKStandardCellValue> ReadRow(int section, int row) const;

  // A bulk change: the section's rows copied (CopyRows) or none of them (NoRows), with the
  // section's columns, to be changed apart from the table and put in by ReplaceRows. Both throw
  // std::bad_alloc; an unknown section gives rows without columns.
  ORKStandardSectionRows CopyRows(int section) const;
  ORKStandardSectionRows NoRows(int section) const;
  // The section holds `rows` from now on, and `rows` the rows it held, unless the journal took
  // them (then it is left empty). Row nodes keep their numbers; those past the new count go.
  // E_FAIL and no change for rows of other columns; fallible, as the interface's operations are.
  HRESULT ReplaceRows(int section, ORKStandardSectionRows& rows);
  // A value as a column of that type (ORKStdValueType_...) stores it, converted as WriteCell
  // converts it; E_FAIL for a text given to a number column or the reverse.
  static HRESULT ConvertFor(const ORKStandardCellValue& in, int type, ORKStandardCellValue& out) {
    return Convert(in, type, out);
  }
  // ReplaceRows without fault injection, for the host's own use (undoing a bulk change).
  HRESULT ExchangeRows(int section, ORKStandardSectionRows& rows);

  void SetObserver(ORKStandardValueObserver* observer) { _Observer = observer; }
  // Told of every cell write that went in, with the value as the writer gave it (before any
  // conversion to the column's type), so a trace can show what a commit wrote; empty: none.
  using WriteTap =
      std::function<void(int section, int column, int row, const ORKStandardCellValue& given)>;
  void SetWriteTap(WriteTap tap) { _WriteTap = std::move(tap); }
  // At most one journal; null detaches it.
  void SetJournal(ORKStandardValueJournal* journal) { _Journal = journal; }
  ORKStandardValueJournal* Journal() const { return _Journal; }

 private:
  ORKStandardValue() = default;
  ~ORKStandardValue() override;

  using Cell = ORKStandardCell;

  struct SectionType {
    ORKUnicodeString Name;
    std::vector<ORKStandardColumn> Columns;
    std::unordered_map<ORKUnicodeString, int, ORKUnicodeStringHash> ColumnIndex;  // to 1-based
  };
  struct Section {
    ORKUnicodeString Name;
    int Type = 0;
    int Columns = 0;
    int Rows = 0;
    std::vector<Cell> Cells;                     // row-major
    std::string Arena;                           // UTF-8 texts of the text cells
    std::size_t Garbage = 0;                     // arena bytes no cell refers to any more
    std::unique_ptr<ORKRowNameIndex> NameIndex;  // made by the first look-up by name
  };
  struct Entry {
    int Type = ORKStdValueType_Text;
    ORKStandardCellValue Value;
  };
  // What a key names: an entry, or a section's column.
  struct Target {
    Entry* EntryPtr = nullptr;
    int Section = -1;
    int Column = 0;
  };

  const Cell& Known(int section, int column, int row) const {
    const Section& s = _Sections[static_cast<std::size_t>(section)];
    return s.Cells[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(s.Columns) +
                   static_cast<std::size_t>(column - 1)];
  }
  Target Resolve(const ORKUnicodeString& key);
  HRESULT Get(const ORKUnicodeString& key, int row, ORKStandardCellValue& value, const char* site);
  HRESULT Set(const ORKUnicodeString& key, int row, const ORKStandardCellValue& value,
              const char* site);
  static HRESULT Convert(const ORKStandardCellValue& in, int type, ORKStandardCellValue& out);
  // The kind of a column of the section (ORKStdValueType_...), column from 1.
  int ColumnTypeOf(const Section& s, int column) const {
    return _Types[static_cast<std::size_t>(s.Type)]
        .Columns[static_cast<std::size_t>(column - 1)]
        .Type;
  }
  static std::string_view TextOf(const Section& s, const Cell& c) {
    return std::string_view(s.Arena).substr(c.Text.Offset, c.Text.Length);
  }
  void StoreText(Section& s, Cell& c, std::string_view utf8);
  void CompactArena(Section& s);
  void RenameInIndex(Section& s, int row, const std::string& was, const std::string& now);
  void RemoveFromIndex(Section& s, int row, const std::string& name);
  void AppendToIndex(Section& s);
  HRESULT AppendEmptyRow(int section);
  // AppendRows' two halves: every value checked against its column (and the text bytes counted)
  // before anything is added, then each value made into its cell.
  static bool CheckBulkValues(const SectionType& t, std::size_t columns,
                              const ORKStandardCellView* values, std::size_t count,
                              std::size_t& textBytes);
  static Cell BulkCell(int type, const ORKStandardCellView& v, std::string& arena);

  std::vector<SectionType> _Types;
  std::unordered_map<ORKUnicodeString, int, ORKUnicodeStringHash> _TypeIndex;
  std::vector<Section> _Sections;
  std::unordered_map<ORKUnicodeString, int, ORKUnicodeStringHash> _SectionIndex;
  std::unordered_map<ORKUnicodeString, Entry, ORKUnicodeStringHash> _Entries;
  ORKStandardValueObserver* _Observer = nullptr;
  WriteTap _WriteTap;
  ORKStandardValueJournal* _Journal = nullptr;
  long _WriteCount = 0;
  unsigned long long _Revision = 0;
};

// Inline, straight from the arena: a walk of a section's names asks for every row's.
inline ORKUnicodeString ORKStandardValue::RowName(int section, int row) const {
  if (section < 0 || static_cast<std::size_t>(section) >= _Sections.size()) return {};
  const Section& s = _Sections[static_cast<std::size_t>(section)];
  if (row < 1 || row > s.Rows) return {};  // the name column is a text in every type
  const Cell& c = s.Cells[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(s.Columns)];
  return ORKUnicodeString::BuildFromUTF8(
      std::string_view(s.Arena.data() + c.Text.Offset, c.Text.Length));
}

// Inline: an import or a save views every cell, so the call is not left to cost more than the
// look itself.
inline HRESULT ORKStandardValue::ViewCell(int section, int column, int row,
                                          ORKStandardCellView& value) const {
  if (section < 0 || section >= SectionCount()) return E_FAIL;
  const Section& s = _Sections[static_cast<std::size_t>(section)];
  if (column < 1 || column > s.Columns || row < 1 || row > s.Rows) return E_FAIL;
  const Cell& c = Known(section, column, row);
  switch (ColumnTypeOf(s, column)) {
    case ORKStdValueType_Real:
      value = c.Real;
      break;
    case ORKStdValueType_Integer:
      value = c.Integer;
      break;
    default:
      value = TextOf(s, c);
      break;
  }
  return S_OK;
}
