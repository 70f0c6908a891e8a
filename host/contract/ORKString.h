/*
 * Wraps a std::string as narrow text that is joined and compared byte by byte. A null char pointer
 * counts as empty text in construction, assignment and appending.
 */
#pragma once
// The host's narrow identifier type: control names, resource keys, catalog and icon names.
#include <string>

class ORKString {
 public:
  ORKString() = default;
  ORKString(const char* text) : _Text(text ? text : "") {}  // NOLINT: implicit, like the host's
  ORKString(std::string text) : _Text(std::move(text)) {}   // NOLINT

  ORKString& operator=(const char* text) {
    _Text = text ? text : "";
    return *this;
  }
  ORKString& operator+=(const ORKString& other) {
    _Text += other._Text;
    return *this;
  }
  ORKString& operator+=(const char* text) {
    _Text += text ? text : "";
    return *this;
  }
  ORKString& operator+=(int value) {
    _Text += std::to_string(value);
    return *this;
  }  // decimal text
  // The left operand is taken by value, so += changes the copy and not the caller's string.
  friend ORKString operator+(ORKString a, const char* b) { return a += b; }
  friend ORKString operator+(ORKString a, const ORKString& b) { return a += b; }

  // The pointer is good until the string is changed or destroyed.
  const char* CastToCharPtr() const { return _Text.c_str(); }
  const std::string& Str() const { return _Text; }
  // Counts bytes: a letter that takes two bytes in UTF-8 adds 2.
  int GetLengthInChar() const { return static_cast<int>(_Text.size()); }
  // Text built from a null pointer and text built from "" cannot be told apart.
  bool IsNull() const { return _Text.empty(); }

  friend bool operator==(const ORKString& a, const ORKString& b) { return a._Text == b._Text; }
  friend bool operator!=(const ORKString& a, const ORKString& b) { return !(a == b); }
  friend bool operator<(const ORKString& a, const ORKString& b) { return a._Text < b._Text; }

 private:
  std::string _Text;
};
