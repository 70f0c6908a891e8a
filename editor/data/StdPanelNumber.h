#pragma once
// The number a commit of a hole row's panel stores for a value typed into one of its spinners:
// the typed number in model units (as the toolkit takes it: typed × the unit's exact factor),
// kept within the spinner's range (0 to the host's upper limit), converted into the standard's
// unit by the host's own unit of that symbol, and rounded to the host's resolution to the nearest
// multiple, halves going up, exactly as the panel's row writer does. Imports and conversions
// store through this, so a value never differs from what the panel would have stored.
#include <bit>
#include <cmath>
#include <cstdint>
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
  // Store where the typed number alone decides the result (in the standard's own unit, within
  // the range and away from the edges of the steps); false where Store must do the full work.
  bool StoresOwn(double typed, const struct ORKUnitDefinition* unit, double& stored) const {
    long long step = 0;
    if (!InOwnRange(typed, unit) || !OwnStep(typed, step)) return false;
    const auto k = static_cast<double>(step);
    const double rounded = _PerUnit > 0 ? k / _PerUnit : k * _Resolution;
    if (!std::isfinite(rounded)) return false;
    stored = rounded;
    return true;
  }
  // Inline, as OwnStep: an import asks it of nearly every number it reads.
  bool StoresRounded(double typed, const struct ORKUnitDefinition* unit) const {
    long long step = 0;
    // k / N is finite for any k below 2^63; k × s need not be.
    return InOwnRange(typed, unit) && OwnStep(typed, step) &&
           (_PerUnit > 0 || std::isfinite(static_cast<double>(step) * _Resolution));
  }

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
  // Doubles either side of a number typed in the standard's own unit between which the host's
  // conversion there and back puts it: there by the unit's exact factor and back by the same,
  // each step rounded to long double and then to double, it comes back within 2^-51 of itself,
  // which is less than 4 steps of doubles at any place; 16 leave room to spare.
  static constexpr std::uint64_t kOwnUnitSlack = 16;
  // Far from the ends of the doubles, where relative precision holds for the number and its
  // model value alike (for a factor within 2^-40 and 2^40).
  static constexpr double kOwnUnitLeast = 0x1p-960;
  static constexpr double kOwnUnitMost = 0x1p960;
  // y in steps of the resolution, half a step up, as Rounded takes it.
  double Scaled(double y) const {
    return _PerUnit > 0 ? y * _PerUnit + 0.5 : y / _Resolution + 0.5;
  }
  // The step of the resolution that the host's conversion of a number in the standard's own unit
  // within the spinner's range rounds to, found without it where the typed number alone decides
  // it; false where it does not.
  bool OwnStep(double typed, long long& step) const {
    if (!_Rounds) return false;
    if (typed == 0) {
      step = 0;
      return true;
    }
    if (!(typed >= kOwnUnitLeast && typed <= kOwnUnitMost)) return false;
    const auto bits = std::bit_cast<std::uint64_t>(typed);
    const double low = Scaled(std::bit_cast<double>(bits - kOwnUnitSlack));
    const double high = Scaled(std::bit_cast<double>(bits + kOwnUnitSlack));
    // Both at least 1/2: from there to 2^63 the whole part is the floor.
    if (!(high < 0x1p63)) return false;
    step = static_cast<long long>(low);
    return step == static_cast<long long>(high);
  }

  std::string _Magnitude;
  std::string _Unit;
  const struct ORKUnitDefinition* _Own;  // the standard's unit in the unit table
  double _OwnMost = -1;  // the largest number in it the spinner takes; -1: none is worked out
  ORKILvxUnit_var _HostUnit;
  double _Resolution;
  bool _Rounds = false;  // the resolution is finite and above 0
  double _PerUnit = 0;   // N when the resolution is 1/N for a whole N; else 0
  double _UpperLimit;
  // The last unit typed numbers came in: a column's numbers mostly share one.
  mutable const struct ORKUnitDefinition* _Typed = nullptr;
  mutable std::string_view _TypedSymbol;  // its symbol, compared without measuring it again
  bool _Angle = false;
};
