/*
 * Splits CSV text into records of fields and refuses malformed quoting, bare carriage returns and
 * invalid UTF-8 with an error naming line and field. Construction skips a byte order mark and
 * leading comment lines and picks the separator from the header. Next then has Record walk the
 * text through one shared position and line counter, with Quoted or Plain noting a piece per
 * field. Pieces become string views only once the record is complete. Read drives the same loop
 * and copies the fields into records that stand on their own.
 */
#include "StdCsvReader.h"

#include <algorithm>

#include "StdEditError.h"
#include "StdMessages.h"
#include "StdSafeText.h"
#include "StdUtf8.h"

namespace {
std::size_t BodyStart(const std::string& text) {
  std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // Comment lines before the header.
  while (at < text.size() && text[at] == '#') {
    std::size_t end = text.find('\n', at);
    // A last comment line without a newline moves to the end of the text, which leaves no records.
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return at;
}

int LinesBefore(const std::string& text, std::size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}
}  // namespace

// Counts the candidates outside quotes in the header line only. For "a,b";c;d that gives no commas
// and two semicolons, so the semicolon wins. A tie, or a header with a single column, falls to the
// earliest candidate, the comma.
char StdCsvReader::Separator(const std::string& text) {
  int counts[3] = {0, 0, 0};
  const char candidates[3] = {',', ';', '\t'};
  bool quoted = false;
  for (std::size_t i = BodyStart(text); i < text.size(); ++i) {
    const char c = text[i];
    // A doubled quote flips the state twice and so leaves it unchanged.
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

// _Line is computed from _At, so the class must declare _At before _Line: members are initialized
// in order of declaration.
StdCsvReader::StdCsvReader(const std::string& text, std::string label)
    : _Text(text),
      _Label(std::move(label)),
      _Separator(Separator(text)),
      _At(BodyStart(text)),
      _Line(LinesBefore(text, _At)) {}

// Callers rely on this never returning; Quoted would otherwise go on with npos as a position. The
// column is the number of the field, not of the character.
void StdCsvReader::Fail(int line, int column, const std::string& what) const {
  throw StdEditError::InFile(_Label, std::to_string(line) + ":" + std::to_string(column), what);
}

bool StdCsvReader::LineEndsHere() const {
  return Peek() == '\n' || (Peek() == '\r' && (_At + 1 == _Text.size() || _Text[_At + 1] == '\n'));
}

void StdCsvReader::Quoted(StdCsvRow& row, int column) {
  // A field may span lines, and an unclosed one runs to the end of the text, so errors name the
  // line where it opened.
  const int openedAt = _Line;
  // The piece holds an offset, not a pointer, because the buffer may reallocate while later fields
  // are appended.
  StdCsvRow::Piece piece{true, row._Buffer.size(), 0};
  ++_At;
  for (;;) {
    // Up to the next quote in one go.
    const std::size_t quote = _Text.find('"', _At);
    if (quote == std::string::npos)
      Fail(openedAt, column,
           StdMessages::Text("csv.neverClosed", "a quoted field is never closed"));
    _Line += static_cast<int>(std::count(_Text.begin() + static_cast<long>(_At),
                                         _Text.begin() + static_cast<long>(quote), '\n'));
    row._Buffer.append(_Text, _At, quote - _At);
    _At = quote + 1;
    if (Peek() != '"') break;
    // A second quote right after the first stands for one quote in the value: "a""b" is stored as
    // a"b, size 3.
    row._Buffer += '"';
    ++_At;
  }
  piece.Size = row._Buffer.size() - piece.At;
  row._Pieces.push_back(piece);
  RequireUtf8(std::string_view(row._Buffer).substr(piece.At, piece.Size), openedAt, column);
  // Tested before the general check below, so that a lone carriage return gets its own message.
  if (Peek() == '\r' && !LineEndsHere()) FailBareReturn(column);
  if (!AtEnd() && Peek() != _Separator && !LineEndsHere())
    Fail(_Line, column,
         StdMessages::Text("csv.afterQuote", "text after the closing quote of a field"));
}

void StdCsvReader::Plain(StdCsvRow& row, int column) {
  const std::size_t start = _At;
  const char* p = _Text.data() + _At;
  const char* const end = _Text.data() + _Text.size();
  bool ascii = true;
  const auto separator = static_cast<unsigned char>(_Separator);
  for (; p != end; ++p) {
    // Unsigned, so that bytes from 0x80 up do not compare as negative.
    const auto c = static_cast<unsigned char>(*p);
    // Digits, letters and most signs: none of them ends the field or needs a second look.
    if (c > '"' && c < 0x80 && c != separator) continue;
    if (c == separator || c == '\n') break;
    if (c == '"')
      Fail(_Line, column,
           StdMessages::Text("csv.strayQuote", "a quote inside a field that is not quoted"));
    if (c == '\r' && p + 1 != end && p[1] != '\n') FailBareReturn(column);
    if (c >= 0x80) ascii = false;
  }
  _At = static_cast<std::size_t>(p - _Text.data());
  std::size_t stop = _At;
  // In b\r\n the scan stops at the newline, so the carriage return before it is taken off and the
  // size is 1.
  if (stop > start && _Text[stop - 1] == '\r' && (AtEnd() || Peek() == '\n')) --stop;
  row._Pieces.push_back({false, start, stop - start});
  if (!ascii) RequireUtf8(std::string_view(_Text).substr(start, stop - start), _Line, column);
}

// A carriage return that ends no line: most often a file whose every line ends with one alone.
void StdCsvReader::FailBareReturn(int column) const {
  Fail(_Line, column,
       _Text.find('\n') == std::string::npos
           ? StdMessages::Text("csv.crLines",
                               "the lines end with a carriage return alone (CR, as old Mac "
                               "programs write them); save the file with LF or CRLF line ends")
           : StdMessages::Text("csv.bareReturn",
                               "a carriage return alone inside a field that is not quoted (lines "
                               "end with LF or CRLF; quote the field to keep it)"));
}

// A cell is stored as text of the standard, which is UTF-8: a byte of another encoding (a
// spreadsheet's Latin-1, say) is refused where it is, never stored as a replacement character.
void StdCsvReader::RequireUtf8(std::string_view text, int line, int column) const {
  // Counts characters, not bytes: after a one-byte and a two-byte character, a bad byte is
  // reported as character 3.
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
    Fail(line, column,
         StdMessages::Text("csv.notUtf8",
                           "the field is not valid UTF-8: character /p1 starts with the byte /p2 "
                           "(save the file as UTF-8)",
                           {std::to_string(character), StdSafeText::Escape(text.substr(i, 1))}));
  }
}

void StdCsvReader::Record(StdCsvRow& row, bool& blank) {
  // Taken before any field is read, since line breaks inside quotes advance _Line.
  row.Line = _Line;
  row._Pieces.clear();
  row._Buffer.clear();
  blank = true;
  for (;;) {
    const int column = static_cast<int>(row._Pieces.size()) + 1;
    if (Peek() == '"') {
      Quoted(row, column);
      blank = false;
    } else {
      Plain(row, column);
      // Only a line with one empty unquoted field stays blank; a lone "" or a lone separator makes
      // a real record.
      blank = blank && row._Pieces.back().Size == 0;
    }
    if (!AtEnd() && Peek() == _Separator) {
      ++_At;
      // The loop runs again even when nothing follows, so a trailing separator yields a last empty
      // field.
      blank = false;
      continue;
    }
    // Needed after a quoted field, which stops before the carriage return; Plain has already
    // passed it.
    if (Peek() == '\r') ++_At;
    if (Peek() == '\n') {
      ++_At;
      ++_Line;
    }
    break;
  }
  // The buffer has stopped growing: the views can be made.
  row.Fields.resize(row._Pieces.size());
  for (std::size_t i = 0; i < row._Pieces.size(); ++i) {
    const StdCsvRow::Piece& piece = row._Pieces[i];
    // The views point into the text or the row's own buffer, so they must not be used after the
    // row is read into again.
    row.Fields[i] = std::string_view(piece.Own ? row._Buffer : _Text).substr(piece.At, piece.Size);
  }
}

// Skipped blank lines still advance the line count. A # line after the header is read as data.
bool StdCsvReader::Next(StdCsvRow& row) {
  while (!AtEnd()) {
    bool blank = false;
    Record(row, blank);
    if (!blank) return true;
  }
  row.Fields.clear();
  return false;
}

std::vector<StdCsvRecord> StdCsvReader::Read(const std::string& text, const std::string& label) {
  StdCsvReader reader(text, label);
  std::vector<StdCsvRecord> records;
  StdCsvRow row;
  while (reader.Next(row)) {
    StdCsvRecord record;
    record.Line = row.Line;
    // Copied, because the next call reuses the row's buffer.
    for (std::size_t i = 0; i < row.Fields.size(); ++i)
      record.Fields.push_back({std::string(row.Fields[i]), static_cast<int>(i) + 1});
    records.push_back(std::move(record));
  }
  // Also reached when the text holds nothing but comments and blank lines.
  if (records.empty())
    throw StdEditError::InFile(
        label, "", StdMessages::Text("csv.noHeader", "no header line: the file is empty"));
  return records;
}
