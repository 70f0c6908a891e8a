#include "StdFileSaver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "StdEditError.h"

namespace {
[[noreturn]] void Fail(const std::string& path, const std::string& what, int error) {
  throw StdEditError(StdEditError::BadInput,
                     path + ": cannot save: " + what + ": " + std::strerror(error));
}

// Writing through a symbolic link replaces the file it points to, not the link.
std::string Target(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved)) return resolved;
  }
  return path;
}

std::string Folder(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void StdFileSaver::Save(const std::string& path, const std::string& bytes) {
  std::string target = Target(path);
  std::string folder = Folder(target);
  std::string pattern = folder + "/." + BaseName(target) + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) Fail(path, "cannot create a temporary file in " + folder, errno);
  std::string temp(name.data());
  auto abandon = [&](const std::string& what) {
    int error = errno;
    close(fd);
    unlink(temp.c_str());
    Fail(path, what, error);
  };

  // The new file keeps the permissions of the one it replaces (a new one gets the usual ones).
  struct stat st {};
  mode_t mode = 0;
  if (stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(fd, mode) != 0) abandon("cannot set the permissions of the temporary file");

  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      abandon("cannot write");
    }
    done += static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0) abandon("cannot flush to disk");
  if (close(fd) != 0) {
    int error = errno;
    unlink(temp.c_str());
    Fail(path, "cannot close", error);
  }
  if (rename(temp.c_str(), target.c_str()) != 0) {
    int error = errno;
    unlink(temp.c_str());
    Fail(path, "cannot replace the file", error);
  }
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);  // best effort: the file is already complete under its name
    close(dir);
  }
}
