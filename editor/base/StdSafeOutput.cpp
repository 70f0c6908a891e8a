/*
 * Filters what is written to Stream(): StdSafeText escapes it and it goes straight on to the raw
 * stream, with no buffer in between. A character split across two writes waits in _Held until its
 * remaining bytes arrive.
 */
#include "StdSafeOutput.h"

#include <string_view>

#include "StdSafeText.h"

namespace {
// Bytes at the end of text that begin a UTF-8 sequence still to be finished; 0 when none.
std::size_t Unfinished(std::string_view text) {
  // With E2 82 at the end, k = 1 meets a continuation byte and k = 2 the lead of a three-byte
  // sequence; 3 > 2, so both bytes are held.
  for (std::size_t k = 1; k <= 3 && k <= text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[text.size() - k]);
    if (c < 0x80) return 0;
    if (c < 0xC0) continue;  // a continuation byte: look further back for the lead
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    return length > k ? k : 0;
  }
  return 0;
}
}  // namespace

StdSafeOutput::StdSafeOutput(std::ostream& raw) : _Raw(raw), _Stream(this) {}

StdSafeOutput::~StdSafeOutput() {
  // Nothing more can complete the held bytes, so they go out now, as \x escapes.
  Send(nullptr, 0, true);
  _Raw.flush();
}

bool StdSafeOutput::Send(const char* s, std::size_t n, bool whole) {
  std::string_view text(s, n);
  std::string joined;
  if (!_Held.empty()) {
    joined = _Held;
    joined.append(text);
    // text now points into joined, which therefore has to live as long as text is used.
    text = joined;
  }
  const std::size_t keep = whole ? 0 : Unfinished(text);
  const std::string shown = StdSafeText::Lines(text.substr(0, text.size() - keep));
  _Held.assign(text.substr(text.size() - keep));
  _Raw.write(shown.data(), static_cast<std::streamsize>(shown.size()));
  return static_cast<bool>(_Raw);
}

StdSafeOutput::int_type StdSafeOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char ch = traits_type::to_char_type(c);
  return Send(&ch, 1, false) ? c : traits_type::eof();
}

std::streamsize StdSafeOutput::xsputn(const char* s, std::streamsize n) {
  return Send(s, static_cast<std::size_t>(n), false) ? n : 0;
}

// Flushing does not release held bytes: half a character would come out as escapes.
int StdSafeOutput::sync() { return _Raw.flush() ? 0 : -1; }
