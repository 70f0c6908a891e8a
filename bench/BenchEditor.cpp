/*
 * Turns a node path into a live panel: the node's late type picks a factory from the dictionary,
 * and the factory builds the panel over a UI object made for that node. Open begins by closing, so
 * an editor holds at most one panel at a time. Commit needs an opened panel and returns E_POINTER
 * without one.
 */
#include "BenchEditor.h"

#include "ORKDictionary.h"
#include "ORKIStandardObject.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKMetaClass.h"
#include "ORKStandard.h"
#include "ORKStandardUIObject.h"

namespace {
ORKVar<ORKIStandardUserEditorFactory> FactoryFor(const char* lateType) {
  ORKMetaClass* cls = ORKDictionary::FindFactoryClass(lateType, IID_ORKIStandardUserEditorFactory);
  ORKCreationFunction create =
      cls ? ORKDictionary::FindCreationFunction(cls, IID_ORKIStandardUserEditorFactory) : nullptr;
  if (!create) return nullptr;
  auto made = ORKBaseUnknown_var::Adopt(create(nullptr, nullptr));
  return ORKVar<ORKIStandardUserEditorFactory>(made);
}
}  // namespace

BenchEditor::BenchEditor(ORKStandard& standard) : _Standard(standard) {}

BenchEditor::~BenchEditor() { Close(); }

bool BenchEditor::HasFactory(const std::string& lateType) {
  return static_cast<bool>(FactoryFor(lateType.c_str()));
}

bool BenchEditor::Open(const ORKUnicodeString& path) {
  Close();
  ORKIStandardObject* found = nullptr;
  if (FAILED(_Standard.FindObject(path, found)) || !found) return false;
  ORKString lateType;
  found->GetLateType(lateType);
  auto factory = FactoryFor(lateType.CastToCharPtr());
  if (!factory) return false;
  _UIObject = ORKStandardUIObject::Create(&_Standard, static_cast<ORKStandardObject*>(found));
  if (!_UIObject) return false;
  if (FAILED(factory->CreateEditor(_UIObject, &_HostFrame, &_Panel)) || !_Panel) {
    // The UI object already exists when the factory fails, so Close is needed here to release it
    // and leave the editor empty.
    Close();
    return false;
  }
  return true;
}

HRESULT BenchEditor::Commit() {
  if (!_Panel) return E_POINTER;
  if (!_Frame) {
    void* out = nullptr;
    HRESULT hr = _Panel->QueryInterface(IID_ORKIStandardUserFrame, &out);
    if (FAILED(hr) || !out) return FAILED(hr) ? hr : E_NOINTERFACE;
    // Adopt takes over the reference QueryInterface handed out, without counting another.
    _Frame = ORKVar<ORKIStandardUserFrame>::Adopt(static_cast<ORKIStandardUserFrame*>(out));
  }
  return _Frame->CommitModification();
}

void BenchEditor::Close() {
  // The adapter belongs to the panel and is dropped first; the UI object the panel was built on is
  // released last, once the delayed destructions have run.
  _Frame = nullptr;
  if (_Panel) _Panel->RequestDelayedDestruction();
  ORKDialog::ProcessDelayedDestructions();
  _Panel = nullptr;
  if (_UIObject) _UIObject->Release();
  _UIObject = nullptr;
}
