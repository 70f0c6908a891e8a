#include "StdRowPairing.h"

#include <functional>

StdRowPairing::StdRowPairing(std::vector<std::string_view> names)
    : _Names(std::move(names)), _Taken(_Names.size(), false) {}

// Every row not taken yet lies at or after _Prefix: each name's first such row is its free one.
void StdRowPairing::Build() {
  _Built = true;
  std::size_t size = 16;
  while (size < 2 * _Names.size()) size *= 2;
  _Slots.assign(size, -1);
  _Next.assign(_Names.size(), -1);
  _Free.assign(_Names.size(), -1);
  std::vector<int> last(_Names.size(), -1);  // by a name's first row: its last row so far
  for (std::size_t r = 0; r < _Names.size(); ++r) {
    int& first = _Slots[Slot(_Names[r])];
    const int row = static_cast<int>(r);
    if (first < 0) {
      first = row;
      last[r] = row;
    } else {
      _Next[static_cast<std::size_t>(last[static_cast<std::size_t>(first)])] = row;
      last[static_cast<std::size_t>(first)] = row;
    }
    int& free = _Free[static_cast<std::size_t>(first)];
    if (free < 0 && r >= _Prefix && !_Taken[r]) free = row;
  }
}

// The slot holding the name's first row, or the empty one where it would go.
std::size_t StdRowPairing::Slot(std::string_view name) const {
  const std::size_t mask = _Slots.size() - 1;
  std::size_t at = std::hash<std::string_view>()(name) & mask;
  while (_Slots[at] >= 0 && _Names[static_cast<std::size_t>(_Slots[at])] != name)
    at = (at + 1) & mask;
  return at;
}

int StdRowPairing::Take(std::string_view name) {
  // In order: the next row is the first not taken of every name, its own included.
  if (!_Built && _Prefix < _Names.size() && _Names[_Prefix] == name) {
    _Taken[_Prefix] = true;
    return static_cast<int>(_Prefix++);
  }
  if (!_Built) Build();
  const int first = _Slots[Slot(name)];
  if (first < 0) return -1;
  int& free = _Free[static_cast<std::size_t>(first)];
  const int row = free;
  if (row < 0) return -1;
  _Taken[static_cast<std::size_t>(row)] = true;
  // The next of the name not taken: rows after it may have been taken in order before the build.
  int next = _Next[static_cast<std::size_t>(row)];
  while (next >= 0 && _Taken[static_cast<std::size_t>(next)])
    next = _Next[static_cast<std::size_t>(next)];
  free = next;
  return row;
}
