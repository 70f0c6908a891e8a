#include "StdCsvReader.h"

#include "StdEditError.h"
#include "StdSafeText.h"
#include "StdUtf8.h"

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
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    for (int k = 0; k < 3; ++k)
      if (c == candidates[k]) ++counts[k];
  }
  int best = 0;
  for (int k = 1; k < 3; ++k)
    if (counts[k] > counts[best]) best = k;
  return candidates[best];
}

namespace {
// One pass over the text, a record at a time.
class Scanner {
 public:
  Scanner(const std::string& text, const std::string& label, char separator)
      : _Text(text),
        _Label(label),
        _Separator(separator),
        _At(BodyStart(text)),
        _Line(LinesBefore(text, _At)) {}
  bool AtEnd() const { return _At >= _Text.size(); }
  // The next record; blank is set for an empty line.
  StdCsvRecord Next(bool& blank);

 private:
  [[noreturn]] void Fail(int line, int column, const std::string& what) const {
    throw StdEditError::InFile(_Label, std::to_string(line) + ":" + std::to_string(column), what);
  }
  char Peek() const { return _At < _Text.size() ? _Text[_At] : '\0'; }
  bool LineEndsHere() const {
    return Peek() == '\n' ||
           (Peek() == '\r' && (_At + 1 == _Text.size() || _Text[_At + 1] == '\n'));
  }
  void Quoted(StdCsvField& field);
  void Plain(StdCsvField& field);
  void RequireUtf8(const StdCsvField& field, int line) const;
  [[noreturn]] void FailBareReturn(int column) const;

  const std::string& _Text;
  const std::string& _Label;
  char _Separator;
  std::size_t _At;
  int _Line;
};

void Scanner::Quoted(StdCsvField& field) {
  const int openedAt = _Line;
  ++_At;
  for (;;) {
    if (AtEnd()) Fail(openedAt, field.Column, "a quoted field is never closed");
    const char c = _Text[_At++];
    if (c == '"' && Peek() == '"') {
      field.Text += '"';
      ++_At;
      continue;
    }
    if (c == '"') break;
    if (c == '\n') ++_Line;
    field.Text += c;
  }
  RequireUtf8(field, openedAt);
  if (Peek() == '\r' && !LineEndsHere()) FailBareReturn(field.Column);
  if (!AtEnd() && Peek() != _Separator && !LineEndsHere())
    Fail(_Line, field.Column, "text after the closing quote of a field");
}

void Scanner::Plain(StdCsvField& field) {
  const std::size_t start = _At;
  while (!AtEnd() && Peek() != _Separator && Peek() != '\n') {
    if (Peek() == '"') Fail(_Line, field.Column, "a quote inside a field that is not quoted");
    if (Peek() == '\r' && !LineEndsHere()) FailBareReturn(field.Column);
    ++_At;
  }
  std::size_t end = _At;
  if (end > start && _Text[end - 1] == '\r' && (AtEnd() || Peek() == '\n')) --end;
  field.Text.assign(_Text, start, end - start);
  RequireUtf8(field, _Line);
}

// A carriage return that ends no line: most often a file whose every line ends with one alone.
void Scanner::FailBareReturn(int column) const {
  Fail(_Line, column,
       _Text.find('\n') == std::string::npos
           ? "the lines end with a carriage return alone (CR, as old Mac programs write them); "
             "save the file with LF or CRLF line ends"
           : "a carriage return alone inside a field that is not quoted (lines end with LF or "
             "CRLF; quote the field to keep it)");
}

// A cell is stored as text of the standard, which is UTF-8: a byte of another encoding (a
// spreadsheet's Latin-1, say) is refused where it is, never stored as a replacement character.
void Scanner::RequireUtf8(const StdCsvField& field, int line) const {
  const std::string& text = field.Text;
  std::size_t character = 1;
  for (std::size_t i = 0; i < text.size(); ++character) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = StdUtf8::SequenceLength(text, i);
    if (n > 0) {
      i += n;
      continue;
    }
    std::string what = "the field is not valid UTF-8: character " + std::to_string(character) +
                       " starts with the byte " + StdSafeText::Escape(text.substr(i, 1)) +
                       " (save the file as UTF-8)";
    Fail(line, field.Column, what);
  }
}

StdCsvRecord Scanner::Next(bool& blank) {
  StdCsvRecord record;
  record.Line = _Line;
  blank = true;
  for (;;) {
    StdCsvField field;
    field.Column = static_cast<int>(record.Fields.size()) + 1;
    if (Peek() == '"') {
      Quoted(field);
      blank = false;
    } else {
      Plain(field);
      blank = blank && field.Text.empty();
    }
    record.Fields.push_back(std::move(field));
    if (!AtEnd() && Peek() == _Separator) {
      ++_At;
      blank = false;
      continue;
    }
    if (Peek() == '\r') ++_At;
    if (Peek() == '\n') {
      ++_At;
      ++_Line;
    }
    return record;
  }
}
}  // namespace

std::vector<StdCsvRecord> StdCsvReader::Read(const std::string& text, const std::string& label) {
  Scanner scanner(text, label, Separator(text));
  std::vector<StdCsvRecord> records;
  while (!scanner.AtEnd()) {
    bool blank = false;
    StdCsvRecord record = scanner.Next(blank);
    if (!blank) records.push_back(std::move(record));
  }
  if (records.empty()) throw StdEditError::InFile(label, "", "no header line: the file is empty");
  return records;
}
