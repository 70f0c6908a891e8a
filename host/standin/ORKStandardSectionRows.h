#pragma once
// A section's rows held apart from the table, in the table's own compact form: 8-byte cells and
// an arena of their texts. A bulk change (an import) builds the rows a section is to hold, and
// ORKStandardValue::ReplaceRows puts them in at once, giving back the rows they replace; whoever
// keeps those can undo the change by the same exchange, at the cost of the rows themselves, not
// of a record per cell.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One cell: a real, an integer, or the place of a UTF-8 text in its rows' arena.
union ORKStandardCell {
  double Real;
  int Integer;
  struct {
    unsigned Offset;
    unsigned Length;
  } Text;
};
static_assert(sizeof(ORKStandardCell) == 8, "cells stay compact");

class ORKStandardSectionRows {
 public:
  ORKStandardSectionRows() = default;

  int Rows() const { return _Rows; }
  int Columns() const { return static_cast<int>(_Types.size()); }
  // ORKStdValueType_Text, _Real or _Integer; column from 1.
  int ColumnType(int column) const { return _Types[static_cast<std::size_t>(column - 1)]; }

  // Room for so many rows in all and text bytes to come, so that building does not regrow.
  void Reserve(int rows, std::size_t textBytes);
  // A row at the end holding 0, 0.0 and empty texts; its number. Throws std::bad_alloc.
  int AppendRow();
  // Row and column from 1, of the column's kind (unchecked beyond debug builds). A text is taken
  // as UTF-8 and mended as ORKUnicodeString mends it; an unchanged text takes no room.
  void SetReal(int row, int column, double value) { At(row, column).Real = value; }
  void SetInteger(int row, int column, int value) { At(row, column).Integer = value; }
  void SetText(int row, int column, std::string_view utf8);
  // A text comes as its bytes in the arena, valid until the rows change.
  double Real(int row, int column) const { return At(row, column).Real; }
  int Integer(int row, int column) const { return At(row, column).Integer; }
  std::string_view Text(int row, int column) const {
    const ORKStandardCell& c = At(row, column);
    return std::string_view(_Arena).substr(c.Text.Offset, c.Text.Length);
  }
  // Gives back room reserved beyond a quarter more than the rows need.
  void Trim();
  std::size_t Bytes() const {
    return _Cells.capacity() * sizeof(ORKStandardCell) + _Arena.capacity();
  }

 private:
  friend class ORKStandardValue;
  ORKStandardCell& At(int row, int column) {
    return _Cells[static_cast<std::size_t>(row - 1) * _Types.size() +
                  static_cast<std::size_t>(column - 1)];
  }
  const ORKStandardCell& At(int row, int column) const {
    return _Cells[static_cast<std::size_t>(row - 1) * _Types.size() +
                  static_cast<std::size_t>(column - 1)];
  }
  void Compact();

  std::vector<int> _Types;              // of the columns, from the section's type
  std::vector<ORKStandardCell> _Cells;  // row-major
  std::string _Arena;
  std::size_t _Garbage = 0;  // arena bytes no cell refers to any more
  int _Rows = 0;
};
