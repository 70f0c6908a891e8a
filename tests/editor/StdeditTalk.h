#pragma once
// The built program with its standard input and output (and error) on pipes, so a test can
// talk to it: say a line, wait for what it answers, end it.
#include <sys/types.h>

#include <string>
#include <vector>

class StdeditTalk {
 public:
  explicit StdeditTalk(const std::vector<std::string>& args);
  ~StdeditTalk();
  StdeditTalk(const StdeditTalk&) = delete;
  StdeditTalk& operator=(const StdeditTalk&) = delete;

  void Say(const std::string& text) const;
  // What it printed up to and with text; what it printed so far when it ends or goes quiet.
  std::string Await(const std::string& text);
  // Closes its input and gives its exit code.
  int End();
  pid_t Pid() const { return _Pid; }

 private:
  pid_t _Pid = 0;
  int _In = -1, _Out = -1;
  std::string _Seen;
};
