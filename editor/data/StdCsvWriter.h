#pragma once
// Writes CSV (or TSV) records: a field is quoted as RFC 4180 says when it holds a quote, a line
// break, space at either end or any separator a reader might take for the file's (a comma, a
// semicolon or a tab: the reader chooses by the header line), a quote inside doubled; a "#" that
// would open the text, which a reader takes for a comment, is quoted too. Lines end with LF.
#include <string>
#include <string_view>
#include <vector>

class StdCsvWriter {
 public:
  explicit StdCsvWriter(char separator) : _Separator(separator) {}
  void Record(const std::vector<std::string>& fields);
  const std::string& Text() const { return _Out; }
  // One field onto out as the writer writes it; first: the text's very first field.
  static void Field(std::string_view text, bool first, std::string& out);

 private:
  char _Separator;
  std::string _Out;
};
