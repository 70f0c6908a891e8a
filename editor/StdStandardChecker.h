#pragma once
// What a designer would want to know before using a standard, as warnings with the row and
// column: empty, repeated or "/"-holding names, rows whose values are all zero, a size the hole
// needs that is not above 0, a counterbore, counterdrill or countersink diameter not larger than
// the hole's, a thread deeper than the hole, a mode or anchor outside its lines, and sections the
// hole panels would not find.
#include <string>
#include <vector>

#include "StdDocument.h"

class StdStandardChecker {
 public:
  // A warning about one row's values: the line check prints for it and the column it names
  // (from 0; -1 when it is about the row as a whole).
  struct RowWarning {
    int Column = -1;
    std::string Text;
  };

  static std::vector<std::string> Check(const StdDocument& document);
  // The rules about a row's own values, for a row of the hole section at sectionPath (rowNumber
  // from 1) whose late type is sectionLateType. Check gives the same lines for the same row.
  static std::vector<RowWarning> CheckRow(const std::string& sectionPath, int rowNumber,
                                          const std::string& sectionLateType,
                                          const StdSectionType& type, const StdRow& row);
  // How a warning names a row: its section's path, its number and its name when it has one.
  static std::string RowWhere(const std::string& sectionPath, int rowNumber, const StdRow& row);

 private:
  StdStandardChecker(const StdDocument& doc) : _Doc(doc) {}
  void Node(const std::string& parentPath, const StdNode& node);
  void Section(const std::string& path, const StdNode& node);
  void Warn(const std::string& where, const std::string& what) {
    _Warnings.push_back(where + ": " + what);
  }

  const StdDocument& _Doc;
  std::vector<std::string> _Warnings;
};
