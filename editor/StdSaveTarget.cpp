/*
 * Works out which file a save would really write, and refuses an unsuitable one before anything is
 * written. Resolve follows symbolic links by hand to the final name, then requires an existing
 * target to be a regular file, writable and without other hard links. A missing file is accepted
 * as a new one. Errors begin with the path the caller gave, even when a link led elsewhere.
 */
#include "StdSaveTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "StdEditError.h"

namespace {
// As the system's own path resolution allows.
constexpr int MaxLinks = 40;

std::string FolderOf(const std::string& path) {
  // "a" gives ".", "/a" gives "/" and "d/a" gives "d".
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

[[noreturn]] void Fail(int code, const std::string& path, const std::string& what) {
  throw StdEditError(code, path + ": cannot save: " + what);
}

// Root may write anything; like an editor, it still leaves alone a file nobody may write.
bool Writable(const std::string& path, const struct stat& st) {
  if (geteuid() == 0) return (st.st_mode & 0222) != 0;
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}
}  // namespace

StdSaveTarget StdSaveTarget::Resolve(const std::string& path) {
  if (path.empty())
    throw StdEditError(StdEditError::BadInput, "cannot save: the file name is empty");
  StdSaveTarget t;
  std::string at = path;
  for (int hops = 0;; ++hops) {
    // lstat looks at the link itself; stat would follow it and hide the final name.
    if (lstat(at.c_str(), &t._Status) != 0) {
      if (errno == ELOOP) Fail(StdEditError::BadInput, path, "its folders' links lead in a loop");
      break;  // a new file (or a folder that is missing: creating the temporary file says so)
    }
    if (!S_ISLNK(t._Status.st_mode)) {
      t._Exists = true;
      break;
    }
    // Forty links are followed; a forty-first is taken for a loop.
    if (hops == MaxLinks) Fail(StdEditError::BadInput, path, "its symbolic links lead in a loop");
    // The spare bytes tell a complete target from a cut one: readlink cuts silently, so a full
    // buffer counts as too long. They also help where a file system reports a link's size as 0.
    std::vector<char> link(static_cast<std::size_t>(t._Status.st_size) + 256);
    ssize_t n = readlink(at.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<std::size_t>(n) == link.size())
      Fail(StdEditError::BadInput, path,
           std::string("cannot read the link ") + at + ": " +
               std::strerror(n < 0 ? errno : ENAMETOOLONG));
    std::string next(link.data(), static_cast<std::size_t>(n));
    // A relative target counts from the folder holding the link: "d/a" pointing to "b" leads to
    // "d/b".
    at = !next.empty() && next.front() == '/' ? next : FolderOf(at) + "/" + next;
  }
  t._Path = at;
  t._Folder = FolderOf(at);
  t._Base = BaseOf(at);
  if (!t._Exists) return t;
  const struct stat& st = t._Status;
  if (!S_ISREG(st.st_mode))
    Fail(StdEditError::BadInput, path,
         (at == path ? std::string("it is ") : at + " is ") + KindOf(st.st_mode) +
             ", not a regular file");
  if (!Writable(at, st)) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    Fail(StdEditError::Refused, path,
         std::string("the file is read-only (mode ") + mode +
             "): make it writable first, or save elsewhere");
  }
  if (st.st_nlink > 1)
    Fail(StdEditError::Refused, path,
         "the file has " + std::to_string(st.st_nlink) +
             " hard links, and saving would leave the other names with the old contents: save "
             "elsewhere, or remove the other links first");
  return t;
}
