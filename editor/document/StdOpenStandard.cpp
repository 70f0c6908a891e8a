#include "StdOpenStandard.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "ORKStandard.h"
#include "StdBundledStandard.h"
#include "StdCommandFiles.h"
#include "StdEditError.h"
#include "StdFastLoader.h"
#include "StdFileLoader.h"
#include "StdFileLock.h"
#include "StdFileSaver.h"
#include "StdFileWriter.h"
#include "StdHistory.h"
#include "StdStepNamer.h"
#include "StdStoreBuilder.h"
#include "StdStoreReader.h"

namespace {
// Once the host's standard holds the rows, the document keeps only what the rows hang on.
void DropRows(std::vector<StdNode>& nodes) {
  for (StdNode& n : nodes) {
    std::vector<StdRow>().swap(n.Rows);
    DropRows(n.Children);
  }
}

// The absolute name of a path as it is spelt: its folder's links followed, not its own, so a link
// put in the file's place still has the file's name.
std::string Location(const std::string& path) {
  char resolved[PATH_MAX];
  std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
  if (!realpath(folder.c_str(), resolved)) return {};
  const std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
  return std::string(resolved) + (std::string(resolved) == "/" ? "" : "/") + base;
}

// The absolute name of a file, links followed; for a file that is gone, of its folder.
std::string Real(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved)) return resolved;
  return Location(path);
}

StdCommandFiles::Hold HoldOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return StdCommandFiles::Hold({st.st_dev, st.st_ino}, path);
}
}  // namespace

std::unique_ptr<StdOpenStandard> StdOpenStandard::OpenText(std::string text,
                                                           const std::string& label) {
  StdFileLoader::CheckText(text, label);
  std::unique_ptr<StdOpenStandard> s(new StdOpenStandard());
  // The one pass takes files in the editor's own member order; any other file, and any fault,
  // goes through the full loader, which says what is wrong.
  if (!StdFastLoader::Load(text, s->_Standard, s->_Document)) {
    StdLoadedFile file = StdFileLoader::LoadText(text, label);
    s->_Standard = StdStoreBuilder::Build(file.Document, label);
    s->_Document = std::move(file.Document);
    DropRows(s->_Document.Children);
  }
  s->_Label = label;
  s->_Bytes = std::move(text);
  s->_Revision = s->_Standard->Values()->Revision();
  // Recording starts once the standard is as read: opening is not a step.
  s->_History = std::make_unique<StdHistory>(*s->_Standard->Values());
  ORKStandard* standard = s->_Standard;
  s->_History->SetNamer([standard](const std::vector<StdHistoryChange>& changes) {
    return StdStepNamer::Name(*standard, changes);
  });
  return s;
}

std::unique_ptr<StdOpenStandard> StdOpenStandard::OpenFile(const std::string& path) {
  // Read once, parsed once; what was read is what a save compares the file with. The bytes are
  // not kept beside the standard built from them.
  std::string bytes = StdFileLoader::ReadFile(path);
  const StdFileIdentity identity = StdFileIdentity::Of(path, bytes);
  std::unique_ptr<StdOpenStandard> s = OpenText(std::move(bytes), path);
  std::string().swap(s->_Bytes);
  s->_Path = path;
  s->_Real = Real(path);
  s->_Location = Location(path);
  s->_Identity = identity;
  s->_Held = HoldOf(path);
  return s;
}

std::unique_ptr<StdOpenStandard> StdOpenStandard::OpenBundled() {
  return OpenText(std::string(StdBundledStandard::MetricText()), StdBundledStandard::Label());
}

StdOpenStandard::~StdOpenStandard() {
  _History.reset();
  if (_Standard) _Standard->Release();
}

namespace {
// The entries' texts as the host's table holds them now.
void SyncEntries(std::vector<StdNode>& nodes, const std::string& parent, ORKStandardValue& values) {
  for (StdNode& n : nodes) {
    const std::string path = parent + "/" + n.Name;
    ORKUnicodeString text;
    if (n.NodeKind == StdNode::Kind::Entry && SUCCEEDED(values.GetStringValue(path, 1, text)))
      n.Text = text.ConvertToUTF8();
    SyncEntries(n.Children, path, values);
  }
}
}  // namespace

std::string StdOpenStandard::CurrentText() const {
  SyncEntries(_Document.Children, _Document.Name, *_Standard->Values());
  return StdFileWriter::Write(StdStoreReader::Read(_Document, *_Standard));
}

bool StdOpenStandard::Changed() const {
  if (_History) return _History->ChangedSinceSave() || _FileBehind;
  return _Standard->Values()->Revision() != _Revision;
}

std::string StdOpenStandard::UnchangedBytes() const {
  if (_Path.empty()) return _Bytes;
  // The file's bytes again while it is as it was read; else the same standard, canonical.
  if (ChangedOnDisk().empty()) {
    try {
      return StdFileLoader::ReadFile(_Path);
    } catch (const StdEditError&) {
      // gone meanwhile: written from the table below
    }
  }
  return CurrentText();
}

bool StdOpenStandard::IsOwnFile(const std::string& path) const {
  if (!_Identity.Known()) return false;
  if (path == _Path) return true;
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && _Identity.SameFile(st.st_dev, st.st_ino)) return true;
  const std::string location = Location(path), real = Real(path);
  return (!location.empty() && location == _Location) || (!real.empty() && real == _Real);
}

void StdOpenStandard::SaveTo(const std::string& path, bool adopt) {
  const bool changed = Changed();
  // Its own file, by name or by identity, must still be the file read: whatever the path names
  // now is checked with it, so a link someone put in its place is a change like any other.
  const bool over = IsOwnFile(path);
  const StdFileIdentity* expected = over ? &_Identity : nullptr;
  // A changed standard goes to the file as its text is made, never whole in memory.
  std::uint64_t hash = StdFileIdentity::Hash({});
  if (changed) {
    SyncEntries(_Document.Children, _Document.Name, *_Standard->Values());
    const StdStoredStandard stored = StdStoreReader::Read(_Document, *_Standard);
    StdFileSaver::Save(
        path,
        [&](const std::function<void(std::string_view)>& write) {
          StdFileWriter::Write(stored, [&](std::string_view piece) {
            hash = StdFileIdentity::Hash(piece, hash);
            write(piece);
          });
        },
        expected);
  } else {
    const std::string bytes = UnchangedBytes();
    StdFileSaver::Save(path, bytes, expected);
    hash = StdFileIdentity::Hash(bytes);
  }
  if (_History) _History->MarkSaved();
  if (!over && !adopt) {
    // Saved as it stands, but elsewhere: its own file is behind it.
    _FileBehind = _FileBehind || changed;
    return;
  }
  _Revision = _Standard->Values()->Revision();
  _FileBehind = false;
  const bool locked = _Lock != nullptr;
  _Lock.reset();
  if (adopt) {
    _Path = path;
    _Label = path;
  }
  _Real = Real(_Path);
  _Location = Location(_Path);
  _Identity = StdFileIdentity::OfHashed(_Real, hash);
  _Held = HoldOf(_Real);
  // The save put a new file in the old one's place: the lock goes with it.
  if (locked || adopt) Lock();
}

void StdOpenStandard::Reload() {
  if (_Path.empty()) return;
  std::unique_ptr<StdOpenStandard> fresh = OpenFile(_Path);
  std::swap(_Standard, fresh->_Standard);
  // The fresh history watches the fresh table; the old one goes with the old standard.
  std::swap(_History, fresh->_History);
  _Document = std::move(fresh->_Document);
  _Bytes = std::move(fresh->_Bytes);
  _Revision = fresh->_Revision;
  _FileBehind = false;
  _Real = fresh->_Real;
  _Location = fresh->_Location;
  _Identity = fresh->_Identity;
  std::swap(_Held, fresh->_Held);
  if (_Lock) {
    _Lock.reset();
    Lock();
  }
}

std::string StdOpenStandard::ChangedOnDisk() const {
  return _Identity.Known() ? _Identity.Changed(_Location) : std::string();
}

std::string StdOpenStandard::Lock() {
  if (_Real.empty()) return {};
  if (_Lock) return {};
  std::string holder;
  _Lock = StdFileLock::Take(_Real, holder);
  return holder;
}

namespace {
StdNode* FindEntry(std::vector<StdNode>& nodes, const std::string& parent,
                   const std::string& path) {
  for (StdNode& n : nodes) {
    const std::string here = parent + "/" + n.Name;
    if (here == path) return n.NodeKind == StdNode::Kind::Entry ? &n : nullptr;
    if (path.compare(0, here.size() + 1, here + "/") == 0) return FindEntry(n.Children, here, path);
  }
  return nullptr;
}
}  // namespace

bool StdOpenStandard::SetEntryText(const std::string& path, const std::string& text) {
  StdNode* entry = FindEntry(_Document.Children, _Document.Name, path);
  if (!entry || FAILED(_Standard->Values()->SetEntry(path, ORKUnicodeString(text)))) return false;
  entry->Text = text;
  return true;
}
