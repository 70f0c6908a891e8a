#pragma once
// What a designer would want to know before using a standard, as warnings with the row and
// column: empty, repeated or "/"-holding names, rows whose values are all zero, a counterbore,
// counterdrill or countersink diameter not larger than the hole's, a thread deeper than the
// hole, a mode or anchor outside its lines, and sections the hole panels would not find.
#include <string>
#include <string_view>
#include <vector>

#include "StdDocument.h"
#include "StdLateType.h"

class ORKStandard;

class StdStandardChecker {
 public:
  static std::vector<std::string> Check(const StdDocument& document);
  // The rows as the host's standard holds them; the document gives the rest (its rows unused).
  static std::vector<std::string> Check(const StdDocument& skeleton, const ORKStandard& standard);

 private:
  StdStandardChecker(const StdDocument& doc, const ORKStandard* standard)
      : _Doc(doc), _Standard(standard) {}
  void Node(const std::string& parentPath, const StdNode& node);
  struct Plan;
  void Section(const std::string& path, const StdNode& node);
  void SectionWarnings(const std::string& path, const StdNode& node, const StdLateType& late);
  static std::string Where(const Plan& plan, int row, std::string_view name);
  void NameWarnings(const Plan& plan, int row, std::string_view name, int firstOfName);
  void ValueWarnings(const Plan& plan, int number, std::string_view name, const StdRow& row);
  void Warn(const std::string& where, const std::string& what) {
    _Warnings.push_back(where + ": " + what);
  }

  const StdDocument& _Doc;
  const ORKStandard* _Standard;  // null: the document's own rows
  std::vector<std::string> _Warnings;
};
