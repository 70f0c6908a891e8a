/*
 * Splits CSV text into records of fields, keeping line and field numbers for messages. Read gets
 * the separator from Separator, then walks the text once with a single index; both begin where
 * BodyStart says, past a byte order mark and leading # lines. Bad quoting and text without any
 * record throw.
 */
#include "StdCsvReader.h"

#include "StdEditError.h"

namespace {
std::size_t BodyStart(const std::string& text) {
  std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // Comment lines before the header.
  while (at < text.size() && text[at] == '#') {
    std::size_t end = text.find('\n', at);
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return at;
}

int LinesBefore(const std::string& text, std::size_t at) {
  int line = 1;
  for (std::size_t i = 0; i < at; ++i)
    if (text[i] == '\n') ++line;
  return line;
}
}  // namespace

char StdCsvReader::Separator(const std::string& text) {
  int counts[3] = {0, 0, 0};
  const char candidates[3] = {',', ';', '\t'};
  bool quoted = false;
  for (std::size_t i = BodyStart(text); i < text.size(); ++i) {
    const char c = text[i];
    // A doubled quote flips this twice and so changes nothing. Line breaks and separators inside
    // quotes are passed over.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    for (int k = 0; k < 3; ++k)
      if (c == candidates[k]) ++counts[k];
  }
  int best = 0;
  // Only a higher count wins, so a tie goes to the earlier candidate and a header without
  // separators gives the comma. For a;b;c the counts are 0, 2, 0 and the semicolon is taken.
  for (int k = 1; k < 3; ++k)
    if (counts[k] > counts[best]) best = k;
  return candidates[best];
}

std::vector<StdCsvRecord> StdCsvReader::Read(const std::string& text, const std::string& label) {
  const char separator = Separator(text);
  std::size_t i = BodyStart(text);
  int line = LinesBefore(text, i);
  std::vector<StdCsvRecord> records;
  auto fail = [&](int l, int column, const std::string& what) {
    throw StdEditError::InFile(label, std::to_string(l) + ":" + std::to_string(column), what);
  };
  while (i < text.size()) {
    StdCsvRecord record;
    record.Line = line;
    bool blank = true;
    for (;;) {
      StdCsvField field;
      field.Column = static_cast<int>(record.Fields.size()) + 1;
      if (i < text.size() && text[i] == '"') {
        // Kept because line moves on with each line break inside the quotes, while the message
        // should point to the opening one.
        const int openedAt = line;
        ++i;
        for (;;) {
          if (i >= text.size()) fail(openedAt, field.Column, "a quoted field is never closed");
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              field.Text += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (text[i] == '\n') ++line;
          field.Text += text[i++];
        }
        if (i < text.size() && text[i] != separator && text[i] != '\n' &&
            !(text[i] == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')))
          fail(line, field.Column, "text after the closing quote of a field");
        blank = false;
      } else {
        while (i < text.size() && text[i] != separator && text[i] != '\n') {
          if (text[i] == '"') fail(line, field.Column, "a quote inside a field that is not quoted");
          field.Text += text[i++];
        }
        // Drops the \r of a \r\n line end; one in the middle of a field stays in its text.
        if (!field.Text.empty() && field.Text.back() == '\r' &&
            (i >= text.size() || text[i] == '\n'))
          field.Text.pop_back();
        if (!field.Text.empty()) blank = false;
      }
      record.Fields.push_back(std::move(field));
      if (i < text.size() && text[i] == separator) {
        ++i;
        // A separator promises another field, even an empty one: "a," gives two fields, and a line
        // holding just a comma is a record. Only lines with nothing on them are skipped.
        blank = false;
        continue;
      }
      if (i < text.size() && text[i] == '\r') ++i;
      if (i < text.size() && text[i] == '\n') {
        ++i;
        ++line;
      }
      break;
    }
    if (!blank) records.push_back(std::move(record));
  }
  if (records.empty()) throw StdEditError::InFile(label, "", "no header line: the file is empty");
  return records;
}
