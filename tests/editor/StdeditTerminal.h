#pragma once
// The built program on a pseudo-terminal, as a person at a terminal runs it: what they type is
// written to it, keys such as Ctrl-C reach it as the terminal would send them, and the test waits
// for the text it expects to appear.
#include <sys/types.h>

#include <string>
#include <vector>

class StdeditTerminal {
 public:
  explicit StdeditTerminal(const std::vector<std::string>& args);
  ~StdeditTerminal();
  StdeditTerminal(const StdeditTerminal&) = delete;
  StdeditTerminal& operator=(const StdeditTerminal&) = delete;

  void Type(const std::string& keys);
  // Waits (up to a generous limit) until the output since the last wait holds text; false when
  // it never comes or the program ended first.
  bool WaitFor(const std::string& text);
  // Waits until the line editor has the terminal (its line discipline no longer cooks lines), so
  // a control key sent next reaches the editor instead of the terminal's line discipline.
  bool WaitForLineEditor();
  // Waits for the program to end; its exit code, or -1 when it did not end in time.
  int Exit();
  // Everything printed since the start.
  const std::string& Output() const { return _All; }

 private:
  bool ReadSome(int timeoutMs);

  pid_t _Pid = -1;
  int _Master = -1;
  std::string _All;
  std::size_t _Seen = 0;
};
