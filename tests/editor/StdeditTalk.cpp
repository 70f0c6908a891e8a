/*
 * Starts the program on two pipes, one feeding its standard input and one carrying its standard
 * output and error together, so a test can alternate Say and Await. Await collects output in
 * _Seen, which is not cleared between calls, so text that has already appeared matches at once.
 * End closes the input, after which Say throws, then drains the output and reaps the process.
 */
#include "StdeditTalk.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "StdeditProcess.h"

extern char** environ;

StdeditTalk::StdeditTalk(const std::vector<std::string>& args) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  // If the child kept this write end open, closing _In would not give it an end of input.
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  StdeditProcess::Argv argv(args);
  posix_spawn(&_Pid, STDEDIT_PROGRAM, &actions, nullptr, argv.Get(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  _In = in[1];
  _Out = out[0];
}

StdeditTalk::~StdeditTalk() {
  if (_In >= 0) close(_In);
  close(_Out);
  if (_Pid > 0) {
    kill(_Pid, SIGKILL);
    waitpid(_Pid, nullptr, 0);
  }
}

void StdeditTalk::Say(const std::string& text) const {
  if (write(_In, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    throw std::runtime_error("the program stopped listening");
}

std::string StdeditTalk::Await(const std::string& text) {
  while (_Seen.find(text) == std::string::npos) {
    pollfd p{_Out, POLLIN, 0};
    if (poll(&p, 1, 20000) <= 0) break;
    char buffer[4096];
    ssize_t n = read(_Out, buffer, sizeof buffer);
    if (n <= 0) break;
    _Seen.append(buffer, static_cast<std::size_t>(n));
  }
  return _Seen;
}

int StdeditTalk::End() {
  close(_In);
  _In = -1;
  // Text the program is not expected to print, so this reads until the pipe closes or stays quiet
  // for 20 seconds; a child blocked on a full pipe could not exit.
  Await(std::string(1, '\0') + "the end");
  int status = 0;
  waitpid(_Pid, &status, 0);
  _Pid = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
