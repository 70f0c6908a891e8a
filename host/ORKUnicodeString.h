#pragma once
// The host's text type. It holds characters (code points), not bytes: "Ø8" has length 2.
#include <string>
#include <string_view>

class ORKUnicodeString {
 public:
  // Search modes of SearchSubString.
  static constexpr int ForwardSearch = 1;   // first occurrence at or after start
  static constexpr int BackwardSearch = -1; // last occurrence starting at or before start (or anywhere for start < 0)

  ORKUnicodeString() = default;
  ORKUnicodeString(const char* utf8);           // NOLINT: implicit, like the host's
  ORKUnicodeString(const std::string& utf8);    // NOLINT
  explicit ORKUnicodeString(std::u32string chars);

  static ORKUnicodeString BuildFromUTF8(std::string_view utf8);
  std::string ConvertToUTF8() const;
  const std::u32string& Chars() const { return _Chars; }

  int GetLengthInChar() const { return static_cast<int>(_Chars.size()); }
  bool IsNull() const { return _Chars.empty(); }

  // Position (from 0) of text, or -1 when absent. Mode ForwardSearch (1) gives the first
  // occurrence at or after start; BackwardSearch (-1) the last one. An empty text is found at start.
  int SearchSubString(const ORKUnicodeString& text, int start = 0, int mode = ForwardSearch) const;
  // Characters [start, start + length), clipped to the string; empty for a start outside it.
  ORKUnicodeString SubString(int start, int length) const;

  ORKUnicodeString& Append(const ORKUnicodeString& other);
  ORKUnicodeString& operator+=(const ORKUnicodeString& other) { return Append(other); }
  friend ORKUnicodeString operator+(ORKUnicodeString a, const ORKUnicodeString& b) { return a.Append(b); }

  friend bool operator==(const ORKUnicodeString& a, const ORKUnicodeString& b) { return a._Chars == b._Chars; }
  friend bool operator!=(const ORKUnicodeString& a, const ORKUnicodeString& b) { return !(a == b); }
  friend bool operator<(const ORKUnicodeString& a, const ORKUnicodeString& b) { return a._Chars < b._Chars; }

 private:
  std::u32string _Chars;
};

struct ORKUnicodeStringHash {
  size_t operator()(const ORKUnicodeString& s) const noexcept {
    return std::hash<std::u32string>()(s.Chars());
  }
};
