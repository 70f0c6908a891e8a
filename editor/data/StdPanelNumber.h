#pragma once
// The number a commit of a hole row's panel stores for a value typed into one of its spinners:
// the typed number in model units (as the toolkit takes it: typed × the unit's exact factor),
// kept within the spinner's range (0 to the host's upper limit), converted into the standard's
// unit by the host's own unit of that symbol, and rounded to the host's resolution to the nearest
// multiple, halves going up, exactly as the panel's row writer does. Imports and conversions
// store through this, so a value never differs from what the panel would have stored.
#include <string>
#include <string_view>

#include "ORKILvxUnit.h"

class StdPanelNumber {
 public:
  // magnitude "Length" or "Angle"; the standard's unit symbol. Throws StdEditError (exit 2) when
  // the host's magnitude does not know the symbol.
  StdPanelNumber(const std::string& magnitude, const std::string& standardUnit);

  // typedUnit empty: the standard's unit. False and a reason for a unit the magnitude does not
  // know, a value below 0 or beyond the spinner's upper limit, or one that does not convert.
  bool Store(double typed, const std::string& typedUnit, double& stored, std::string& why) const;
  // The same without rounding: the nearest double to the exact conversion. checkRange false
  // converts a stored number whatever its sign and size.
  bool Convert(double typed, const std::string& typedUnit, double& converted, std::string& why,
               bool checkRange = true) const;
  // The same for many numbers in one unit, found once (UnitOf; null: the magnitude knows none).
  const struct ORKUnitDefinition* UnitOf(const std::string& typedUnit) const;
  bool Store(double typed, const struct ORKUnitDefinition* unit, const std::string& typedUnit,
             double& stored, std::string& why) const;
  // Whether Store takes that number to Rounded(typed), known without storing it: in the
  // standard's own unit, within the spinner's range and away from the edges of the steps.
  bool StoresRounded(double typed, const struct ORKUnitDefinition* unit) const;

  // floor(y / s + 0.5) × s, computed as k / N when s is 1/N, as the row writer does.
  static double Round(double y, double resolution);
  // The same rule with its steps worked out once, for many numbers at one resolution.
  struct Rounding {
    double Resolution = 0;
    double PerUnit = 0;  // N when the resolution is 1/N for a whole N; else 0
  };
  static Rounding RoundingOf(double resolution);
  static double Round(double y, const Rounding& r);
  // Round at the host's resolution, which is looked at once.
  double Rounded(double y) const;
  double Resolution() const { return _Resolution; }
  const std::string& Magnitude() const { return _Magnitude; }

 private:
  const struct ORKUnitDefinition* Typed(const std::string& symbol) const;
  bool ConvertIn(double typed, const struct ORKUnitDefinition* unit, const std::string& symbol,
                 double& converted, std::string& why, bool checkRange) const;
  // From 0 to _OwnMost a number in the standard's unit is within the spinner's range.
  bool InOwnRange(double typed, const struct ORKUnitDefinition* unit) const {
    return _Own && unit == _Own && typed >= 0 && typed <= _OwnMost;
  }
  bool OwnStep(double typed, long long& step) const;

  std::string _Magnitude;
  std::string _Unit;
  const struct ORKUnitDefinition* _Own;  // the standard's unit in the unit table
  double _OwnMost = -1;  // the largest number in it the spinner takes; -1: none is worked out
  ORKILvxUnit_var _HostUnit;
  double _Resolution;
  double _PerUnit = 0;  // N when the resolution is 1/N for a whole N; else 0
  double _UpperLimit;
  // The last unit typed numbers came in: a column's numbers mostly share one.
  mutable const struct ORKUnitDefinition* _Typed = nullptr;
  mutable std::string_view _TypedSymbol;  // its symbol, compared without measuring it again
  bool _Angle = false;
};
