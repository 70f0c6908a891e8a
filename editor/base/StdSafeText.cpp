/*
 * Walks the text one UTF-8 sequence at a time and copies it out, with control characters and stray
 * bytes turned into escapes. Escape, Lines, Cut and Quote are all Write with a different form and
 * limit. Json is a pass of its own, because its input already carries JSON's quotes, backslashes
 * and line breaks, which have to stay.
 */
#include "StdSafeText.h"

#include <cstdio>

#include "StdUtf8.h"

namespace {
void Code(std::string& out, const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  out += text;
}
}  // namespace

std::string StdSafeText::Write(std::string_view text, std::size_t limit, Form form) {
  const bool quoted = form == Form::Quoted;
  const bool lines = form == Form::Lines;
  std::string out;
  out.reserve(text.size());
  if (quoted) out += '"';
  // Counts source characters, not bytes: a three-byte sequence, or a stray byte written as \xff,
  // adds one towards limit.
  std::size_t shown = 0;
  for (std::size_t i = 0; i < text.size(); ++shown) {
    // Tested only while text remains, so a text of exactly limit characters gets no "…".
    if (shown == limit) {
      out += "…";
      break;
    }
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = StdUtf8::SequenceLength(text, i);
    if (n == 0) {
      Code(out, "\\x%02x", c);
      ++i;
      continue;
    }
    if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      Code(out, "\\u%04x", static_cast<unsigned char>(text[i + 1]));  // C1
    } else if (n > 1) {
      out.append(text.substr(i, n));
    } else if (c == '\n' && !lines) {
      out += "\\n";
    } else if (c == '\t' && !lines) {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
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
    // Zero after the last byte lies outside the C1 range, so a C2 at the very end is copied
    // unchanged.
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
  return Write(text, std::string_view::npos, Form::Plain);
}

std::string StdSafeText::Lines(std::string_view text) {
  return Write(text, std::string_view::npos, Form::Lines);
}

std::string StdSafeText::Cut(std::string_view text, std::size_t limit) {
  return Write(text, limit, Form::Plain);
}

std::string StdSafeText::Quote(std::string_view text, std::size_t limit) {
  return Write(text, limit, Form::Quoted);
}
