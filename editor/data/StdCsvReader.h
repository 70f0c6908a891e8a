#pragma once
// A CSV (or TSV) text read as RFC 4180 describes it: fields separated by commas, or by the
// semicolons or tabs spreadsheets write (the separator the header line uses most, outside
// quotes), quoted fields with "" for a quote and line breaks inside, CRLF or LF line ends, a
// UTF-8 byte-order mark skipped. Lines before the header that start with "#" are comments;
// blank lines are skipped. Every field keeps its line and field number for messages.
#include <string>
#include <vector>

struct StdCsvField {
  std::string Text;
  int Column = 0;  // field number, from 1
};

struct StdCsvRecord {
  int Line = 0;  // where the record starts, from 1
  std::vector<StdCsvField> Fields;
};

class StdCsvReader {
 public:
  // The header record first. Throws StdEditError (exit 2) naming label, line and column for a
  // quote left open or text after a closing quote; for an empty text.
  static std::vector<StdCsvRecord> Read(const std::string& text, const std::string& label);
  // The separator Read chose for the text.
  static char Separator(const std::string& text);
};
