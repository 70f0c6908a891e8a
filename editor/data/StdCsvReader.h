#pragma once
// A CSV (or TSV) text read as RFC 4180 describes it: fields separated by commas, or by the
// semicolons or tabs spreadsheets write (the separator the header line uses most, outside
// quotes), quoted fields with "" for a quote and line breaks inside, CRLF or LF line ends, a
// UTF-8 byte-order mark skipped. Lines before the header that start with "#" are comments;
// blank lines are skipped. Every field keeps its line and field number for messages.
//
// Records are read one at a time, their fields in place (a field without quotes is a view into
// the text), so that a large file costs its text and one record.
#include <string>
#include <string_view>
#include <vector>

// One record: Fields[i] is field number i + 1, valid until the next record is read.
struct StdCsvRow {
  int Line = 0;  // where the record starts, from 1
  std::vector<std::string_view> Fields;

 private:
  friend class StdCsvReader;
  // A quoted field, unquoted into Buffer: its view is made once the buffer stops growing.
  struct Owned {
    std::size_t Field = 0, At = 0, Size = 0;
  };
  std::vector<Owned> _Owned;
  std::string _Buffer;
};

// A record as a whole, for callers that keep every record.
struct StdCsvField {
  std::string Text;
  int Column = 0;  // field number, from 1
};

struct StdCsvRecord {
  int Line = 0;
  std::vector<StdCsvField> Fields;
};

class StdCsvReader {
 public:
  // The text stays the caller's and must outlive the reader.
  StdCsvReader(const std::string& text, std::string label);
  char Separator() const { return _Separator; }
  // The next record that is not blank; false after the last. Throws StdEditError (exit 2)
  // naming label, line and column for a quote left open, text after a closing quote, a field
  // that is not UTF-8 or a carriage return that ends no line.
  bool Next(StdCsvRow& row);

  // Every record, the header first; throws as Next does, and for an empty text.
  static std::vector<StdCsvRecord> Read(const std::string& text, const std::string& label);
  // The separator a reader chooses for the text.
  static char Separator(const std::string& text);

 private:
  [[noreturn]] void Fail(int line, int column, const std::string& what) const;
  bool AtEnd() const { return _At >= _Text.size(); }
  char Peek() const { return _At < _Text.size() ? _Text[_At] : '\0'; }
  bool LineEndsHere() const;
  void Quoted(StdCsvRow& row, int column);
  void Plain(StdCsvRow& row, int column);
  void RequireUtf8(std::string_view text, int line, int column) const;
  [[noreturn]] void FailBareReturn(int column) const;
  // One record; blank when it is an empty line.
  void Record(StdCsvRow& row, bool& blank);

  const std::string& _Text;
  std::string _Label;
  char _Separator;
  std::size_t _At;
  int _Line;
};
