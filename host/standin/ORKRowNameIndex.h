#pragma once
// A section's rows by name: the first row that bears each name, for look-ups by path. It keeps
// in step with rows added at the end, renamed and removed. Removing a row before the last moves
// every later row up by one; instead of renumbering all of its entries each time, the index
// notes the removal and works the entries' rows out when asked, renumbering only once many
// removals have been noted.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ORKRowNameIndex {
 public:
  // Rows 1..rows, nameOf(row) giving each one's name. Throws when out of memory.
  template <class NameOf>
  ORKRowNameIndex(int rows, NameOf nameOf) {
    _First.reserve(static_cast<std::size_t>(rows));
    for (int r = 1; r <= rows; ++r)
      if (!_First.emplace(std::string(nameOf(r)), r).second) _Repeated = true;
  }

  // The first row of that name; 0 when none.
  int Find(std::string_view name) const {
    auto it = _First.find(name);
    return it == _First.end() ? 0 : RowOf(it->second);
  }
  // Some name is borne by more than one row.
  bool Repeated() const { return _Repeated; }

  // The operations below throw when out of memory, or return false when the index cannot
  // follow without a walk of the rows: the caller then drops it.
  // Row `row`, now the last, was added with an empty name.
  void Appended(int row);
  bool Renamed(int row, const std::string& was, const std::string& now);
  // Row `row` of `rows` (before the removal) is going.
  bool Removing(int row, int rows, const std::string& name);
  // Row `row` was put in bearing name, the rows from there on moved down. Followed where a row
  // was removed from that place before (an undone removal puts it back); elsewhere it would take
  // renumbering every later entry.
  bool Inserted(int row, const std::string& name);

 private:
  // The entries' numbers are the rows' numbers as they were when the index was built or when
  // the row was added; _Removed holds, ascending, those of the rows removed since from before
  // the last row.
  int NumberOf(int row) const;
  int RowOf(int number) const;

  // Looked up by the bytes of a name, without a copy of them.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>()(s);
    }
  };
  std::unordered_map<std::string, int, Hash, std::equal_to<>> _First;
  std::vector<int> _Removed;
  bool _Repeated = false;
};
