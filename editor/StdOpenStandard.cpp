#include "StdOpenStandard.h"

#include "ORKStandard.h"
#include "StdBundledStandard.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdFileWriter.h"
#include "StdHistory.h"
#include "StdStepNamer.h"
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
  // Recording starts once the standard is as read: opening is not a step.
  s->_History = std::make_unique<StdHistory>(*s->_Standard->Values());
  ORKStandard* standard = s->_Standard;
  s->_History->SetNamer([standard](const std::vector<StdHistoryChange>& changes) {
    return StdStepNamer::Name(*standard, changes);
  });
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
  _History.reset();
  if (_Standard) _Standard->Release();
}

std::string StdOpenStandard::CurrentText() const {
  return StdFileWriter::Write(StdStoreReader::Read(_Document, *_Standard));
}

bool StdOpenStandard::Changed() const {
  return (_History && _History->ChangedSinceSave()) || CurrentText() != _OpenedText;
}

void StdOpenStandard::SaveTo(const std::string& path) const {
  std::string text = CurrentText();
  StdFileSaver::Save(path, text == _OpenedText ? _Bytes : text);
  if (_History) _History->MarkSaved();
}
