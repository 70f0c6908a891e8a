/*
 * Finds the file a path finally names and refuses one that a save should not replace. Resolve has
 * Follow walk the symbolic links, splits the name reached into folder and base, and then checks
 * the status Follow left: a regular file first, then write permission, then a single hard link. A
 * name where nothing was found passes without these checks, with Exists false. Refusals of a path
 * that is not empty give it as the caller wrote it, even when links led elsewhere.
 */
#include "StdSaveTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "StdEditError.h"
#include "StdMessages.h"
#include "StdSystemError.h"

namespace {
// As the system's own path resolution allows.
constexpr int MaxLinks = 40;

// The folder part without its slash: "a" gives ".", "/a" gives "/" and "/x/a" gives "/x".
std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return StdMessages::Text("save.kindFolder", "a folder");
  if (S_ISFIFO(mode)) return StdMessages::Text("save.kindFifo", "a FIFO");
  if (S_ISCHR(mode)) return StdMessages::Text("save.kindCharacterDevice", "a character device");
  if (S_ISBLK(mode)) return StdMessages::Text("save.kindBlockDevice", "a block device");
  if (S_ISSOCK(mode)) return StdMessages::Text("save.kindSocket", "a socket");
  return StdMessages::Text("save.kindOther", "not a regular file");
}

[[noreturn]] void Fail(int code, const std::string& path, const std::string& what) {
  throw StdEditError(code,
                     StdMessages::Text("save.cannotSave", "/p1: cannot save: /p2", {path, what}));
}

// Root may write anything; like an editor, it still leaves alone a file nobody may write.
bool Writable(const std::string& path, const struct stat& st) {
  // The system lets root past the permission bits, so they are looked at here: 0444 is refused,
  // 0200 is not.
  if (geteuid() == 0) return (st.st_mode & 0222) != 0;
  // AT_EACCESS asks for the effective user and group, in line with geteuid above, not the real
  // ones.
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}
}  // namespace

namespace {
// Follows the symbolic links at path to the name they finally lead to; st is then its status
// when it exists.
std::string Follow(const std::string& path, struct stat& st, bool& exists) {
  std::string at = path;
  for (int hops = 0;; ++hops) {
    // lstat looks at a link itself, not at what it names, so each turn takes one link; an ELOOP
    // here can thus come only from the folders before the last name.
    if (lstat(at.c_str(), &st) != 0) {
      if (errno == ELOOP)
        Fail(StdEditError::BadInput, path,
             StdMessages::Text("save.folderLinksLoop", "its folders' links lead in a loop"));
      return at;  // a new file (or a folder that is missing: creating the temporary file says so)
    }
    if (!S_ISLNK(st.st_mode)) {
      exists = true;
      return at;
    }
    // With hops counted from 0, 40 links are followed and a 41st is refused.
    if (hops == MaxLinks)
      Fail(StdEditError::BadInput, path,
           StdMessages::Text("save.linksLoop", "its symbolic links lead in a loop"));
    std::vector<char> link(static_cast<std::size_t>(st.st_size) + 256);
    ssize_t n = readlink(at.c_str(), link.data(), link.size());
    // readlink cuts a long target short without an error, so a full buffer counts as cut; the 256
    // spare bytes help when lstat gave too small a size.
    if (n < 0 || static_cast<std::size_t>(n) == link.size())
      Fail(StdEditError::BadInput, path,
           StdMessages::Text("save.cannotReadLink", "cannot read the link /p1: /p2",
                             {at, StdSystemError::Text(n < 0 ? errno : ENAMETOOLONG)}));
    std::string next(link.data(), static_cast<std::size_t>(n));
    // A relative target counts from the folder of the link: /a/link naming ../b becomes /a/../b.
    if (next.empty() || next.front() != '/') next.insert(0, FolderOf(at) + "/");
    at = std::move(next);
  }
}
}  // namespace

StdSaveTarget StdSaveTarget::Resolve(const std::string& path) {
  if (path.empty())
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("save.emptyName", "cannot save: the file name is empty"));
  StdSaveTarget t;
  const std::string at = Follow(path, t._Status, t._Exists);
  t._Path = at;
  t._Folder = FolderOf(at);
  t._Base = BaseOf(at);
  if (!t._Exists) return t;
  const struct stat& st = t._Status;
  if (!S_ISREG(st.st_mode)) {
    // The name the links lead to, when it is not the one given.
    Fail(StdEditError::BadInput, path,
         at == path
             ? StdMessages::Text("save.itIs", "it is /p1, not a regular file", {KindOf(st.st_mode)})
             : StdMessages::Text("save.targetIs", "/p1 is /p2, not a regular file",
                                 {at, KindOf(st.st_mode)}));
  }
  if (!Writable(at, st)) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    Fail(StdEditError::Refused, path,
         StdMessages::Text("save.readOnly",
                           "the file is read-only (mode /p1): make it writable first, or save "
                           "elsewhere",
                           {mode}));
  }
  if (st.st_nlink > 1)
    Fail(StdEditError::Refused, path,
         StdMessages::Text("save.hardLinks",
                           "the file has /p1 hard links, and saving would leave the other names "
                           "with the old contents: save elsewhere, or remove the other links first",
                           {std::to_string(st.st_nlink)}));
  return t;
}
