/*
 * Opens the editor panel of one standard node at a time inside a host frame, and commits through
 * it. Select looks up the factory class for the node's late type, creates the factory and has it
 * build the panel; Commit asks that panel for its ORKIStandardUserFrame on first use. Close takes
 * down the adapter, the panel and the UI object in that order, before each new selection and in
 * the destructor.
 */
#include "StdEditorSession.h"

#include <algorithm>

#include "ORKDictionary.h"
#include "ORKDlgDialog.h"
#include "ORKDlgFrame.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKMetaClass.h"
#include "ORKResourcePath.h"
#include "ORKStandard.h"
#include "ORKStandardUIObject.h"
#include "StdEditError.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"

namespace {
constexpr long kEditorFrameStyle = ORKDlgStyleBoxedFrame;

void CollectBoxes(ORKDialog* o, std::vector<ORKDlgDialog*>& boxes) {
  for (ORKDialog* c : o->GetChildren()) {
    if (!c) continue;
    auto* box = dynamic_cast<ORKDlgDialog*>(c);
    if (box && !dynamic_cast<ORKDlgNotify*>(c) && c->GetVisibility() != ORKDlgHide)
      boxes.push_back(box);
    // Goes on below hidden children and message boxes too, though they are not collected
    // themselves.
    CollectBoxes(c, boxes);
  }
}

// Every control's text is looked up once, so a catalog missing from the resource folder is
// known before anything is shown.
void LookUpTexts(const ORKDialog& o) {
  (void)o.GetTitle();
  for (const ORKDialog* c : o.GetChildren())
    if (c) LookUpTexts(*c);
}
}  // namespace

StdEditorSession::StdEditorSession(StdOpenStandard& open) : _Open(open) {
  _HostFrame = new ORKDlgFrame(nullptr, "StandardEditor", kEditorFrameStyle);
  if (!_HostFrame)
    throw StdEditError(StdEditError::BadInput, "the host could not make the editor's frame");
}

StdEditorSession::~StdEditorSession() {
  Close();
  if (_HostFrame) _HostFrame->RequestDelayedDestruction();
  ORKDialog::ProcessDelayedDestructions();
}

ORKDialog* StdEditorSession::HostFrame() const { return _HostFrame; }

// Looks for the pointer among the frame's children without dereferencing it, since the panel may
// already have been destroyed.
bool StdEditorSession::PanelAlive() const {
  const auto& children = _HostFrame->GetChildren();
  return _Panel && std::find(children.begin(), children.end(), _Panel) != children.end();
}

void StdEditorSession::Close() {
  // The adapter goes first: it must never outlive its panel, nor be met by the next one.
  _Adapter = nullptr;
  if (_Panel && PanelAlive()) _Panel->RequestDelayedDestruction();
  ORKDialog::ProcessDelayedDestructions();
  _Panel = nullptr;
  if (_UIObject) _UIObject->Release();
  _UIObject = nullptr;
  _Node.clear();
  _LateType.clear();
  _Factory.clear();
}

void StdEditorSession::Select(const std::string& text) {
  // Resolved before Close, so an address that does not resolve throws while the current selection
  // still stands. The failures thrown further down leave nothing selected.
  StdNodeRef ref = StdNodeResolver::Resolve(_Open.Standard(), text);
  Close();
  // Clears what earlier panels missed, so that the check at the end reports this panel's resources
  // alone.
  ORKResourcePath::ForgetMissing();
  ORKString lateType;
  ref.Node->GetLateType(lateType);
  ORKMetaClass* factoryClass = ORKDictionary::FindFactoryClass(
      lateType.CastToCharPtr(), ORKIStandardUserEditorFactory::ClassId());
  if (!factoryClass)
    throw StdEditError(
        StdEditError::Refused,
        ref.Address + ": no editor is registered for its late type " + lateType.Str());
  ORKCreationFunction create =
      ORKDictionary::FindCreationFunction(factoryClass, ORKIStandardUserEditorFactory::ClassId());
  if (!create)
    throw StdEditError(
        StdEditError::Refused,
        ref.Address + ": the dictionary has no creation function for " + factoryClass->GetName());
  IUnknown* made = create(nullptr, nullptr);
  if (!made)
    throw StdEditError(StdEditError::Refused,
                       ref.Address + ": " + factoryClass->GetName() + " could not be created");
  // Held from here on, so a host call that throws cannot leak the factory.
  ORKVar<ORKBaseUnknown> madeRef = ORKVar<ORKBaseUnknown>::Adopt(made);
  void* out = nullptr;
  HRESULT hr = made->QueryInterface(ORKIStandardUserEditorFactory::ClassId(), &out);
  // QueryInterface gave a reference of its own in out, so the first one can go; factory then holds
  // the object alone.
  madeRef = nullptr;
  auto factory = ORKVar<ORKIStandardUserEditorFactory>::Adopt(
      static_cast<ORKIStandardUserEditorFactory*>(out));
  if (FAILED(hr) || !factory)
    throw StdEditError(StdEditError::Refused,
                       ref.Address + ": " + factoryClass->GetName() + " is no editor factory");

  ORKStandardUIObject* ui = ORKStandardUIObject::Create(&_Open.Standard(), ref.Node);
  if (!ui)
    throw StdEditError(StdEditError::Refused,
                       ref.Address + ": the host could not make its UI object");
  ORKDlgFrame* frame = nullptr;
  hr = factory->CreateEditor(ui, _HostFrame, &frame);
  factory = nullptr;
  // The session has not taken over ui yet, so Close would not release it and it is released here.
  if (FAILED(hr) || !frame) {
    ui->Release();
    throw StdEditError(StdEditError::Refused, ref.Address + ": " + factoryClass->GetName() +
                                                  " made no editor (result " + std::to_string(hr) +
                                                  ")");
  }
  _UIObject = ui;
  _Panel = frame;
  _Node = ref.Address;
  _LateType = lateType.Str();
  _Factory = factoryClass->GetName();
  // Marks where this panel's messages begin. With 3 messages shown so far, Messages starts at
  // index 3; those shown while the panel was being made lie before the mark.
  _FirstMessage = ORKDlgNotify::Shown().size();
  LookUpTexts(*_Panel);
  if (!ORKResourcePath::Missing().empty()) {
    // The members are already set at this point, so Close can take the finished panel down again.
    Close();
    throw StdEditError(StdEditError::BadInput,
                       ref.Address + ": " + ORKResourcePath::DescribeMissing());
  }
}

HRESULT StdEditorSession::Commit() {
  if (!_Panel)
    throw StdEditError(StdEditError::Refused, "nothing is selected: select a node first");
  if (!PanelAlive()) {
    // Forgets the panel without touching it, so a second Commit reports that nothing is selected.
    // The UI object stays held until the next Close.
    _Adapter = nullptr;
    _Panel = nullptr;
    throw StdEditError(StdEditError::Refused, "the editor of " + _Node + " is gone");
  }
  // Fetched once for each panel and kept until Close. A failed commit comes back as the HRESULT
  // and is not thrown.
  if (!_Adapter) {
    void* out = nullptr;
    HRESULT hr = _Panel->QueryInterface(ORKIStandardUserFrame::ClassId(), &out);
    if (FAILED(hr) || !out)
      throw StdEditError(StdEditError::Refused,
                         std::string("the editor of ") + _Node + " (" + _Panel->IsA() +
                             ") has no ORKIStandardUserFrame: it commits nothing");
    _Adapter = ORKVar<ORKIStandardUserFrame>::Adopt(static_cast<ORKIStandardUserFrame*>(out));
  }
  return _Adapter->CommitModification();
}

ORKDlgDialog* StdEditorSession::OpenDialogBox() const {
  if (!_Panel) return nullptr;
  std::vector<ORKDlgDialog*> boxes;
  CollectBoxes(_Panel, boxes);
  // Boxes are collected parent first and in child order, so the last one is the deepest of a
  // nested chain, or the later of two siblings.
  return boxes.empty() ? nullptr : boxes.back();
}

std::vector<ORKNotifyRecord> StdEditorSession::Messages() const {
  const auto& shown = ORKDlgNotify::Shown();
  // The list may have become shorter than the mark; the range below would then start past its end.
  if (_FirstMessage >= shown.size()) return {};
  return {shown.begin() + static_cast<long>(_FirstMessage), shown.end()};
}
