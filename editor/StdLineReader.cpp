#include "StdLineReader.h"

#include <editline/readline.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// libedit calls back through plain functions: the reader that owns the terminal.
StdLineReader::Completer* g_Completer = nullptr;
std::vector<std::string> g_Matches;
volatile std::sig_atomic_t g_Interrupted = 0;

void OnInterrupt(int) { g_Interrupted = 1; }

// libedit reads each key through here: a Ctrl-C seen at any moment ends the line at the next
// key read, and the line is then thrown away, so no key typed after it is lost with it.
int ReadKey(FILE* in) {
  while (true) {
    if (g_Interrupted) {
      std::fputs("^C", stdout);
      std::fflush(stdout);
      return '\n';
    }
    unsigned char c = 0;
    ssize_t n = read(fileno(in), &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return EOF;
  }
}

// Ctrl-C at the prompt clears the line, as shells do, instead of ending the program.
class InterruptClearsLine {
 public:
  InterruptClearsLine() {
    struct sigaction a {};
    a.sa_handler = OnInterrupt;
    sigemptyset(&a.sa_mask);
    a.sa_flags = 0;  // no restart: the read returns and the line is dropped
    sigaction(SIGINT, &a, &_Before);
  }
  ~InterruptClearsLine() { sigaction(SIGINT, &_Before, nullptr); }
  InterruptClearsLine(const InterruptClearsLine&) = delete;
  InterruptClearsLine& operator=(const InterruptClearsLine&) = delete;

 private:
  struct sigaction _Before {};
};

char* NextMatch(const char*, int state) {
  static std::size_t next = 0;
  if (state == 0) next = 0;
  if (next >= g_Matches.size()) return nullptr;
  return strdup(g_Matches[next++].c_str());
}

char** Complete(const char* text, int start, int) {
  rl_attempted_completion_over = 1;  // no fallback to file names
  g_Matches.clear();
  // Called from libedit's C code: nothing may escape it.
  try {
    if (g_Completer) {
      std::string before(rl_line_buffer ? rl_line_buffer : "", static_cast<std::size_t>(start));
      std::string word(text ? text : "");
      for (std::string& c : (*g_Completer)(before, word))
        if (c.compare(0, word.size(), word) == 0) g_Matches.push_back(std::move(c));
    }
  } catch (...) {
    g_Matches.clear();
  }
  if (g_Matches.empty()) return nullptr;
  return rl_completion_matches(text, NextMatch);
}
}  // namespace

StdLineReader::StdLineReader(std::istream& in, bool terminal, Completer completer)
    : _In(in), _Terminal(terminal) {
  if (!_Terminal) return;
  g_Completer = new Completer(std::move(completer));
  rl_readline_name = "stdedit";
  rl_attempted_completion_function = Complete;
  rl_getc_function = ReadKey;
  using_history();
}

StdLineReader::~StdLineReader() {
  if (!_Terminal) return;
  rl_attempted_completion_function = nullptr;
  rl_getc_function = nullptr;
  delete g_Completer;
  g_Completer = nullptr;
}

std::optional<std::string> StdLineReader::Next(const std::string& prompt) {
  if (!_Terminal) {
    std::string line;
    if (!std::getline(_In, line)) return std::nullopt;
    return line;
  }
  char* raw = nullptr;
  while (true) {
    InterruptClearsLine clears;
    g_Interrupted = 0;
    raw = readline(prompt.c_str());
    if (!g_Interrupted) break;
    std::free(raw);
    raw = nullptr;
  }
  if (!raw) return std::nullopt;
  std::string line(raw);
  std::free(raw);
  if (line.find_first_not_of(" \t") != std::string::npos) add_history(line.c_str());
  return line;
}
