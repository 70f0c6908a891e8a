// Plain decimals are read in one pass; the result must be the nearest double all the same, and
// the long or extreme ones still judged by the full reader.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "StdDecimal.h"

namespace {
// The nearest double as the standard library reads the whole text.
double Nearest(std::string_view text) {
  // from_chars accepts a leading minus but not a plus, which StdDecimal does read, so the plus is
  // taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed and in range. Otherwise v would stay 0 or hold just a prefix's
  // value, and the comparison would be against a wrong reference.
  EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
  return v;
}

// Compares bits because == holds 0 and -0 equal, and a sign lost in reading "-0" would go
// unnoticed.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
}  // namespace

TEST(StdDecimal, ReadsTheNearestDoubleAtTheEdgesOfTheShortForm) {
  // The values sit on both sides of limits. 1e22 is the largest power of ten a double holds
  // exactly, and 1e23 is past it. 9007199254740992 is 2^53; one more lies halfway between two
  // doubles and goes to the even one, back to 2^53. Others have many zeros or more digits than 64
  // bits hold, or are the smallest subnormal, the smallest normal and the largest double.
  const char* const texts[] = {"0",
                               "-0",
                               "+0.0",
                               "1.",
                               ".5",
                               "-.5",
                               "2.05",
                               "0.1",
                               "0.3",
                               "1e22",
                               "1e23",
                               "1e-22",
                               "1e-23",
                               "1.5e-3",
                               "12.5E+2",
                               "9007199254740992",
                               "9007199254740993",
                               "9007199254740993.0",
                               "1234567890123456789",
                               "12345678901234567890",
                               "0.000000000000000000001",
                               "0000000000000000000000001.25",
                               "123456.789e-17",
                               "4.9e-324",
                               "1.7976931348623157e308",
                               "2.2250738585072014e-308",
                               "3.14159265358979323846264338327950288"};
  for (const char* text : texts) {
    // A value that none of the texts stands for, so a Read that reports Number without storing a
    // result is caught.
    double value = 12345;
    ASSERT_EQ(StdDecimal::Read(text, value), StdDecimal::Verdict::Number) << text;
    EXPECT_TRUE(SameBits(value, Nearest(text))) << text << " read as " << value;
  }
}

// 17 to 19 digits (as a shortest round trip often has) and powers of ten to 1e27 are read in one
// pass too; where that cannot be sure (a result exactly halfway between two doubles) the full
// reader decides.
TEST(StdDecimal, ReadsLongDigitsToTheNearestDouble) {
  // Several of these are exact ties. 18014398509481986 is 2^54 + 2, where doubles are 4 apart, so
  // it goes down to the even 2^54; 18014398509481990 is 2^54 + 6 and goes up to 2^54 + 8.
  // 1801439850948198.6e1 is the first tie again, written with a point and an exponent. The last
  // text checks that a zero of many digits keeps its minus.
  std::vector<std::string> texts = {"2.6399999999999997",
                                    "0.6000000000000001",
                                    "0.30000000000000004",
                                    "1.0000000000000002",
                                    "9007199254740995",
                                    "18014398509481986",
                                    "18014398509481990",
                                    "1801439850948198.6e1",
                                    "-9999999999999999999",
                                    "9999999999999999999e27",
                                    "1234567890123456789e-27",
                                    "1e27",
                                    "1e-27",
                                    "7e23",
                                    "-0.0000000000000000000"};
  // Random ones of every length up to 19 digits, with the point anywhere and an exponent.
  std::mt19937_64 random(25);
  // The generator's seed is fixed, so every run tries the same texts and a failure can be
  // repeated.
  for (int i = 0; i < 100000; ++i) {
    std::string digits;
    // The length, 1 to 19, is drawn once in the loop's first clause; the loop then adds digits up
    // to it, leading zeros included.
    for (std::size_t n = 1 + random() % 19; digits.size() < n;)
      digits += static_cast<char>('0' + random() % 10);
    // The point may stand before the first digit or after the last, so forms like ".5" and "5."
    // occur as well.
    const std::size_t point = random() % (digits.size() + 1);
    std::string text =
        (random() % 4 ? "" : "-") + digits.substr(0, point) + "." + digits.substr(point);
    if (text.size() == 1 + (text[0] == '-')) continue;
    // About half get an exponent from -30 to 30, which reaches past 27 on both sides and so also
    // tries powers beyond the one pass range.
    if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    texts.push_back(text);
  }
  int wrong = 0;
  for (const std::string& text : texts) {
    double value = 12345;
    // Read's verdict is tested first, so the reference is asked just for texts that were read as
    // numbers. Every mismatch is counted but only the first five are printed, which keeps a
    // general failure from flooding the log.
    if (StdDecimal::Read(text, value) != StdDecimal::Verdict::Number ||
        !SameBits(value, Nearest(text)))
      if (++wrong <= 5) ADD_FAILURE() << text << " read as " << value;
  }
  EXPECT_EQ(wrong, 0);
}

TEST(StdDecimal, RefusesWhatIsNoDecimalOrNoDoubleHolds) {
  // Zero is the exception among the extreme exponents: 2e-400 is below the smallest double and is
  // reported as too small, not silently read as 0, while 0e-400 is exactly 0 whatever its
  // exponent.
  const struct {
    const char* Text;
    StdDecimal::Verdict Verdict;
  } cases[] = {
      {"", StdDecimal::Verdict::NotDecimal},     {"-", StdDecimal::Verdict::NotDecimal},
      {".", StdDecimal::Verdict::NotDecimal},    {"1e", StdDecimal::Verdict::NotDecimal},
      {"1e+", StdDecimal::Verdict::NotDecimal},  {"1.2.3", StdDecimal::Verdict::NotDecimal},
      {"+-1", StdDecimal::Verdict::NotDecimal},  {"1 ", StdDecimal::Verdict::NotDecimal},
      {"0x10", StdDecimal::Verdict::NotDecimal}, {"inf", StdDecimal::Verdict::NotDecimal},
      {"1e400", StdDecimal::Verdict::TooLarge},  {"-1e400", StdDecimal::Verdict::TooLarge},
      {"2e-400", StdDecimal::Verdict::TooSmall}, {"0e-400", StdDecimal::Verdict::Number}};
  for (const auto& c : cases) {
    double value = 7;
    EXPECT_EQ(StdDecimal::Read(c.Text, value), c.Verdict) << c.Text;
    if (c.Verdict != StdDecimal::Verdict::Number) {
      // A refusal must leave the caller's variable as it was, here 7, for text that is no decimal
      // and for numbers out of range alike.
      EXPECT_EQ(value, 7) << c.Text;
    }
  }
}
