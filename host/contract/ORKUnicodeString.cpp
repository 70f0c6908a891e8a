/*
 * Stores text as UTF-8 bytes with a character count beside them, while positions and lengths in
 * the search and substring calls are in characters. Assign brings outside bytes into one spelling;
 * Resize finds the room, inside the object for short texts and on the heap for longer ones, and
 * SetLength records the character count once the bytes are in place. Pure ASCII takes a shorter
 * way in Assign, Chars, ByteOf and CharOf, since byte and character positions are then equal.
 */
#include "ORKUnicodeString.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Eight bytes at a time: every name of a walk of a section's names passes through here.
bool IsAscii(std::string_view in) {
  const char* p = in.data();
  std::size_t n = in.size();
  std::uint64_t high = 0;
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word = 0;
    // Copied rather than read through a cast pointer, as the text may start at any address.
    std::memcpy(&word, p, 8);
    high |= word;
  }
  for (; n > 0; ++p, --n) high |= static_cast<unsigned char>(*p);
  // Bytes were only ORed together, so a set top bit in any of the eight places means that some
  // byte was 0x80 or above. The tail bytes all went into the lowest place, which the same mask
  // covers.
  return (high & 0x8080808080808080ULL) == 0;
}

// Puts six bits into each continuation byte and the rest into the first: 0xE9 becomes 0xC3 (0xC0 |
// 3) and 0xA9 (0x80 | 0x29).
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
    // Values from 0x110000 up have no UTF-8 form. The replacement is below 0x10000, so the
    // recursion ends after one step.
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
    // Either a continuation byte with no lead before it, or a byte from 0xF8 up, which starts no
    // sequence.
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
      // Only the lead byte is passed over, so the byte that broke the sequence is read afresh:
      // 0xC3 0x41 gives U+FFFD and then 'A'.
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

// Continuation bytes have the top bits 10. Each character has exactly one byte without them, so
// counting those bytes counts characters.
bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

static_assert(sizeof(ORKUnicodeString) == 32, "two 16-byte halves");

ORKUnicodeString::ORKUnicodeString(const std::u32string& chars) {
  // Assign goes through Resize, which looks at the object's present state, so the words must be
  // set first.
  SetWords(0, 0, 0, 0);
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) Encode(c, out);
  Assign(out);
}

void ORKUnicodeString::FreeLong() noexcept { ::operator delete(_Long.Bytes); }

// Allocates before changing a member, so a failed allocation leaves this text as it was. The new
// block has just the bytes in use, not the other's spare capacity, and a block this text already
// holds is not freed here.
void ORKUnicodeString::CopyLong(const ORKUnicodeString& other) {
  const std::size_t n = other.Bytes();
  auto* bytes = static_cast<char*>(::operator new(n));
  std::memcpy(bytes, other._Long.Bytes, n);
  _Long.Bytes = bytes;
  _Long.Capacity = n;
  _Counts = other._Counts;
}

// Makes room for n bytes and keeps the first keep of them, which must not exceed n or the bytes
// present. The old character count is carried over, so the caller must follow with SetLength when
// it changes.
char* ORKUnicodeString::Resize(std::size_t n, std::size_t keep) {
  if (n > UINT32_MAX) throw std::length_error("ORKUnicodeString too long");
  const std::size_t chars = static_cast<std::size_t>(Length());
  if (n <= kLocal) {
    if (!Local()) {
      // Back into the object: the first bytes move out of the heap block before it goes.
      char* old = _Long.Bytes;
      std::memcpy(_Local, old, keep);
      ::operator delete(old);
    }
    _Counts = Counts(n, chars);
    return _Local;
  }
  if (!Local() && _Long.Capacity >= n) {
    _Counts = Counts(n, chars);
    return _Long.Bytes;
  }
  // Doubling, so that a text built by appending is not copied again for every piece.
  const std::size_t capacity = Local() ? n : std::max(n, 2 * _Long.Capacity);
  // The new block is filled before Release, as Data() still points at the old bytes, and a failed
  // allocation leaves the text unchanged. A heap text of capacity 100 that needs 101 bytes gets
  // 200; one leaving the object gets exactly n.
  auto* bytes = static_cast<char*>(::operator new(capacity));
  std::memcpy(bytes, Data(), keep);
  Release();
  _Long.Bytes = bytes;
  _Long.Capacity = capacity;
  _Counts = Counts(n, chars);
  return bytes;
}

void ORKUnicodeString::Assign(std::string_view utf8) {
  // Names and keys are nearly always ASCII: taken as they are.
  if (IsAscii(utf8)) {
    char* to = Resize(utf8.size(), 0);
    if (!utf8.empty()) std::memcpy(to, utf8.data(), utf8.size());
    SetLength(utf8.size());
    return;
  }
  // Anything else is decoded and written again, so that every text has a single spelling.
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  std::size_t n = 0;
  while (i < utf8.size()) {
    // An overlong pair such as 0xC1 0x81 decodes to 0x41 and is written back as the single byte
    // 'A', so equal texts have equal bytes.
    Encode(DecodeOne(utf8, i), out);
    ++n;
  }
  out.copy(Resize(out.size(), 0), out.size());
  SetLength(n);
}

std::u32string ORKUnicodeString::Chars() const {
  const std::string_view bytes = UTF8();
  if (Ascii()) return std::u32string(bytes.begin(), bytes.end());
  std::u32string out;
  out.reserve(static_cast<size_t>(Length()));
  size_t i = 0;
  while (i < bytes.size()) out.push_back(DecodeOne(bytes, i));
  return out;
}

// Finds the byte where a character starts: in 0xC3 0xA9 0x78, index 1 is byte 2. An index equal to
// the length gives the byte size, which SubString relies on for its end.
size_t ORKUnicodeString::ByteOf(int index) const {
  if (Ascii()) return static_cast<size_t>(index);
  const std::string_view bytes = UTF8();
  size_t b = 0;
  for (int seen = 0; b < bytes.size(); ++b) {
    if (IsLeadByte(bytes[b])) {
      if (seen == index) return b;
      ++seen;
    }
  }
  return bytes.size();
}

// The reverse of ByteOf: counts the characters that start before byte, so byte 2 in 0xC3 0xA9 0x78
// gives 1.
int ORKUnicodeString::CharOf(size_t byte) const {
  if (Ascii()) return static_cast<int>(byte);
  const std::string_view bytes = UTF8();
  int n = 0;
  for (size_t b = 0; b < byte && b < bytes.size(); ++b)
    if (IsLeadByte(bytes[b])) ++n;
  return n;
}

int ORKUnicodeString::SearchSubString(const ORKUnicodeString& text, int start, int mode) const {
  // Well-formed UTF-8 matches only at character boundaries, so a byte search is a character search.
  const std::string_view bytes = UTF8();
  const int length = Length();
  if (mode == BackwardSearch) {
    // A start outside the text means searching from its end; otherwise the match must begin at or
    // before start.
    const size_t from = start < 0 || start >= length ? std::string_view::npos : ByteOf(start);
    const size_t p = bytes.rfind(text.UTF8(), from);
    return p == std::string_view::npos ? -1 : CharOf(p);
  }
  if (start < 0) start = 0;
  // A start equal to the length is let through: an empty text is found there, anything else gives
  // -1.
  if (start > length) return -1;
  const size_t p = bytes.find(text.UTF8(), ByteOf(start));
  return p == std::string_view::npos ? -1 : CharOf(p);
}

ORKUnicodeString ORKUnicodeString::SubString(int start, int length) const {
  const int all = Length();
  if (start < 0 || start >= all || length <= 0) return ORKUnicodeString();
  // Compares with all - start because start + length could overflow. With 5 characters, start 3
  // and length 10, count is 2.
  const int count = length > all - start ? all - start : length;
  const size_t from = ByteOf(start);
  const size_t to = ByteOf(start + count);
  ORKUnicodeString s;
  char* into = s.Resize(to - from, 0);
  std::memcpy(into, Data() + from, to - from);
  s.SetLength(static_cast<std::size_t>(count));
  return s;
}

ORKUnicodeString& ORKUnicodeString::Append(const ORKUnicodeString& other) {
  // Read before Resize, which would already have doubled this number when a text is appended to
  // itself.
  const std::size_t add = other.Bytes();
  if (add == 0) return *this;
  const std::size_t had = Bytes();
  const std::size_t chars =
      static_cast<std::size_t>(Length()) + static_cast<std::size_t>(other.Length());
  const bool self = &other == this;
  char* to = Resize(had + add, had);
  // Appended to itself, the bytes to copy are the first ones of the (possibly moved) buffer.
  std::memcpy(to + had, self ? to : other.Data(), add);
  SetLength(chars);
  return *this;
}
