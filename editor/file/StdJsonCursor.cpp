#include "StdJsonCursor.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#include "StdDecimal.h"
#include "StdFileLoader.h"
#include "StdUtf8.h"

namespace {
bool Digit(char c) { return c >= '0' && c <= '9'; }

constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A skip looks at eight bytes at a time for the few that matter.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// The high bit of each byte of w that equals c; exact up to the first such byte (a borrow may
// mark a later one).
std::uint64_t BytesOf(std::uint64_t w, unsigned char c) {
  const std::uint64_t x = w ^ (kOnes * c);
  return (x - kOnes) & ~x & kHighs;
}

std::size_t FirstMarked(std::uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
  else
    return static_cast<std::size_t>(std::countl_zero(marks)) / 8;
}

// The first quote or bracket from p on; end when none.
const char* NextStructural(const char* p, const char* end) {
  for (; end - p >= 8; p += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, 8);
    const std::uint64_t folded = w | (kOnes * 0x20);  // '[' -> '{', ']' -> '}'
    const std::uint64_t marks = BytesOf(w, '"') | BytesOf(folded, '{') | BytesOf(folded, '}');
    if (marks) return p + FirstMarked(marks);
  }
  while (p < end && *p != '"' && *p != '[' && *p != ']' && *p != '{' && *p != '}') ++p;
  return p;
}

// The quote that ends a string whose text starts at p, or a backslash before it; end when none.
const char* StringEnd(const char* p, const char* end) {
  for (; end - p >= 8; p += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, 8);
    const std::uint64_t marks = BytesOf(w, '"') | BytesOf(w, '\\');
    if (marks) return p + FirstMarked(marks);
  }
  while (p < end && *p != '"' && *p != '\\') ++p;
  return p;
}
}  // namespace

void StdJsonCursor::Refuse() { throw Refused{}; }

void StdJsonCursor::Expect(char c) {
  Space();
  if (_P >= _End || *_P != c) Refuse();
  ++_P;
}

bool StdJsonCursor::NextMember(bool& first, std::string_view& key) {
  if (!NextElement(first, '}')) return false;
  key = String();
  Expect(':');
  return true;
}

bool StdJsonCursor::NextElement(bool& first, char close) {
  Space();
  if (_P >= _End) Refuse();
  if (*_P == close) {
    ++_P;
    return false;
  }
  if (!first) {
    if (*_P != ',') Refuse();
    ++_P;
  }
  first = false;
  return true;
}

// Skips the value at _P without reading it; the read that comes later checks it.
void StdJsonCursor::Skip() {
  Space();
  if (_P >= _End) Refuse();
  const char c = *_P;
  if (c == '"') {
    String();
    return;
  }
  if (c == '[' || c == '{') return SkipContainer();
  const char* begin = _P;
  while (_P < _End && *_P != ',' && *_P != ']' && *_P != '}' && *_P != ' ' && *_P != '\n' &&
         *_P != '\r' && *_P != '\t')
    ++_P;
  if (_P == begin) Refuse();
}

// Brackets matched outside strings; strings with escapes are refused, as String() refuses them.
// A large container's end is kept, so a member deferred inside one deferred before (a section's
// rows in nodes that came before the section types) is skipped the second time in one step.
void StdJsonCursor::SkipContainer() {
  if (auto known = _Skipped.find(_P); known != _Skipped.end()) {
    _P = known->second;
    return;
  }
  constexpr std::size_t kKept = 4096;  // bytes: rows of a section, nodes, not single rows
  constexpr std::size_t kDeepest = 4 * StdFileLoader::MaxDepth + 8;
  _Opens.clear();
  for (const char* p = _P;; ++p) {
    p = NextStructural(p, _End);
    if (p >= _End) Refuse();
    if (*p == '"') {
      p = StringEnd(p + 1, _End);
      if (p >= _End || *p == '\\') Refuse();
      continue;
    }
    if (*p == '[' || *p == '{') {
      if (_Opens.size() >= kDeepest) Refuse();
      _Opens.push_back(p);
      continue;
    }
    const char* open = _Opens.back();
    if ((*open == '[') != (*p == ']')) Refuse();
    _Opens.pop_back();
    if (static_cast<std::size_t>(p - open) >= kKept) _Skipped.emplace(open, p + 1);
    if (_Opens.empty()) {
      _P = p + 1;
      return;
    }
  }
}

// A string without escapes, as its bytes in the text (escapes go the full loader's way).
std::string_view StdJsonCursor::String() {
  Expect('"');
  const char* begin = _P;
  for (;;) {
    while (_P < _End) {
      const unsigned char c = static_cast<unsigned char>(*_P);
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
      ++_P;
    }
    if (_P >= _End) Refuse();
    const unsigned char c = static_cast<unsigned char>(*_P);
    if (c == '"') break;
    if (c < 0x80) Refuse();
    const std::size_t n =
        StdUtf8::SequenceLength(std::string_view(_P, static_cast<std::size_t>(_End - _P)), 0);
    if (n == 0) Refuse();
    _P += n;
  }
  std::string_view s(begin, static_cast<std::size_t>(_P - begin));
  ++_P;
  return s;
}
bool StdJsonCursor::Boolean() {
  Space();
  std::string_view rest(_P, static_cast<std::size_t>(_End - _P));
  if (rest.substr(0, 4) == "true") {
    _P += 4;
    return true;
  }
  if (rest.substr(0, 5) == "false") {
    _P += 5;
    return false;
  }
  Refuse();
}

// Digits at p into m (every one, leading zeros too); how many.
int StdJsonCursor::Digits(const char*& p, std::uint64_t& m) const {
  const char* first = p;
  for (; p < _End && Digit(*p); ++p) m = m * 10 + static_cast<unsigned>(*p - '0');
  return static_cast<int>(p - first);
}

// The exponent part at p, if there is one ("e", a sign, digits).
int StdJsonCursor::ExponentPart(const char*& p) const {
  if (p >= _End || (*p != 'e' && *p != 'E')) return 0;
  ++p;
  int sign = 1;
  if (p < _End && (*p == '+' || *p == '-')) sign = *p++ == '-' ? -1 : 1;
  if (p >= _End || !Digit(*p)) Refuse();
  int e = 0;
  for (; p < _End && Digit(*p); ++p)
    if (e < 100000) e = e * 10 + (*p - '0');
  return sign * e;
}

void StdJsonCursor::ReadNumber(Number& n) {
  Space();
  n = Number();
  n.Begin = _P;
  const char* p = _P;
  if (p < _End && *p == '-') {
    n.Negative = true;
    ++p;
  }
  if (p >= _End || !Digit(*p)) Refuse();
  // More than 19 digits and the mantissa is not exact.
  std::uint64_t m = 0;
  int digits = 1;
  if (*p == '0')
    ++p;
  else
    digits = Digits(p, m);
  int exponent = 0;
  if (p < _End && *p == '.') {
    n.Integral = false;
    ++p;
    const int fraction = Digits(p, m);
    if (fraction == 0) Refuse();
    digits += fraction;
    exponent = -fraction;
  }
  const char* beforeExponent = p;
  exponent += ExponentPart(p);
  if (p != beforeExponent) n.Integral = false;
  _P = p;
  n.Exact = digits <= 19;
  n.Mantissa = m;
  n.Digits = digits;
  n.Exponent = exponent;
  if (!n.Exact)  // then only whether any digit before the exponent is not a zero
    n.Mantissa = std::find_if(n.Begin, beforeExponent,
                              [](char c) { return c >= '1' && c <= '9'; }) != beforeExponent;
}

double StdJsonCursor::Real() {
  Number n;
  ReadNumber(n);
  double value = 0;
  if (n.Exact && n.Mantissa <= (1ull << 53) && n.Exponent >= -22 && n.Exponent <= 22) {
    // Both operands exact: one correctly rounded operation.
    value = static_cast<double>(n.Mantissa);
    value = n.Exponent < 0 ? value / kPowers[-n.Exponent] : value * kPowers[n.Exponent];
    if (n.Negative) value = -value;
  } else if (n.Integral && n.Exact) {
    value = static_cast<double>(n.Mantissa);
    if (n.Negative) value = -value;
  } else {
    auto [end, ec] = fast_float::from_chars(n.Begin, _P, value);
    if (ec != std::errc() || end != _P) Refuse();
  }
  // Beyond a double, or a non-zero number that would read as 0: the full loader refuses both.
  if (StdDecimal::Judge(std::string_view(n.Begin, static_cast<std::size_t>(_P - n.Begin)), value) !=
      StdDecimal::Verdict::Number)
    Refuse();
  return value == 0 ? 0.0 : value;  // -0 is kept as 0
}

int StdJsonCursor::Integer() {
  Number n;
  ReadNumber(n);
  if (!n.Integral || !n.Exact || n.Digits > 10) Refuse();
  const long long v =
      n.Negative ? -static_cast<long long>(n.Mantissa) : static_cast<long long>(n.Mantissa);
  if (v < INT_MIN || v > INT_MAX) Refuse();
  return static_cast<int>(v);
}
