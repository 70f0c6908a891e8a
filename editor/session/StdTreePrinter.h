#pragma once
// Prints the open standard's tree, one node a line, indented: its name (a row with its number,
// an entry with its text), its late type, and the editor factory the dictionary gives for that
// late type, or that none does.
#include <ostream>

class ORKStandard;

class StdTreePrinter {
 public:
  static void Print(std::ostream& out, ORKStandard& standard);
};
