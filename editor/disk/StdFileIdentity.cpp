#include "StdFileIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "StdEditError.h"
#include "StdMessages.h"
#include "StdSystemError.h"

namespace {
std::int64_t Nanoseconds(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

std::string Unreadable(int error) {
  return StdMessages::Text("save.unreadable", "it cannot be read: /p1",
                           {StdSystemError::Text(error)});
}
}  // namespace

std::string StdFileIdentity::Removed() {
  return StdMessages::Text("save.removed", "it was removed");
}

std::string StdFileIdentity::Replaced() {
  return StdMessages::Text("save.replaced", "another file took its place");
}

// FNV-1a over 8-byte words (bytes for a tail shorter than a word): not for adversaries (they
// could as well change the file's bytes and times), only to see a change that leaves size and
// time as they were, at the speed of reading memory. Pieces of a text hashed one after another
// give the hash of the whole when every piece but the last is a multiple of 8 bytes long.
std::uint64_t StdFileIdentity::Hash(std::string_view bytes, std::uint64_t seed) {
  constexpr std::uint64_t Prime = 1099511628211ULL;
  std::uint64_t h = seed;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * Prime;
  }
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * Prime;
  return h;
}

StdFileIdentity StdFileIdentity::Of(const std::string& path, std::string_view bytes) {
  return OfHashed(path, Hash(bytes));
}

StdFileIdentity StdFileIdentity::OfHashed(const std::string& path, std::uint64_t hash) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0)
    throw StdEditError(StdEditError::BadInput,
                       path + ": " +
                           StdMessages::Text("file.cannotRead", "cannot read: /p1",
                                             {StdSystemError::Text(errno)}));
  StdFileIdentity id;
  id._Known = true;
  id._Device = st.st_dev;
  id._Inode = st.st_ino;
  id._Size = st.st_size;
  id._ModifiedNs = Nanoseconds(st);
  id._Hash = hash;
  return id;
}

std::string StdFileIdentity::Changed(const std::string& path) const {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return Removed();
  if (st.st_dev != _Device || st.st_ino != _Inode) return Replaced();
  if (st.st_size != _Size) return StdMessages::Text("save.sizeChanged", "its size changed");
  if (Nanoseconds(st) != _ModifiedNs)
    return StdMessages::Text("save.writtenTo", "it was written to");
  // Same size and time: only the bytes can tell (a write within the clock's resolution).
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Unreadable(errno);
  std::vector<char> buffer(1 << 16);
  std::uint64_t h = Seed;
  // Each piece but the last fills the buffer, so the pieces hash as the whole did.
  std::size_t filled = 0;
  for (;;) {
    ssize_t n = read(fd, buffer.data() + filled, buffer.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      close(fd);
      return Unreadable(error);
    }
    filled += static_cast<std::size_t>(n);
    if (n > 0 && filled < buffer.size()) continue;
    h = Hash(std::string_view(buffer.data(), filled), h);
    filled = 0;
    if (n == 0) break;
  }
  close(fd);
  return h == _Hash ? std::string()
                    : StdMessages::Text("save.contentsChanged", "its contents changed");
}
