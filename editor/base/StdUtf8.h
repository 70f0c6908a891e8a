#pragma once
// Well-formed UTF-8 as the file format, the writer and the terminal all judge it: no overlong
// forms, no surrogates, nothing past U+10FFFF.
#include <cstddef>
#include <string_view>

class StdUtf8 {
 public:
  // Bytes of the sequence that starts at text[i] (1 for ASCII); 0 when it is not well formed.
  static std::size_t SequenceLength(std::string_view text, std::size_t i);
};
