#include "StdeditTerminal.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {
constexpr int kLimitMs = 10000;
}  // namespace

StdeditTerminal::StdeditTerminal(const std::vector<std::string>& args) {
  std::vector<std::string> all{STDEDIT_PROGRAM};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(all.size() + 1);
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  _Pid = forkpty(&_Master, nullptr, nullptr, nullptr);
  if (_Pid < 0) throw std::runtime_error("forkpty failed");
  if (_Pid == 0) {
    setenv("TERM", "dumb", 1);
    execv(argv[0], argv.data());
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
  std::size_t done = 0;
  while (done < keys.size()) {
    ssize_t n = write(_Master, keys.data() + done, keys.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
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

bool StdeditTerminal::WaitFor(const std::string& text) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimitMs);
  while (true) {
    std::size_t at = _All.find(text, _Seen);
    if (at != std::string::npos) {
      _Seen = at + text.size();
      return true;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    end - std::chrono::steady_clock::now())
                    .count();
    if (left <= 0 || !ReadSome(static_cast<int>(left))) return false;
  }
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
