#pragma once
// Layouts of hole standards whose kind has two columns of its own (counterbored, tapered), with
// where each value must stand: its column in the row and its grid row in the values frame. The
// table covers every combination of the layout flags; the last cases declare thread names without
// the thread columns, which must number nothing.
#include <string>
#include <vector>

#include "ORKStandardValue.h"

struct HoleLayoutCase {
  struct {
    bool Depth, BottomAngle, Thread, ThreadDepth, ThreadDescription;
  } Declared;
  // Columns (0 absent) and grid rows (-1 not placed), in this order: depth, own 1, own 2, bottom
  // angle, thread diameter, thread depth, pitch, thread description.
  int Column[8];
  int Row[8];
};

enum HoleLayoutValue {
  kDepth,
  kOwn1,
  kOwn2,
  kBottomAngle,
  kThreadDiameter,
  kThreadDepth,
  kPitch,
  kThreadDescription
};

inline const HoleLayoutCase kTwoOwnColumnLayouts[] = {
    // depth, bottom angle, thread, thread depth, thread description
    {{false, false, false, false, false}, {0, 3, 4, 0, 0, 0, 0, 0}, {-1, 2, 3, -1, -1, -1, -1, -1}},
    {{false, false, true, false, false}, {0, 3, 4, 0, 5, 0, 6, 0}, {-1, 2, 3, -1, 4, -1, 5, -1}},
    {{false, false, true, true, false}, {0, 3, 4, 0, 5, 6, 7, 0}, {-1, 2, 3, -1, 4, 5, 6, -1}},
    {{false, false, true, false, true}, {0, 3, 4, 0, 5, 0, 6, 7}, {-1, 2, 3, -1, 5, -1, 6, 4}},
    {{false, false, true, true, true}, {0, 3, 4, 0, 5, 6, 7, 8}, {-1, 2, 3, -1, 5, 6, 7, 4}},
    {{false, true, false, false, false}, {0, 3, 4, 5, 0, 0, 0, 0}, {-1, 2, 3, 4, -1, -1, -1, -1}},
    {{false, true, true, false, false}, {0, 3, 4, 5, 6, 0, 7, 0}, {-1, 2, 3, 4, 5, -1, 6, -1}},
    {{false, true, true, true, false}, {0, 3, 4, 5, 6, 7, 8, 0}, {-1, 2, 3, 4, 5, 6, 7, -1}},
    {{false, true, true, false, true}, {0, 3, 4, 5, 6, 0, 7, 8}, {-1, 2, 3, 4, 6, -1, 7, 5}},
    {{false, true, true, true, true}, {0, 3, 4, 5, 6, 7, 8, 9}, {-1, 2, 3, 4, 6, 7, 8, 5}},
    {{true, false, false, false, false}, {3, 4, 5, 0, 0, 0, 0, 0}, {2, 3, 4, -1, -1, -1, -1, -1}},
    {{true, false, true, false, false}, {3, 4, 5, 0, 6, 0, 7, 0}, {2, 3, 4, -1, 5, -1, 6, -1}},
    {{true, false, true, true, false}, {3, 4, 5, 0, 6, 7, 8, 0}, {2, 3, 4, -1, 5, 6, 7, -1}},
    {{true, false, true, false, true}, {3, 4, 5, 0, 6, 0, 7, 8}, {2, 3, 4, -1, 6, -1, 7, 5}},
    {{true, false, true, true, true}, {3, 4, 5, 0, 6, 7, 8, 9}, {2, 3, 4, -1, 6, 7, 8, 5}},
    {{true, true, false, false, false}, {3, 4, 5, 6, 0, 0, 0, 0}, {2, 3, 4, 5, -1, -1, -1, -1}},
    {{true, true, true, false, false}, {3, 4, 5, 6, 7, 0, 8, 0}, {2, 3, 4, 5, 6, -1, 7, -1}},
    {{true, true, true, true, false}, {3, 4, 5, 6, 7, 8, 9, 0}, {2, 3, 4, 5, 6, 7, 8, -1}},
    {{true, true, true, false, true}, {3, 4, 5, 6, 7, 0, 8, 9}, {2, 3, 4, 5, 7, -1, 8, 6}},
    {{true, true, true, true, true}, {3, 4, 5, 6, 7, 8, 9, 10}, {2, 3, 4, 5, 7, 8, 9, 6}},
    // "ThreadDepth" and "ThreadDescription" declared (last in the row) without the thread columns.
    {{false, false, false, true, true}, {0, 3, 4, 0, 0, 0, 0, 0}, {-1, 2, 3, -1, -1, -1, -1, -1}},
    {{true, true, false, true, true}, {3, 4, 5, 6, 0, 0, 0, 0}, {2, 3, 4, 5, -1, -1, -1, -1}},
};

// The column names the sample standards use, in row order, for the declared flags.
inline std::vector<std::string> HoleLayoutColumns(const HoleLayoutCase& c, const std::string& own1,
                                                  const std::string& own2) {
  std::vector<std::string> names = {"Name", "Diameter"};
  if (c.Declared.Depth) names.push_back("MainDepth");
  names.push_back(own1);
  names.push_back(own2);
  if (c.Declared.BottomAngle) names.push_back("BottomAngle");
  if (c.Declared.Thread) {
    names.push_back("ThreadDiameter");
    if (c.Declared.ThreadDepth) names.push_back("ThreadDepth");
    names.push_back("Pitch");
    if (c.Declared.ThreadDescription) names.push_back("ThreadDescription");
  } else {
    if (c.Declared.ThreadDepth) names.push_back("ThreadDepth");
    if (c.Declared.ThreadDescription) names.push_back("ThreadDescription");
  }
  return names;
}

// A row in which every column holds a value telling its column: texts "T<n>", numbers n + 0.25.
inline std::vector<ORKStandardCellValue> HoleLayoutRow(const std::vector<std::string>& columns) {
  std::vector<ORKStandardCellValue> row;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    if (columns[i] == "Name" || columns[i] == "ThreadDescription")
      row.emplace_back(ORKUnicodeString("T" + std::to_string(n)));
    else
      row.emplace_back(n + 0.25);
  }
  return row;
}

inline std::string HoleLayoutName(const std::vector<std::string>& columns) {
  std::string s;
  for (const std::string& c : columns) s += (s.empty() ? "" : ",") + c;
  return s;
}
