#pragma once
// The host's text type. It holds characters (code points), not bytes: "Ø8" has length 2.
// The characters are kept as well-formed UTF-8 with their count beside them: names and keys are
// short and nearly always ASCII, so most strings fit the small buffer and allocate nothing, and
// an ASCII string (count == bytes) is indexed by character with no decoding.
#include <string>
#include <string_view>

class ORKUnicodeString {
 public:
  // Search modes of SearchSubString.
  static constexpr int ForwardSearch = 1;  // first occurrence at or after start
  static constexpr int BackwardSearch =
      -1;  // last occurrence starting at or before start (or anywhere for start < 0)

  ORKUnicodeString() = default;
  ORKUnicodeString(const char* utf8);         // NOLINT: implicit, like the host's
  ORKUnicodeString(const std::string& utf8);  // NOLINT
  explicit ORKUnicodeString(const std::u32string& chars);

  static ORKUnicodeString BuildFromUTF8(std::string_view utf8);
  std::string ConvertToUTF8() const { return _Utf8; }
  // The same text without a copy; valid while the string lives unchanged.
  const std::string& UTF8() const { return _Utf8; }
  // The characters one by one (decoded on each call).
  std::u32string Chars() const;

  int GetLengthInChar() const { return _Length; }
  bool IsNull() const { return _Length == 0; }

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
  friend bool operator==(const ORKUnicodeString& a, const ORKUnicodeString& b) {
    return a._Utf8 == b._Utf8;
  }
  friend bool operator!=(const ORKUnicodeString& a, const ORKUnicodeString& b) { return !(a == b); }
  friend bool operator<(const ORKUnicodeString& a, const ORKUnicodeString& b) {
    return a._Utf8 < b._Utf8;
  }

 private:
  void Assign(std::string_view utf8);  // from any bytes
  bool Ascii() const { return static_cast<size_t>(_Length) == _Utf8.size(); }
  // Byte offset of character index i (0 <= i <= length), and the reverse.
  size_t ByteOf(int i) const;
  int CharOf(size_t byte) const;

  std::string _Utf8;  // always well-formed: malformed input was replaced by U+FFFD on the way in
  int _Length = 0;    // in characters
};

struct ORKUnicodeStringHash {
  size_t operator()(const ORKUnicodeString& s) const noexcept {
    return std::hash<std::string>()(s.UTF8());
  }
};
