/*
 * Keeps at most one editor panel alive at a time inside a frame that lasts as long as the session.
 * Select resolves a node, closes the old panel, finds and runs the factory for the node's late
 * type and picks up the commit adapter if the panel has one. Commit writes through that adapter
 * and then either closes or selects the same node again, and Discard only selects again. All of
 * them rely on Close to clear the shared state (panel, adapter, UI object, pending fields) in a
 * fixed order.
 */
#include "StdEditorSession.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "ORKDictionary.h"
#include "ORKDlgDialog.h"
#include "ORKDlgFrame.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKMetaClass.h"
#include "ORKResourcePath.h"
#include "ORKStandard.h"
#include "ORKStandardUIObject.h"
#include "StdEditError.h"
#include "StdFieldLabel.h"
#include "StdMessages.h"
#include "StdNodeInfo.h"
#include "StdNodeName.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"
#include "StdRowValues.h"
#include "StdStandardChecker.h"

namespace {
constexpr long kEditorFrameStyle = ORKDlgStyleBoxedFrame;

// Collects visible dialog boxes depth first, a parent before what it holds, so the last entry is
// the one met last in the tree. Notify boxes are not collected, and a hidden box is still searched
// for boxes inside it.
void CollectBoxes(ORKDialog* o, std::vector<ORKDlgDialog*>& boxes) {
  for (ORKDialog* c : o->GetChildren()) {
    if (!c) continue;
    auto* box = dynamic_cast<ORKDlgDialog*>(c);
    if (box && !dynamic_cast<ORKDlgNotify*>(c) && c->GetVisibility() != ORKDlgHide)
      boxes.push_back(box);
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
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("session.noFrame", "the host could not make the editor's frame"));
}

// Close comes first, so the panel goes while its parent frame still stands. The frame's
// destruction is only requested, so the queue is run once more at the end.
StdEditorSession::~StdEditorSession() {
  Close();
  if (_HostFrame) _HostFrame->RequestDelayedDestruction();
  ORKDialog::ProcessDelayedDestructions();
}

ORKDialog* StdEditorSession::HostFrame() const { return _HostFrame; }

// Compares the pointer with the frame's children and never follows it, because the panel may
// already have been destroyed behind the session's back.
bool StdEditorSession::PanelAlive() const {
  const auto& children = _HostFrame->GetChildren();
  return _Panel && std::find(children.begin(), children.end(), _Panel) != children.end();
}

void StdEditorSession::Close() {
  // The adapter goes first: it must never outlive its panel, nor be met by the next one.
  _Adapter = nullptr;
  // A request only queues the panel. The queue is run at once, so the panel is gone before the UI
  // object it uses is released below. Each step copes with null, so Close may be called twice or
  // with nothing open.
  if (_Panel && PanelAlive()) _Panel->RequestDelayedDestruction();
  ORKDialog::ProcessDelayedDestructions();
  _Panel = nullptr;
  if (_UIObject) _UIObject->Release();
  _UIObject = nullptr;
  _NodeObject = nullptr;
  _Pending.clear();
  _Node.clear();
  _LateType.clear();
  _Factory.clear();
}

void StdEditorSession::Select(const std::string& text) {
  // Must come before Close: Commit and Discard pass _Node itself as the text, and Close empties
  // that string.
  StdNodeRef ref = StdNodeResolver::Resolve(_Open.Standard(), text);
  Close();
  // Starts the list of missing resources afresh, so the test after the panel is built speaks of
  // this editor only.
  ORKResourcePath::ForgetMissing();
  ORKString lateType;
  ref.Node->GetLateType(lateType);
  ORKMetaClass* factoryClass = ORKDictionary::FindFactoryClass(
      lateType.CastToCharPtr(), ORKIStandardUserEditorFactory::ClassId());
  // In this state NodeObject is set while HasEditor is false, which is how a view tells a
  // read-only node from no selection. Commit refuses it, as there is no panel.
  if (!factoryClass && StdNodeInfo::Shows(lateType.Str())) {
    // No editor of its own: what it holds is shown read-only.
    _NodeObject = ref.Node;
    _Node = ref.Address;
    _LateType = lateType.Str();
    _FirstMessage = ORKDlgNotify::Shown().size();
    return;
  }
  if (!factoryClass)
    throw StdEditError(StdEditError::Refused,
                       StdMessages::Text("session.noEditorFor",
                                         "/p1: no editor is registered for its late type /p2",
                                         {ref.Address, lateType.Str()}));
  ORKCreationFunction create =
      ORKDictionary::FindCreationFunction(factoryClass, ORKIStandardUserEditorFactory::ClassId());
  if (!create)
    throw StdEditError(StdEditError::Refused,
                       StdMessages::Text("session.noCreation",
                                         "/p1: the dictionary has no creation function for /p2",
                                         {ref.Address, factoryClass->GetName()}));
  IUnknown* made = create(nullptr, nullptr);
  if (!made)
    throw StdEditError(StdEditError::Refused,
                       StdMessages::Text("session.notCreated", "/p1: /p2 could not be created",
                                         {ref.Address, factoryClass->GetName()}));
  // Held from here on, so a host call that throws cannot leak the factory.
  ORKVar<ORKBaseUnknown> madeRef = ORKVar<ORKBaseUnknown>::Adopt(made);
  // QueryInterface returns a reference of its own, so the first one can be dropped right after,
  // whether the call succeeded or not.
  void* out = nullptr;
  HRESULT hr = made->QueryInterface(ORKIStandardUserEditorFactory::ClassId(), &out);
  madeRef = nullptr;
  auto factory = ORKVar<ORKIStandardUserEditorFactory>::Adopt(
      static_cast<ORKIStandardUserEditorFactory*>(out));
  if (FAILED(hr) || !factory)
    throw StdEditError(StdEditError::Refused,
                       StdMessages::Text("session.noFactory", "/p1: /p2 is no editor factory",
                                         {ref.Address, factoryClass->GetName()}));

  ORKStandardUIObject* ui = ORKStandardUIObject::Create(&_Open.Standard(), ref.Node);
  if (!ui)
    throw StdEditError(
        StdEditError::Refused,
        StdMessages::Text("session.noUiObject", "/p1: the host could not make its UI object",
                          {ref.Address}));
  ORKDlgFrame* frame = nullptr;
  hr = factory->CreateEditor(ui, _HostFrame, &frame);
  factory = nullptr;
  if (FAILED(hr) || !frame) {
    // The UI object is not yet in _UIObject, so Close would not release it; it has to be done
    // here.
    ui->Release();
    throw StdEditError(
        StdEditError::Refused,
        StdMessages::Text("session.madeNoEditor", "/p1: /p2 made no editor (result /p3)",
                          {ref.Address, factoryClass->GetName(), std::to_string(hr)}));
  }
  // From here on the members hold everything, so Close can undo a selection that fails further
  // down.
  _UIObject = ui;
  _Panel = frame;
  _NodeObject = ref.Node;
  _Node = ref.Address;
  _LateType = lateType.Str();
  _Factory = factoryClass->GetName();
  _FirstMessage = ORKDlgNotify::Shown().size();
  LookUpTexts(*_Panel);
  if (!ORKResourcePath::Missing().empty()) {
    // The message uses the local ref.Address, since Close has emptied _Node by then.
    Close();
    throw StdEditError(StdEditError::BadInput,
                       ref.Address + ": " + ORKResourcePath::DescribeMissing());
  }
  // Only a frame with an ORKIStandardUserFrame commits; the management panel has none.
  void* adapter = nullptr;
  // A panel without the interface leaves _Adapter null. That is no error here: Commits then
  // returns false, NoteEdit records nothing and Commit refuses.
  if (SUCCEEDED(_Panel->QueryInterface(ORKIStandardUserFrame::ClassId(), &adapter)) && adapter)
    _Adapter = ORKVar<ORKIStandardUserFrame>::Adopt(static_cast<ORKIStandardUserFrame*>(adapter));
}

// Checks in order that there is a panel, that it still lives and that it can commit, as the
// adapter must not be called for a dead panel. A failed commit throws before anything is closed,
// so the panel and the pending fields stay.
StdCommitOutcome StdEditorSession::Commit(AfterCommit after) {
  if (!_Panel)
    throw StdEditError(StdEditError::Refused,
                       StdMessages::Text("session.nothingSelected",
                                         "nothing is selected: select a node first", {}));
  // Both pointers are dropped so nothing later goes through them. The node object is kept, which
  // is why Name still works in the message.
  if (!PanelAlive()) {
    _Adapter = nullptr;
    _Panel = nullptr;
    throw StdEditError(
        StdEditError::Refused,
        StdMessages::Text("session.editorGone", "the editor of /p1 is gone", {Name()}));
  }
  if (!_Adapter)
    throw StdEditError(
        StdEditError::Refused,
        StdMessages::Text("session.nothingToCommit",
                          "/p1 has nothing to commit: its panel acts through its own buttons",
                          {Name()}));
  StdCommitOutcome outcome;
  // Taken now because Close clears the node object, after which Name is empty.
  outcome.Name = Name();
  std::optional<StdRowValues> before;
  // The old values have to be read before CommitModification, or the comparison would find no
  // change. Closing skips this, and returns before the optional is read.
  if (after == AfterCommit::Rebuild) before.emplace(*_NodeObject);
  // Stored before the test, so LastCommitCode also reports a failed commit.
  outcome.Code = _LastCommit = _Adapter->CommitModification();
  if (FAILED(outcome.Code)) {
    char code[16];
    // As hex a failure reads in its usual form, E_FAIL as 0x80004005: ten characters and the
    // terminator, which fit the 16.
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(outcome.Code));
    throw StdEditError(StdEditError::Refused,
                       StdMessages::Text("session.commitFailed",
                                         "the commit of /p1 failed: the panel could not write its "
                                         "values (result /p2)",
                                         {outcome.Name, code}));
  }
  if (after == AfterCommit::Close) {
    Close();
    return outcome;
  }
  // Changes and warnings are both worked out before Select, whose Close drops the node object they
  // read from.
  outcome.Changes = StdRowValues(*_NodeObject).ChangesSince(*before);
  outcome.Warnings = RowWarnings();
  try {
    Select(_Node);
  } catch (const StdEditError& e) {
    // The values are already stored at this point, so the message says so first and passes on the
    // cause with its exit code.
    throw StdEditError(
        e.ExitCode(),
        StdMessages::Text("session.notRebuilt",
                          "committed /p1, but its editor could not be built again: /p2",
                          {outcome.Name, e.what()}));
  }
  return outcome;
}

void StdEditorSession::Discard() {
  // Select closes the old panel first, and that also empties the pending fields. Without a panel
  // nothing can have been typed.
  if (_Panel) Select(_Node);
}

void StdEditorSession::NoteEdit(const ORKDialog& control) {
  if (!_Adapter) return;
  // Walks up from the control to the panel; a dialog box on the way means the value belongs to
  // that box and not to the commit.
  for (const ORKDialog* d = &control; d && d != _Panel; d = d->GetFather())
    if (dynamic_cast<const ORKDlgDialog*>(d)) return;  // a dialog box acts on its own OK
  std::string name = control.GetName().Str();
  // A field changed twice is listed once, at the place of its first edit.
  for (const auto& p : _Pending)
    if (p.first == name) return;
  _Pending.emplace_back(name, StdFieldLabel::Of(control));
}

std::vector<std::string> StdEditorSession::PendingFields() const {
  std::vector<std::string> labels;
  for (const auto& p : _Pending) labels.push_back(p.second);
  return labels;
}

std::string StdEditorSession::PendingText() const {
  if (_Pending.empty()) return {};
  std::string fields;
  // Joins the labels as a sentence would. For A, B and C the text grows from "A" to "A, B" to "A,
  // B and C"; a single label stays as it is.
  for (std::size_t i = 0; i < _Pending.size(); ++i) {
    const std::string& label = _Pending[i].second;
    if (i == 0)
      fields = label;
    else if (i + 1 == _Pending.size())
      fields = StdMessages::Text("session.and", "/p1 and /p2", {fields, label});
    else
      fields.append(", ").append(label);
  }
  return StdMessages::Text("session.pending", "/p1: /p2 typed but not committed", {Name(), fields});
}

std::string StdEditorSession::Name() const {
  return _NodeObject ? StdNodeName::Of(*_NodeObject) : std::string();
}

std::vector<std::string> StdEditorSession::RowWarnings() const {
  // Only a row can be checked; other nodes give no warnings.
  if (!_NodeObject || _NodeObject->GetKind() != ORKStandardObject::Kind::Row) return {};
  const ORKStandardValue& table = *_Open.Standard().Values();
  int section = _NodeObject->Section(), number = _NodeObject->Row();
  // The row as it is now, in the file's cells; the rest of the standard is not read again.
  StdRow row;
  // Columns count from 1. The cells are added in column order, and a failed read gives up the
  // check rather than pass on a row with a gap.
  for (int c = 1; c <= table.ColumnCount(section); ++c) {
    ORKStandardCellValue v;
    if (FAILED(table.ReadCell(section, c, number, v))) return {};
    if (const auto* d = std::get_if<double>(&v))
      row.emplace_back(*d);
    else if (const auto* i = std::get_if<int>(&v))
      row.emplace_back(static_cast<long long>(*i));
    else
      row.emplace_back(std::get<ORKUnicodeString>(v).ConvertToUTF8());
  }
  return StdStandardChecker::CheckRow(_Open.Document(), table.SectionName(section).ConvertToUTF8(),
                                      row, number);
}

ORKDlgDialog* StdEditorSession::OpenDialogBox() const {
  if (!_Panel) return nullptr;
  std::vector<ORKDlgDialog*> boxes;
  CollectBoxes(_Panel, boxes);
  // The last box in tree order: one nested in another wins over the box around it, and a later
  // sibling over an earlier one.
  return boxes.empty() ? nullptr : boxes.back();
}

// Marks a position in the toolkit's running list of messages; nothing is removed from it.
void StdEditorSession::BeginAction() { _FirstMessage = ORKDlgNotify::Shown().size(); }

std::vector<ORKNotifyRecord> StdEditorSession::Messages() const {
  const auto& shown = ORKDlgNotify::Shown();
  // If the list is now no longer than the mark, there is nothing new, and the range below would
  // not be valid for a shorter list.
  if (_FirstMessage >= shown.size()) return {};
  return {shown.begin() + static_cast<long>(_FirstMessage), shown.end()};
}
