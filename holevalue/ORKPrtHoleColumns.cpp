/*
 * Numbers the columns in one running pass, so an absent value closes the gap, and derives grid
 * rows from those numbers.
 */
#include "ORKPrtHoleColumns.h"

ORKPrtHoleColumns::ORKPrtHoleColumns(const Flags& flags, int ownCount) {
  int next = Diameter + 1;
  if (flags.Depth) Depth = next++;
  _OwnCount = ownCount > 0 ? ownCount : 0;
  _FirstOwn = next;
  next += _OwnCount;
  if (flags.BottomAngle) BottomAngle = next++;
  if (flags.Thread) {
    ThreadDiameter = next++;
    if (flags.ThreadDepth) ThreadDepth = next++;
    Pitch = next++;
    if (flags.ThreadDescription) ThreadDescription = next++;
  }
}

int ORKPrtHoleColumns::Own(int i) const { return i >= 1 && i <= _OwnCount ? _FirstOwn + i - 1 : 0; }

// With depth, four own columns and all thread flags, the thread diameter is column 8 and the
// description 11: Row(11) gives 7, Row(8) gives 8.
int ORKPrtHoleColumns::Row(int column) const {
  if (column <= 0) return -1;
  if (ThreadDescription != 0) {
    if (column == ThreadDescription) return ThreadDiameter - 1;
    if (column == ThreadDiameter || column == ThreadDepth || column == Pitch) return column;
  }
  return column - 1;
}
