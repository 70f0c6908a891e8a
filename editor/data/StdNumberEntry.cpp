/*
 * Reads a number as a user types it, with an optional unit, and checks that unit against a field's
 * magnitude. Read tries a plain decimal first; failing that it splits the text into words, lets
 * TakeUnit remove the unit and has Magnitude work out the value from what is left. InFieldUnit
 * then takes Read's result and gives a value and unit for the field, turning threads per inch into
 * a pitch. Failures come back as nullopt or false with the reason in why, not as exceptions.
 */
#include "StdNumberEntry.h"

#include <cmath>
#include <vector>

#include "ORKUnitTable.h"
#include "StdDecimal.h"
#include "StdDrillSizes.h"
#include "StdMessages.h"
#include "StdSafeText.h"

namespace {
std::string Forms() {
  return StdMessages::Text("number.forms",
                           "write a decimal number (2.5), a fraction (17/64), a mixed number (1 "
                           "1/4), a number drill (#1 to #80) or a letter drill (A to Z), with a "
                           "unit symbol after it if needed");
}

// Plain ASCII tests that do not depend on the locale; a byte of a multi-byte character is neither
// digit nor letter.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// No word is ever empty, which lets the callers look at a word's first character without a test.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Empty is refused, so "/4" and "3/" are no fractions.
bool Digits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// A plain decimal, with "." or the given separator for the point; no group separators. A
// decimal no double holds sets why.
std::optional<double> Decimal(const std::string& typed, char separator, std::string& why) {
  std::string s = typed;
  // The separator is replaced when it occurs once and there is no point: with ',' "2,5" becomes
  // "2.5", while "1,234,5" and "1,234.5" go to StdDecimal unchanged. A separator of 0 turns this
  // off.
  if (separator && separator != '.' && s.find('.') == std::string::npos) {
    std::size_t at = s.find(separator);
    if (at != std::string::npos && s.find(separator, at + 1) == std::string::npos) s[at] = '.';
  }
  double v = 0;
  const StdDecimal::Verdict verdict = StdDecimal::Read(s, v);
  if (verdict == StdDecimal::Verdict::Number) return v;
  if (verdict != StdDecimal::Verdict::NotDecimal) why = StdDecimal::Why(verdict, typed);
  return std::nullopt;
}

// "17/64": digits over digits, the divisor not 0.
std::optional<double> Fraction(const std::string& s) {
  std::size_t slash = s.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string top = s.substr(0, slash), bottom = s.substr(slash + 1);
  // Digits lets no sign, blank or point through, so std::stod can't throw here, and nine digits
  // are few enough for a double to hold exactly.
  if (!Digits(top) || !Digits(bottom) || top.size() > 9 || bottom.size() > 9) return std::nullopt;
  const double d = std::stod(bottom);
  if (d == 0) return std::nullopt;
  return std::stod(top) / d;
}

// A whole number and a fraction: "1 1/4" (two words) or "1-1/4".
std::optional<double> Mixed(const std::string& whole, const std::string& part) {
  if (!Digits(whole) || whole.size() > 9) return std::nullopt;
  std::optional<double> f = Fraction(part);
  // The part must be less than one: "1 1/4" gives 1.25, "1 5/4" is refused.
  if (!f || *f >= 1) return std::nullopt;
  return std::stod(whole) + *f;
}

}  // namespace

namespace {
// Where the unit written against a number starts ("6.35mm" at 4); 0 for none. The exponent of
// "1e-3" belongs to the number.
std::size_t AttachedUnit(const std::string& w) {
  std::size_t at = 0;
  while (at < w.size() && !IsAlpha(w[at])) ++at;
  // An "e" is an exponent when something stands before it and a digit, or a sign and a digit,
  // after it. In "1e-3mm" the "e" at 1 passes and the second scan stops at 4, the "m"; in "1em" it
  // fails and the unit is "em".
  const bool exponent = at > 0 && at + 1 < w.size() && (w[at] == 'e' || w[at] == 'E') &&
                        (IsDigit(w[at + 1]) || ((w[at + 1] == '-' || w[at + 1] == '+') &&
                                                at + 2 < w.size() && IsDigit(w[at + 2])));
  if (exponent) {
    ++at;
    while (at < w.size() && !IsAlpha(w[at])) ++at;
  }
  // 0 can mean none because a word that starts with a letter has no number before its unit.
  return at < w.size() ? at : 0;
}

// Takes the unit off the words: the last word when it starts with a letter, or letters written
// against a lone number.
void TakeUnit(std::vector<std::string>& words, StdTypedNumber& typed) {
  // Needs at least one word. One is left in every case, and Magnitude relies on that.
  if (words.size() >= 2 && IsAlpha(words.back()[0])) {
    typed.Unit = words.back();
    words.pop_back();
  } else if (words.size() == 1 && !StdDrillSizes::Inches(words[0])) {
    if (const std::size_t at = AttachedUnit(words[0])) {
      typed.Unit = words[0].substr(at);
      words[0].resize(at);
    }
  }
  // Threads per inch is a count, not a unit of the table, so it becomes a flag and Unit is
  // emptied: "20tpi" leaves the word "20", the flag and no unit.
  if (typed.Unit == "tpi" || typed.Unit == "TPI") {
    typed.ThreadsPerInch = true;
    typed.Unit.clear();
  }
}

// The number the words give, sign included; drill set for a drill size.
std::optional<double> Magnitude(const std::vector<std::string>& words, char separator, bool& drill,
                                std::string& why) {
  // The unit is already gone, so more than two words can't be a whole number and a fraction.
  if (words.size() > 2) return std::nullopt;
  std::string first = words[0];
  bool negative = false;
  // The sign of a fraction or a mixed number; a decimal keeps its own.
  if ((first[0] == '-' || first[0] == '+') && first.size() > 1 &&
      (words.size() == 2 || first.find('/') != std::string::npos)) {
    // Digits refuses signs, so the sign is set aside and put back on the whole value: "-1-1/4" is
    // read as "1-1/4", 1.25, and returned as -1.25, not as -1 + 1/4.
    negative = first[0] == '-';
    first.erase(0, 1);
  }
  std::optional<double> value;
  const std::size_t dash = first.find('-');
  // The order matters: a word without a slash goes to Decimal before the dash is looked at, so
  // "1e-3" is not taken for a mixed number. A dash then parts "1-1/4" into "1" and "1/4", and what
  // remains is a simple fraction.
  if (words.size() == 2)
    value = Mixed(first, words[1]);
  else if ((value = StdDrillSizes::Inches(first)))
    drill = true;
  else if (first.find('/') == std::string::npos)
    value = Decimal(first, separator, why);
  else if (dash != std::string::npos && dash > 0)
    value = Mixed(first.substr(0, dash), first.substr(dash + 1));
  else
    value = Fraction(first);
  if (value && negative) *value = -*value;
  return value;
}
}  // namespace

std::optional<StdTypedNumber> StdNumberEntry::Read(const std::string& text, std::string& why,
                                                   char decimalSeparator) {
  why.clear();
  // Most cells and fields hold a plain decimal: read at once.
  if (std::optional<double> plain = Decimal(text, decimalSeparator, why)) {
    StdTypedNumber typed;
    typed.Value = *plain;
    return typed;
  }
  // A reason here means the text is a decimal that no double holds; reading on would replace it
  // with a vaguer one.
  if (!why.empty()) return std::nullopt;
  std::vector<std::string> words = Words(text);
  if (words.empty()) {
    why = StdMessages::Text("number.none", "no number was typed: /p1", {Forms()});
    return std::nullopt;
  }
  StdTypedNumber typed;
  // Must come before Magnitude, which takes at most two words: "1 1/4 in" has three until the unit
  // is off.
  TakeUnit(words, typed);
  bool drill = false;
  const std::optional<double> value = Magnitude(words, decimalSeparator, drill, why);
  // The first read fails on a number with a unit, so Decimal's own reason for such a number first
  // shows up here.
  if (!value && !why.empty()) return std::nullopt;
  if (!value) {
    // "#" with something after it was meant as a drill, so the message gives the range; a lone "#"
    // gets the general one.
    why = words[0].size() > 1 && words[0][0] == '#'
              ? StdMessages::Text(
                    "number.noDrill", "/p1 is no number drill: they go from #1 to #/p2",
                    {StdSafeText::Quote(words[0]), std::to_string(StdDrillSizes::LargestNumber)})
              : StdMessages::Text("number.notNumber", "/p1 is not a number: /p2",
                                  {StdSafeText::Quote(text), Forms()});
    return std::nullopt;
  }
  // "#7" and "#7 in" pass, "#7 mm" and "#7 tpi" do not.
  if (drill && (typed.ThreadsPerInch || (!typed.Unit.empty() && typed.Unit != "in"))) {
    why = StdMessages::Text("number.drillInInches", "/p1: a drill size is a diameter in inches",
                            {StdSafeText::Quote(text)});
    return std::nullopt;
  }
  if (drill) typed.Unit = "in";
  typed.Value = *value;
  // InFieldUnit divides by this value, so 0 must not get through; the negated test refuses NaN as
  // well.
  if (typed.ThreadsPerInch && !(typed.Value > 0)) {
    why = StdMessages::Text("number.tpiPositive", "/p1: threads per inch must be more than 0",
                            {StdSafeText::Quote(text)});
    return std::nullopt;
  }
  return typed;
}

std::string StdNumberEntry::AcceptedUnits(const std::string& magnitude, bool pitch) {
  std::string list;
  for (const ORKUnitDefinition* u : ORKUnitTable::Offered(magnitude)) {
    if (!list.empty()) list += ", ";
    list += u->Symbol;
  }
  if (pitch) list += ", tpi";
  return list;
}

// On false, value and unit are left as they were. On success unit may be empty: none was typed,
// and the caller decides what the number is in.
bool StdNumberEntry::InFieldUnit(const StdTypedNumber& typed, const std::string& magnitude,
                                 bool pitch, double& value, std::string& unit, std::string& why) {
  if (typed.ThreadsPerInch) {
    if (!pitch) {
      why = StdMessages::Text("number.tpiOnlyPitch",
                              "threads per inch are taken only for a pitch; this field takes /p1",
                              {AcceptedUnits(magnitude, false)});
      return false;
    }
    // The pitch is the inverse of the count: 20 threads per inch give 0.05 in.
    value = 1.0 / typed.Value;
    unit = "in";
    return true;
  }
  if (!typed.Unit.empty() && !ORKUnitTable::FindBySymbol(magnitude, typed.Unit)) {
    why = UnknownUnit(magnitude, typed.Unit, pitch);
    return false;
  }
  value = typed.Value;
  unit = typed.Unit;
  return true;
}

// The message starts with its verb, so the caller puts the subject before it, as
// StdImportHeader::UnitOf does with the column's name.
std::string StdNumberEntry::UnknownUnit(const std::string& magnitude, const std::string& unit,
                                        bool pitch) {
  return StdMessages::Text("unit.unknownOfMagnitude",
                           "knows no unit /p1 of its magnitude (/p2); it takes /p3",
                           {StdSafeText::Quote(unit), magnitude, AcceptedUnits(magnitude, pitch)});
}

std::string StdNumberEntry::NoSuchUnit(const std::string& magnitude, const std::string& unit) {
  const std::string quoted = StdSafeText::Quote(unit);
  const std::string units = AcceptedUnits(magnitude, false);
  // Angle and Length have whole sentences of their own to translate; another magnitude has its
  // name put into a general one.
  if (magnitude == "Angle")
    return StdMessages::Text("unit.noAngle", "no Angle unit /p1; there are /p2", {quoted, units});
  if (magnitude == "Length")
    return StdMessages::Text("unit.noLength", "no Length unit /p1; there are /p2", {quoted, units});
  return StdMessages::Text("unit.noSuch", "no /p1 unit /p2; there are /p3",
                           {magnitude, quoted, units});
}
