/*
 * Compares a typed number with a range in model units and, when it lies outside, words a refusal
 * in the unit the field shows. One overload takes limits and unit from a spinner, the other does
 * the comparing.
 */
#include "StdSpinnerRange.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ORKDlgSpinner.h"
#include "ORKUnitTable.h"
#include "StdMessages.h"

namespace {
// Ten significant digits hide binary noise: 0.1 + 0.2 reads 0.3.
std::string Short(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}
}  // namespace

std::string StdSpinnerRange::Outside(const ORKDlgSpinner& spinner, double number,
                                     const std::string& unit) {
  if (!spinner.HasRange()) return {};
  // Sorted, since limits held the other way round would put every number outside.
  return Outside(std::min(spinner.GetMin(), spinner.GetMax()),
                 std::max(spinner.GetMin(), spinner.GetMax()),
                 ORKUnitTable::FindByDialogCode(spinner.GetUnit()), number, unit);
}

std::string StdSpinnerRange::Outside(double lo, double hi, const ORKUnitDefinition* shown,
                                     double number, const std::string& unit) {
  // A number of a field without a unit is its model number.
  const ORKUnitDefinition* typed =
      shown && !unit.empty() ? ORKUnitTable::FindBySymbol(shown->Magnitude, unit) : shown;
  // NaN would fail both comparisons below and be reported as out of range.
  if ((!typed && !unit.empty()) || !std::isfinite(number)) return {};
  const long double factor = typed ? typed->ExactFactor : 1.0L;
  // With a factor of 25.4 and limits 0 to 127, a typed 5 becomes 127 and passes, while 6 becomes
  // 152.4 and is told "0 to 5".
  const double model = static_cast<double>(static_cast<long double>(number) * factor);
  if (model >= lo && model <= hi) return {};
  const long double f = shown ? shown->ExactFactor : 1.0L;
  const std::string shownUnit = shown ? std::string(" ") + shown->Symbol : std::string();
  return StdMessages::Text("range.outside",
                           "takes /p1 to /p2/p3; /p4 is outside, so nothing was changed",
                           {Short(static_cast<double>(lo / f)), Short(static_cast<double>(hi / f)),
                            shownUnit, Short(number) + (unit.empty() ? shownUnit : " " + unit)});
}
