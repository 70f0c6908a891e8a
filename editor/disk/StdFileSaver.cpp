#include "StdFileSaver.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include "StdEditError.h"
#include "StdSaveTarget.h"

namespace {
[[noreturn]] void Fail(const std::string& path, const std::string& what, int error) {
  throw StdEditError(StdEditError::BadInput,
                     path + ": cannot save: " + what + ": " + std::strerror(error));
}

// Saves killed on the way leave their temporary files; only this user's, of this target, old
// enough that no save can still be writing them, are removed.
void RemoveStale(const StdSaveTarget& t) {
  DIR* dir = opendir(t.Folder().c_str());
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* e = readdir(dir)) {
    if (!StdFileSaver::IsTemporaryOf(e->d_name, t.Base())) continue;
    struct stat st {};
    if (fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != geteuid() || now - st.st_mtime < StdFileSaver::StaleSeconds)
      continue;
    unlinkat(dirfd(dir), e->d_name, 0);  // best effort: a leftover is no reason to fail a save
  }
  closedir(dir);
}

// The group (and for root the owner) of the file replaced; the mode after, as chown may clear
// its set-id bits.
void KeepOwnership(int fd, const StdSaveTarget& t,
                   const std::function<void(int, const std::string&)>& abandon) {
  mode_t mode = 0;
  if (t.Exists()) {
    const struct stat& old = t.Status();
    struct stat now {};
    if (fstat(fd, &now) != 0) abandon(StdEditError::BadInput, "cannot read the temporary file");
    const bool root = geteuid() == 0;
    if ((now.st_gid != old.st_gid || (root && now.st_uid != old.st_uid)) &&
        fchown(fd, root ? old.st_uid : static_cast<uid_t>(-1), old.st_gid) != 0)
      abandon(StdEditError::Refused, "cannot keep the file's group " + std::to_string(old.st_gid) +
                                         " (saving would take it from the group): save elsewhere");
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(fd, mode) != 0)
    abandon(StdEditError::BadInput, "cannot set the permissions of the temporary file");
}
}  // namespace

bool StdFileSaver::IsTemporaryOf(const std::string& name, const std::string& base) {
  const std::string head = "." + base + ".tmp-";
  if (name.size() != head.size() + 6 || name.compare(0, head.size(), head) != 0) return false;
  for (std::size_t i = head.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

void StdFileSaver::Save(const std::string& path, const std::string& bytes) {
  const StdSaveTarget t = StdSaveTarget::Resolve(path);
  RemoveStale(t);
  std::string pattern = t.Folder() + "/." + t.Base() + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) Fail(path, "cannot create a temporary file in " + t.Folder(), errno);
  std::string temp(name.data());
  auto abandon = [&](int code, const std::string& what) {
    int error = errno;
    close(fd);
    unlink(temp.c_str());
    if (code == StdEditError::BadInput) Fail(path, what, error);
    throw StdEditError(code, path + ": cannot save: " + what);
  };
  KeepOwnership(fd, t, abandon);

  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      abandon(StdEditError::BadInput, "cannot write");
    }
    done += static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0) abandon(StdEditError::BadInput, "cannot flush to disk");
  if (close(fd) != 0) {
    int error = errno;
    unlink(temp.c_str());
    Fail(path, "cannot close", error);
  }
  if (rename(temp.c_str(), t.Path().c_str()) != 0) {
    int error = errno;
    unlink(temp.c_str());
    Fail(path, "cannot replace the file", error);
  }
  int dir = open(t.Folder().c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);  // best effort: the file is already complete under its name
    close(dir);
  }
}
