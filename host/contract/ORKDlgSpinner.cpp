#include "ORKDlgSpinner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "ORKMetaClass.h"
#include "ORKUnitTable.h"

namespace {
constexpr int kFeetInchFraction64 = 50;
constexpr int kFeetInchFraction16 = 51;
constexpr int kFeetInchDecimal = 52;
// Decimal inches are shown to the micro-inch: finer digits are conversion noise, not data.
constexpr long long kMicro = 1000000;
// Beyond this many inches the integer arithmetic below would overflow; such a length is shown
// as a plain number of feet.
constexpr long double kMaxInches = 1e15L;

// The number shown for a model value: the one with the fewest significant digits that converts
// back to the model value within a few units in the last place, so 1e-7 m shows as 0.0001 mm and
// not as the noise of the division (0.00009999999999999999).
double ShownNumber(double model, const ORKUnitDefinition* unit) {
  if (!unit || !std::isfinite(model)) return model;
  const long double quotient = static_cast<long double>(model) / unit->ExactFactor;
  const double tolerance = 4 * std::numeric_limits<double>::epsilon() * std::fabs(model);
  for (int digits = 1; digits <= 17; ++digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Lg", digits, quotient);
    const double candidate = std::strtod(buf, nullptr);
    const double back =
        static_cast<double>(static_cast<long double>(candidate) * unit->ExactFactor);
    if (std::fabs(back - model) <= tolerance) return candidate;
  }
  return static_cast<double>(quotient);
}

// The shortest fixed-point text that reads back as the same double; "-0" is shown as "0".
std::string ShortestDecimal(double v) {
  if (v == 0) v = 0;
  char buf[512];
  // Plain digits up to the fifteen a spin box shows; beyond, the exponent form it shows too.
  const bool plain = std::fabs(v) < 1e15;
  std::to_chars_result r = plain ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                                 : std::to_chars(buf, buf + sizeof buf, v);
  if (r.ec != std::errc()) r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The unit's number is in feet; it is shown as feet, inches and a fraction (or decimal inches),
// rounded to the form's finest step: 1' 3 5/64", 1' 3 5/16", 1' 3.25".
std::string FeetAndInches(double feet, int code) {
  const long double inches = std::fabs(static_cast<long double>(feet)) * 12.0L;
  if (!std::isfinite(feet) || inches > kMaxInches) return ShortestDecimal(feet) + "'";
  const long long den = code == kFeetInchFraction64   ? 64
                        : code == kFeetInchFraction16 ? 16
                                                      : kMicro;
  const long long n = std::llround(inches * den);
  const long long ft = n / (12 * den);
  const long long rem = n % (12 * den);
  const long long whole = rem / den;
  const long long part = rem % den;
  std::string text = (n != 0 && feet < 0 ? "-" : "") + std::to_string(ft) + "' ";
  if (part == 0) return text + std::to_string(whole) + "\"";
  if (code == kFeetInchDecimal) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld.%06lld", whole, part);
    std::string d = digits;
    d.erase(d.find_last_not_of('0') + 1);
    return text + d + "\"";
  }
  const long long g = std::gcd(part, den);
  if (whole != 0) text += std::to_string(whole) + " ";
  return text + std::to_string(part / g) + "/" + std::to_string(den / g) + "\"";
}
}  // namespace

ORKDlgSpinner::ORKDlgSpinner(ORKDialog* parent, const ORKString& name, long style)
    : ORKDlgControl(parent, name, style) {}
ORKDlgSpinner::~ORKDlgSpinner() = default;

ORKMetaClass* ORKDlgSpinner::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKDlgSpinner", ORKDlgControl::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgSpinner::GetMetaObject() const { return MetaObject(); }

void ORKDlgSpinner::SetMinMaxStep(double min, double max, double step, int) {
  _Min = min;
  _Max = max;
  _Step = step;
  _HasRange = true;
}

void ORKDlgSpinner::SetValue(double value, int flag) {
  const ORKUnitDefinition* unit = ORKUnitTable::FindByDialogCode(GetUnit());
  if (flag == 0 && unit)
    _Value = static_cast<double>(static_cast<long double>(value) * unit->ExactFactor);
  else
    _Value = value;
}

double ORKDlgSpinner::GetDisplayValue() const {
  return ShownNumber(_Value, ORKUnitTable::FindByDialogCode(GetUnit()));
}

std::string ORKDlgSpinner::GetDisplayText() const {
  const int code = GetUnit();
  if (code == kFeetInchFraction64 || code == kFeetInchFraction16 || code == kFeetInchDecimal)
    return FeetAndInches(GetDisplayValue(), code);
  const ORKUnitDefinition* unit = ORKUnitTable::FindByDialogCode(code);
  const std::string number = ShortestDecimal(GetDisplayValue());
  return unit ? number + " " + unit->Symbol : number;
}
