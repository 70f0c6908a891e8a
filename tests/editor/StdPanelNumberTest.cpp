// A number typed in the standard's own unit is stored without asking the host to convert it back
// where the typed number alone decides the result; it must be the very double the host's way
// gives, or the same refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ORKTolerance.h"
#include "StdPanelNumber.h"

namespace {
class StdPanelNumberOwnUnit : public ::testing::Test {
 protected:
  void TearDown() override { ORKTolerance::ResetDefaults(); }

  // Store against the host's way: the conversion, then the rounding; and a number said to store
  // as itself rounded does so the host's way. Returns the mismatches.
  static int Mismatches(const StdPanelNumber& number, const std::vector<double>& values) {
    const auto same = [](double a, double b) {
      return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    int wrong = 0;
    for (double v : values) {
      double stored = -1, converted = -1;
      std::string why, hostWhy;
      const bool stores = number.Store(v, "", stored, why);
      const bool converts = number.Convert(v, "", converted, hostWhy);
      const double expected = converts ? number.Rounded(converted) : -1;
      const bool rounded = number.StoresRounded(v, number.UnitOf(""));
      if (stores != converts || why != hostWhy || (stores && !same(stored, expected)) ||
          (rounded && !same(number.Rounded(v), expected))) {
        if (++wrong <= 5)
          ADD_FAILURE() << number.Magnitude() << ": " << v << " stored as " << stored
                        << (rounded ? " (as itself rounded)" : "") << ", the host's way gives "
                        << expected << " (" << why << " / " << hostWhy << ")";
      }
    }
    return wrong;
  }

  // Numbers as files give them, random ones over the whole range, and those at and around the
  // halfway points of the resolution, where the rounding turns.
  static std::vector<double> Values(double resolution, double most, int count) {
    std::vector<double> v = {0.0,
                             -0.0,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             0x1p-960,
                             1e-300,
                             -1e-9,
                             -2.5,
                             most * 2,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    // The top of the spinner's range, double by double.
    double top = most;
    for (int j = 0; j < 20; ++j) top = std::nextafter(top, 0.0);
    for (int j = 0; j < 40; ++j, top = std::nextafter(top, 2 * most)) v.push_back(top);
    std::mt19937_64 random(20270104);
    std::uniform_int_distribution<std::int64_t> digits(0, 99999999);
    std::uniform_int_distribution<int> places(0, 9);
    std::uniform_real_distribution<double> exponent(-12.0, std::log10(most));
    for (int i = 0; i < count; ++i) {
      v.push_back(static_cast<double>(digits(random)) / std::pow(10.0, places(random)));
      v.push_back(std::pow(10.0, exponent(random)));
      // A halfway point k + 1/2 steps up and the doubles near it.
      const double k = std::floor(std::pow(10.0, exponent(random)) / resolution);
      double half = (k + 0.5) * resolution;
      for (int j = 0; j < 24; ++j) half = std::nextafter(half, 0.0);
      for (int j = 0; j < 48; j += 3) {
        v.push_back(half);
        for (int s = 0; s < 3; ++s) half = std::nextafter(half, most * 4);
      }
    }
    return v;
  }
};

TEST_F(StdPanelNumberOwnUnit, StoresWhatTheHostsConversionAndTheRoundingGive) {
  const struct {
    const char* Magnitude;
    const char* Unit;
    double Resolution;  // 0: the host's own
  } cases[] = {
      {"Length", "mm", 0},     {"Length", "in", 0},
      {"Length", "m", 0},      {"Length", "micron", 0},
      {"Length", "km", 0},     {"Length", "ft", 0},
      {"Angle", "deg", 0},     {"Angle", "rad", 0},
      {"Angle", "grad", 0},    {"Length", "mm", 0.25},
      {"Length", "in", 0.001}, {"Length", "mm", 0.3},
      {"Angle", "deg", 1e-4},  {"Length", "mm", 1e-300},
      {"Length", "mm", -1},    {"Length", "in", std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Unit) + " at " + std::to_string(c.Resolution));
    if (c.Resolution != 0) ORKTolerance::SetDefaultResolution(c.Resolution);
    const StdPanelNumber number(c.Magnitude, c.Unit);
    const double resolution =
        std::isfinite(number.Resolution()) && number.Resolution() > 0 ? number.Resolution() : 1e-9;
    // The largest number typed in this unit that the spinner takes, about: its upper limit in
    // model units (metres, radians) in the unit.
    double most = 0;
    std::string why;
    ASSERT_TRUE(number.Convert(std::fabs(ORKTolerance::DefaultUpperLimit()),
                               std::string(c.Magnitude) == "Angle" ? "rad" : "m", most, why,
                               false));
    most = std::min(most, 1e300);
    EXPECT_EQ(Mismatches(number, Values(resolution, most, c.Resolution == 0 ? 4000 : 1000)), 0);
    ORKTolerance::ResetDefaults();
  }
}

// An import takes a number farther than two steps (and 2^-40 of itself) from the stored one for a
// change without rounding the stored one to compare: that holds only while rounding moves no
// number by more, at any resolution and size.
TEST_F(StdPanelNumberOwnUnit, RoundingMovesANumberByNoMoreThanTwoSteps) {
  for (const double resolution : {0.0, 0.25, 0.001, 0.3, 1e-4, 1e-300, 0.003, 1.0 / 3}) {
    SCOPED_TRACE(resolution);
    if (resolution != 0) ORKTolerance::SetDefaultResolution(resolution);
    const StdPanelNumber number("Length", "mm");
    const double step =
        std::isfinite(number.Resolution()) && number.Resolution() > 0 ? number.Resolution() : 1e-9;
    int wrong = 0;
    for (const double v : Values(step, 1e12, 2000)) {
      if (!std::isfinite(v)) continue;
      const double moved = std::fabs(number.Rounded(v) - v);
      if (!(moved <= 2 * number.Resolution() + std::fabs(v) * 0x1p-40) && ++wrong <= 5)
        ADD_FAILURE() << v << " rounds to " << number.Rounded(v);
    }
    EXPECT_EQ(wrong, 0);
    ORKTolerance::ResetDefaults();
  }
}
}  // namespace
