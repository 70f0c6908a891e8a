#pragma once
// The built program on a pseudo-terminal, as a person at a terminal runs it: what they type is
// written to it, keys such as Ctrl-C reach it as the terminal would send them, and the test waits
// for the text it expects to appear.
#include <sys/types.h>

#include <string>
#include <vector>

class StdeditTerminal {
 public:
  // term is what TERM says: "dumb" keeps the output plain; a real terminal type ("vt100") makes
  // the line editor edit, search and complete as it does for a person. The user's own line
  // editor settings are left out either way (no HOME).
  explicit StdeditTerminal(const std::vector<std::string>& args, const char* term = "dumb");
  ~StdeditTerminal();
  StdeditTerminal(const StdeditTerminal&) = delete;
  StdeditTerminal& operator=(const StdeditTerminal&) = delete;

  void Type(const std::string& keys);
  // Waits until the output since the last wait holds text; false when the program ends first or
  // stays silent for a generous limit.
  bool WaitFor(const std::string& text);
  // Everything shown since the last wait up to and with the count-th appearance of text; what
  // was shown so far when it never comes.
  std::string Await(const std::string& text, int count = 1);
  // Waits until the line editor has the terminal (its line discipline no longer cooks lines), so
  // a control key sent next reaches the editor instead of the terminal's line discipline.
  bool WaitForLineEditor();
  // Waits for the program to end; its exit code, or -1 when it did not end in time.
  int Exit();
  // Everything printed since the start.
  const std::string& Output() const { return _All; }

 private:
  bool ReadSome(int timeoutMs);
  bool ReadUntil(const std::string& text, int count, std::size_t& after);

  pid_t _Pid = -1;
  int _Master = -1;
  std::string _All;
  std::size_t _Seen = 0;
};
