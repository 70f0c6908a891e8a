#include "StdeditTerminal.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "StdeditProcess.h"

namespace {
// Generous: the tests also run under Valgrind, which makes the program slow to answer.
constexpr int kLimitMs = 20000;
}  // namespace

StdeditTerminal::StdeditTerminal(const std::vector<std::string>& args, const char* term) {
  StdeditProcess::Argv argv(args);
  winsize size{24, 100, 0, 0};
  _Pid = forkpty(&_Master, nullptr, nullptr, &size);
  if (_Pid < 0) throw std::runtime_error("forkpty failed");
  if (_Pid == 0) {
    setenv("TERM", term, 1);
    unsetenv("HOME");
    execv(argv.Get()[0], argv.Get());
    _exit(127);
  }
}

StdeditTerminal::~StdeditTerminal() {
  if (_Pid > 0 && Exit() < 0) {
    kill(_Pid, SIGKILL);
    waitpid(_Pid, nullptr, 0);
  }
  if (_Master >= 0) close(_Master);
}

void StdeditTerminal::Type(const std::string& keys) {
  for (std::size_t done = 0; done < keys.size();) {
    // A terminal takes so much at a time; what it echoes must be read to make room.
    ssize_t n = write(_Master, keys.data() + done, std::min<std::size_t>(256, keys.size() - done));
    if (n <= 0) throw std::runtime_error("the terminal took no more input");
    done += static_cast<std::size_t>(n);
    ReadSome(0);
  }
}

bool StdeditTerminal::ReadSome(int timeoutMs) {
  pollfd p{_Master, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return false;
  char buffer[4096];
  ssize_t n = read(_Master, buffer, sizeof buffer);
  if (n <= 0) return false;
  _All.append(buffer, static_cast<std::size_t>(n));
  return true;
}

// Reads until the output since the last wait holds text count times (after: where the last one
// ends); false once the program has been silent for the limit.
bool StdeditTerminal::ReadUntil(const std::string& text, int count, std::size_t& after) {
  while (true) {
    after = _Seen;
    int seen = 0;
    for (std::size_t at; seen < count && (at = _All.find(text, after)) != std::string::npos; ++seen)
      after = at + text.size();
    if (seen == count) return true;
    if (!ReadSome(kLimitMs)) return false;
  }
}

bool StdeditTerminal::WaitFor(const std::string& text) {
  std::size_t after = 0;
  if (!ReadUntil(text, 1, after)) return false;
  _Seen = after;
  return true;
}

std::string StdeditTerminal::Await(const std::string& text, int count) {
  std::size_t after = 0;
  if (!ReadUntil(text, count, after)) return _All.substr(_Seen);
  std::string part = _All.substr(_Seen, after - _Seen);
  _Seen = after;
  return part;
}

bool StdeditTerminal::WaitForLineEditor() {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimitMs);
  while (std::chrono::steady_clock::now() < end) {
    termios mode{};
    if (tcgetattr(_Master, &mode) == 0 && !(mode.c_lflag & ICANON)) return true;
    ReadSome(10);  // waits for the program's output, or a moment when it prints nothing
  }
  return false;
}

int StdeditTerminal::Exit() {
  if (_Pid <= 0) return -1;
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimitMs);
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    pid_t done = waitpid(_Pid, &status, WNOHANG);
    if (done == _Pid) {
      _Pid = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    ReadSome(50);  // drains what it prints while it ends
  }
  return -1;
}
