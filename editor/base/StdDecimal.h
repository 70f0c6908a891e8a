#pragma once
// The one rule for a number written in decimals, wherever it is read: a standards file, a
// script, a CSV cell, a spin box or a table cell. It is read to the nearest double, and refused
// when no double holds it: beyond the largest (1e400), or not zero and yet read as 0 (2e-400).
// So a number the loader refuses is refused everywhere, never stored as 0 or as infinity.
#include <string>
#include <string_view>

class StdDecimal {
 public:
  enum class Verdict { Number, NotDecimal, TooLarge, TooSmall };

  // The whole text as [+-]digits[.digits][e[+-]digits] (or .digits); value set for Number.
  static Verdict Read(std::string_view text, double& value);
  // A value another reader made of the same text (the JSON parser's), judged by this rule.
  static Verdict Judge(std::string_view text, double value);
  // Why a number too large or too small is refused, quoting it (cut).
  static std::string Why(Verdict verdict, std::string_view text);
  // A number for a person, as the window's spin boxes show it: fifteen significant digits, in
  // the exponent form when it has more places than that (1e+300, not 301 digits); no "-0".
  static std::string Shown(double value);
  // The shortest text that reads back as the same double, for another program to read.
  static std::string Exact(double value);
};
