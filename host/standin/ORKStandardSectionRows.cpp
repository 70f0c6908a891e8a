#include "ORKStandardSectionRows.h"

#include <algorithm>

#include "ORKIStandardValue.h"
#include "ORKUnicodeString.h"

namespace {
constexpr std::size_t kCompactAbove = 4096;  // arena garbage worth a rewrite
}

void ORKStandardSectionRows::Reserve(int rows, std::size_t textBytes) {
  if (rows > 0) _Cells.reserve(static_cast<std::size_t>(rows) * _Types.size());
  _Arena.reserve(_Arena.size() + textBytes);
}

int ORKStandardSectionRows::AppendRow() {
  // Grown by doubling, so that a row at a time stays linear.
  const std::size_t need = _Cells.size() + _Types.size();
  if (_Cells.capacity() < need) _Cells.reserve(std::max(need, 2 * _Cells.capacity()));
  // 0.0, 0 and the empty text are all the cell's bytes zero, as a value-initialised cell is.
  _Cells.resize(need);
  return ++_Rows;
}

void ORKStandardSectionRows::Trim() {
  if (_Cells.capacity() > _Cells.size() + _Cells.size() / 4) _Cells.shrink_to_fit();
  if (_Garbage > kCompactAbove && _Garbage * 4 > _Arena.size()) Compact();
  if (_Arena.capacity() > _Arena.size() + _Arena.size() / 4) _Arena.shrink_to_fit();
}

void ORKStandardSectionRows::SetText(int row, int column, std::string_view utf8) {
  if (Text(row, column) == utf8) return;
  // Texts beyond ASCII are rare: they go the string's own way, which respells them.
  std::string respelt;
  if (std::any_of(utf8.begin(), utf8.end(),
                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    respelt = ORKUnicodeString::BuildFromUTF8(utf8).ConvertToUTF8();
    utf8 = respelt;
  }
  ORKStandardCell& c = At(row, column);
  const auto offset = static_cast<unsigned>(_Arena.size());
  if (_Arena.capacity() < _Arena.size() + utf8.size())
    _Arena.reserve(std::max(_Arena.size() + utf8.size(), 2 * _Arena.capacity()));
  _Arena.append(utf8);  // may throw before the cell changes
  _Garbage += c.Text.Length;
  c.Text = {utf8.empty() ? 0U : offset, static_cast<unsigned>(utf8.size())};
  if (_Garbage > kCompactAbove && _Garbage * 2 > _Arena.size()) Compact();
}

void ORKStandardSectionRows::Compact() {
  std::string arena;
  arena.reserve(_Arena.size() - _Garbage);
  const std::size_t columns = _Types.size();
  for (std::size_t col = 0; col < columns; ++col) {
    if (_Types[col] != ORKStdValueType_Text) continue;
    for (std::size_t at = col; at < _Cells.size(); at += columns) {
      ORKStandardCell& c = _Cells[at];
      if (c.Text.Length == 0) continue;
      const auto offset = static_cast<unsigned>(arena.size());
      arena.append(_Arena, c.Text.Offset, c.Text.Length);
      c.Text.Offset = offset;
    }
  }
  _Arena = std::move(arena);
  _Garbage = 0;
}
