#pragma once
// The one way the program's output reaches standard output and standard error: every byte
// written to Stream() passes through StdSafeText::Lines on its way to the real stream, so a
// control character that came in a name, a note, a script, the environment or from another
// process is shown as an escape whichever printer wrote it. Line ends and tabs pass as they are.
// Nothing is held back but the first bytes of a UTF-8 sequence whose end is still to come, so
// what is written appears in the order it was written, interleaved rightly with a prompt.
#include <ostream>
#include <streambuf>
#include <string>

class StdSafeOutput : public std::streambuf {
 public:
  explicit StdSafeOutput(std::ostream& raw);
  ~StdSafeOutput() override;
  StdSafeOutput(const StdSafeOutput&) = delete;
  StdSafeOutput& operator=(const StdSafeOutput&) = delete;

  std::ostream& Stream() { return _Stream; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  // Sends text after what is held; whole: the held bytes too, however they end.
  bool Send(const char* s, std::size_t n, bool whole);

  std::ostream& _Raw;
  std::string _Held;
  std::ostream _Stream;
};
