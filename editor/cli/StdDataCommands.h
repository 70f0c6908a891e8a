#pragma once
// The commands that carry data in and out of a standard: export and import of a hole section as
// CSV, diff and merge of standards, copy of rows between them, convert of a standard's units,
// sort of a section's rows and new, a standard made from thread sizes. Each is a subcommand of
// the program's command line; Run does the one that was given.
#include <iostream>
#include <string>
#include <vector>

#include "StdStandardMaker.h"

namespace CLI {
class App;
}

class StdDataCommands {
 public:
  explicit StdDataCommands(CLI::App& app);
  // True when one of these commands was on the command line.
  bool Parsed() const;
  // Its exit code; throws StdEditError as the other commands do.
  int Run(std::ostream& out);

 private:
  int Export(std::ostream& out);
  int Import(std::ostream& out);
  int Diff(std::ostream& out);
  int Convert(std::ostream& out);
  int Merge(std::ostream& out);
  int Copy(std::ostream& out);
  int Sort(std::ostream& out);
  int New(std::ostream& out);
  int Derive(std::ostream& out);

  CLI::App* _Export;
  CLI::App* _Import;
  CLI::App* _Diff;
  CLI::App* _Convert;
  CLI::App* _Merge;
  CLI::App* _Copy;
  CLI::App* _Sort;
  CLI::App* _New;
  CLI::App* _Derive;
  std::string _Class;
  bool _IncludeEdited = false;
  StdNewOptions _NewOptions;
  std::vector<std::string> _Args;
  std::string _CsvLocale;
  std::string _Format, _Output, _Save, _Mode = "merge", _Empty = "keep", _Length, _Angle, _MapFile,
                                       _Take, _As, _Resolve;
  std::vector<std::string> _Map, _Ignore;
  bool _InPlace = false, _Designations = false;
  bool _Git = false;
  bool _Replace = false;
};
