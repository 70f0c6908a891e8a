/*
 * Appends each record to one growing text, which Field also extends for callers that want a single
 * field quoted the same way.
 */
#include "StdCsvWriter.h"

void StdCsvWriter::Field(std::string_view text, bool first, std::string& out) {
  const bool quote = text.find_first_of("\",;\t\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' ')) ||
                     (first && !text.empty() && text.front() == '#');
  if (!quote) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void StdCsvWriter::Record(const std::vector<std::string>& fields) {
  // Taken before the loop appends anything, since by the second field _Out may already hold text.
  const bool first = _Out.empty();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) _Out += _Separator;
    Field(fields[i], first && i == 0, _Out);
  }
  _Out += '\n';
}
