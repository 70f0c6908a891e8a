/*
 * Keeps one shared record of the files now counted as read. Each Hold owns an entry by its id and
 * removes it when destroyed; Read stores such holds in the record until the outermost Command
 * ends, and ReadAs searches the entries of both kinds.
 */
#include "StdCommandFiles.h"

#include <algorithm>
#include <vector>

#include "StdEditError.h"
#include "StdMessages.h"

namespace {
struct Entry {
  unsigned long Id;
  StdCommandFiles::File File;
  std::string Name;
};

bool Same(const StdCommandFiles::File& a, const StdCommandFiles::File& b) {
  return a.Device == b.Device && a.Inode == b.Inode;
}

struct Record {
  std::vector<Entry> Entries;
  // Ids start at 1, because 0 marks a Hold that owns nothing, such as a default or moved-from one.
  unsigned long NextId = 1;
  int Commands = 0;  // running (nested) commands
  std::optional<StdCommandFiles::File> Output;
  std::vector<StdCommandFiles::Hold> CommandHolds;
};

Record& Files() {
  static Record record;
  return record;
}
}  // namespace

StdCommandFiles::Hold::Hold(File file, const std::string& name) {
  Record& r = Files();
  _Id = r.NextId++;
  r.Entries.push_back({_Id, file, name});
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
    // The old id moves into a temporary, whose destructor removes the old entry at the end of this
    // block. Without the self check, assigning a Hold to itself would drop its entry.
    Hold gone(std::move(*this));
    _Id = other._Id;
    other._Id = 0;
  }
  return *this;
}

StdCommandFiles::Command::Command(std::optional<File> output) {
  Record& r = Files();
  // Only the outermost command sets the output; a nested one's argument is ignored.
  if (r.Commands++ == 0) r.Output = output;
}

StdCommandFiles::Command::~Command() {
  Record& r = Files();
  if (--r.Commands > 0) return;
  // Destroying the holds takes their entries out of the list as well.
  r.CommandHolds.clear();
  r.Output.reset();
}

void StdCommandFiles::Read(File file, const std::string& name) {
  Record& r = Files();
  if (r.Commands == 0) return;
  if (r.Output && Same(*r.Output, file))
    throw StdEditError(StdEditError::Refused,
                       StdMessages::Text("file.outputIsInput",
                                         "/p1: cannot read it: standard output goes into this "
                                         "file, and would be written into what is read; send the "
                                         "output elsewhere",
                                         {name}));
  r.CommandHolds.emplace_back(file, name);
}

std::string StdCommandFiles::ReadAs(File file) {
  // The earliest entry still held wins when one file was read under several names.
  for (const Entry& e : Files().Entries)
    if (Same(e.File, file)) return e.Name;
  return {};
}
