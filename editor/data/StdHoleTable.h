#pragma once
// A published hole table of resources/holes, compiled into the program: its header, its rows
// as the texts it writes, its unit and its sources (the comment lines before the header).
#include <string>
#include <vector>

class StdHoleTable {
 public:
  std::string File, Unit, Sources;
  std::vector<std::string> Header;
  std::vector<std::vector<std::string>> Rows;

  // A bundled table by its file name ("metric_clearance_iso273.csv").
  static StdHoleTable Load(const std::string& file);
  int Column(const std::string& name) const;
  // The row's text in that column; empty when the table has no such column.
  const std::string& At(const std::vector<std::string>& row, const std::string& name) const;
  // The row of the thread of that nominal diameter (mm): by the thread_diameter column where
  // the table has one, else by the size its name stands for; null when none.
  const std::vector<std::string>* Of(double millimetres) const;
};
