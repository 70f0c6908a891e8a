// Number entry: every form a person writes a size in, the units after it, and the texts that are
// refused rather than read as some other number.
#include <gtest/gtest.h>

#include "StdDrillSizes.h"
#include "StdNumberEntry.h"

// Each row is read on its own and compared part by part. The minus in front of a mixed number
// covers its fraction too, so -1 1/4 is -(1 + 1/4) = -1.25, while the hyphen in 1-1/4 only joins
// the parts and gives 1.25.
TEST(NumberEntry, ReadsEveryFormWithItsUnit) {
  const struct {
    const char* Text;
    // Unit expected back, not always one that was typed: a drill name gives "in" by itself, while
    // tpi leaves the unit empty and sets the flag instead.
    const char* Unit;
    double Value;
    // Decimal separator handed to Read. With ',' both 1,5 and 1.5 give 1.5, but with 0 or '.' the
    // comma text is refused, as the next test shows.
    char Separator;
    bool Tpi;
  } cases[] = {
      {"2.5", "", 2.5, 0, false},
      {"-0.75", "", -0.75, 0, false},
      {"+3", "", 3, 0, false},
      {"1e-3", "", 0.001, 0, false},
      {".5", "", 0.5, 0, false},
      {"17/64", "", 17.0 / 64, 0, false},
      {"17/64 in", "in", 17.0 / 64, 0, false},
      {"1 1/4", "", 1.25, 0, false},
      {"1-1/4 in", "in", 1.25, 0, false},
      {"-1 1/4", "", -1.25, 0, false},
      {"0.25 in", "in", 0.25, 0, false},
      {"6.35mm", "mm", 6.35, 0, false},
      {"2e1mm", "mm", 20, 0, false},
      {"#1", "in", 0.228, 0, false},
      {"#30", "in", 0.1285, 0, false},
      {"#80", "in", 0.0135, 0, false},
      {"#7 in", "in", 0.201, 0, false},
      {"A", "in", 0.234, 0, false},
      {"R", "in", 0.339, 0, false},
      {"Z", "in", 0.413, 0, false},
      {"20 tpi", "", 20, 0, true},
      {"13TPI", "", 13, 0, true},
      {"11 1/2 tpi", "", 11.5, 0, true},
      {"1,5", "", 1.5, ',', false},
      {"1.5", "", 1.5, ',', false},
      {"  90 deg ", "deg", 90, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    std::string why;
    std::optional<StdTypedNumber> n = StdNumberEntry::Read(c.Text, why, c.Separator);
    ASSERT_TRUE(n) << why;
    EXPECT_DOUBLE_EQ(n->Value, c.Value);
    EXPECT_EQ(n->Unit, c.Unit);
    EXPECT_EQ(n->ThreadsPerInch, c.Tpi);
  }
}

TEST(NumberEntry, RefusesWhatItCannotReadAndSaysWhy) {
  const struct {
    const char* Text;
    char Separator;
    const char* Why;
  } cases[] = {
      {"", 0, "no number"},          {"1,5", 0, "not a number"},  // never 15
      {"1,5", '.', "not a number"},  {"1.234,5", ',', "not a number"}, {"abc", 0, "not a number"},
      {"inf", 0, "not a number"},    {"nan mm", 0, "not a number"},    {"1/0", 0, "not a number"},
      {"1 5/4", 0, "not a number"},  {"1 2 3", 0, "not a number"},     {"#0", 0, "no number drill"},
      {"#81", 0, "no number drill"}, {"#07", 0, "no number drill"},    {"a", 0, "not a number"},
      {"#7 mm", 0, "inches"},        {"A tpi", 0, "inches"},           {"0 tpi", 0, "more than 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    std::string why;
    EXPECT_FALSE(StdNumberEntry::Read(c.Text, why, c.Separator));
    EXPECT_NE(why.find(c.Why), std::string::npos) << why;
  }
}

TEST(NumberEntry, FieldUnitsAreCheckedAndThreadsPerInchOnlyForAPitch) {
  std::string why, unit;
  double value = 0;
  // Twenty threads to the inch are one thread every 1/20 inch, so as a pitch the value becomes
  // 0.05 and the unit, empty in the input, comes out as "in".
  StdTypedNumber tpi{20, "", true};
  ASSERT_TRUE(StdNumberEntry::InFieldUnit(tpi, "Length", true, value, unit, why));
  EXPECT_DOUBLE_EQ(value, 0.05);
  EXPECT_EQ(unit, "in");
  // value and unit may still hold the first call's results here, so a refusal is checked by the
  // return and the reason alone.
  EXPECT_FALSE(StdNumberEntry::InFieldUnit(tpi, "Length", false, value, unit, why));
  EXPECT_NE(why.find("only for a pitch"), std::string::npos) << why;

  StdTypedNumber furlong{3, "furlong", false};
  EXPECT_FALSE(StdNumberEntry::InFieldUnit(furlong, "Length", false, value, unit, why));
  EXPECT_NE(why.find("knows no unit \"furlong\""), std::string::npos) << why;
  EXPECT_NE(why.find("it takes mm, cm, m, in, ft"), std::string::npos) << why;
  StdTypedNumber degrees{3, "deg", false};
  EXPECT_FALSE(StdNumberEntry::InFieldUnit(degrees, "Length", false, value, unit, why));
  EXPECT_TRUE(StdNumberEntry::InFieldUnit(degrees, "Angle", false, value, unit, why));
  EXPECT_EQ(unit, "deg");
}

TEST(DrillSizes, CoverEveryNumberAndLetterGrowingInSize) {
  // Number drills shrink as the number grows, letter drills grow with the letter, and #1 is
  // smaller than A: a mistyped entry in the table breaks the order.
  double previous = 1;
  // The start of 1 inch lies above #1, at 0.228, so the first comparison holds; being strict, it
  // also catches two neighbours given the same size.
  for (int n = 1; n <= StdDrillSizes::LargestNumber; ++n) {
    std::optional<double> d = StdDrillSizes::Inches("#" + std::to_string(n));
    ASSERT_TRUE(d) << n;
    EXPECT_LT(*d, previous) << n;
    previous = *d;
  }
  // Letters start again from #1 rather than from #80, so A at 0.234 has to exceed 0.228.
  previous = *StdDrillSizes::Inches("#1");
  for (char c = 'A'; c <= 'Z'; ++c) {
    std::optional<double> d = StdDrillSizes::Inches(std::string(1, c));
    ASSERT_TRUE(d) << c;
    EXPECT_GT(*d, previous) << c;
    previous = *d;
  }
}
