/*
 * Output gathers in a fixed memory block, and Drain alone passes it to the descriptor, whether the
 * block is full, a line ends on a terminal, the stream is flushed or the buffer is destroyed. The
 * first error stays set for the life of the buffer, so later writes fail too. Failure flushes
 * before it reads that error, so it belongs after the last output.
 */
#include "StdOutputBuffer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>

#include "StdMessages.h"
#include "StdSystemError.h"

namespace {
constexpr std::size_t BufferBytes = 1 << 16;
}  // namespace

StdOutputBuffer::StdOutputBuffer(int fd) : _Fd(fd), _Lines(isatty(fd) != 0), _Buffer(BufferBytes) {
  setp(_Buffer.data(), _Buffer.data() + _Buffer.size());
}

StdOutputBuffer::~StdOutputBuffer() { Drain(); }

// Once a write failed nothing more is written: what follows would leave a hole in the output.
bool StdOutputBuffer::Drain() {
  const char* at = pbase();
  const char* const end = pptr();
  while (_Error == 0 && at < end) {
    const ssize_t n = write(_Fd, at, static_cast<std::size_t>(end - at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so EIO stands for it.
      _Error = n < 0 ? errno : EIO;
      break;
    }
    at += n;
  }
  // The block is emptied even after a failure: bytes not written by then are dropped.
  setp(_Buffer.data(), _Buffer.data() + _Buffer.size());
  return _Error == 0;
}

StdOutputBuffer::int_type StdOutputBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  // An eof argument asks for room only, with no character to store.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  if (_Lines && traits_type::to_char_type(c) == '\n' && !Drain()) return traits_type::eof();
  return c;
}

std::streamsize StdOutputBuffer::xsputn(const char* s, std::streamsize n) {
  std::streamsize done = 0;
  while (done < n) {
    // With an empty block, 100000 bytes go in as 65536, a drain, then 34464 that stay buffered.
    if (pptr() == epptr() && !Drain()) return done;
    const auto room = static_cast<std::streamsize>(epptr() - pptr());
    const std::streamsize take = std::min(room, n - done);
    std::memcpy(pptr(), s + done, static_cast<std::size_t>(take));
    pbump(static_cast<int>(take));
    done += take;
  }
  if (_Lines && std::memchr(s, '\n', static_cast<std::size_t>(n)) && !Drain()) return 0;
  return _Error == 0 ? done : 0;
}

int StdOutputBuffer::sync() { return Drain() ? 0 : -1; }

std::string StdOutputBuffer::Failure(std::ostream& out) {
  out.flush();
  const auto* buffer = dynamic_cast<const StdOutputBuffer*>(out.rdbuf());
  const int error = buffer ? buffer->Error() : 0;
  if (error == 0 && !out.bad()) return {};
  return StdMessages::Text("app.outputFailed", "could not write the output: /p1",
                           {error ? StdSystemError::Text(error)
                                  : StdMessages::Text("app.streamFailed", "the stream failed")});
}
