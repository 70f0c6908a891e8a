// A spinner holds model units and shows them in its unit: the display for every unit code.
#include <gtest/gtest.h>

#include <cmath>

#include "ORKDlgFrame.h"
#include "ORKDlgSpinner.h"

namespace {
constexpr double kInch = 0.0254;
constexpr double kPi = 3.14159265358979323846;

struct SpinnerFixture : testing::Test {
  ORKDlgFrame* root = new ORKDlgFrame(nullptr, "Root", 1);
  ORKDlgSpinner* spinner = new ORKDlgSpinner(root, "DiamSpinner", 0x60000);
  ~SpinnerFixture() override { delete root; }
};
}  // namespace

TEST_F(SpinnerFixture, DisplayTextInEveryUnit) {
  const struct {
    double model;
    int code;
    const char* text;
  } cases[] = {
      {0.0125, 45, "12.5 mm"},
      {1e-7, 45, "0.0001 mm"},
      {-0.0, 45, "0 mm"},
      {kInch, 48, "1 in"},
      {1.5, 43, "1.5 m"},
      {3e-6, 44, "3 micron"},
      {0.1, 46, "10 cm"},
      {2500, 47, "2.5 km"},
      {2 * 0.3048, 49, "2 ft"},
      {15.078125 * kInch, 50, "1' 3 5/64\""},
      {15.078125 * kInch, 51, "1' 3 1/16\""},  // rounded to the form's sixteenth
      {15.3125 * kInch, 51, "1' 3 5/16\""},
      {15.5 * kInch, 50, "1' 3 1/2\""},  // the fraction is reduced
      {12.5 * kInch, 50, "1' 1/2\""},    // no whole inches
      {12 * kInch, 50, "1' 0\""},
      {11.99 * kInch, 51, "1' 0\""},  // rounding carries into the feet
      {3.0 / 64 * kInch, 50, "0' 3/64\""},
      {15.25 * kInch, 52, "1' 3.25\""},
      {-15.25 * kInch, 52, "-1' 3.25\""},
      {0.1 * kInch, 52, "0' 0.1\""},
      {kPi / 4, 12, "45 deg"},
      {0.5, 11, "0.5 rad"},
      {kPi / 2, 15, "100 grad"},
      {0.25, 999, "0.25"},  // a code the table does not know shows the model value
      // Beyond the spin box's 15 digits, its own exponent form, not 309 digits.
      {1e305, 45, "1e+308 mm"},
      {1e11, 45, "100000000000000 mm"},
      {-2.5e15, 999, "-2.5e+15"},
  };
  for (const auto& c : cases) {
    spinner->SetUnit(c.code);
    spinner->SetValue(c.model, 1);
    EXPECT_EQ(spinner->GetDisplayText(), c.text) << "model " << c.model << " code " << c.code;
  }
}

TEST_F(SpinnerFixture, DisplayValueIsTheNumberInTheShownUnit) {
  spinner->SetUnit(48);
  spinner->SetValue(0.0127, 1);
  EXPECT_DOUBLE_EQ(spinner->GetDisplayValue(), 0.5);
  spinner->SetUnit(50);  // the feet-and-inch forms hold a number of feet
  spinner->SetValue(0.4572, 1);
  EXPECT_DOUBLE_EQ(spinner->GetDisplayValue(), 1.5);
  EXPECT_DOUBLE_EQ(spinner->GetValue(), 0.4572);
}

TEST_F(SpinnerFixture, ProgramValueIsStoredAsGivenWithoutClamping) {
  EXPECT_FALSE(spinner->HasRange());
  spinner->SetMinMaxStep(0.001, 0.01, 0.001, 0);
  EXPECT_TRUE(spinner->HasRange());
  EXPECT_EQ(spinner->GetMin(), 0.001);
  EXPECT_EQ(spinner->GetMax(), 0.01);
  EXPECT_EQ(spinner->GetStep(), 0.001);
  spinner->SetValue(5.0, 1);
  EXPECT_EQ(spinner->GetValue(), 5.0);
  spinner->SetValue(-1.0, 1);
  EXPECT_EQ(spinner->GetValue(), -1.0);
  // Flag 0 reads the number in the shown unit.
  spinner->SetUnit(46);
  spinner->SetValue(2.5, 0);
  EXPECT_DOUBLE_EQ(spinner->GetValue(), 0.025);
}
