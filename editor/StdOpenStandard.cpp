#include "StdOpenStandard.h"

#include "ORKStandard.h"
#include "StdBundledStandard.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdFileWriter.h"
#include "StdStoreBuilder.h"
#include "StdStoreReader.h"

std::unique_ptr<StdOpenStandard> StdOpenStandard::OpenText(const std::string& text,
                                                           const std::string& label) {
  StdLoadedFile file = StdFileLoader::LoadText(text, label);
  std::unique_ptr<StdOpenStandard> s(new StdOpenStandard());
  s->_Standard = StdStoreBuilder::Build(file.Document, label);
  s->_Document = std::move(file.Document);
  s->_Label = label;
  s->_Bytes = std::move(file.Bytes);
  s->_OpenedText = s->CurrentText();
  return s;
}

std::unique_ptr<StdOpenStandard> StdOpenStandard::OpenFile(const std::string& path) {
  // Read once, parsed once.
  std::unique_ptr<StdOpenStandard> s = OpenText(StdFileLoader::ReadFile(path), path);
  s->_Path = path;
  return s;
}

std::unique_ptr<StdOpenStandard> StdOpenStandard::OpenBundled() {
  return OpenText(std::string(StdBundledStandard::MetricText()), StdBundledStandard::Label);
}

StdOpenStandard::~StdOpenStandard() {
  if (_Standard) _Standard->Release();
}

std::string StdOpenStandard::CurrentText() const {
  return StdFileWriter::Write(StdStoreReader::Read(_Document, *_Standard));
}

void StdOpenStandard::SaveTo(const std::string& path) const {
  std::string text = CurrentText();
  StdFileSaver::Save(path, text == _OpenedText ? _Bytes : text);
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
