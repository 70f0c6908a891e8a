/*
 * Measures the well-formed UTF-8 sequence at an index: 1 to 4 bytes, or 0 when it is malformed,
 * cut short or past the end.
 */
#include "StdUtf8.h"

std::size_t StdUtf8::SequenceLength(std::string_view text, std::size_t i) {
  // Bytes past the end read as 0, which fails every continuation test.
  auto at = [&](std::size_t k) {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
  };
  auto tail = [&](std::size_t k) { return at(k) >= 0x80 && at(k) <= 0xBF; };
  const unsigned lead = at(0);
  if (i < text.size() && lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return tail(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // The bounds shut out overlong forms after E0 and surrogates after ED: ED A0 80 gives 0.
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    return at(1) >= low && at(1) <= high && tail(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    return at(1) >= low && at(1) <= high && tail(2) && tail(3) ? 4 : 0;
  }
  return 0;
}
