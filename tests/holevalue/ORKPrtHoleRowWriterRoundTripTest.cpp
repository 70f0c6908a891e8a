// Every commit rewrites every value: a published value the user did not touch must come back
// bit for bit through the unit conversion and the rounding, in every unit a standard may use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ORKParmDictionary.h"
#include "ORKPrtHoleRowWriter.h"
#include "ORKTolerance.h"

namespace {
std::vector<double> PublishedValues() {
  std::vector<double> values;
  for (const char* name : {"metric_simple", "metric_counterbored", "metric_countersunk",
                           "metric_tapered", "inch_counterbored"}) {
    std::ifstream in(std::string(ORK_RESOURCE_DIR) + "/holes/" + name + ".csv");
    EXPECT_TRUE(in) << name;
    std::string line, cell;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::stringstream cells(line);
      while (std::getline(cells, cell, ',')) {
        char* end = nullptr;
        const double v = std::strtod(cell.c_str(), &end);
        if (end != cell.c_str() && *end == '\0') values.push_back(v);
      }
    }
  }
  return values;
}

ORKILvxUnit_var Unit(const char* magnitude, const char* symbol) {
  ORKListValORKILvxUnit_var units;
  ORKParmDictionary::FindMagnitude(magnitude)->GetUnits(units);
  for (int i = 1; i <= units.Size(); ++i)
    if (units[i]->GetSymbol() == ORKUnicodeString(symbol)) return units[i];
  return nullptr;
}
}  // namespace

TEST(ORKPrtHoleRowWriter, DefaultResolutionKeepsEveryPublishedValueIntact) {
  const std::vector<double> values = PublishedValues();
  ASSERT_GT(values.size(), 200u);
  const double resolution = ORKTolerance().GetResolution();
  const struct {
    const char *magnitude, *symbol;
    double scale;  // a table kept in metres holds the millimetre values / 1000
  } units[] = {{"Length", "mm", 1},   {"Length", "in", 1}, {"Length", "m", 1e-3},
               {"Length", "cm", 0.1}, {"Length", "ft", 1}, {"Angle", "deg", 1},
               {"Angle", "rad", 1}};
  for (const auto& u : units) {
    ORKILvxUnit_var unit = Unit(u.magnitude, u.symbol);
    ASSERT_TRUE(unit) << u.symbol;
    for (double published : values) {
      double v = published;
      if (u.scale != 1) {  // the value as a person would type it in that unit
        char text[64];
        std::snprintf(text, sizeof text, "%.12g", published * u.scale);
        v = std::strtod(text, nullptr);
      }
      const double back = ORKPrtHoleRowWriter::RoundToResolution(
          unit->ConvertFromMKS(unit->ConvertToMKS(v)), resolution);
      EXPECT_EQ(back, v) << v << " " << u.symbol;
    }
  }
}

TEST(ORKPrtHoleRowWriter, RoundingToAStepMatchesTheNearestMultiple) {
  const struct {
    double y, step, expected;
  } cases[] = {
      {1.375, 0.25, 1.5},       {1.3, 0.25, 1.25},       {-0.375, 0.25, -0.25},
      {2.5 * 0.25, 0.25, 0.75}, {0.03125, 0.001, 0.031}, {0.123456789012, 1e-9, 0.123456789},
      {3e12, 1e-9, 3e12},                          // beyond 32 bits
      {7.0, 0.0, 7.0},          {7.0, -1.0, 7.0},  // no usable step: left as it is
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ORKPrtHoleRowWriter::RoundToResolution(c.y, c.step), c.expected)
        << c.y << " / " << c.step;
}
