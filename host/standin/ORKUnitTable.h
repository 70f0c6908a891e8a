#pragma once
// The host's one table of units: symbol, magnitude, exact factor to the model unit, and the
// dialog toolkit's unit code. Everything that converts or displays a unit reads this table.
#include <string>
#include <vector>

struct ORKUnitDefinition {
  const char* Symbol;       // exact, as stored in standards: "mm", "in", "deg", ...
  const char* Magnitude;    // "Length" or "Angle"
  double Factor;            // model value of one unit (metre or radian)
  int DialogCode;           // code of SetUnit
  long double ExactFactor;  // the same factor to long double precision; conversions use it
};

class ORKUnitTable {
 public:
  static const std::vector<ORKUnitDefinition>& All();
  static const ORKUnitDefinition* FindBySymbol(const std::string& magnitude,
                                               const std::string& symbol);
  static const ORKUnitDefinition* FindByDialogCode(int code);
};
