/*
 * Reads a nominal thread diameter from the first word of a hole's name. A leading M with something
 * after it goes to Metric; other words are split at the first dash into a size and threads per
 * inch, and the size is tried as a # number, a fraction and a bare whole number.
 */
#include "StdThreadName.h"

#include <charconv>

namespace {
// A whole number or a decimal of digits and one point, all of text.
bool Decimal(std::string_view text, double& value) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return false;
  // "1.2.3" passes the character test, but parsing stops after "1.2", so the end check refuses it.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

bool Whole(std::string_view text, int& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

std::optional<StdThreadSize> Metric(std::string_view size) {
  const std::size_t x = size.find_first_of("xX");
  double d = 0, pitch = 0;
  if (!Decimal(size.substr(0, x), d)) return std::nullopt;
  // The pitch has to be a valid number, though only the diameter is returned.
  if (x != std::string_view::npos && !Decimal(size.substr(x + 1), pitch)) return std::nullopt;
  return StdThreadSize{d, "mm"};
}

std::optional<StdThreadSize> Numbered(int number) {
  if (number < 0 || number > 12) return std::nullopt;
  // Number 10 gives (60 + 130) / 1000 = 0.19 in.
  return StdThreadSize{(60.0 + 13.0 * number) / 1000.0, "in"};
}

// "1/4", "5/16" of an inch.
bool Fraction(std::string_view text, double& inches) {
  const std::size_t slash = text.find('/');
  int n = 0, d = 0;
  if (slash == std::string_view::npos || !Whole(text.substr(0, slash), n) ||
      !Whole(text.substr(slash + 1), d) || n <= 0 || d <= 0)
    return false;
  inches = static_cast<double>(n) / d;
  return true;
}
}  // namespace

std::optional<StdThreadSize> StdThreadName::Of(std::string_view name) {
  name = name.substr(0, name.find_first_of(" \t"));
  if (name.size() > 1 && name[0] == 'M') return Metric(name.substr(1));
  const std::size_t dash = name.find('-');
  const std::string_view size = name.substr(0, dash);
  int tpi = 0;
  // A dash must be followed by digits alone: "1/4-" and "M-5" style endings name no thread.
  if (dash != std::string_view::npos && !Whole(name.substr(dash + 1), tpi)) return std::nullopt;
  const bool perInch = dash != std::string_view::npos;
  int number = 0;
  if (!size.empty() && size[0] == '#')
    return Whole(size.substr(1), number) ? Numbered(number) : std::nullopt;
  double inches = 0;
  if (Fraction(size, inches)) return StdThreadSize{inches, "in"};
  // A bare number names a thread only with its threads per inch: a numbered size has fine ones.
  if (!perInch || !Whole(size, number) || tpi <= 0) return std::nullopt;
  // "10-24" is number 10, or 0.19 in, while "1-8" has too few threads for a numbered size and is 1
  // in.
  if (number <= 12 && tpi >= 16) return Numbered(number);
  return number > 0 ? std::optional<StdThreadSize>(StdThreadSize{static_cast<double>(number), "in"})
                    : std::nullopt;
}
