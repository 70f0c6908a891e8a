#include "StdHoleRow.h"

#include <cmath>
#include <cstdio>

double StdHoleRow::Value(const std::string& key) const {
  auto it = Values.find(key);
  return it == Values.end() || !std::isfinite(it->second) ? 0 : it->second;
}

bool StdHoleRow::IsAngle(const std::string& key) {
  return key == "BAngleLabel" || key == "TAngleLabel" || key == "CSAngleLabel" ||
         key == "CDAngleLabel";
}

std::string StdHoleRow::Labelled(const std::string& key, const std::string& title) const {
  // Fifteen digits, as the spin boxes write a number: a unit conversion's last bit is not shown.
  char number[32];
  std::snprintf(number, sizeof number, "%.15g", Value(key));
  if (DecimalSeparator != '.')
    for (char* c = number; *c; ++c)
      if (*c == '.') *c = DecimalSeparator;
  const std::string& unit = IsAngle(key) ? AngleUnit : LengthUnit;
  return title + " " + number + (unit.empty() ? "" : " " + unit) +
         (Marked.count(key) ? " (!)" : "");
}
