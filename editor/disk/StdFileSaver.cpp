#include "StdFileSaver.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

#include "StdCommandFiles.h"
#include "StdEditError.h"
#include "StdFileIdentity.h"
#include "StdMessages.h"
#include "StdSaveTarget.h"
#include "StdSystemError.h"

namespace {
std::string CannotSave(const std::string& path, const std::string& what) {
  return StdMessages::Text("save.cannotSave", "/p1: cannot save: /p2", {path, what});
}

[[noreturn]] void Fail(const std::string& path, const std::string& what, int error) {
  throw StdEditError(StdEditError::BadInput,
                     CannotSave(path, what + ": " + StdSystemError::Text(error)));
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
    if (fstat(fd, &now) != 0)
      abandon(StdEditError::BadInput,
              StdMessages::Text("save.cannotReadTemporary", "cannot read the temporary file"));
    const bool root = geteuid() == 0;
    if ((now.st_gid != old.st_gid || (root && now.st_uid != old.st_uid)) &&
        fchown(fd, root ? old.st_uid : static_cast<uid_t>(-1), old.st_gid) != 0)
      abandon(StdEditError::Refused,
              StdMessages::Text("save.keepGroup",
                                "cannot keep the file's group /p1 (saving would take it from the "
                                "group): save elsewhere",
                                {std::to_string(old.st_gid)}));
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(fd, mode) != 0)
    abandon(StdEditError::BadInput,
            StdMessages::Text("save.cannotSetPermissions",
                              "cannot set the permissions of the temporary file"));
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

namespace {
[[noreturn]] void ChangedOnDisk(const std::string& path, const std::string& why) {
  throw StdEditError(
      StdEditError::Refused,
      CannotSave(path, StdMessages::Text("save.changedOnDisk",
                                         "the file changed on disk since it was "
                                         "opened (/p1); reload it, or save elsewhere",
                                         {why})));
}

// A test's hook, read by nothing else: with STDEDIT_TEST_SAVE_PAUSE set, a save that has checked
// its file under the lock says so on standard error and waits for the end of standard input
// before it replaces the file, so a test can run another save in that moment.
void PauseForTest(const std::string& path) {
  if (!std::getenv("STDEDIT_TEST_SAVE_PAUSE")) return;
  const std::string said = "stdedit: test hook: save paused before replacing " + path + "\n";
  if (write(STDERR_FILENO, said.data(), said.size()) < 0) return;
  char byte = 0;
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n == 0 || (n < 0 && errno != EINTR)) return;
  }
}

// The save's exclusive step over a file that must still be the one read: an open file
// description lock on it (which no editor's advisory flock meets), taken without waiting, so
// that of two saves that overlap the second is refused instead of replacing the first one's
// file. Under it the path is checked again; the caller renames, then closes to let go.
int LockUnchanged(const std::string& path, const StdSaveTarget& t,
                  const StdFileIdentity& expected) {
  const int fd = open(t.Path().c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) ChangedOnDisk(path, StdFileIdentity::Removed());
    if (error == ELOOP) ChangedOnDisk(path, StdFileIdentity::Replaced());
    Fail(path, StdMessages::Text("save.cannotOpen", "cannot open the file to replace it"), error);
  }
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    const int error = errno;
    // A file system without such locks still gets the check below, only not made exclusive.
    if (error != ENOLCK && error != EINVAL && error != EOPNOTSUPP) {
      close(fd);
      if (error == EAGAIN || error == EACCES)
        ChangedOnDisk(path,
                      StdMessages::Text("save.anotherSave", "another save is replacing it now"));
      Fail(path, StdMessages::Text("save.cannotLock", "cannot lock the file to replace it"), error);
    }
  }
  struct stat locked {};
  struct stat named {};
  std::string why = expected.Changed(path);
  if (why.empty() && (fstat(fd, &locked) != 0 || lstat(t.Path().c_str(), &named) != 0 ||
                      locked.st_dev != named.st_dev || locked.st_ino != named.st_ino))
    why = StdFileIdentity::Replaced();
  if (!why.empty()) {
    close(fd);
    ChangedOnDisk(path, why);
  }
  return fd;
}
}  // namespace

namespace {
// Whether the save may go on at all, before anything is written.
void MayReplace(const std::string& path, const StdSaveTarget& t, const StdFileIdentity* expected) {
  if (expected) {
    // Refused at once when it is plain already; checked again under the lock.
    const std::string why = t.Exists() ? expected->Changed(path) : StdFileIdentity::Removed();
    if (!why.empty()) ChangedOnDisk(path, why);
    return;
  }
  if (!t.Exists()) return;
  const std::string input = StdCommandFiles::ReadAs({t.Status().st_dev, t.Status().st_ino});
  if (!input.empty())
    throw StdEditError(StdEditError::Refused,
                       StdMessages::Text("save.overInput",
                                         "/p1: cannot write: it is /p2, which this command reads, "
                                         "and would be lost: write elsewhere",
                                         {path, input}));
}

// The new contents, whole and on disk, in a temporary file beside the target; its name.
std::string WriteTemporary(const std::string& path, const StdSaveTarget& t,
                           const StdFileSaver::Producer& produce) {
  std::string pattern = t.Folder() + "/." + t.Base() + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) {
    const int error = errno;
    Fail(path,
         StdMessages::Text("save.cannotCreateTemporary", "cannot create a temporary file in /p1",
                           {t.Folder()}),
         error);
  }
  std::string temp(name.data());
  bool abandoned = false;
  auto abandon = [&](int code, const std::string& what) {
    abandoned = true;
    int error = errno;
    close(fd);
    unlink(temp.c_str());
    if (code == StdEditError::BadInput) Fail(path, what, error);
    throw StdEditError(code, CannotSave(path, what));
  };
  KeepOwnership(fd, t, abandon);

  const auto writeAll = [&](std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        abandon(StdEditError::BadInput, StdMessages::Text("save.cannotWrite", "cannot write"));
      }
      done += static_cast<std::size_t>(n);
    }
  };
  try {
    produce(writeAll);
  } catch (...) {
    if (!abandoned) {  // the producer's own: abandon has not taken the temporary file away
      close(fd);
      unlink(temp.c_str());
    }
    throw;
  }
  if (fsync(fd) != 0)
    abandon(StdEditError::BadInput, StdMessages::Text("save.cannotFlush", "cannot flush to disk"));
  if (close(fd) != 0) {
    int error = errno;
    unlink(temp.c_str());
    Fail(path, StdMessages::Text("save.cannotClose", "cannot close"), error);
  }
  return temp;
}
}  // namespace

void StdFileSaver::Save(const std::string& path, const std::string& bytes,
                        const StdFileIdentity* expected) {
  Save(
      path, [&bytes](const std::function<void(std::string_view)>& write) { write(bytes); },
      expected);
}

void StdFileSaver::Save(const std::string& path, const Producer& produce,
                        const StdFileIdentity* expected) {
  const StdSaveTarget t = StdSaveTarget::Resolve(path);
  MayReplace(path, t, expected);
  RemoveStale(t);
  const std::string temp = WriteTemporary(path, t, produce);
  int lock = -1;
  if (expected) {
    try {
      lock = LockUnchanged(path, t, *expected);
    } catch (...) {
      unlink(temp.c_str());
      throw;
    }
    PauseForTest(path);
  }
  if (rename(temp.c_str(), t.Path().c_str()) != 0) {
    int error = errno;
    unlink(temp.c_str());
    if (lock >= 0) close(lock);
    Fail(path, StdMessages::Text("save.cannotReplace", "cannot replace the file"), error);
  }
  if (lock >= 0) close(lock);
  int dir = open(t.Folder().c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);  // best effort: the file is already complete under its name
    close(dir);
  }
}
