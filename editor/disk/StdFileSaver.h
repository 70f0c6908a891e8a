#pragma once
// Writes a file so that a failure or a crash never leaves it truncated: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is renamed over
// the target (then the folder is flushed too, so the rename itself survives a crash). The new
// file keeps the old one's permissions and group (and owner, for root); a link is written
// through to the file it names.
#include <functional>
#include <string>
#include <string_view>

class StdFileIdentity;

class StdFileSaver {
 public:
  // Temporary files of a target this old or older are left over from a save that was killed.
  static constexpr long StaleSeconds = 900;  // a quarter of an hour

  // Throws StdEditError naming the file and the reason (the target's refusals as
  // StdSaveTarget::Resolve gives them; exit 2 for the system's): the target is then as it was
  // and no temporary file is left behind. With expected, path must still name that file (links
  // followed) as it was: checked, then replaced, under a lock no other save can share, else
  // refused as changed on disk (exit 1). Without it, a file the running command reads is
  // refused (exit 1): a write there would lose it.
  static void Save(const std::string& path, const std::string& bytes,
                   const StdFileIdentity* expected = nullptr);
  // The same for bytes made as they are written: produce gives them to its argument in pieces.
  // Whatever produce throws leaves the target as it was, and is thrown on.
  using Producer = std::function<void(const std::function<void(std::string_view)>&)>;
  static void Save(const std::string& path, const Producer& produce,
                   const StdFileIdentity* expected = nullptr);
  // The temporary file names of the target base name in folder: ".BASE.tmp-XXXXXX".
  static bool IsTemporaryOf(const std::string& name, const std::string& base);
};
