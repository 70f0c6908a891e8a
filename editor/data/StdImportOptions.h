#pragma once
// How an import reads a CSV into a hole section: the mode, the file's headers mapped to the
// section's columns or left out, the units of headers that name none, and what an empty cell
// means.
//   merge   rows paired by name (as diff pairs them) are updated, the others are added
//   replace the section becomes exactly the file's rows, in the file's order
//   append  every row of the file is added
//   --empty keep    an empty cell leaves the row's value as it was (a new row's: 0 or no text)
//   --empty clear   an empty cell stores 0, or no text
//   --empty refuse  an empty cell is an error
#include <string>
#include <utility>
#include <vector>

struct StdImportOptions {
  enum class Mode { Merge, Replace, Append };
  enum class Empty { Keep, Clear, Refuse };
  Mode How = Mode::Merge;
  Empty Cells = Empty::Keep;
  std::vector<std::pair<std::string, std::string>> Map;  // file header -> section column
  std::vector<std::string> Ignore;                       // file headers left out
  std::string LengthUnit;  // of number headers without a unit; empty: the standard's
  std::string AngleUnit;
  // "merge", "replace", "append"; throws StdEditError (exit 2) for another word.
  static Mode ModeOf(const std::string& word);
  // "keep", "clear", "refuse"; throws StdEditError (exit 2) for another word.
  static Empty EmptyOf(const std::string& word);
  // "HEADER=COLUMN[,...]" pairs, and a map file's lines (blank lines and "#" comments skipped).
  void AddMap(const std::string& pairs, const std::string& where);
  void AddMapFile(const std::string& text, const std::string& label);
};
