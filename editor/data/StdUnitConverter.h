#pragma once
// Turns a standard into other units: every Units node's entries change and every stored length
// and angle under it is converted, all or nothing. A converted number is rounded to the host's
// resolution, as a commit of the row's panel rounds it, whenever the rounded number converts
// back to the very number it came from; otherwise the nearest double of the exact conversion is
// kept. So mm -> in -> mm gives back every value exactly, where rounding the inch value
// to the resolution would not (3.4 mm is 0.133858267716... in).
#include <string>
#include <utility>
#include <vector>

class StdOpenStandard;

struct StdUnits {
  std::string Length, Angle;
  bool operator==(const StdUnits&) const = default;
};

class StdUnitConverter {
 public:
  // Empty units stay as they are. Throws StdEditError: exit 1 for a read-only standard, 2 for a
  // unit the host does not know. Returns a line for the user ("... 312 values converted").
  static std::string Convert(StdOpenStandard& open, const std::string& length,
                             const std::string& angle);

  // One stored number of a magnitude ("Length" or "Angle") in unit `from`, as a conversion into
  // `to` stores it. Every path that carries numbers between units goes through this one rule.
  // Throws StdEditError (exit 2) when the host cannot convert it.
  static double Value(const std::string& magnitude, double v, const std::string& from,
                      const std::string& to);
  // The units a section's numbers are stored in: its folder's Units node for a hole section,
  // the root's for a surface node. path is the section's full path.
  static StdUnits UnitsOf(const StdOpenStandard& open, const std::string& path, bool surface);
  // The number columns (from 1) of a hole section or surface node and the magnitude of each.
  static std::vector<std::pair<int, const char*>> NumberColumns(const StdOpenStandard& open,
                                                                const std::string& path,
                                                                bool surface);
};
