#pragma once
// Writes a file so that a failure or a crash never leaves it truncated: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is renamed over
// the target (then the folder is flushed too, so the rename itself survives a crash).
#include <string>

class StdFileSaver {
 public:
  // Throws StdEditError (exit 2) naming the file and the system's reason; the target is then
  // as it was and no temporary file is left behind.
  static void Save(const std::string& path, const std::string& bytes);
};
