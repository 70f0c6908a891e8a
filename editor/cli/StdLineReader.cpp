#include "StdLineReader.h"

#include <histedit.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cwchar>

namespace {
volatile std::sig_atomic_t g_Interrupted = 0;

void OnInterrupt(int) { g_Interrupted = 1; }

// Ctrl-C at the prompt clears the line, as shells do, instead of ending the program.
class InterruptClearsLine {
 public:
  InterruptClearsLine() {
    g_Interrupted = 0;
    struct sigaction a {};
    a.sa_handler = OnInterrupt;
    sigemptyset(&a.sa_mask);
    a.sa_flags = 0;  // no restart: a read waiting for a key returns
    sigaction(SIGINT, &a, &_Before);
  }
  ~InterruptClearsLine() { sigaction(SIGINT, &_Before, nullptr); }
  InterruptClearsLine(const InterruptClearsLine&) = delete;
  InterruptClearsLine& operator=(const InterruptClearsLine&) = delete;

 private:
  struct sigaction _Before {};
};

// libedit reads each key through here: a Ctrl-C seen at any moment ends the line at the next
// key read, and the line is then thrown away, so no key typed after it is lost with it.
int ReadKey(EditLine*, wchar_t* key) {
  std::mbstate_t state{};
  while (true) {
    if (g_Interrupted) {
      std::fputs("^C", stdout);
      std::fflush(stdout);
      *key = L'\n';
      return 1;
    }
    char byte = 0;
    ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0 ? 0 : -1;
    wchar_t c = 0;
    std::size_t used = std::mbrtowc(&c, &byte, 1, &state);
    if (used == static_cast<std::size_t>(-2)) continue;  // more bytes of one character to come
    if (used == static_cast<std::size_t>(-1)) c = static_cast<unsigned char>(byte);
    *key = c;
    return 1;
  }
}

StdLineReader* Owner(EditLine* el) {
  void* data = nullptr;
  el_get(el, EL_CLIENTDATA, &data);
  return static_cast<StdLineReader*>(data);
}
}  // namespace

StdLineReader::StdLineReader(std::istream& in, std::ostream& out, bool terminal,
                             Completer completer)
    : _In(in), _Out(out), _Terminal(terminal), _Completer(std::move(completer)) {
  if (!_Terminal) return;
  _Editor = el_init("stdedit", stdin, stdout, stderr);
  _History = history_init();
  if (!_Editor || !_History) {
    // No line editing then, but the session still reads its lines.
    if (_Editor) el_end(_Editor);
    if (_History) history_end(_History);
    _Editor = nullptr;
    _History = nullptr;
    return;
  }
  HistEvent event;
  history(_History, &event, H_SETSIZE, 1000);
  history(_History, &event, H_SETUNIQUE, 1);
  el_set(_Editor, EL_CLIENTDATA, this);
  el_set(_Editor, EL_EDITOR, "emacs");
  el_set(_Editor, EL_SIGNAL, 1);
  el_set(_Editor, EL_GETCFN, &ReadKey);
  el_set(_Editor, EL_PROMPT, &StdLineReader::PromptOf);
  el_set(_Editor, EL_HIST, history, _History);
  // The wide call keeps the names as given; the narrow one copies them and never frees them.
  el_wset(_Editor, EL_ADDFN, L"stdedit-complete", L"complete a verb, node or control",
          &StdLineReader::Complete);
  el_set(_Editor, EL_BIND, "^I", "stdedit-complete", nullptr);
  el_set(_Editor, EL_BIND, "^R", "em-inc-search-prev", nullptr);
  el_source(_Editor, nullptr);  // the user's ~/.editrc
}

StdLineReader::~StdLineReader() {
  if (_Editor) el_end(_Editor);
  if (_History) history_end(_History);
}

char* StdLineReader::PromptOf(EditLine* el) {
  StdLineReader* reader = Owner(el);
  return reader ? reader->_Prompt.data() : nullptr;
}

// The line comes from libedit's own buffer each time: any pointer kept into it may be moved by
// the next key.
unsigned char StdLineReader::Complete(EditLine* el, int) {
  StdLineReader* reader = Owner(el);
  const LineInfo* info = el_line(el);
  if (!reader || !info) return CC_ERROR;
  std::string insert;
  std::vector<std::string> choices;
  // Called from libedit's C code: nothing may escape it.
  try {
    reader->Completion(
        std::string(info->buffer, static_cast<std::size_t>(info->cursor - info->buffer)), insert,
        choices);
  } catch (...) {
    return CC_REFRESH_BEEP;
  }
  if (!insert.empty()) return el_insertstr(el, insert.c_str()) == 0 ? CC_REFRESH : CC_ERROR;
  if (choices.empty()) return CC_REFRESH_BEEP;
  // Node and control names: through the program's output, which escapes what they hold.
  reader->_Out << '\n';
  for (const std::string& c : choices) reader->_Out << c << "  ";
  reader->_Out << '\n' << std::flush;
  return CC_REDISPLAY;
}

void StdLineReader::Completion(const std::string& line, std::string& insert,
                               std::vector<std::string>& choices) const {
  const std::size_t blank = line.find_last_of(" \t");
  const std::size_t start = blank == std::string::npos ? 0 : blank + 1;
  const std::string before = line.substr(0, start), word = line.substr(start);
  std::vector<std::string> matches;
  for (std::string& c : _Completer(before, word))
    if (c.compare(0, word.size(), word) == 0) matches.push_back(std::move(c));
  if (matches.empty()) return;
  std::string common = matches.front();
  for (const std::string& m : matches) {
    std::size_t n = 0;
    while (n < common.size() && n < m.size() && common[n] == m[n]) ++n;
    common.resize(n);
  }
  if (matches.size() == 1) common += ' ';
  if (common.size() > word.size())
    insert = common.substr(word.size());
  else
    choices = std::move(matches);
}

std::optional<std::string> StdLineReader::Next(const std::string& prompt) {
  if (!_Editor) {
    std::string line;
    if (!std::getline(_In, line)) return std::nullopt;
    return line;
  }
  // The line editor writes its prompt past the streams: what was printed before goes out first.
  if (_In.tie()) _In.tie()->flush();
  _Prompt = prompt;
  int count = 0;
  const char* raw = nullptr;
  while (true) {
    InterruptClearsLine clears;
    raw = el_gets(_Editor, &count);
    if (!g_Interrupted) break;
  }
  if (!raw || count <= 0) return std::nullopt;
  std::string line(raw, static_cast<std::size_t>(count));
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (line.find_first_not_of(" \t") != std::string::npos) {
    HistEvent event;
    history(_History, &event, H_ENTER, line.c_str());
  }
  return line;
}
