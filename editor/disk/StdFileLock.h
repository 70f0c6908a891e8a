#pragma once
// An advisory lock (flock) on a standards file while a session or the window has it open, so a
// second editor opening it is told who else has it. Only editors that ask for it see it: the
// file itself is not protected, which is why a save also checks the file for changes.
#include <memory>
#include <string>

class StdFileLock {
 public:
  ~StdFileLock();
  StdFileLock(const StdFileLock&) = delete;
  StdFileLock& operator=(const StdFileLock&) = delete;

  // The lock on the file at path, or null when it cannot be had; holder then says who has it
  // (empty when the file cannot be opened or locked for another reason).
  static std::unique_ptr<StdFileLock> Take(const std::string& path, std::string& holder);
  // Who holds a lock on the file (program, process and user), as far as the system says.
  static std::string Holder(const std::string& path);

 private:
  explicit StdFileLock(int fd) : _Fd(fd) {}
  int _Fd;
};
