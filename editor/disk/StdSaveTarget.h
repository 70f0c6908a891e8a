#pragma once
// Where a save really writes, and whether it may: symbolic links are followed to the file they
// finally name (which need not exist yet), and a target that is not a regular file, that the
// user may not write, or that has other hard links is refused before anything is written.
#include <sys/stat.h>

#include <string>

class StdSaveTarget {
 public:
  // Throws StdEditError naming the path: exit 2 for an empty name, a link loop or a target that
  // is not a regular file; exit 1 for a read-only file or one with other hard links.
  static StdSaveTarget Resolve(const std::string& path);

  const std::string& Path() const { return _Path; }  // the file itself, links followed
  const std::string& Folder() const { return _Folder; }
  const std::string& Base() const { return _Base; }
  bool Exists() const { return _Exists; }
  const struct stat& Status() const { return _Status; }  // when it exists

 private:
  std::string _Path, _Folder, _Base;
  bool _Exists = false;
  struct stat _Status {};
};
