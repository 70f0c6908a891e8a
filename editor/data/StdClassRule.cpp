#include "StdClassRule.h"

#include <cctype>
#include <cstdlib>

std::optional<double> StdClassRule::Apply(const std::string& rule, double d, std::string& why) {
  std::string s;
  for (char c : rule)
    if (!std::isspace(static_cast<unsigned char>(c))) s += c;
  if (s.empty() || s[0] != 'd') {
    why = "a rule starts with d, the thread's diameter (such as \"d + 0.3 mm\")";
    return std::nullopt;
  }
  double value = d;
  std::size_t p = 1;
  while (p < s.size()) {
    const char op = s[p++];
    if (op != '+' && op != '-' && op != '*' && op != '/') {
      why = std::string("\"") + op + "\" is no operator: use +, -, * or /";
      return std::nullopt;
    }
    char* end = nullptr;
    double n = std::strtod(s.c_str() + p, &end);
    if (end == s.c_str() + p) {
      why = "a number belongs after \"" + std::string(1, op) + "\"";
      return std::nullopt;
    }
    p = static_cast<std::size_t>(end - s.c_str());
    const bool scale = op == '*' || op == '/';
    if (s.compare(p, 2, "mm") == 0 && !scale) {
      p += 2;
    } else if (s.compare(p, 2, "in") == 0 && !scale) {
      n *= 25.4;
      p += 2;
    }
    if (op == '+') value += n;
    if (op == '-') value -= n;
    if (op == '*') value *= n;
    if (op == '/') {
      if (n == 0) {
        why = "a rule divides by 0";
        return std::nullopt;
      }
      value /= n;
    }
  }
  if (!(value > d)) {
    why = "the rule gives " + std::to_string(value) + " mm for a " + std::to_string(d) +
          " mm thread: a clearance hole is larger than its thread";
    return std::nullopt;
  }
  return value;
}
