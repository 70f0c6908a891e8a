#pragma once
// Reads the interactive session's lines: from a terminal through libedit, with line editing,
// history and completion of verbs, node paths and the control names of the editor shown; from
// anything else as plain lines.
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

class StdLineReader {
 public:
  // Completion candidates for the word being typed: given the line before it and the word.
  using Completer =
      std::function<std::vector<std::string>(const std::string& before, const std::string& word)>;

  // A terminal reader when standard input is one (and terminal is true), else plain lines.
  StdLineReader(std::istream& in, bool terminal, Completer completer);
  ~StdLineReader();
  StdLineReader(const StdLineReader&) = delete;
  StdLineReader& operator=(const StdLineReader&) = delete;

  // The next line, or nothing at the end of the input.
  std::optional<std::string> Next(const std::string& prompt);
  bool Terminal() const { return _Terminal; }

 private:
  std::istream& _In;
  bool _Terminal;
};
