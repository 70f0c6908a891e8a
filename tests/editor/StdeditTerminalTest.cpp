// The interactive session on a pseudo-terminal, as a person types at it: line editing, history
// search and completion of verbs and node names, after lines long enough to make the line
// editor move its buffer. Run under the sanitizers, a read of a moved buffer fails the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "StdeditRegistry.h"

namespace {
class Terminal {
 public:
  explicit Terminal(const std::vector<std::string>& args) {
    _Master = posix_openpt(O_RDWR | O_NOCTTY);
    if (_Master < 0 || grantpt(_Master) != 0 || unlockpt(_Master) != 0)
      throw std::runtime_error("no pseudo-terminal");
    const std::string slave = ptsname(_Master);
    winsize size{24, 100, 0, 0};
    ioctl(_Master, TIOCSWINSZ, &size);
    std::vector<std::string> all{STDEDIT_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    _Pid = fork();
    if (_Pid == 0) {
      setsid();
      int fd = open(slave.c_str(), O_RDWR);
      if (fd < 0) _exit(126);
      ioctl(fd, TIOCSCTTY, 0);
      dup2(fd, 0);
      dup2(fd, 1);
      dup2(fd, 2);
      close(_Master);
      setenv("TERM", "vt100", 1);
      unsetenv("HOME");  // no user's line editor settings
      execv(STDEDIT_PROGRAM, argv.data());
      _exit(127);
    }
  }
  ~Terminal() {
    if (_Pid > 0) {
      kill(_Pid, SIGKILL);
      waitpid(_Pid, nullptr, 0);
    }
    close(_Master);
  }
  void Type(const std::string& keys) const {
    for (std::size_t done = 0; done < keys.size();) {
      // A terminal takes so much at a time; what it echoes must be read to make room.
      ssize_t n =
          write(_Master, keys.data() + done, std::min<std::size_t>(256, keys.size() - done));
      if (n <= 0) throw std::runtime_error("the terminal took no more input");
      done += static_cast<std::size_t>(n);
      Drain(0);
    }
  }
  // Everything shown until the count-th appearance of text since the last call (or the end).
  std::string Await(const std::string& text, int count = 1) {
    for (;;) {
      std::size_t at = _From;
      int seen = 0;
      while (seen < count && (at = _Shown.find(text, at)) != std::string::npos) {
        ++seen;
        at += text.size();
      }
      if (seen == count) {
        std::string part = _Shown.substr(_From, at - _From);
        _From = at;
        return part;
      }
      if (!Drain(20000)) return _Shown.substr(_From);
    }
  }
  int End() {
    Drain(0);
    int status = 0;
    for (;;) {
      if (waitpid(_Pid, &status, WNOHANG) == _Pid) break;
      if (!Drain(20000)) {
        waitpid(_Pid, &status, 0);
        break;
      }
    }
    _Pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  const std::string& Shown() const { return _Shown; }

 private:
  bool Drain(int timeoutMs) const {
    pollfd p{_Master, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    char buffer[8192];
    ssize_t n = read(_Master, buffer, sizeof buffer);
    if (n <= 0) return false;
    _Shown.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  int _Master = -1;
  pid_t _Pid = 0;
  mutable std::string _Shown;
  std::size_t _From = 0;
};
}  // namespace

TEST(Terminal, CompletionAfterLongLinesAndHistorySearches) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  Terminal t({"edit"});
  const std::string prompt = "stdedit> ";
  ASSERT_NE(t.Await(prompt).find("Editing <bundled metric standard>"), std::string::npos)
      << t.Shown();
  const std::string longLine(5000, 'x');
  t.Type(longLine + "\r");
  EXPECT_NE(t.Await(prompt).find("unknown verb \"xxxx"), std::string::npos);
  t.Type("select SimpleHoleValues/M3\r");
  EXPECT_NE(t.Await(prompt).find("{DiamSpinner}"), std::string::npos);

  // A search back through the history, then a long line and a completion at its end.
  t.Type(
      "\x12"
      "xxx");
  t.Type("\x07");           // abandon the search
  t.Type("\x15");           // and the line
  t.Type(longLine + "\t");  // nothing completes here
  t.Type(
      "\x15"
      "sel\t");
  t.Type("SimpleHoleV\t");
  t.Type("#2\r");
  const std::string selected = t.Await(prompt);
  EXPECT_NE(selected.find("TorvexMetric/SimpleHoleValues#2  ORKStd_SimpleHoleValueFormat"),
            std::string::npos)
      << selected;

  // Completion of a control name after the history has been searched for a long line.
  t.Type(
      "\x12"
      "xxxx\r");
  EXPECT_NE(t.Await(prompt).find("unknown verb"), std::string::npos);
  t.Type(std::string(3000, ' ') + "set DiamSp\t 2.5\r");
  EXPECT_NE(t.Await(prompt).find("2.5 mm {DiamSpinner}"), std::string::npos);
  t.Type("quit\r");
  t.Await(prompt);  // asked about the unsaved change
  t.Type("quit\r");
  const int code = t.End();
  EXPECT_EQ(code, 0) << t.Shown().substr(t.Shown().size() > 3000 ? t.Shown().size() - 3000 : 0);
  EXPECT_EQ(t.Shown().find("AddressSanitizer"), std::string::npos);
}
