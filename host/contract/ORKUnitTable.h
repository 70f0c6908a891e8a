#pragma once
// The host's one table of units: symbol, magnitude, exact factor to the model unit, and the
// dialog toolkit's unit code. Everything that converts or displays a unit reads this table.
#include <string>
#include <string_view>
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
  // Exact symbol of that magnitude; null when none. Every value typed into a spinner asks.
  static const ORKUnitDefinition* FindBySymbol(std::string_view magnitude, std::string_view symbol);
  static const ORKUnitDefinition* FindByDialogCode(int code);
  // The units of that magnitude a person is offered (mm, cm, m, in, ft; deg, rad, grad), in that
  // order. The others stay readable where a file or a script names them.
  static std::vector<const ORKUnitDefinition*> Offered(std::string_view magnitude);
};
