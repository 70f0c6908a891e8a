/*
 * Takes an exclusive flock on a file without waiting and, when another program has it, finds out
 * which from /proc. Take opens the file and tries the lock; if it is taken, Holder looks for the
 * file's device and inode in /proc/locks, and Process puts the pid found there into words. The
 * object owns the descriptor, and closing that is what gives the lock up.
 */
#include "StdFileLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "StdMessages.h"

namespace {
std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// Said where the file is open too ("... is also open in /p1"), so the words are those of that
// place.
std::string Process(long pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::string who = FirstLine(proc + "/comm");
  if (who.empty()) who = StdMessages::Text("lock.aProgram", "a program");
  struct stat st {};
  // The owner of the /proc folder is the user the process runs as; when the process has ended
  // meanwhile, the answer goes without a user.
  if (stat(proc.c_str(), &st) != 0)
    return StdMessages::Text("lock.process", "/p1 (process /p2)", {who, std::to_string(pid)});
  const passwd* user = getpwuid(st.st_uid);
  return StdMessages::Text(
      "lock.processOfUser", "/p1 (process /p2, user /p3)",
      {who, std::to_string(pid), user ? std::string(user->pw_name) : std::to_string(st.st_uid)});
}

std::string AnotherProgram() { return StdMessages::Text("lock.anotherProgram", "another program"); }
}  // namespace

StdFileLock::~StdFileLock() { close(_Fd); }

std::unique_ptr<StdFileLock> StdFileLock::Take(const std::string& path, std::string& holder) {
  holder.clear();
  // O_NONBLOCK keeps the open from waiting, as it would on a FIFO nobody writes to.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<StdFileLock>(new StdFileLock(fd));
  // Read before close, which may set errno anew.
  const bool taken = errno == EWOULDBLOCK;
  close(fd);
  if (taken) holder = Holder(path);
  return nullptr;
}

// /proc/locks names each lock's process and file: "1: FLOCK  ADVISORY  WRITE 42 08:01:1234 0 EOF".
std::string StdFileLock::Holder(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return AnotherProgram();
  // Device numbers in hexadecimal, the inode in decimal: device 8:17 with inode 1234 gives
  // "08:11:1234".
  char file[64];
  std::snprintf(file, sizeof file, "%02x:%02x:%lu", major(st.st_dev), minor(st.st_dev),
                static_cast<unsigned long>(st.st_ino));
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, where;
    long pid = 0;
    if (!(fields >> number >> kind)) continue;
    if (kind == "->") fields >> kind;  // a waiter
    if (kind != "FLOCK" || !(fields >> mode >> access >> pid >> where) || where != file) continue;
    if (pid > 0) return Process(pid);
  }
  return AnotherProgram();
}
