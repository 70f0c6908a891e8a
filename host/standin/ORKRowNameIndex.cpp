#include "ORKRowNameIndex.h"

#include <algorithm>

namespace {
// Removals noted before the entries are renumbered: a look-up then counts at most this many.
constexpr std::size_t kRenumberAbove = 128;
}  // namespace

int ORKRowNameIndex::NumberOf(int row) const {
  // The row-th number that no removed row had.
  int number = row;
  for (int removed : _Removed) {
    if (removed > number) break;
    ++number;
  }
  return number;
}

int ORKRowNameIndex::RowOf(int number) const {
  const auto before = std::lower_bound(_Removed.begin(), _Removed.end(), number) - _Removed.begin();
  return number - static_cast<int>(before);
}

void ORKRowNameIndex::Appended(int row) {
  // Its name is empty: it becomes the first row of that name only if there was none.
  if (!_First.emplace(std::string(), NumberOf(row)).second) _Repeated = true;
}

bool ORKRowNameIndex::Renamed(int row, const std::string& was, const std::string& now) {
  const int number = NumberOf(row);
  auto it = _First.find(was);
  if (it != _First.end() && it->second == number) {
    // Which row of that name comes first now would take a walk.
    if (_Repeated) return false;
    _First.erase(it);
  }
  auto [at, added] = _First.emplace(now, number);
  if (!added) {
    if (number < at->second) at->second = number;
    _Repeated = true;
  }
  return true;
}

bool ORKRowNameIndex::Inserted(int row, const std::string& name) {
  if (_Repeated) return false;
  // The numbers between those of the rows either side are the removed ones: it takes the first.
  const int before = row > 1 ? NumberOf(row - 1) : 0;
  const auto gap = std::upper_bound(_Removed.begin(), _Removed.end(), before);
  if (gap == _Removed.end() || *gap >= NumberOf(row)) return false;
  const int number = *gap;
  auto [at, added] = _First.emplace(name, number);
  if (!added) {
    if (number < at->second) at->second = number;
    _Repeated = true;
  }
  _Removed.erase(gap);
  return true;
}

bool ORKRowNameIndex::Removing(int row, int rows, const std::string& name) {
  if (_Repeated) return false;
  const int number = NumberOf(row);
  auto it = _First.find(name);
  if (it != _First.end() && it->second == number) _First.erase(it);
  if (row == rows) return true;  // the last row: no row moves up
  _Removed.insert(std::lower_bound(_Removed.begin(), _Removed.end(), number), number);
  if (_Removed.size() <= kRenumberAbove) return true;
  for (auto& entry : _First) entry.second = RowOf(entry.second);
  _Removed.clear();
  return true;
}
