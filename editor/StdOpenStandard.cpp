#include "StdOpenStandard.h"

#include <functional>
#include <string_view>

#include "ORKStandard.h"
#include "StdBundledStandard.h"
#include "StdEditError.h"
#include "StdFastLoader.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdFileWriter.h"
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
  s->_OpenedRevision = s->_Standard->Values()->Revision();
  return s;
}

std::unique_ptr<StdOpenStandard> StdOpenStandard::OpenFile(const std::string& path) {
  // Read once, parsed once; the bytes are not kept beside the standard built from them.
  std::string bytes = StdFileLoader::ReadFile(path);
  const std::size_t size = bytes.size();
  const std::size_t hash = std::hash<std::string_view>()(bytes);
  std::unique_ptr<StdOpenStandard> s = OpenText(std::move(bytes), path);
  std::string().swap(s->_Bytes);
  s->_Path = path;
  s->_FileSize = size;
  s->_FileHash = hash;
  return s;
}

std::unique_ptr<StdOpenStandard> StdOpenStandard::OpenBundled() {
  return OpenText(std::string(StdBundledStandard::MetricText()), StdBundledStandard::Label);
}

StdOpenStandard::~StdOpenStandard() {
  if (_Standard) _Standard->Release();
}

bool StdOpenStandard::Changed() const { return _Standard->Values()->Revision() != _OpenedRevision; }

std::string StdOpenStandard::CurrentText() const {
  return StdFileWriter::Write(StdStoreReader::Read(_Document, *_Standard));
}

void StdOpenStandard::SaveTo(const std::string& path) const {
  if (Changed()) return StdFileSaver::Save(path, CurrentText());
  if (_Path.empty()) return StdFileSaver::Save(path, _Bytes);
  // The file's bytes again, when they are still the ones read; else the standard as it stands
  // (the same standard, in the canonical form).
  std::string bytes;
  try {
    bytes = StdFileLoader::ReadFile(_Path);
  } catch (const StdEditError&) {
    bytes.clear();
  }
  const bool same = bytes.size() == _FileSize && std::hash<std::string_view>()(bytes) == _FileHash;
  StdFileSaver::Save(path, same ? bytes : CurrentText());
}
