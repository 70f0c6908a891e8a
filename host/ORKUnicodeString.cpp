/*
 * Converts between UTF-8 and a u32string with one code point per element, and searches, slices and
 * appends on those elements. Text coming in as bytes passes through Decode, and ConvertToUTF8 goes
 * through Encode unless the whole string is ASCII. Positions and lengths therefore count code
 * points, not bytes.
 */
#include "ORKUnicodeString.h"

namespace {
// Decodes UTF-8; a malformed byte becomes U+FFFD so no input can make a string invalid.
std::u32string Decode(std::string_view in) {
  // Names and keys are nearly always ASCII: widen them in one pass.
  bool ascii = true;
  // Without the cast, a byte from 0x80 up would be negative where char is signed and would pass as
  // ASCII.
  for (char c : in) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return std::u32string(in.begin(), in.end());
  std::u32string out;
  // Each pass of the loop consumes at least one byte and adds one character, so the byte count is
  // an upper bound.
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    char32_t cp;
    int extra;
    // The high bits of the lead byte tell how many bytes follow, and its low bits start the code
    // point. For 0xC3 0x98, cp starts as 0x03 with one extra byte, then becomes (0x03 << 6) | 0x18
    // = 0xD8, which is "Ø".
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { out.push_back(0xFFFD); ++i; continue; }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= in.size()) { ok = false; break; }
      unsigned char cc = static_cast<unsigned char>(in[i + k]);
      if ((cc & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Skips only the lead byte, so the bytes after it are tried afresh: 0xC3 0x41 gives U+FFFD and
    // then "A".
    if (!ok) { out.push_back(0xFFFD); ++i; continue; }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) out.push_back(static_cast<char>(cp));
  else if (cp < 0x800) {
    // The reverse of Decode: 0xD8 gives 0xC0 | 0x03 = 0xC3, then 0x80 | 0x18 = 0x98.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x110000) {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    // U+FFFD takes the three-byte branch, so this recursion goes one level deep.
    Encode(0xFFFD, out);
  }
}
}  // namespace

ORKUnicodeString::ORKUnicodeString(const char* utf8) : _Chars(utf8 ? Decode(utf8) : std::u32string()) {}
ORKUnicodeString::ORKUnicodeString(const std::string& utf8) : _Chars(Decode(utf8)) {}
ORKUnicodeString::ORKUnicodeString(std::u32string chars) : _Chars(std::move(chars)) {}

ORKUnicodeString ORKUnicodeString::BuildFromUTF8(std::string_view utf8) {
  return ORKUnicodeString(Decode(utf8));
}

std::string ORKUnicodeString::ConvertToUTF8() const {
  bool ascii = true;
  for (char32_t c : _Chars) ascii = ascii && c < 0x80;
  if (ascii) return std::string(_Chars.begin(), _Chars.end());
  std::string out;
  out.reserve(_Chars.size());
  for (char32_t c : _Chars) Encode(c, out);
  return out;
}

int ORKUnicodeString::SearchSubString(const ORKUnicodeString& text, int start, int mode) const {
  const int n = GetLengthInChar();
  if (mode == BackwardSearch) {
    // With npos, rfind considers the whole string.
    size_t from = start < 0 ? std::u32string::npos : static_cast<size_t>(start);
    size_t p = _Chars.rfind(text._Chars, from);
    return p == std::u32string::npos ? -1 : static_cast<int>(p);
  }
  if (start < 0) start = 0;
  // A start equal to n is allowed, so an empty text is found at the very end.
  if (start > n) return -1;
  size_t p = _Chars.find(text._Chars, static_cast<size_t>(start));
  return p == std::u32string::npos ? -1 : static_cast<int>(p);
}

ORKUnicodeString ORKUnicodeString::SubString(int start, int length) const {
  const int n = GetLengthInChar();
  // Must come before substr, which throws for a start past the end; a negative start would become
  // a huge size_t.
  if (start < 0 || start >= n || length <= 0) return ORKUnicodeString();
  // substr clips the length: "abcd" from 2 for 10 gives "cd".
  return ORKUnicodeString(_Chars.substr(static_cast<size_t>(start), static_cast<size_t>(length)));
}

ORKUnicodeString& ORKUnicodeString::Append(const ORKUnicodeString& other) {
  _Chars += other._Chars;
  return *this;
}
