#pragma once
// The fit classes of a folder. A class is a folder of its own (with its Units) holding one hole
// section; a folder whose other children are all such classes of one hole kind is a set of
// classes ("ClearanceHoles" holding "Fine", "Medium" and "Coarse"). The class's name is its
// folder's; its rows are the sizes, matched across classes by name.
#include <string>
#include <vector>

class ORKStandardObject;

struct StdFitClass {
  std::string Name;  // the class folder's name
  int Section = -1;  // its hole section in the value table
  std::string Path;  // of that section
};

class StdFitClasses {
 public:
  // The classes of the folder in child order; empty when it is no set of at least two classes.
  static std::vector<StdFitClass> Of(ORKStandardObject& folder);
};
