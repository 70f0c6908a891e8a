/*
 * Turns a typed number into the one a panel would store. A value passes through ConvertIn, which
 * takes it to model units, checks its range there and lets the host's unit convert it, and Store
 * then rounds the result with RoundBy. The constructor looks up the resolution, the upper limit
 * and the host's unit once, and the later calls rely on them. Convert also remembers the last unit
 * it looked up, while the Store that is handed a unit leaves that memory alone.
 */
#include "StdPanelNumber.h"

#include <cmath>

#include "ORKParmDictionary.h"
#include "ORKTolerance.h"
#include "ORKUnitTable.h"
#include "StdDecimal.h"
#include "StdEditError.h"
#include "StdMessages.h"
#include "StdNumberEntry.h"

namespace {
// N when s is 1/N for a whole N, else 0.
double PerUnit(double resolution) {
  // Needs a finite resolution above 0, which both callers check first. For 0.25 this gives 4; for
  // 0.3 it gives 3, but 3 × 0.3 is 0.9, so the test below fails and the answer is 0.
  const double perUnit = std::round(1.0 / resolution);
  return perUnit >= 1.0 && perUnit <= 9007199254740992.0 &&
                 std::fabs(perUnit * resolution - 1.0) <= 1e-12
             ? perUnit
             : 0.0;
}

double RoundBy(double y, double resolution, double perUnit) {
  if (!std::isfinite(resolution) || !(resolution > 0.0)) return y;
  // Dividing by a whole N avoids the error that multiplying by an inexact step brings: 3 / 10 is
  // the double 0.3, while 3 * 0.1 is slightly above it. At resolution 0.25, 0.375 becomes 1.5 +
  // 0.5 = 2 steps, so 0.5, and -0.375 becomes -1 step, so -0.25.
  const double rounded = perUnit > 0 ? std::floor(y * perUnit + 0.5) / perUnit
                                     : std::floor(y / resolution + 0.5) * resolution;
  // A y so large that the scaling overflows is returned unrounded rather than as infinity.
  return std::isfinite(rounded) ? rounded : y;
}
}  // namespace

StdPanelNumber::StdPanelNumber(const std::string& magnitude, const std::string& standardUnit)
    : _Magnitude(magnitude), _Unit(standardUnit), _Angle(magnitude == "Angle") {
  const ORKTolerance tolerance;
  _Resolution = tolerance.GetResolution();
  _UpperLimit = tolerance.GetUpperLimit();
  if (std::isfinite(_Resolution) && _Resolution > 0.0) _PerUnit = PerUnit(_Resolution);
  const ORKILvxMagnitude_var host = ORKParmDictionary::FindMagnitude(magnitude.c_str());
  ORKListValORKILvxUnit_var units;
  if (host && SUCCEEDED(host->GetUnits(units)))
    for (int i = 1; i <= units.Size() && !_HostUnit; ++i)
      if (units[i] && units[i]->GetSymbol() == ORKUnicodeString(standardUnit)) _HostUnit = units[i];
  // No object exists without a host unit, so ConvertIn can use _HostUnit without a null check.
  if (!_HostUnit)
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("unit.hostKnowsNone", "the host's /p1 magnitude knows no unit \"/p2\"",
                          {magnitude, standardUnit}));
}

double StdPanelNumber::Round(double y, double resolution) {
  return Round(y, RoundingOf(resolution));
}

StdPanelNumber::Rounding StdPanelNumber::RoundingOf(double resolution) {
  Rounding r;
  r.Resolution = resolution;
  if (std::isfinite(resolution) && resolution > 0.0) r.PerUnit = PerUnit(resolution);
  return r;
}

double StdPanelNumber::Round(double y, const Rounding& r) {
  return RoundBy(y, r.Resolution, r.PerUnit);
}

double StdPanelNumber::Rounded(double y) const { return RoundBy(y, _Resolution, _PerUnit); }

bool StdPanelNumber::Convert(double typed, const std::string& typedUnit, double& converted,
                             std::string& why, bool checkRange) const {
  const std::string& symbol = typedUnit.empty() ? _Unit : typedUnit;
  // The remembered symbol is a view of the unit's own Symbol, not of the caller's string, which
  // may be gone by the next call. After a failed look-up _Typed is null, so the next call searches
  // again.
  if (!_Typed || symbol != _TypedSymbol) {
    _Typed = ORKUnitTable::FindBySymbol(_Magnitude, symbol);
    _TypedSymbol = _Typed ? std::string_view(_Typed->Symbol) : std::string_view();
  }
  return ConvertIn(typed, _Typed, symbol, converted, why, checkRange);
}

const ORKUnitDefinition* StdPanelNumber::UnitOf(const std::string& typedUnit) const {
  return ORKUnitTable::FindBySymbol(_Magnitude, typedUnit.empty() ? _Unit : typedUnit);
}

bool StdPanelNumber::Store(double typed, const ORKUnitDefinition* unit,
                           const std::string& typedUnit, double& stored, std::string& why) const {
  // A local takes the result, so stored keeps its old value when the conversion fails.
  double converted = 0;
  if (!ConvertIn(typed, unit, typedUnit.empty() ? _Unit : typedUnit, converted, why, true))
    return false;
  stored = Rounded(converted);
  return true;
}

bool StdPanelNumber::ConvertIn(double typed, const ORKUnitDefinition* unit,
                               const std::string& symbol, double& converted, std::string& why,
                               bool checkRange) const {
  if (!unit) {
    why = StdNumberEntry::UnknownUnit(_Magnitude, symbol, false);
    return false;
  }
  // The product is formed in long double and then rounded to double; with a factor of 0.001, 6.35
  // becomes 0.00635. The sign and limit checks below compare this model value, not the typed one,
  // as _UpperLimit is in model units.
  const double model = static_cast<double>(static_cast<long double>(typed) * unit->ExactFactor);
  if (!std::isfinite(model)) {
    why = StdMessages::Text("number.tooLarge", "the value is too large");
    return false;
  }
  if (checkRange && model < 0) {
    why = _Angle ? StdMessages::Text("number.negativeAngle", "an angle cannot be negative")
                 : StdMessages::Text("number.negativeLength", "a length cannot be negative");
    return false;
  }
  if (checkRange && model > _UpperLimit) {
    const std::string limit = StdDecimal::Shown(_UpperLimit);
    why = _Angle ? StdMessages::Text("number.angleBeyondLimit",
                                     "an angle beyond the host's upper limit (/p1 model units)",
                                     {limit})
                 : StdMessages::Text("number.lengthBeyondLimit",
                                     "a length beyond the host's upper limit (/p1 model units)",
                                     {limit});
    return false;
  }
  // converted is written before it is checked, so callers may use it only when the result is true.
  converted = _HostUnit->ConvertFromMKS(model);
  if (!std::isfinite(converted)) {
    why = StdMessages::Text("number.noConversion", "the value does not convert into /p1", {_Unit});
    return false;
  }
  return true;
}

bool StdPanelNumber::Store(double typed, const std::string& typedUnit, double& stored,
                           std::string& why) const {
  double converted = 0;
  if (!Convert(typed, typedUnit, converted, why)) return false;
  stored = Rounded(converted);
  return true;
}
