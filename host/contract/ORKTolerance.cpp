#include "ORKTolerance.h"

#include <cmath>
#include <cstdio>

namespace {
// The largest value a spinner may take, in model units (metre or radian).
constexpr double kDefaultUpperLimit = 1.0e6;
// The finest decimal step with which every value of up to nine decimals comes back from a
// commit within one unit in the last place, in every unit (millimetre to metre, degree, radian);
// see host/README.md for why no step gives back every value bit for bit.
constexpr double kDefaultResolution = 1.0e-9;

struct Settings {
  double UpperLimit = kDefaultUpperLimit;
  double Resolution = kDefaultResolution;
  int ErrorReports = 0;
  bool Printed = false;
};
Settings& S() {
  static Settings s;
  return s;
}
bool Valid(double v) { return std::isfinite(v) && v > 0.0; }
}  // namespace

ORKTolerance::ORKTolerance() : _UpperLimit(S().UpperLimit), _Resolution(S().Resolution) {
  _ErrorCount = (Valid(_UpperLimit) ? 0 : 1) + (Valid(_Resolution) ? 0 : 1);
}

double ORKTolerance::GetUpperLimit() const { return _UpperLimit; }
double ORKTolerance::GetResolution() const { return _Resolution; }

void ORKTolerance::SetDefaultUpperLimit(double limit) { S().UpperLimit = limit; }
void ORKTolerance::SetDefaultResolution(double resolution) { S().Resolution = resolution; }
double ORKTolerance::DefaultUpperLimit() { return S().UpperLimit; }
double ORKTolerance::DefaultResolution() { return S().Resolution; }

void ORKTolerance::ResetDefaults() {
  S().UpperLimit = kDefaultUpperLimit;
  S().Resolution = kDefaultResolution;
}

int ORKTolerance::ErrorReports() { return S().ErrorReports; }

void ORKToleranceError(const ORKTolerance& tolerance) {
  Settings& s = S();
  ++s.ErrorReports;
  if (s.Printed) return;
  s.Printed = true;
  std::fprintf(stderr,
               "host: model tolerance in error (upper limit %g, resolution %g); using it anyway\n",
               tolerance.GetUpperLimit(), tolerance.GetResolution());
}
