#pragma once
// Whether a spinner takes a typed number within its range. The toolkit clamps a value beyond
// the range; a person is told the range in the field's unit instead, and nothing changes.
#include <string>

class ORKDlgSpinner;
struct ORKUnitDefinition;

class StdSpinnerRange {
 public:
  // unit: the symbol typed after the number, empty for the spinner's own unit. Empty when the
  // number is within the range (or the spinner has none, or the unit is unknown: the toolkit
  // refuses that itself); else "takes 0 to 5 mm; 9 mm is outside, so nothing was changed".
  static std::string Outside(const ORKDlgSpinner& spinner, double number, const std::string& unit);
  // The same for a range lo to hi in model units, shown in the unit shown (null: no unit).
  static std::string Outside(double lo, double hi, const ORKUnitDefinition* shown, double number,
                             const std::string& unit);
};
