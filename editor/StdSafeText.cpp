/*
 * Makes text of any content printable: control characters and bytes that are not UTF-8 become
 * visible escapes, and other characters stay as they are. Write does this for Escape, Cut and
 * Quote, which differ only in limit and quotes. Json is separate, because dumped JSON already has
 * its own quotes and escapes, which must not be escaped again.
 */
#include "StdSafeText.h"

#include <cstdio>

namespace {
// How long a UTF-8 sequence its first byte announces; 0 for a byte no sequence starts with.
std::size_t Announced(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b >> 5) == 0x6) return 2;
  if ((b >> 4) == 0xE) return 3;
  return (b >> 3) == 0x1E ? 4 : 0;
}

// Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
bool Allowed(std::size_t n, unsigned char b, unsigned char second) {
  // C0 and C1 could only encode values below 0x80, which take one byte.
  if (n == 2) return b >= 0xC2;
  // ED A0 80, for example, would be the surrogate U+D800.
  if (n == 3) return !(b == 0xE0 && second < 0xA0) && !(b == 0xED && second >= 0xA0);
  if (n == 4) return !(b == 0xF0 && second < 0x90) && b <= 0xF4 && !(b == 0xF4 && second >= 0x90);
  return true;
}

// The length of the UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const std::size_t n = Announced(byte(i));
  if (n == 0 || i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return Allowed(n, byte(i), n > 1 ? byte(i + 1) : 0) ? n : 0;
}

void Code(std::string& out, const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  out += text;
}
}  // namespace

std::string StdSafeText::Write(std::string_view text, std::size_t limit, bool quoted) {
  std::string out;
  if (quoted) out += '"';
  std::size_t shown = 0;
  for (std::size_t i = 0; i < text.size(); ++shown) {
    if (shown == limit) {
      out += "…";
      break;
    }
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = SequenceLength(text, i);
    if (n == 0) {
      Code(out, "\\x%02x", c);
      // Only the bad byte is consumed, so a valid sequence right after it is still recognised.
      ++i;
      continue;
    }
    if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      Code(out, "\\u%04x", static_cast<unsigned char>(text[i + 1]));  // C1
    } else if (n > 1) {
      out.append(text.substr(i, n));
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      Code(out, "\\u%04x", c);
    } else if (quoted && (c == '"' || c == '\\')) {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(c);
    }
    i += n;
  }
  if (quoted) out += '"';
  return out;
}

std::string StdSafeText::Json(std::string_view dumped) {
  std::string out;
  out.reserve(dumped.size());
  for (std::size_t i = 0; i < dumped.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(dumped[i]);
    const unsigned char next =
        i + 1 < dumped.size() ? static_cast<unsigned char>(dumped[i + 1]) : 0;
    if (c == 0x7F) {
      out += "\\u007f";
    } else if (c == 0xC2 && next >= 0x80 && next < 0xA0) {
      Code(out, "\\u%04x", next);
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string StdSafeText::Escape(std::string_view text) {
  return Write(text, std::string_view::npos, false);
}

std::string StdSafeText::Cut(std::string_view text, std::size_t limit) {
  return Write(text, limit, false);
}

std::string StdSafeText::Quote(std::string_view text, std::size_t limit) {
  return Write(text, limit, true);
}
