/*
 * Builds the dialog's controls once, in the constructor, from the operation and the list of names;
 * afterwards the object only answers what the user chose. In add mode a name editor sits above the
 * list and OK starts insensitive until OnNameInput sees text, while in remove mode there is just
 * the list. GetSelectedRow and GetNewName read the live controls, so they have to be called while
 * the dialog still exists.
 */
#include "ORKPrtHoleAddRemovePanelInstance.h"

#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgLabel.h"
#include "ORKDlgSelectorList.h"
#include "ORKMetaClass.h"
#include "ORKTorvexGuard.h"

ORKPrtHoleAddRemovePanelInstance::ORKPrtHoleAddRemovePanelInstance(
    ORKDialog* parent, const ORKListValORKUnicodeString& names, const int& operation)
    : ORKDlgDialog(parent, "StyleDialog", ORKDlgStyleOkCancelDialog), _Operation(operation) {
  BuildContents(names);
}

ORKPrtHoleAddRemovePanelInstance::~ORKPrtHoleAddRemovePanelInstance() {
  // Only the pointers are dropped. The controls were created with this dialog or one of its frames
  // as parent and are not deleted here.
  _List = nullptr;
  _Editor = nullptr;
  _Operation = 0;
}

// A control that cannot be created is skipped; without the list frame nothing more is made.
void ORKPrtHoleAddRemovePanelInstance::BuildContents(const ORKListValORKUnicodeString& names) {
  // The list frame's row takes the extra space: row 1 under the editor in add mode, else row 0.
  SetGridRowResizable(_Operation - 1);
  SetGridColumnResizable(0);
  int listRow = 0;
  if (_Operation == kAdd) {
    if (auto* frame = new ORKDlgFrame(this, "FrmEditor", ORKDlgStylePanelFrame)) {
      frame->SetGridConstraints(0, 0, 1, 1, ORKDlgJustifyFill);
      frame->SetGridColumnResizable(1);
      if (auto* label = new ORKDlgLabel(frame, "LabelEditor", 0))
        label->SetGridConstraints(0, 0, 1, 1, ORKDlgJustifyFill);
      _Editor = new ORKDlgEditor(frame, "Editor", 0);
      if (_Editor) {
        _Editor->SetGridConstraints(0, 1, 1, 1, ORKDlgJustifyFill);
        // The cast matters: OnNameInput turns the void pointer back into an ORKBaseUnknown
        // pointer, and a void pointer may only be cast back to the type it was made from.
        _Editor->SetInputCallback(&OnNameInput, static_cast<ORKBaseUnknown*>(this));
        // Nothing typed yet; without an editor OK stays pressable and the empty name is refused.
        SetOKSensitivity(ORKDlgInsensitive);
      }
      listRow = 1;
    }
  }

  auto* frame = new ORKDlgFrame(this, "FrmList", ORKDlgStylePanelFrame);
  if (!frame) return;
  frame->SetGridConstraints(listRow, 0, 1, 1, ORKDlgJustifyFill);
  frame->SetGridRowResizable(1);
  frame->SetGridColumnResizable(0);
  const char* labelName = _Operation == kRemove ? "LabelRemoveSelector" : "LabelAddSelector";
  if (auto* label = new ORKDlgLabel(frame, labelName, 0))
    label->SetGridConstraints(0, 0, 1, 1, ORKDlgJustifyFill);
  _List = new ORKDlgSelectorList(frame, "ListStd", 0);
  if (!_List) return;
  _List->SetGridConstraints(1, 0, 1, 1, ORKDlgJustifyFill);
  for (const ORKUnicodeString& name : names) _List->SetLine(name, -1, ORKDlgLineFlags);
  // The first line starts out selected, so OK without a click in the list means row 1.
  const int first = 0;
  _List->SetSelect(&first, 1, 0);
}

int ORKPrtHoleAddRemovePanelInstance::GetSelectedRow() const {
  if (!_List) return -1;
  int line = -1;
  const int selected = _List->GetSelect(&line, 1);
  if (selected < 1) return selected;
  return line + 1;
}

void ORKPrtHoleAddRemovePanelInstance::GetNewName(ORKUnicodeString& name) const {
  if (_Editor) _Editor->GetLine(name, -1);
}

int ORKPrtHoleAddRemovePanelInstance::OnNameInput(const ORKUnicodeString& text, void* clientData) {
  const int count = text.GetLengthInChar();
  if (!clientData || count < 1) return count;
  // An input callback is an entry point: what throws leaves OK as it was.
  ORKTorvexBestEffort([clientData] {
    auto* object = static_cast<ORKBaseUnknown*>(clientData);
    const ORKMetaClass* meta = object->GetMetaObject();
    if (meta && meta->IsAKindOf("ORKDlgDialog"))
      if (auto* dialog = dynamic_cast<ORKDlgDialog*>(object))
        dialog->SetOKSensitivity(ORKDlgSensitive);
  });
  return count;
}

ORKString ORKPrtHoleAddRemovePanelInstance::GetResourceFilename(int level) const {
  if (level == 0) return "ORKPrtHoleAddRemovePanelInstance";
  // Each class takes one level off before asking its base, so level 2 here is level 1 there; a
  // negative level goes on unchanged.
  return ORKDlgDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}
