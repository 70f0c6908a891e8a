#pragma once
// What a designer would want to know before using a standard, as warnings with the row and
// column: empty or repeated names, rows whose values are all zero, a size the hole needs that is
// not above 0, a counterbore, counterdrill or countersink diameter not larger than the hole's, a
// counterbore or counterdrill deeper than the hole, a threaded hole not narrower than its thread,
// a thread deeper than the hole, a taper angle outside (0°, 90°) in the standard's angle unit, a
// mode or anchor outside its lines, a hole without a thread whose name names one (a clearance
// hole) that is narrower than that thread or more than twice as wide (a table read in the wrong
// unit), and sections the hole panels would not find. Notes say what is
// harmless but worth knowing: a name holding "/".
#include <string>
#include <string_view>
#include <vector>

#include "StdDocument.h"
#include "StdLateType.h"

class ORKStandard;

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
  // from 1) whose late type is sectionLateType, its angles in angleUnit and lengths in lengthUnit
  // (units' symbols). Check gives the same lines for the same row.
  static std::vector<RowWarning> CheckRow(const std::string& sectionPath, int rowNumber,
                                          const std::string& sectionLateType,
                                          const StdSectionType& type, const StdRow& row,
                                          const std::string& angleUnit,
                                          const std::string& lengthUnit);
  // The rows as the host's standard holds them; the document gives the rest (its rows unused).
  static std::vector<std::string> Check(const StdDocument& skeleton, const ORKStandard& standard);
  static std::vector<std::string> Notes(const StdDocument& document);
  static std::vector<std::string> Notes(const StdDocument& skeleton, const ORKStandard& standard);
  // The warnings for one row of the section at sectionPath (as the tree writes it), given its
  // values as they are now and its number from 1, judged with the units of the section's folder:
  // an empty name and the rules of the CheckRow above. What needs the other rows (a repeated
  // name) is not judged.
  static std::vector<std::string> CheckRow(const StdDocument& document,
                                           const std::string& sectionPath, const StdRow& row,
                                           int number);

 private:
  // Every rule over the whole document; the standard, when given, holds the cells.
  static StdStandardChecker Run(const StdDocument& document, const ORKStandard* standard);
  StdStandardChecker(const StdDocument& doc, const ORKStandard* standard)
      : _Doc(doc), _Standard(standard) {}
  void Node(const std::string& parentPath, const StdNode& node);
  struct Plan;
  static Plan PlanOf(const std::string& path, const std::string& lateType,
                     const StdSectionType& type, const std::string& angleUnit,
                     const std::string& lengthUnit);
  // The row rules; emit(column, what) for each warning, column -1 for the row as a whole.
  template <class Emit>
  static void RowRules(const Plan& plan, const StdRow& row, Emit&& emit);
  // Of the row rules, a threaded hole wider than its drill, a counterbore or counterdrill deeper
  // than the hole, a taper angle outside (0°, 90°).
  template <class Emit>
  static void ExtentRules(const Plan& plan, const StdRow& row, Emit& emit);
  // Of the row rules, a clearance hole against the thread its name names.
  template <class Emit>
  static void ClearanceRule(const Plan& plan, const StdRow& row, Emit& emit);
  void Section(const std::string& path, const StdNode& node);
  // What the checks of the section's rows need, or false when its kind or type is unknown.
  bool MakePlan(const std::string& path, const StdNode& node, Plan& plan) const;
  // The nearest Units node's angle and length units, from the children of a node about to be
  // visited.
  void TakeUnits(const std::vector<StdNode>& children);
  void SectionWarnings(const std::string& path, const StdNode& node, const StdLateType& late);
  static std::string Where(const Plan& plan, int row, std::string_view name, bool byNumber);
  static std::string Value(const Plan& plan, int column, double value);
  static std::string Other(const Plan& plan, int column, double value);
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
  std::string _Length;
};
