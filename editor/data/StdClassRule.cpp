/*
 * Evaluates a clearance rule as a chain of steps on the thread diameter, without operator
 * precedence. Apply strips the spaces and checks the leading d; Step then takes one operator and
 * number at a time and moves the shared position on. For a 6 mm thread, "d * 1.05 + 0.1 mm" gives
 * 6.3, then 6.4.
 */
#include "StdClassRule.h"

#include <cctype>
#include <cstdlib>

#include "StdMessages.h"

namespace {
// One step of a rule on the value: "+0.3mm", "*1.1"; false, with why, for one it cannot read.
bool Step(const std::string& s, std::size_t& p, double& value, std::string& why) {
  // The caller ensures p is inside the text. After a final operator p stands at the terminator,
  // where strtod finds no number.
  const char op = s[p++];
  if (op != '+' && op != '-' && op != '*' && op != '/') {
    why = StdMessages::Text("derive.noOperator", "\"/p1\" is no operator: use +, -, * or /",
                            {std::string(1, op)});
    return false;
  }
  char* end = nullptr;
  double n = std::strtod(s.c_str() + p, &end);
  if (end == s.c_str() + p) {
    why = StdMessages::Text("derive.numberAfter", "a number belongs after \"/p1\"",
                            {std::string(1, op)});
    return false;
  }
  p = static_cast<std::size_t>(end - s.c_str());
  // Factors take no unit: in "d*1.1mm" the "mm" stays behind and the next step refuses "m" as an
  // operator.
  const bool scale = op == '*' || op == '/';
  // A length added or taken away may name its unit.
  if (!scale && s.compare(p, 2, "mm") == 0) {
    p += 2;
  } else if (!scale && s.compare(p, 2, "in") == 0) {
    n *= 25.4;
    p += 2;
  }
  if (op == '/' && n == 0) {
    why = StdMessages::Text("derive.divideByZero", "a rule divides by 0");
    return false;
  }
  value = op == '+' ? value + n : op == '-' ? value - n : op == '*' ? value * n : value / n;
  return true;
}
}  // namespace

std::optional<double> StdClassRule::Apply(const std::string& rule, double d, std::string& why) {
  std::string s;
  for (char c : rule)
    if (!std::isspace(static_cast<unsigned char>(c))) s += c;
  if (s.empty() || s[0] != 'd') {
    why = StdMessages::Text("derive.ruleStart",
                            "a rule starts with d, the thread's diameter (such as \"d + 0.3 mm\")");
    return std::nullopt;
  }
  double value = d;
  for (std::size_t p = 1; p < s.size();)
    if (!Step(s, p, value, why)) return std::nullopt;
  // Written as a negation so that a NaN is refused as well.
  if (!(value > d)) {
    why = StdMessages::Text(
        "derive.ruleTooSmall",
        "the rule gives /p1 mm for a /p2 mm thread: a clearance hole is larger than its thread",
        {std::to_string(value), std::to_string(d)});
    return std::nullopt;
  }
  return value;
}
