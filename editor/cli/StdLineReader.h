#pragma once
// Reads the interactive session's lines: from a terminal through libedit, with line editing,
// history (Ctrl-R searches it) and completion of verbs, node paths and the control names of the
// editor shown; from anything else as plain lines. Ctrl-C at a terminal clears the line.
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct editline;
struct history;

class StdLineReader {
 public:
  // Completion candidates for the word being typed: given the line before it and the word.
  using Completer =
      std::function<std::vector<std::string>(const std::string& before, const std::string& word)>;

  // A terminal reader when standard input is one (and terminal is true), else plain lines. The
  // choices of a completion are listed on out.
  StdLineReader(std::istream& in, std::ostream& out, bool terminal, Completer completer);
  ~StdLineReader();
  StdLineReader(const StdLineReader&) = delete;
  StdLineReader& operator=(const StdLineReader&) = delete;

  // The next line, or nothing at the end of the input.
  std::optional<std::string> Next(const std::string& prompt);
  bool Terminal() const { return _Terminal; }

 private:
  static char* PromptOf(editline* el);
  static unsigned char Complete(editline* el, int key);
  // What Tab does to the line up to the cursor: the text to insert, and the choices to list
  // when the candidates have no longer common beginning.
  void Completion(const std::string& line, std::string& insert,
                  std::vector<std::string>& choices) const;

  std::istream& _In;
  std::ostream& _Out;
  bool _Terminal;
  Completer _Completer;
  std::string _Prompt;
  editline* _Editor = nullptr;
  history* _History = nullptr;
};
