#pragma once
// What a designer would want to know before using a standard, as warnings with the row and
// column: empty or repeated names, rows whose values are all zero, a counterbore, counterdrill
// or countersink diameter not larger than the hole's, a counterbore or counterdrill deeper than
// the hole, a threaded hole not narrower than its thread, a thread deeper than the hole, a taper
// angle outside (0°, 90°) in the standard's angle unit, a mode or anchor outside its lines, and
// sections the hole panels would not find. Notes say what is harmless but worth knowing: a name
// holding "/".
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
  static std::vector<std::string> Notes(const StdDocument& document);
  static std::vector<std::string> Notes(const StdDocument& skeleton, const ORKStandard& standard);
  // The warnings for one row of the section at sectionPath (as the tree writes it), given its
  // values as they are now and its number from 1; what needs the other rows (a repeated name)
  // is not judged.
  static std::vector<std::string> CheckRow(const StdDocument& document,
                                           const std::string& sectionPath, const StdRow& row,
                                           int number);

 private:
  StdStandardChecker(const StdDocument& doc, const ORKStandard* standard)
      : _Doc(doc), _Standard(standard) {}
  void Node(const std::string& parentPath, const StdNode& node);
  struct Plan;
  void Section(const std::string& path, const StdNode& node);
  // What the checks of the section's rows need, or false when its kind or type is unknown.
  bool MakePlan(const std::string& path, const StdNode& node, Plan& plan) const;
  // The nearest Units node's angle unit, from the children of a node about to be visited.
  void TakeUnits(const std::vector<StdNode>& children);
  // An angle given in degrees, in the unit of the rows being checked.
  double AngleOf(double degrees) const;
  // A thread wider than the drilled hole, a counterbore or counterdrill deeper than the hole, a
  // taper angle outside (0°, 90°).
  void ExtentWarnings(const Plan& plan, int number, std::string_view name, const StdRow& row);
  void SectionWarnings(const std::string& path, const StdNode& node, const StdLateType& late);
  static std::string Where(const Plan& plan, int row, std::string_view name);
  void NameWarnings(const Plan& plan, int row, std::string_view name, int firstOfName);
  void ValueWarnings(const Plan& plan, int number, std::string_view name, const StdRow& row);
  void Warn(const std::string& where, const std::string& what) {
    _Warnings.push_back(where + ": " + what);
  }
  void Note(const std::string& where, const std::string& what) {
    _Notes.push_back(where + ": " + what);
  }

  const StdDocument& _Doc;
  const ORKStandard* _Standard;  // null: the document's own rows
  std::vector<std::string> _Warnings;
  std::vector<std::string> _Notes;
  std::string _Angle = "deg";
};
