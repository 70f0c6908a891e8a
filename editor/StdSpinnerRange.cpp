/*
 * Tests a number typed for a spinner against the spinner's limits and words the refusal when it
 * lies outside; an empty string means there is nothing to object to.
 */
#include "StdSpinnerRange.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ORKDlgSpinner.h"
#include "ORKUnitTable.h"

namespace {
std::string Short(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}
}  // namespace

std::string StdSpinnerRange::Outside(const ORKDlgSpinner& spinner, double number,
                                     const std::string& unit) {
  const ORKUnitDefinition* shown = ORKUnitTable::FindByDialogCode(spinner.GetUnit());
  const ORKUnitDefinition* typed = unit.empty() ? shown
                                   : shown      ? ORKUnitTable::FindBySymbol(shown->Magnitude, unit)
                                                : nullptr;
  // Without limits, without a unit to convert by or with a number that is not finite, nothing is
  // compared.
  if (!spinner.HasRange() || !typed || !std::isfinite(number)) return {};
  // The limits are in model units: with a factor of 25.4, a typed 2 is compared as 50.8.
  const double model = static_cast<double>(static_cast<long double>(number) * typed->ExactFactor);
  const double lo = std::min(spinner.GetMin(), spinner.GetMax());
  const double hi = std::max(spinner.GetMin(), spinner.GetMax());
  if (model >= lo && model <= hi) return {};
  // Dividing by the shown unit's factor turns the limits back into what the user sees.
  const long double f = shown ? shown->ExactFactor : 1.0L;
  const std::string shownUnit = shown ? std::string(" ") + shown->Symbol : std::string();
  return "takes " + Short(static_cast<double>(lo / f)) + " to " +
         Short(static_cast<double>(hi / f)) + shownUnit + "; " + Short(number) +
         (unit.empty() ? shownUnit : " " + unit) + " is outside, so nothing was changed";
}
