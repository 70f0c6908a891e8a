// The model tolerance: its settings, its error state, and the proof that the default resolution
// leaves every published hole value intact when a commit rewrites it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ORKParmDictionary.h"
#include "ORKTolerance.h"
#include "ORKVastraServices.h"

namespace {

class ORKToleranceTest : public testing::Test {
 protected:
  void TearDown() override { ORKTolerance::ResetDefaults(); }
};

TEST_F(ORKToleranceTest, DefaultsAndSettings) {
  ORKTolerance t;
  EXPECT_EQ(t.GetUpperLimit(), 1e6);
  EXPECT_EQ(t.GetResolution(), 1e-9);
  EXPECT_EQ(t.GetErrorCount(), 0);
  ORKTolerance::SetDefaultResolution(0.25);
  ORKTolerance::SetDefaultUpperLimit(10.0);
  EXPECT_EQ(ORKTolerance().GetResolution(), 0.25);
  EXPECT_EQ(ORKTolerance().GetUpperLimit(), 10.0);
  EXPECT_EQ(t.GetResolution(), 1e-9);  // a tolerance keeps what it was made with
  ORKTolerance::ResetDefaults();
  EXPECT_EQ(ORKTolerance().GetResolution(), 1e-9);
}

TEST_F(ORKToleranceTest, SettingsThatAreNotPositiveAndFiniteAreErrors) {
  const struct {
    double Limit;
    double Resolution;
    int Errors;
  } cases[] = {
      {1e6, 1e-9, 0}, {0, 1e-9, 1},           {-1, 1e-9, 1}, {HUGE_VAL, 1e-9, 1},
      {1e6, 0, 1},    {1e6, std::nan(""), 1}, {0, -0.5, 2},
  };
  for (const auto& c : cases) {
    ORKTolerance::SetDefaultUpperLimit(c.Limit);
    ORKTolerance::SetDefaultResolution(c.Resolution);
    EXPECT_EQ(ORKTolerance().GetErrorCount(), c.Errors) << c.Limit << " " << c.Resolution;
  }
  const int reports = ORKTolerance::ErrorReports();
  ORKToleranceError(ORKTolerance());
  EXPECT_EQ(ORKTolerance::ErrorReports(), reports + 1);
  EXPECT_EQ(ORKTolerance().GetUpperLimit(), 0);  // the values are used anyway
}

// Every number of every published hole file.
std::vector<double> PublishedValues() {
  std::vector<double> values;
  const auto dir =
      std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "resources" / "holes";
  for (const auto& file : std::filesystem::directory_iterator(dir)) {
    if (file.path().extension() != ".csv") continue;
    std::ifstream in(file.path());
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      if (header) {
        header = false;
        continue;
      }
      std::stringstream cells(line);
      std::string cell;
      while (std::getline(cells, cell, ',')) {
        char* end = nullptr;
        double v = std::strtod(cell.c_str(), &end);
        if (!cell.empty() && *end == '\0') values.push_back(v);
      }
    }
  }
  return values;
}

std::int64_t UlpDistance(double a, double b) {
  std::int64_t x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x > y ? x - y : y - x;
}

// What a commit does to a stored number: into the model unit (the spinner), back into the
// standard's unit, rounded to the resolution. The step count is kept in a double here so that
// the proof is about the resolution, not about the width of the count.
double Commit(double stored, const char* magnitude, const char* symbol, double s) {
  ORKILvxMagnitude_var m = ORKParmDictionary::FindMagnitude(magnitude);
  double model = 0;
  EXPECT_EQ(ORKVastraServices::GetMKSValue(stored, symbol, m, model), S_OK);
  ORKListValORKILvxUnit_var units;
  m->GetUnits(units);
  for (const auto& u : units)
    if (u->GetSymbol() == symbol) {
      double y = u->ConvertFromMKS(model);
      return std::floor(y / s + 0.5) * s;
    }
  ADD_FAILURE() << symbol;
  return 0;
}

struct Residual {
  int Values = 0;
  int NotExact = 0;
  std::int64_t WorstUlps = 0;
  int NotStable = 0;  // a second commit changes the first one's result
};

Residual Rewrite(const std::vector<double>& published, double s) {
  const struct {
    const char* Magnitude;
    const char* Symbol;
    double Scale;
  } units[] = {{"Length", "mm", 1},
               {"Length", "in", 1},
               {"Length", "m", 1e-3},
               {"Angle", "deg", 1},
               {"Angle", "rad", 1}};
  Residual r;
  for (const auto& u : units)
    for (double p : published) {
      const double v = p * u.Scale;
      const double once = Commit(v, u.Magnitude, u.Symbol, s);
      ++r.Values;
      if (once != v) ++r.NotExact;
      r.WorstUlps = std::max(r.WorstUlps, UlpDistance(once, v));
      if (Commit(once, u.Magnitude, u.Symbol, s) != once) ++r.NotStable;
    }
  return r;
}

TEST_F(ORKToleranceTest, TheDefaultResolutionKeepsEveryPublishedValueInEveryUnit) {
  const std::vector<double> published = PublishedValues();
  ASSERT_GT(published.size(), 250u);

  // The default: no value moves by more than one unit in the last place, in any unit, and a
  // second commit gives back the first one's bits.
  const Residual def = Rewrite(published, ORKTolerance().GetResolution());
  EXPECT_EQ(def.Values, static_cast<int>(published.size()) * 5);
  EXPECT_LE(def.WorstUlps, 1);
  EXPECT_EQ(def.NotStable, 0);

  // 0.001 loses published digits: an inch pitch of 1/32 and a standard kept in metres.
  const Residual coarse = Rewrite(published, 0.001);
  EXPECT_GT(coarse.WorstUlps, 1000000);
  EXPECT_NE(Commit(0.03125, "Length", "in", 0.001), 0.03125);

  // No decimal step gives every value back bit for bit: k * s carries the error of s itself.
  // The default is the finest one whose residual stays at one unit in the last place.
  for (double s : {1e-6, 1e-7, 1e-8, 1e-9, 1e-10, 1e-12}) {
    const Residual r = Rewrite(published, s);
    EXPECT_GT(r.NotExact, 0) << s;
    if (s > 1e-9) {
      EXPECT_GT(r.WorstUlps, 1) << s;  // coarser steps drop digits of metre values
    }
  }
}

TEST_F(ORKToleranceTest, RoundingWithAQuarterStep) {
  // The rounding tests of the panels run with 0.25: halfway goes up.
  ORKTolerance::SetDefaultResolution(0.25);
  const double s = ORKTolerance().GetResolution();
  const struct {
    double In;
    double Out;
  } cases[] = {{1.375, 1.5},  {1.3, 1.25},   {-0.375, -0.25},
               {2.625, 2.75}, {0.125, 0.25}, {-0.125, 0.0}};
  for (const auto& c : cases) EXPECT_EQ(Commit(c.In, "Length", "mm", s), c.Out) << c.In;
}

}  // namespace
