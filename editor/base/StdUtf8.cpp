/*
 * Measures one UTF-8 sequence: the lead byte gives the length, and the bytes after it must fit.
 */
#include "StdUtf8.h"

namespace {
bool InRange(unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; }
}  // namespace

std::size_t StdUtf8::SequenceLength(std::string_view text, std::size_t i) {
  // Past the end this gives 0, which no tail range accepts, so a sequence cut short is reported as
  // malformed.
  auto at = [&](std::size_t k) {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
  };
  auto tail = [&](std::size_t k) { return InRange(at(k), 0x80, 0xBF); };
  const unsigned lead = at(0);
  // The bound is needed: past the end lead is 0 too and would pass for ASCII.
  if (i < text.size() && lead < 0x80) return 1;
  if (InRange(lead, 0xC2, 0xDF)) return tail(1) ? 2 : 0;
  // The second byte's range shuts out overlong forms, surrogates and values past U+10FFFF.
  if (InRange(lead, 0xE0, 0xEF)) {
    const bool second = InRange(at(1), lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF);
    return second && tail(2) ? 3 : 0;
  }
  if (InRange(lead, 0xF0, 0xF4)) {
    const bool second = InRange(at(1), lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF);
    return second && tail(2) && tail(3) ? 4 : 0;
  }
  return 0;
}
