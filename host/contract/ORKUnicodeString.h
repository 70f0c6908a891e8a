#pragma once
// The host's text type. It holds characters (code points), not bytes: "Ø8" has length 2.
// The characters are kept as well-formed UTF-8 with their count beside them. Names and keys are
// short and nearly always ASCII: up to kLocal bytes live in the object itself, so copying one (a
// walk of a section's names copies every name several times) is a copy of 32 bytes with no call,
// and an ASCII string (count == bytes) is indexed by character with no decoding.
//
// A short string is always written and copied as two 16-byte halves. A string is read back right
// after it was written (a name is made, moved into a list and copied out of it within a few
// instructions), and a processor forwards a store to a later load only when the load lies within
// one store: halves written piecemeal would stall every such copy.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class ORKUnicodeString {
 public:
  // Search modes of SearchSubString.
  static constexpr int ForwardSearch = 1;  // first occurrence at or after start
  static constexpr int BackwardSearch =
      -1;  // last occurrence starting at or before start (or anywhere for start < 0)

  ORKUnicodeString() noexcept { SetWords(0, 0, 0, 0); }
  // Inline so that a literal ("None" for every unnamed row) is checked and copied without a call.
  ORKUnicodeString(const char* utf8) {  // NOLINT: implicit, like the host's
    const std::size_t n = utf8 ? std::strlen(utf8) : 0;
    if (!TakeShortAscii(utf8, n)) Assign(std::string_view(utf8, n));
  }
  ORKUnicodeString(const std::string& utf8) {  // NOLINT
    if (!TakeShortAscii(utf8.data(), utf8.size())) Assign(utf8);
  }
  explicit ORKUnicodeString(const std::u32string& chars);

  ORKUnicodeString(const ORKUnicodeString& other) {
    if (other.Local())
      CopyWords(other);
    else
      CopyLong(other);
  }
  ORKUnicodeString(ORKUnicodeString&& other) noexcept {
    CopyWords(other);
    other.SetWords(0, 0, 0, 0);
  }
  ORKUnicodeString& operator=(const ORKUnicodeString& other) {
    if (this == &other) return *this;
    if (!other.Local()) {
      ORKUnicodeString copy(other);
      return *this = std::move(copy);
    }
    Release();
    CopyWords(other);
    return *this;
  }
  ORKUnicodeString& operator=(ORKUnicodeString&& other) noexcept {
    if (this == &other) return *this;
    Release();
    CopyWords(other);
    other.SetWords(0, 0, 0, 0);
    return *this;
  }
  ~ORKUnicodeString() { Release(); }

  static ORKUnicodeString BuildFromUTF8(std::string_view utf8) { return ORKUnicodeString(utf8); }
  std::string ConvertToUTF8() const { return std::string(UTF8()); }
  // The same text without a copy; valid while the string lives unchanged.
  std::string_view UTF8() const noexcept { return {Data(), Bytes()}; }
  // The characters one by one (decoded on each call).
  std::u32string Chars() const;

  int GetLengthInChar() const { return Length(); }
  bool IsNull() const { return Length() == 0; }

  // Position (from 0) of text, or -1 when absent. Mode ForwardSearch (1) gives the first
  // occurrence at or after start; BackwardSearch (-1) the last one. An empty text is found at
  // start.
  int SearchSubString(const ORKUnicodeString& text, int start = 0, int mode = ForwardSearch) const;
  // Characters [start, start + length), clipped to the string; empty for a start outside it.
  ORKUnicodeString SubString(int start, int length) const;

  ORKUnicodeString& Append(const ORKUnicodeString& other);
  ORKUnicodeString& operator+=(const ORKUnicodeString& other) { return Append(other); }
  friend ORKUnicodeString operator+(ORKUnicodeString a, const ORKUnicodeString& b) {
    return a.Append(b);
  }

  // Well-formed UTF-8 is one spelling per text, and its bytes sort as its code points do.
  friend bool operator==(const ORKUnicodeString& a, const ORKUnicodeString& b) noexcept {
    return a.Bytes() == b.Bytes() && std::memcmp(a.Data(), b.Data(), a.Bytes()) == 0;
  }
  friend bool operator!=(const ORKUnicodeString& a, const ORKUnicodeString& b) noexcept {
    return !(a == b);
  }
  friend bool operator<(const ORKUnicodeString& a, const ORKUnicodeString& b) noexcept {
    return a.UTF8() < b.UTF8();
  }

 private:
  static constexpr std::size_t kLocal = 24;
  static constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  static constexpr std::uint64_t kCharsUnit = std::uint64_t{1} << 32;

  // From any bytes (malformed ones become U+FFFD).
  explicit ORKUnicodeString(std::string_view utf8) {
    if (!TakeShortAscii(utf8.data(), utf8.size())) Assign(utf8);
  }

  // Byte count in the low half of the counts word, character count in the high half.
  std::size_t Bytes() const noexcept { return static_cast<std::uint32_t>(_Counts); }
  int Length() const noexcept { return static_cast<int>(_Counts >> 32); }
  static std::uint64_t Counts(std::size_t bytes, std::size_t chars) noexcept {
    return static_cast<std::uint64_t>(bytes) | static_cast<std::uint64_t>(chars) * kCharsUnit;
  }
  bool Local() const noexcept { return Bytes() <= kLocal; }
  const char* Data() const noexcept { return Local() ? _Local : _Long.Bytes; }

  // The whole object as two 16-byte stores, and a copy of another short one the same way.
  void SetWords(std::uint64_t w0, std::uint64_t w1, std::uint64_t w2,
                std::uint64_t counts) noexcept {
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(this),
                     _mm_set_epi64x(static_cast<long long>(w1), static_cast<long long>(w0)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(this) + 1,
                     _mm_set_epi64x(static_cast<long long>(counts), static_cast<long long>(w2)));
#else
    const std::uint64_t words[3] = {w0, w1, w2};
    std::memcpy(_Local, words, sizeof words);
    _Counts = counts;
#endif
  }
  void CopyWords(const ORKUnicodeString& other) noexcept {
#if defined(__SSE2__)
    const auto* from = reinterpret_cast<const __m128i*>(&other);
    auto* to = reinterpret_cast<__m128i*>(this);
    const __m128i a = _mm_loadu_si128(from), b = _mm_loadu_si128(from + 1);
    _mm_storeu_si128(to, a);
    _mm_storeu_si128(to + 1, b);
#else
    std::memcpy(_Local, other._Local, kLocal);
    _Counts = other._Counts;
#endif
  }

  template <class W>
  static W Get(const char* p) noexcept {
    W w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }
  // Short ASCII bytes are taken as they are; false leaves the string empty for Assign. The bytes
  // are read once, as overlapping words, placed and checked in registers, and stored at once:
  // this runs for every name a walk hands out. (Little-endian: the first byte is the low one.)
  bool TakeShortAscii(const char* p, std::size_t n) noexcept {
    std::uint64_t w0 = 0, w1 = 0, w2 = 0;
    if (n > kLocal) {
      SetWords(0, 0, 0, 0);
      return false;
    }
    if (n >= 16) {
      w0 = Get<std::uint64_t>(p);
      w1 = Get<std::uint64_t>(p + 8);
      w2 = n > 16 ? Get<std::uint64_t>(p + n - 8) >> (8 * (24 - n)) : 0;
    } else if (n >= 8) {
      w0 = Get<std::uint64_t>(p);
      w1 = n > 8 ? Get<std::uint64_t>(p + n - 8) >> (8 * (16 - n)) : 0;
    } else if (n >= 4) {
      w0 = Get<std::uint32_t>(p) | static_cast<std::uint64_t>(Get<std::uint32_t>(p + n - 4))
                                       << (8 * (n - 4));
    } else if (n > 0) {
      w0 = static_cast<unsigned char>(p[0]) |
           static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << (8 * (n / 2)) |
           static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << (8 * (n - 1));
    }
    if ((w0 | w1 | w2) & kHighBits) {
      SetWords(0, 0, 0, 0);
      return false;
    }
    SetWords(w0, w1, w2, Counts(n, n));
    return true;
  }
  void Release() noexcept {
    if (!Local()) FreeLong();
  }
  void FreeLong() noexcept;  // frees the heap block, touching nothing else
  // This string (empty or freed) as a heap copy of other's long bytes.
  void CopyLong(const ORKUnicodeString& other);
  // Room for n bytes, keeping the first keep of those held now; sets the byte count to n and
  // leaves the character count to the caller.
  char* Resize(std::size_t n, std::size_t keep);
  void SetLength(std::size_t chars) noexcept { _Counts = Counts(Bytes(), chars); }
  void Assign(std::string_view utf8);  // from any bytes
  bool Ascii() const { return static_cast<std::size_t>(Length()) == Bytes(); }
  // Byte offset of character index i (0 <= i <= length), and the reverse.
  size_t ByteOf(int i) const;
  int CharOf(size_t byte) const;

  // The bytes themselves up to kLocal, else the heap block and its capacity.
  union {
    char _Local[kLocal];
    struct {
      char* Bytes;
      std::size_t Capacity;
    } _Long;
  };
  std::uint64_t _Counts;  // always well-formed bytes: malformed input was replaced by U+FFFD
};

struct ORKUnicodeStringHash {
  size_t operator()(const ORKUnicodeString& s) const noexcept {
    return std::hash<std::string_view>()(s.UTF8());
  }
};
