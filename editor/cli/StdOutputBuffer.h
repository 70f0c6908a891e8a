#pragma once
// The program's standard output: a buffer over a file descriptor that remembers why a write
// failed (a full disk, /dev/full, a closed pipe), so that a command whose output was lost ends
// with that error instead of success. On a terminal every line goes out as it ends.
#include <streambuf>
#include <string>
#include <vector>

class StdOutputBuffer : public std::streambuf {
 public:
  explicit StdOutputBuffer(int fd);
  ~StdOutputBuffer() override;
  StdOutputBuffer(const StdOutputBuffer&) = delete;
  StdOutputBuffer& operator=(const StdOutputBuffer&) = delete;

  // 0 while every write went through; else the errno of the first one that failed.
  int Error() const { return _Error; }
  // Flushes out and says what became of it: empty when all of it was written, else
  // "could not write the output: REASON" (the reason known when out writes through this buffer).
  static std::string Failure(std::ostream& out);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool Drain();

  int _Fd;
  int _Error = 0;
  bool _Lines;  // a terminal: each line is written as it ends
  std::vector<char> _Buffer;
};
