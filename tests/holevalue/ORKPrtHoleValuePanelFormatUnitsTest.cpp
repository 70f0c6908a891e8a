// The standard's unit symbols as dialog unit codes, and the step of one unit.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ORKParmDictionary.h"
#include "ORKPrtHoleValuePanelFormat.h"

// Case, a trailing space or a longer spelling is enough to miss. A miss still returns S_OK, so a
// caller cannot learn of it from the result and must put its default in the code beforehand.
TEST(GetLengthDlgUnit, GivesTheCodeOfAnExactSymbolAndLeavesItOtherwise) {
  const struct {
    const char* symbol;
    int code;  // 99: left as it was
  } cases[] = {
      {"mm", 45},
      {"in", 48},
      {"m", 43},
      {"micron", 44},
      {"cm", 46},
      {"km", 47},
      {"ft", 49},
      {"Feet,Inch,Fraction/64", 50},
      {"Feet,Inch,Fraction/16", 51},
      {"Feet,Inch,Decimal", 52},
      {"MM", 99},
      {"", 99},
      {"mm ", 99},
      {"deg", 99},
      {"inch", 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    // 99 is none of the codes in the table, so an untouched output can be told from a written one.
    int code = 99;
    EXPECT_EQ(ORKPrtHoleValuePanelFormat::GetLengthDlgUnit(c.symbol, &code), S_OK);
    EXPECT_EQ(code, c.code);
  }
}

// The rules are those of the length codes. "gon" is not accepted in place of "grad".
TEST(GetAngleDlgUnit, GivesTheCodeOfAnExactSymbolAndLeavesItOtherwise) {
  const struct {
    const char* symbol;
    int code;
  } cases[] = {{"deg", 12}, {"rad", 11}, {"grad", 15}, {"Deg", 99},
               {"", 99},    {"mm", 99},  {"gon", 99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    int code = 99;
    EXPECT_EQ(ORKPrtHoleValuePanelFormat::GetAngleDlgUnit(c.symbol, &code), S_OK);
    EXPECT_EQ(code, c.code);
  }
}

// Model units are metres and radians, so one inch gives 0.0254 and one degree pi/180. Unlike the
// code lookups, an unknown symbol is reported as a failure, with the step left alone.
TEST(GetUnitStep, IsOneUnitInModelUnits) {
  const ORKILvxMagnitude_var length = ORKParmDictionary::FindMagnitude("Length");
  const ORKILvxMagnitude_var angle = ORKParmDictionary::FindMagnitude("Angle");
  const struct {
    // Points at one of the two variables above, which therefore have to outlive the table.
    const ORKILvxMagnitude_var* magnitude;
    const char* symbol;
    double step;  // 7.5: left as it was
    bool ok;
  } cases[] = {
      {&length, "in", 0.0254, true},
      {&length, "km", 1000.0, true},
      {&angle, "deg", std::numbers::pi / 180.0, true},
      {&angle, "rad", 1.0, true},
      {&length, "furlong", 7.5, false},
      {&length, "", 7.5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    double step = 7.5;
    EXPECT_EQ(SUCCEEDED(ORKPrtHoleValuePanelFormat::GetUnitStep(*c.magnitude, c.symbol, &step)),
              c.ok);
    EXPECT_NEAR(step, c.step, 1e-15);
  }
  double step = 7.5;
  // A null magnitude fails even with a known symbol, and the step is again left as it was.
  EXPECT_TRUE(FAILED(ORKPrtHoleValuePanelFormat::GetUnitStep(nullptr, "mm", &step)));
  EXPECT_EQ(step, 7.5);
}
