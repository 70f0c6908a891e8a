/*
 * Turns a stored double into reading text in two parts: the number rounded for its unit and, for
 * inches, a name in brackets. A column or a panel control first decides which kind of name may be
 * looked for, then Text joins number and name. Units missing from the places table fall back to 15
 * significant digits.
 */
#include "StdShownNumber.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "StdDrillSizes.h"
#include "StdSectionColumns.h"

namespace {
// -1 marks an unknown unit, since 0 would be a valid number of places.
int Places(const std::string& unit) {
  static const std::map<std::string, int> places = {{"mm", 4},  {"in", 4},     {"cm", 5},
                                                    {"m", 7},   {"micron", 1}, {"ft", 5},
                                                    {"deg", 4}, {"rad", 6},    {"grad", 4}};
  auto at = places.find(unit);
  return at == places.end() ? -1 : at->second;
}
}  // namespace

bool StdShownNumber::Rounds(const std::string& unit) { return Places(unit) >= 0; }

std::string StdShownNumber::Number(double value, const std::string& unit) {
  char buf[64];
  const int places = Places(unit);
  // Below 1e15 the fixed form stays well inside buf; an infinity or NaN cannot be rounded and goes
  // out as printf writes it.
  if (places < 0 || !std::isfinite(value) || std::fabs(value) >= 1e15) {
    std::snprintf(buf, sizeof buf, "%.15g", value == 0 ? 0.0 : value);
    return buf;
  }
  // Halves away from zero, as people round (5/32 = 0.15625 shows 0.1563), not to even.
  const double scale = std::pow(10.0, places);
  std::snprintf(buf, sizeof buf, "%.*f", places, std::round(value * scale) / scale);
  std::string text = buf;
  if (text.find('.') != std::string::npos) {
    // "6.6000" becomes "6.6"; "10.0000" becomes "10." and then "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // -0.00001 mm rounds to "-0.0000", which is trimmed to "-0".
  if (text == "-0") text = "0";
  return text;
}

StdShownNumber::Name StdShownNumber::ForColumn(const std::string& column, int position) {
  if (column == "Pitch") return Name::Pitch;
  return position == 2 || column == "CounterDrillDiameter" ? Name::Drill : Name::None;
}

StdShownNumber::Name StdShownNumber::ForControl(const std::string& control) {
  if (control == "PitchSpinner") return Name::Pitch;
  return control == "DiamSpinner" || control == "CDDiamSpinner" ? Name::Drill : Name::None;
}

std::string StdShownNumber::Designation(double value, const std::string& unit, Name name) {
  // Written as !(value > 0) so that NaN is refused too.
  if (unit != "in" || !(value > 0) || name == Name::None) return {};
  if (name == Name::Pitch) {
    const double tpi = 1 / value;
    const double whole = std::round(tpi);
    // 0.04167 gives 23.998 and is named 24 tpi; 0.0417 gives 23.98 and stays unnamed, as does a
    // pitch over 2 in, whose count rounds to 0.
    if (whole < 1 || std::fabs(tpi - whole) > 0.01) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%.0f tpi)", whole);
    return buf;
  }
  const std::optional<std::string> drill = StdDrillSizes::Designation(value, Within);
  return drill ? "(" + *drill + ")" : std::string();
}

std::string StdShownNumber::Text(double value, const std::string& unit, Name name) {
  const std::string designation = Designation(value, unit, name);
  return Number(value, unit) + (designation.empty() ? "" : " " + designation);
}

std::string StdShownNumber::Of(const StdSectionColumn& column, double number) {
  using Kind = StdSectionColumn::Kind;
  if (column.What != Kind::Length && column.What != Kind::Angle)
    return StdSectionColumns::Format(column, number);
  return Text(number, column.Unit, ForColumn(column.Name, column.Column));
}
