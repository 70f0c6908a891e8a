#pragma once
// How two lists of rows (a section before and after, two standards' sections) pair up, for diff
// and import alike: a name that occurs once on each side pairs by name; rows of a name that
// repeats, or of the empty name, pair in order, the k-th of one side with the k-th of the other.
// The rows of one side are given once; the other side's rows then take their partners in order.
// While they come in the first side's order no look-up is made; the first one that does not
// builds a hash of the names.
#include <string_view>
#include <vector>

class StdRowPairing {
 public:
  // The names of the first side, row 0 first; they must stay in place while the pairing is used.
  explicit StdRowPairing(std::vector<std::string_view> names);
  // The first row of that name not taken yet (from 0), which is taken now; -1 when none is left.
  int Take(std::string_view name);
  // Whether row (from 0) was taken.
  bool Taken(int row) const { return _Taken[static_cast<std::size_t>(row)]; }
  int Rows() const { return static_cast<int>(_Names.size()); }

 private:
  void Build();
  std::size_t Slot(std::string_view name) const;

  std::vector<std::string_view> _Names;
  std::vector<bool> _Taken;
  std::size_t _Prefix = 0;  // rows before it are all taken; while the hash is not built, no other
  bool _Built = false;
  std::vector<int> _Slots;  // open addressing by the names' hash: the first row of each name
  std::vector<int> _Next;   // the next row of the same name, -1 after the last
  std::vector<int> _Free;   // by a name's first row: its first row not taken yet, -1: none
};
