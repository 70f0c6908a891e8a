#include "ORKUnicodeString.h"

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsAscii(std::string_view in) {
  for (char c : in)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80)
    out.push_back(static_cast<char>(cp));
  else if (cp < 0x800) {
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
    Encode(kReplacement, out);
  }
}

// Reads one character at i of any byte text and moves i past it; a malformed byte is one U+FFFD.
char32_t DecodeOne(std::string_view in, size_t& i) {
  unsigned char c = static_cast<unsigned char>(in[i]);
  char32_t cp;
  int extra;
  if (c < 0x80) {
    cp = c;
    extra = 0;
  } else if ((c & 0xE0) == 0xC0) {
    cp = c & 0x1F;
    extra = 1;
  } else if ((c & 0xF0) == 0xE0) {
    cp = c & 0x0F;
    extra = 2;
  } else if ((c & 0xF8) == 0xF0) {
    cp = c & 0x07;
    extra = 3;
  } else {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= in.size()) {
      ++i;
      return kReplacement;
    }
    unsigned char cc = static_cast<unsigned char>(in[i + k]);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

ORKUnicodeString::ORKUnicodeString(const char* utf8) {
  if (utf8) Assign(utf8);
}
ORKUnicodeString::ORKUnicodeString(const std::string& utf8) { Assign(utf8); }

ORKUnicodeString::ORKUnicodeString(const std::u32string& chars) {
  _Utf8.reserve(chars.size());
  for (char32_t c : chars) Encode(c, _Utf8);
  _Length = static_cast<int>(chars.size());
}

ORKUnicodeString ORKUnicodeString::BuildFromUTF8(std::string_view utf8) {
  ORKUnicodeString s;
  s.Assign(utf8);
  return s;
}

void ORKUnicodeString::Assign(std::string_view utf8) {
  // Names and keys are nearly always ASCII: taken as they are.
  if (IsAscii(utf8)) {
    _Utf8.assign(utf8.data(), utf8.size());
    _Length = static_cast<int>(utf8.size());
    return;
  }
  // Anything else is decoded and written again, so that every text has a single spelling.
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  int n = 0;
  while (i < utf8.size()) {
    Encode(DecodeOne(utf8, i), out);
    ++n;
  }
  _Utf8 = std::move(out);
  _Length = n;
}

std::u32string ORKUnicodeString::Chars() const {
  if (Ascii()) return std::u32string(_Utf8.begin(), _Utf8.end());
  std::u32string out;
  out.reserve(static_cast<size_t>(_Length));
  size_t i = 0;
  while (i < _Utf8.size()) out.push_back(DecodeOne(_Utf8, i));
  return out;
}

size_t ORKUnicodeString::ByteOf(int index) const {
  if (Ascii()) return static_cast<size_t>(index);
  size_t b = 0;
  for (int seen = 0; b < _Utf8.size(); ++b) {
    if (IsLeadByte(_Utf8[b])) {
      if (seen == index) return b;
      ++seen;
    }
  }
  return _Utf8.size();
}

int ORKUnicodeString::CharOf(size_t byte) const {
  if (Ascii()) return static_cast<int>(byte);
  int n = 0;
  for (size_t b = 0; b < byte && b < _Utf8.size(); ++b)
    if (IsLeadByte(_Utf8[b])) ++n;
  return n;
}

int ORKUnicodeString::SearchSubString(const ORKUnicodeString& text, int start, int mode) const {
  // Well-formed UTF-8 matches only at character boundaries, so a byte search is a character search.
  if (mode == BackwardSearch) {
    const size_t from = start < 0 || start >= _Length ? std::string::npos : ByteOf(start);
    const size_t p = _Utf8.rfind(text._Utf8, from);
    return p == std::string::npos ? -1 : CharOf(p);
  }
  if (start < 0) start = 0;
  if (start > _Length) return -1;
  const size_t p = _Utf8.find(text._Utf8, ByteOf(start));
  return p == std::string::npos ? -1 : CharOf(p);
}

ORKUnicodeString ORKUnicodeString::SubString(int start, int length) const {
  if (start < 0 || start >= _Length || length <= 0) return ORKUnicodeString();
  const int count = length > _Length - start ? _Length - start : length;
  const size_t from = ByteOf(start);
  const size_t to = ByteOf(start + count);
  ORKUnicodeString s;
  s._Utf8.assign(_Utf8, from, to - from);
  s._Length = count;
  return s;
}

ORKUnicodeString& ORKUnicodeString::Append(const ORKUnicodeString& other) {
  _Utf8 += other._Utf8;
  _Length += other._Length;
  return *this;
}
