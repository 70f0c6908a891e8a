#include "StdDecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "StdMessages.h"
#include "StdSafeText.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the digits before the exponent end; npos when the text is no decimal.
std::size_t MantissaEnd(std::string_view t) {
  std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  std::size_t digits = 0;
  const auto digitsFrom = [&t](std::size_t& at) {
    const std::size_t from = at;
    while (at < t.size() && IsDigit(t[at])) ++at;
    return at - from;
  };
  digits += digitsFrom(i);
  if (i < t.size() && t[i] == '.') {
    ++i;
    digits += digitsFrom(i);
  }
  if (digits == 0) return std::string_view::npos;
  const std::size_t end = i;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (i == t.size() || !IsDigit(t[i])) return std::string_view::npos;
    while (i < t.size() && IsDigit(t[i])) ++i;
  }
  return i == t.size() ? end : std::string_view::npos;
}

bool NonZeroDigit(std::string_view mantissa) {
  return mantissa.find_first_of("123456789") != std::string_view::npos;
}

// Whether a decimal no double holds is too large rather than too small: its first non-zero
// digit stands before the point, after the exponent is applied.
bool Large(std::string_view t, std::size_t mantissaEnd) {
  const std::string_view m = t.substr(0, mantissaEnd);
  const std::size_t first = m.find_first_of("123456789");
  const std::size_t point = std::min(m.find('.'), m.size());
  long long order = first < point ? static_cast<long long>(point - first)
                                  : -static_cast<long long>(first - point - 1);
  if (mantissaEnd < t.size()) {
    std::string_view e = t.substr(mantissaEnd + 1);
    const bool negative = e.front() == '-';
    if (e.front() == '-' || e.front() == '+') e.remove_prefix(1);
    long long exponent = 0;
    for (char c : e) exponent = std::min(exponent * 10 + (c - '0'), 100000LL);
    order += negative ? -exponent : exponent;
  }
  return order > 0;
}

// Most numbers are short plain decimals: up to 19 significant digits and a small exponent. One
// pass checks the form and gathers the digits; where the digits fit in 53 bits and the power of
// ten is exact (up to 1e22), one correctly rounded product or quotient is the nearest double, as
// the full reader would give. Anything else, or no decimal at all, goes the full way.
enum class Quick { Number, NotDecimal, Slow };

// The digits from p on into mantissa, p left after them; how many. Up to 19 fit in 64 bits
// whatever they are; the caller takes more the full way (wrapping is harmless then).
std::size_t Gather(const char*& p, const char* end, std::uint64_t& mantissa) {
  const char* const first = p;
  for (unsigned d = 0; p != end && (d = static_cast<unsigned char>(*p) - '0') <= 9; ++p)
    mantissa = mantissa * 10 + d;
  return static_cast<std::size_t>(p - first);
}

// An exponent from p on, if any, added; false when it is cut short.
bool AddExponent(const char*& p, const char* end, long long& exponent) {
  if (p == end || (*p != 'e' && *p != 'E')) return true;
  ++p;
  bool down = false;
  if (p != end && (*p == '-' || *p == '+')) down = *p++ == '-';
  if (p == end || !IsDigit(*p)) return false;
  long long e = 0;
  for (; p != end && IsDigit(*p); ++p) e = std::min(e * 10 + (*p - '0'), 100000LL);
  exponent += down ? -e : e;
  return true;
}

Quick QuickRead(std::string_view t, double& value) {
  static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* p = t.data();
  const char* const end = p + t.size();
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  // Up to 19 digits fit in 64 bits whatever they are; more go the full way (wrapping is harmless
  // then, as the value is not used).
  std::uint64_t mantissa = 0;
  std::size_t digits = Gather(p, end, mantissa);
  long long exponent = 0;
  if (p != end && *p == '.') {
    const std::size_t fraction = Gather(++p, end, mantissa);
    exponent = -static_cast<long long>(fraction);
    digits += fraction;
  }
  if (digits == 0 || !AddExponent(p, end, exponent)) return Quick::NotDecimal;
  if (p != end) return Quick::NotDecimal;
  if (digits > 19) return Quick::Slow;
  if (mantissa > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) return Quick::Slow;
  double v = static_cast<double>(mantissa);
  if (exponent < 0)
    v /= kTens[-exponent];
  else
    v *= kTens[exponent];
  value = negative ? -v : v;
  return Quick::Number;
}
}  // namespace

StdDecimal::Verdict StdDecimal::Read(std::string_view text, double& value) {
  double quick = 0;
  const Quick q = QuickRead(text, quick);
  if (q == Quick::NotDecimal) return Verdict::NotDecimal;
  if (q == Quick::Number) {
    value = quick;
    return Verdict::Number;
  }
  const std::size_t end = MantissaEnd(text);
  if (end == std::string_view::npos) return Verdict::NotDecimal;
  const std::string_view t = text[0] == '+' ? text.substr(1) : text;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec == std::errc::result_out_of_range)
    return Large(text, end) ? Verdict::TooLarge : Verdict::TooSmall;
  if (ec != std::errc() || ptr != t.data() + t.size()) return Verdict::NotDecimal;
  const Verdict verdict = Judge(text, v);
  if (verdict == Verdict::Number) value = v;
  return verdict;
}

StdDecimal::Verdict StdDecimal::Judge(std::string_view text, double value) {
  if (!std::isfinite(value)) return Verdict::TooLarge;
  if (value != 0) return Verdict::Number;
  const std::size_t end = MantissaEnd(text);
  const std::string_view mantissa = text.substr(0, std::min(end, text.size()));
  if (value == 0 && NonZeroDigit(mantissa)) return Verdict::TooSmall;
  return Verdict::Number;
}

std::string StdDecimal::Shown(double value) {
  if (value == 0) value = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string StdDecimal::Exact(double value) {
  if (value == 0) value = 0;
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : Shown(value);
}

std::string StdDecimal::Why(Verdict verdict, std::string_view text) {
  const std::string quoted = StdSafeText::Quote(text);
  if (verdict == Verdict::TooLarge)
    return StdMessages::Text("number.decimalTooLarge",
                             "/p1 is too large: no number beyond about 1.8e308 can be held",
                             {quoted});
  if (verdict == Verdict::TooSmall)
    return StdMessages::Text("number.decimalTooSmall",
                             "/p1 is too small to hold: it is not 0, and the smallest number held "
                             "is about 4.9e-324",
                             {quoted});
  return StdMessages::Text("number.notDecimal", "/p1 is not a decimal number", {quoted});
}
