#pragma once
// A number as a person types it into a field: a decimal number (2.5, 1e-3), a fraction (17/64),
// a mixed number (1 1/4 or 1-1/4), a number drill (#1 to #80) or a letter drill (A to Z), each
// with an optional unit symbol after it ("0.25 in", "6.35mm"). "20 tpi" gives a count of
// threads per inch, which only a pitch takes. Nothing is ever guessed: text that is not one of
// these forms is refused, so "1,5" is never read as 15.
#include <optional>
#include <string>

struct StdTypedNumber {
  double Value = 0;
  std::string Unit;             // as typed; empty for the field's own unit
  bool ThreadsPerInch = false;  // "20 tpi": Value is the count of threads per inch
};

class StdNumberEntry {
 public:
  // decimalSeparator: one more separator taken for the decimal point (the locale's ","), or 0.
  // Nothing and a reason when the text cannot be read.
  static std::optional<StdTypedNumber> Read(const std::string& text, std::string& why,
                                            char decimalSeparator = 0);

  // The number in a unit of the field's magnitude ("Length" or "Angle"): typed.Unit when given
  // (checked against the magnitude), else unit stays empty for the field's own. A count of
  // threads per inch becomes the pitch in inches, and is refused when the field is no pitch.
  // False and a reason naming the units the field accepts when the unit is not one of them.
  static bool InFieldUnit(const StdTypedNumber& typed, const std::string& magnitude, bool pitch,
                          double& value, std::string& unit, std::string& why);

  // "mm, in, m, ..." : the unit symbols of a magnitude, and "tpi" for a pitch.
  static std::string AcceptedUnits(const std::string& magnitude, bool pitch);
  // "knows no unit "x" of its magnitude (Length); it takes mm, in, ...": the field's name goes
  // before it.
  static std::string UnknownUnit(const std::string& magnitude, const std::string& unit, bool pitch);
  // "no Length unit "x"; there are mm, in, ...": an option's unit that is none.
  static std::string NoSuchUnit(const std::string& magnitude, const std::string& unit);
};
