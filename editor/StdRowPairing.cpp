/*
 * Hands out the rows that bear a name one at a time, in row order, through a hash table of first
 * rows and a chain of later rows with the same name. The names are views, so their text must
 * outlive the object.
 */
#include "StdRowPairing.h"

#include <functional>

StdRowPairing::StdRowPairing(std::vector<std::string_view> names)
    : _Names(std::move(names)),
      _Next(_Names.size(), -1),
      _Free(_Names.size(), -1),
      _Taken(_Names.size(), false) {
  // A power of two lets Slot mask instead of divide, and a table at most half full ensures that
  // probing meets an empty slot.
  std::size_t size = 16;
  while (size < 2 * _Names.size()) size *= 2;
  _Slots.assign(size, -1);
  std::vector<int> last(_Names.size(), -1);  // by a name's first row: its last row so far
  for (std::size_t r = 0; r < _Names.size(); ++r) {
    const int slot = Slot(_Names[r]);
    int& first = _Slots[static_cast<std::size_t>(slot)];
    const int row = static_cast<int>(r);
    if (first < 0) {
      first = row;
      _Free[r] = row;
      last[r] = row;
    } else {
      _Next[static_cast<std::size_t>(last[static_cast<std::size_t>(first)])] = row;
      last[static_cast<std::size_t>(first)] = row;
    }
  }
}

// The slot holding the name's first row, or the empty one where it would go.
int StdRowPairing::Slot(std::string_view name) const {
  const std::size_t mask = _Slots.size() - 1;
  std::size_t at = std::hash<std::string_view>()(name) & mask;
  while (_Slots[at] >= 0 && _Names[static_cast<std::size_t>(_Slots[at])] != name)
    at = (at + 1) & mask;
  return static_cast<int>(at);
}

int StdRowPairing::Take(std::string_view name) {
  const int first = _Slots[static_cast<std::size_t>(Slot(name))];
  if (first < 0) return -1;
  // For the names A, B, A, taking A gives 0, then 2, then -1.
  int& free = _Free[static_cast<std::size_t>(first)];
  const int row = free;
  if (row >= 0) {
    free = _Next[static_cast<std::size_t>(row)];
    _Taken[static_cast<std::size_t>(row)] = true;
  }
  return row;
}
