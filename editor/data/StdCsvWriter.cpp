#include "StdCsvWriter.h"

void StdCsvWriter::Field(const std::string& text) {
  const bool quote = text.find_first_of(std::string("\"\r\n") + _Separator) != std::string::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) {
    _Out += text;
    return;
  }
  _Out += '"';
  for (char c : text) {
    if (c == '"') _Out += '"';
    _Out += c;
  }
  _Out += '"';
}

void StdCsvWriter::Record(const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) _Out += _Separator;
    Field(fields[i]);
  }
  _Out += '\n';
}
