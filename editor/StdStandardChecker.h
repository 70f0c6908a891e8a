#pragma once
// What a designer would want to know before using a standard, as warnings with the row and
// column: empty or repeated names, rows whose values are all zero, a counterbore, counterdrill
// or countersink diameter not larger than the hole's, a counterbore or counterdrill deeper than
// the hole, a threaded hole not narrower than its thread, a thread deeper than the hole, a taper
// angle outside (0°, 90°), a mode or anchor outside its lines, and sections the hole panels would
// not find. Notes say what is harmless but worth knowing: a name holding "/".
#include <functional>
#include <string>
#include <vector>

#include "StdDocument.h"

class StdStandardChecker {
 public:
  static std::vector<std::string> Check(const StdDocument& document);
  static std::vector<std::string> Notes(const StdDocument& document);
  // The warnings for one row of the section at sectionPath (as the tree writes it), given its
  // values as they are now and its number from 1; what needs the other rows (a repeated name)
  // is not judged.
  static std::vector<std::string> CheckRow(const StdDocument& document,
                                           const std::string& sectionPath, const StdRow& row,
                                           int number);

 private:
  StdStandardChecker(const StdDocument& doc) : _Doc(doc) {}
  void Node(const std::string& parentPath, const StdNode& node);
  void Section(const std::string& path, const StdNode& node);
  void Row(const std::string& path, const StdNode& node, const StdSectionType& type,
           const StdRow& row, int number);
  void Warn(const std::string& where, const std::string& what) {
    _Warnings.push_back(where + ": " + what);
  }
  void Note(const std::string& where, const std::string& what) {
    _Notes.push_back(where + ": " + what);
  }
  void Run();
  // A counterbore, counterdrill or countersink (where its mode gives one; mode null: none
  // stored) wider than the hole.
  void Wider(const std::string& kind, const std::vector<StdColumn>& columns, const StdRow& row,
             const std::function<std::string(int)>& cell, const double* mode);
  // What a hole's own extents must respect: a thread wider than the drilled hole, a counterbore
  // or counterdrill no deeper than the hole (depth 0: not given), a taper angle in (0°, 90°).
  void Extents(const std::string& kind, const std::vector<StdColumn>& columns, const StdRow& row,
               const std::function<std::string(int)>& cell, double depth);
  // The nearest Units node's angle unit, from the children of a node about to be visited.
  void TakeUnits(const std::vector<StdNode>& children);
  // An angle given in degrees, in the unit of the rows being checked.
  double AngleOf(double degrees) const;

  const StdDocument& _Doc;
  std::vector<std::string> _Warnings;
  std::vector<std::string> _Notes;
  std::string _Angle = "deg";
};
