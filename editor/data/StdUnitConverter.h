#pragma once
// Turns a standard into other units: every Units node's entries change and every stored length
// and angle under it is converted, all or nothing. A converted number is rounded to the host's
// resolution, as a commit of the row's panel rounds it, whenever the rounded number converts
// back to the very number it came from; otherwise the nearest double of the exact conversion is
// kept. So mm -> in -> mm gives back every value exactly, where rounding the inch value
// to the resolution would not (3.4 mm is 0.133858267716... in).
#include <string>

class StdOpenStandard;

class StdUnitConverter {
 public:
  // Empty units stay as they are. Throws StdEditError: exit 1 for a read-only standard, 2 for a
  // unit the host does not know. Returns a line for the user ("... 312 values converted").
  static std::string Convert(StdOpenStandard& open, const std::string& length,
                             const std::string& angle);
};
