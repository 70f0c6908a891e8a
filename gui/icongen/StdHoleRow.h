#pragma once
// One row of a hole section as its drawing to scale needs it: the kind, the anchor or mode and
// the values the row has (by the label control name of each value, as the icon names key them),
// each in the standard's own unit, and the values its checks found impossible to make.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StdIconName.h"

struct StdHoleRow {
  // The kind, anchor (Option) and mode; the flags say which values the row has: a depth, a
  // thread or a thread depth the row leaves at 0 is not drawn.
  StdIconName Name;
  std::string Title;                     // the row's name
  std::map<std::string, double> Values;  // by label key ("DiamLabel", "CBDepthLabel", ...)
  std::string LengthUnit, AngleUnit;     // symbols ("mm", "deg")
  double DegreesPerAngleUnit = 1;
  std::set<std::string> Marked;       // label keys of values that cannot be made as given
  std::vector<std::string> Warnings;  // as check words them, one line each
  char DecimalSeparator = '.';        // of the numbers in the labels (the window's locale)

  // The value of a key; 0 when the row has none or it is no number.
  double Value(const std::string& key) const;
  double Degrees(const std::string& key) const { return Value(key) * DegreesPerAngleUnit; }
  static bool IsAngle(const std::string& key);
  // "Counterbore diameter 10 mm": the title, the value as the panel shows it, the unit; a value
  // that cannot be made as given ends in " (!)", so the mark is more than its colour.
  std::string Labelled(const std::string& key, const std::string& title) const;
};
