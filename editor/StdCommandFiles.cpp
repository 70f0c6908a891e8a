/*
 * Remembers which files are held, by device and inode, with the name each was read under, in one
 * record for the whole process. While a Command is alive, Read adds a hold for the file it is
 * given; these holds are dropped when the outermost Command ends. ReadAs looks a file up among the
 * entries.
 */
#include "StdCommandFiles.h"

#include <unistd.h>

#include <algorithm>

#include "StdEditError.h"

namespace {
struct Entry {
  unsigned long Id;
  dev_t Device;
  ino_t Inode;
  std::string Name;
};

struct Record {
  std::vector<Entry> Entries;
  // Starts at 1, leaving 0 for a Hold that was moved from and owns no entry.
  unsigned long NextId = 1;
  int Commands = 0;  // running (nested) commands
  std::vector<StdCommandFiles::Hold> CommandHolds;
};

Record& Files() {
  static Record record;
  return record;
}
}  // namespace

StdCommandFiles::Hold::Hold(const struct stat& st, const std::string& name) {
  Record& r = Files();
  _Id = r.NextId++;
  r.Entries.push_back({_Id, st.st_dev, st.st_ino, name});
}

StdCommandFiles::Hold::~Hold() {
  if (_Id == 0) return;
  std::vector<Entry>& e = Files().Entries;
  e.erase(std::remove_if(e.begin(), e.end(), [this](const Entry& x) { return x.Id == _Id; }),
          e.end());
}

StdCommandFiles::Hold::Hold(Hold&& other) noexcept : _Id(other._Id) { other._Id = 0; }

StdCommandFiles::Hold& StdCommandFiles::Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    // Takes over the old id, so that its entry is removed when gone leaves the block.
    Hold gone(std::move(*this));
    _Id = other._Id;
    other._Id = 0;
  }
  return *this;
}

StdCommandFiles::Command::Command() { ++Files().Commands; }

StdCommandFiles::Command::~Command() {
  Record& r = Files();
  if (--r.Commands == 0) r.CommandHolds.clear();
}

void StdCommandFiles::Read(const struct stat& st, const std::string& name) {
  Record& r = Files();
  if (r.Commands == 0) return;
  struct stat out {};
  // Device and inode match even when the paths differ. A terminal or a pipe is no regular file and
  // passes.
  if (fstat(STDOUT_FILENO, &out) == 0 && S_ISREG(out.st_mode) && out.st_dev == st.st_dev &&
      out.st_ino == st.st_ino)
    throw StdEditError(StdEditError::Refused,
                       name +
                           ": cannot read it: standard output goes into this file, and would be "
                           "written into what is read; send the output elsewhere");
  r.CommandHolds.emplace_back(st, name);
}

std::string StdCommandFiles::ReadAs(const struct stat& st) {
  for (const Entry& e : Files().Entries)
    if (e.Device == st.st_dev && e.Inode == st.st_ino) return e.Name;
  return {};
}
