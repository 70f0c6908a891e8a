#include "StdPanelNumber.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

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
  const double perUnit = std::round(1.0 / resolution);
  return perUnit >= 1.0 && perUnit <= 9007199254740992.0 &&
                 std::fabs(perUnit * resolution - 1.0) <= 1e-12
             ? perUnit
             : 0.0;
}

bool Rounds(double resolution) { return std::isfinite(resolution) && resolution > 0.0; }

// y in steps of the resolution, half a step up: its floor is the k of k × s that y rounds to,
// never smaller for a larger y.
double Scaled(double y, double resolution, double perUnit) {
  return perUnit > 0 ? y * perUnit + 0.5 : y / resolution + 0.5;
}

double AtStep(double k, double resolution, double perUnit) {
  return perUnit > 0 ? k / perUnit : k * resolution;
}

double RoundBy(double y, double resolution, double perUnit) {
  if (!Rounds(resolution)) return y;
  const double rounded = AtStep(std::floor(Scaled(y, resolution, perUnit)), resolution, perUnit);
  return std::isfinite(rounded) ? rounded : y;
}

// A typed number in model units, as the toolkit takes it: typed × the unit's exact factor.
double ModelValue(double typed, long double factor) {
  return static_cast<double>(static_cast<long double>(typed) * factor);
}

// The largest number in a unit whose model value is within the upper limit; -1 when not even 0
// is. Model values never shrink as the number grows, so halving the doubles' range finds it.
double MostWithin(long double factor, double upperLimit) {
  const auto within = [&](std::uint64_t bits) {
    const double model = ModelValue(std::bit_cast<double>(bits), factor);
    return std::isfinite(model) && model <= upperLimit;
  };
  std::uint64_t in = 0;
  std::uint64_t out = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());
  if (!within(in)) return -1;
  while (out - in > 1) {
    const std::uint64_t mid = in + (out - in) / 2;
    (within(mid) ? in : out) = mid;
  }
  return std::bit_cast<double>(in);
}
}  // namespace

StdPanelNumber::StdPanelNumber(const std::string& magnitude, const std::string& standardUnit)
    : _Magnitude(magnitude),
      _Unit(standardUnit),
      _Own(ORKUnitTable::FindBySymbol(magnitude, standardUnit)),
      _Angle(magnitude == "Angle") {
  const ORKTolerance tolerance;
  _Resolution = tolerance.GetResolution();
  _UpperLimit = tolerance.GetUpperLimit();
  _Rounds = Rounds(_Resolution);
  if (_Rounds) _PerUnit = PerUnit(_Resolution);
  if (_Own && _Own->ExactFactor >= 0x1p-40L && _Own->ExactFactor <= 0x1p40L)
    _OwnMost = MostWithin(_Own->ExactFactor, _UpperLimit);
  const ORKILvxMagnitude_var host = ORKParmDictionary::FindMagnitude(magnitude.c_str());
  ORKListValORKILvxUnit_var units;
  if (host && SUCCEEDED(host->GetUnits(units)))
    for (int i = 1; i <= units.Size() && !_HostUnit; ++i)
      if (units[i] && units[i]->GetSymbol() == ORKUnicodeString(standardUnit)) _HostUnit = units[i];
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
  if (Rounds(resolution)) r.PerUnit = PerUnit(resolution);
  return r;
}

double StdPanelNumber::Round(double y, const Rounding& r) {
  return RoundBy(y, r.Resolution, r.PerUnit);
}

double StdPanelNumber::Rounded(double y) const { return RoundBy(y, _Resolution, _PerUnit); }

const ORKUnitDefinition* StdPanelNumber::Typed(const std::string& symbol) const {
  if (!_Typed || symbol != _TypedSymbol) {
    _Typed = ORKUnitTable::FindBySymbol(_Magnitude, symbol);
    _TypedSymbol = _Typed ? std::string_view(_Typed->Symbol) : std::string_view();
  }
  return _Typed;
}

bool StdPanelNumber::Convert(double typed, const std::string& typedUnit, double& converted,
                             std::string& why, bool checkRange) const {
  const std::string& symbol = typedUnit.empty() ? _Unit : typedUnit;
  return ConvertIn(typed, Typed(symbol), symbol, converted, why, checkRange);
}

const ORKUnitDefinition* StdPanelNumber::UnitOf(const std::string& typedUnit) const {
  return ORKUnitTable::FindBySymbol(_Magnitude, typedUnit.empty() ? _Unit : typedUnit);
}

bool StdPanelNumber::Store(double typed, const ORKUnitDefinition* unit,
                           const std::string& typedUnit, double& stored, std::string& why) const {
  if (StoresOwn(typed, unit, stored)) return true;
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
  const double model = ModelValue(typed, unit->ExactFactor);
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
  converted = _HostUnit->ConvertFromMKS(model);
  if (!std::isfinite(converted)) {
    why = StdMessages::Text("number.noConversion", "the value does not convert into /p1", {_Unit});
    return false;
  }
  return true;
}

bool StdPanelNumber::Store(double typed, const std::string& typedUnit, double& stored,
                           std::string& why) const {
  return Store(typed, Typed(typedUnit.empty() ? _Unit : typedUnit), typedUnit, stored, why);
}
