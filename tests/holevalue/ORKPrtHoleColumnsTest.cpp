// The column rule and the grid-row rule that every hole panel numbers its row by.
#include <gtest/gtest.h>

#include "ORKPrtHoleColumns.h"

namespace {
// Pins two numberings of a hole row against fixed tables: the 1-based column where a value is
// stored and the 0-based grid row where it is shown. Each case turns its switches into flags
// through this helper, builds one column object from them and the count of the kind's own columns,
// and compares what it reports. The first test settles the column order; the second checks how
// rows follow from it, with the thread description as the exception.
ORKPrtHoleColumns::Flags MakeFlags(bool depth, bool bottomAngle, bool thread, bool threadDepth,
                                   bool threadDescription) {
  ORKPrtHoleColumns::Flags f;
  f.Depth = depth;
  f.BottomAngle = bottomAngle;
  f.Thread = thread;
  f.ThreadDepth = threadDepth;
  f.ThreadDescription = threadDescription;
  return f;
}
}  // namespace

TEST(ORKPrtHoleColumns, NumbersTheKindsOwnColumnsBetweenDepthAndBottomAngle) {
  // Rows taken from the panels' own tables; own = the kind's columns in that layout.
  const struct {
    const char* layout;
    bool depth, bottomAngle, thread, threadDepth, threadDescription;
    int own;
    // Expected columns, where 0 means the layout lacks that column. Columns 1 and 2 are always
    // taken, so numbering starts at 3: with every flag set and two own columns, depth is 3, the
    // own ones are 4 and 5, bottom angle is 6 and the thread columns run from 7 to 10.
    int depthCol, firstOwn, bottomAngleCol, threadDiameter, threadDepthCol, pitch,
        threadDescriptionCol;
  } cases[] = {
      {"simple, nothing optional", false, false, false, false, false, 0, 0, 0, 0, 0, 0, 0, 0},
      {"simple, bottom angle only", false, true, false, false, false, 0, 0, 0, 3, 0, 0, 0, 0},
      {"simple, every column", true, true, true, true, true, 0, 3, 0, 4, 5, 6, 7, 8},
      {"simple, no thread depth", true, true, true, false, true, 0, 3, 0, 4, 5, 0, 6, 7},
      {"counterbored, every column", true, true, true, true, true, 2, 3, 4, 6, 7, 8, 9, 10},
      {"counterbored, depth only", true, false, false, false, false, 2, 3, 4, 0, 0, 0, 0, 0},
      {"tapered, nothing optional", false, false, false, false, false, 2, 0, 3, 0, 0, 0, 0, 0},
      {"countersunk, no thread depth", true, true, true, false, true, 4, 3, 4, 8, 9, 0, 10, 11},
      {"counterdrilled mode layout, every column", true, true, true, true, true, 5, 3, 4, 9, 10, 11,
       12, 13},
      {"thread flags without the thread", false, false, false, true, true, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    const ORKPrtHoleColumns cols(
        MakeFlags(c.depth, c.bottomAngle, c.thread, c.threadDepth, c.threadDescription), c.own);
    EXPECT_EQ(cols.Depth, c.depthCol);
    EXPECT_EQ(cols.Own(1), c.firstOwn);
    // Own columns are consecutive, so the first fixes the rest: with the first at 4 and five of
    // them, the fifth is 8.
    for (int i = 2; i <= c.own; ++i) EXPECT_EQ(cols.Own(i), c.firstOwn + i - 1);
    // An index outside 1 to own gives 0, the same answer as for an absent column, not a
    // neighbour's number.
    EXPECT_EQ(cols.Own(0), 0);
    EXPECT_EQ(cols.Own(c.own + 1), 0);
    EXPECT_EQ(cols.BottomAngle, c.bottomAngleCol);
    EXPECT_EQ(cols.ThreadDiameter, c.threadDiameter);
    EXPECT_EQ(cols.ThreadDepth, c.threadDepthCol);
    EXPECT_EQ(cols.Pitch, c.pitch);
    EXPECT_EQ(cols.ThreadDescription, c.threadDescriptionCol);
  }
}

TEST(ORKPrtHoleColumns, ThreadDescriptionMovesAboveTheThreadDiameter) {
  const struct {
    const char* layout;
    bool threadDepth, threadDescription;
    int own;
    // A row is the column minus one up to the bottom angle. The thread description, last by
    // column, takes the first thread row and pushes the other thread values down one: in the full
    // simple layout its column 8 lands on row 4 and thread diameter column 5 on row 5. An absent
    // column gives row -1.
    int descriptionRow, diameterRow, depthRow, bottomAngleRow, threadDescriptionRow,
        threadDiameterRow, threadDepthRow, pitchRow;
  } cases[] = {
      // Every other column present (depth and bottom angle).
      {"simple, every column", true, true, 0, 0, 1, 2, 3, 4, 5, 6, 7},
      {"simple, no thread description", true, false, 0, 0, 1, 2, 3, -1, 4, 5, 6},
      {"simple, no thread depth", false, true, 0, 0, 1, 2, 3, 4, 5, -1, 6},
      {"counterbored, every column", true, true, 2, 0, 1, 2, 5, 6, 7, 8, 9},
      {"counterdrilled mode layout, every column", true, true, 5, 0, 1, 2, 8, 9, 10, 11, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    const ORKPrtHoleColumns cols(MakeFlags(true, true, true, c.threadDepth, c.threadDescription),
                                 c.own);
    EXPECT_EQ(cols.Row(ORKPrtHoleColumns::Description), c.descriptionRow);
    EXPECT_EQ(cols.Row(ORKPrtHoleColumns::Diameter), c.diameterRow);
    EXPECT_EQ(cols.Row(cols.Depth), c.depthRow);
    EXPECT_EQ(cols.Row(cols.BottomAngle), c.bottomAngleRow);
    EXPECT_EQ(cols.Row(cols.ThreadDescription), c.threadDescriptionRow);
    EXPECT_EQ(cols.Row(cols.ThreadDiameter), c.threadDiameterRow);
    EXPECT_EQ(cols.Row(cols.ThreadDepth), c.threadDepthRow);
    EXPECT_EQ(cols.Row(cols.Pitch), c.pitchRow);
    // Own columns come before the thread block, so the move does not shift them.
    for (int i = 1; i <= c.own; ++i) EXPECT_EQ(cols.Row(cols.Own(i)), cols.Own(i) - 1);
  }
}
