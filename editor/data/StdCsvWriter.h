#pragma once
// Writes CSV (or TSV) records: a field is quoted as RFC 4180 says when it holds the separator, a
// quote, a line break or space at either end, a quote inside doubled. Lines end with LF.
#include <string>
#include <vector>

class StdCsvWriter {
 public:
  explicit StdCsvWriter(char separator) : _Separator(separator) {}
  void Record(const std::vector<std::string>& fields);
  const std::string& Text() const { return _Out; }

 private:
  void Field(const std::string& text);
  char _Separator;
  std::string _Out;
};
