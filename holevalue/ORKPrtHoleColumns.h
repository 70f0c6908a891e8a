#pragma once
// Where each value of a hole standard row stands: its column number in the row and its grid row
// in the panel's values frame. Every hole kind numbers its row by one rule, written here once:
//
//   description 1, diameter 2, then each present column in this order:
//   depth, the kind's own columns, bottom angle, thread diameter, thread depth, pitch,
//   thread description.
//
// The thread columns exist only with the thread flag; thread depth and thread description also
// need their own flag. 0 stands for an absent column. A panel states only how many own columns
// its layout has and picks them with Own(i).
class ORKPrtHoleColumns {
 public:
  // The layout flags the rule depends on (the layout analysis gives them).
  struct Flags {
    bool Depth = false;
    bool BottomAngle = false;
    bool Thread = false;
    bool ThreadDepth = false;
    bool ThreadDescription = false;
  };

  static constexpr int Description = 1;
  static constexpr int Diameter = 2;

  ORKPrtHoleColumns() = default;
  // ownCount: how many columns of its own the hole kind has in this layout (0 for the simple hole).
  ORKPrtHoleColumns(const Flags& flags, int ownCount);

  // Column of the kind's i-th own column (from 1); 0 outside 1..OwnCount().
  int Own(int i) const;
  int OwnCount() const { return _OwnCount; }

  // Grid row of the value in a column, in the values frame: column - 1, except that a present
  // thread description moves above the thread diameter, which with the thread depth and the pitch
  // moves one row down. -1 for column 0 (nothing to place).
  int Row(int column) const;

  int Depth = 0;
  int BottomAngle = 0;
  int ThreadDiameter = 0;
  int ThreadDepth = 0;
  int Pitch = 0;
  int ThreadDescription = 0;

 private:
  int _FirstOwn = 0;
  int _OwnCount = 0;
};
