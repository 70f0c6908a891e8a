#include "ORKPrtHoleAddRemoveManagementPanel.h"

#include <memory>

#include "ORKDlgNotify.h"
#include "ORKDlgPushButton.h"
#include "ORKINavigateObject.h"
#include "ORKIStandardUIObject.h"
#include "ORKMsgCatalog.h"
#include "ORKPrtHoleAddRemovePanelInstance.h"
#include "ORKPrtHoleStandardOperations.h"

namespace {
// The dialog's titles and every message of this panel.
constexpr const char* kMessages = "ORKPrtHoleAddRemovePanelInstance";

ORKUnicodeString Message(const char* key) {
  return ORKMsgCatalog::BuildMessage(kMessages, key, nullptr, 0, "");
}
}  // namespace

ORKPrtHoleAddRemoveManagementPanel::ORKPrtHoleAddRemoveManagementPanel(ORKIStandardUIObject* object,
                                                                       ORKDlgFrame* parent,
                                                                       const ORKString& name)
    : ORKDlgFrame(parent, name, ORKDlgStylePanelFrame), _StandardUIObject(object) {
  if (_StandardUIObject) {
    _StandardUIObject->AddRef();
    _ReadOnly = SUCCEEDED(_StandardUIObject->IsReadOnly());
  }
}

ORKPrtHoleAddRemoveManagementPanel::~ORKPrtHoleAddRemoveManagementPanel() {
  if (_StandardUIObject) {
    _StandardUIObject->Release();
    _StandardUIObject = nullptr;
  }
  _DeleteButton = nullptr;
  _CreateButton = nullptr;
  _Dialog = nullptr;  // the frame's destruction takes an open dialog with it
}

int ORKPrtHoleAddRemoveManagementPanel::Build() {
  try {
    _CreateButton = new ORKDlgPushButton(this, "CreateButton", 0);
    _DeleteButton = new ORKDlgPushButton(this, "DeleteButton", 0);
    if (_CreateButton) {
      _CreateButton->SetGridConstraints(0, 0, 1, 1, ORKDlgJustifyFill);
      AddAnalyseNotificationCB(_CreateButton, _CreateButton->GetPushBActivateNotification(),
                               &ORKPrtHoleAddRemoveManagementPanel::OnCreatePressed, nullptr);
    }
    if (_DeleteButton) {
      _DeleteButton->SetGridConstraints(1, 0, 1, 1, ORKDlgJustifyFill);
      AddAnalyseNotificationCB(_DeleteButton, _DeleteButton->GetPushBActivateNotification(),
                               &ORKPrtHoleAddRemoveManagementPanel::OnDeletePressed, nullptr);
    }
    if (_ReadOnly) SetSensitivity(ORKDlgInsensitive);
    UpdateDeleteSensitivity();
  } catch (...) {
    // The panel shows what could be built; the buttons that exist belong to it.
  }
  return 0;
}

void ORKPrtHoleAddRemoveManagementPanel::UpdateDeleteSensitivity() {
  if (!_DeleteButton) return;
  int count = 0;
  try {
    ORKListValORKUnicodeString names;
    GetHoleStandardNames(_StandardUIObject, names);
    count = names.Size();
  } catch (...) {
    count = 0;  // names that cannot be listed cannot be chosen for removal either
  }
  if (_ReadOnly || count < 2) {
    _DeleteButton->SetSensitivity(ORKDlgInsensitive);
    if (_ReadOnly) return;
  }
  if (_DeleteButton->GetSensitivity() == ORKDlgInsensitive && count >= 2)
    _DeleteButton->SetSensitivity(ORKDlgSensitive);
}

ORKString ORKPrtHoleAddRemoveManagementPanel::GetResourceFilename(int level) const {
  if (level == 0) return "ORKPrtHoleAddRemoveManagementPanel";
  return ORKDlgFrame::GetResourceFilename(level > 0 ? level - 1 : level);
}

HRESULT ORKPrtHoleAddRemoveManagementPanel::GetHoleStandardNames(
    ORKIStandardUIObject* object, ORKListValORKUnicodeString& names) {
  bool complete = false;
  return GetHoleStandardNames(object, names, complete);
}

HRESULT ORKPrtHoleAddRemoveManagementPanel::GetHoleStandardNames(ORKIStandardUIObject* object,
                                                                 ORKListValORKUnicodeString& names,
                                                                 bool& complete) {
  complete = false;
  if (!object) return E_FAIL;
  try {
    names.RemoveAll();
    ORKVar<ORKINavigateObject> navigation(object);
    if (!navigation) return S_OK;
    // Both lists are ours to free; each child's navigation interface goes with its var.
    std::unique_ptr<ORKListValORKBaseUnknown_var> children(navigation->GetChildren());
    const int count = children ? children->Size() : 0;
    names.Reserve(count);
    bool everyName = true;
    for (int i = 1; i <= count; ++i) {
      ORKUnicodeString name = "None";
      bool named = false;
      ORKVar<ORKINavigateObject> child((*children)[i]);
      if (child) {
        std::unique_ptr<ORKListValORKUnicodeString> childNames(child->GetNames());
        if (childNames && childNames->Size() > 0) {
          name = (*childNames)[1];
          named = true;
        }
      }
      everyName = everyName && named;
      names.Append(name);
    }
    complete = everyName;
    return S_OK;
  } catch (...) {
    return E_OUTOFMEMORY;
  }
}

void ORKPrtHoleAddRemoveManagementPanel::OnCreatePressed(ORKCommand*, ORKNotification*,
                                                         ORKCommandClientData) {
  OpenDialog(ORKPrtHoleAddRemovePanelInstance::kAdd, "AddDialogTitle",
             &ORKPrtHoleAddRemoveManagementPanel::OnAddConfirmed);
}

void ORKPrtHoleAddRemoveManagementPanel::OnDeletePressed(ORKCommand*, ORKNotification*,
                                                         ORKCommandClientData) {
  OpenDialog(ORKPrtHoleAddRemovePanelInstance::kRemove, "RemoveDialogTitle",
             &ORKPrtHoleAddRemoveManagementPanel::OnRemoveConfirmed);
}

void ORKPrtHoleAddRemoveManagementPanel::OpenDialog(int operation, const char* titleKey,
                                                    Callback confirmed) {
  // One dialog at a time: a second would leave the first without its callbacks' owner pointer.
  if (_ReadOnly || _Dialog) return;
  try {
    ORKListValORKUnicodeString names;
    GetHoleStandardNames(_StandardUIObject, names);
    auto* dialog = new ORKPrtHoleAddRemovePanelInstance(this, names, operation);
    if (!dialog) return;
    _Dialog = dialog;
    dialog->SetTitle(Message(titleKey));
    dialog->SetVisibility(ORKDlgShow);
    AddAnalyseNotificationCB(dialog, dialog->GetDiaOKNotification(), confirmed, nullptr);
    AddAnalyseNotificationCB(dialog, dialog->GetDiaCANCELNotification(),
                             &ORKPrtHoleAddRemoveManagementPanel::OnDialogClosed, nullptr);
    AddAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification(),
                             &ORKPrtHoleAddRemoveManagementPanel::OnDialogClosed, nullptr);
  } catch (...) {
    CloseDialog();  // a dialog without its callbacks could never be closed by the user
  }
}

void ORKPrtHoleAddRemoveManagementPanel::CloseDialog() noexcept {
  if (!_Dialog) return;
  _Dialog->RequestDelayedDestruction();
  _Dialog = nullptr;
}

void ORKPrtHoleAddRemoveManagementPanel::OnDialogClosed(ORKCommand*, ORKNotification*,
                                                        ORKCommandClientData) {
  CloseDialog();
}

void ORKPrtHoleAddRemoveManagementPanel::OnAddConfirmed(ORKCommand*, ORKNotification*,
                                                        ORKCommandClientData) {
  // Without a dialog there is no choice to act on (a second OK after the first closed it).
  if (!_Dialog) return;
  try {
    int sourceRow = _Dialog->GetSelectedRow();
    ORKUnicodeString newName;
    _Dialog->GetNewName(newName);
    ORKListValORKUnicodeString names;
    bool everyName = false;
    GetHoleStandardNames(_StandardUIObject, names, everyName);
    if (newName.IsNull()) {
      ShowError("ErrorAddTitle", "AddErrorMsgEmptyName");
    } else if (names.Locate(newName) > 0) {
      ShowError("ErrorAddTitle", "AddErrorMsg01");
    } else if (!everyName) {
      // Without every stored name the typed one cannot be told apart from them: adding could
      // make a second hole size of the same name.
      ShowError("ErrorAddTitle", "AddErrorMsg");
    } else {
      if (FAILED(
              ORKPrtHoleStandardOperations::AddHoleStandard(_StandardUIObject, newName, sourceRow)))
        ShowError("ErrorAddTitle", "AddErrorMsg");
      UpdateDeleteSensitivity();
    }
  } catch (...) {
    // Whatever failed, the user gets the dialog closed and the standard as the operation left it.
  }
  CloseDialog();
}

void ORKPrtHoleAddRemoveManagementPanel::OnRemoveConfirmed(ORKCommand*, ORKNotification*,
                                                           ORKCommandClientData) {
  if (!_Dialog) return;
  try {
    int row = _Dialog->GetSelectedRow();
    if (FAILED(ORKPrtHoleStandardOperations::RemoveHoleStandard(_StandardUIObject, row)))
      ShowError("ErrorRemoveTitle", "RemoveErrorMsg");
    UpdateDeleteSensitivity();
  } catch (...) {
    // As for an add: the dialog closes whatever happened.
  }
  CloseDialog();
}

void ORKPrtHoleAddRemoveManagementPanel::ShowError(const char* titleKey, const char* messageKey) {
  auto* notify = new ORKDlgNotify(this, "NotifyMsg", ORKDlgStyleNotify);
  try {
    const ORKUnicodeString title = Message(titleKey);
    const ORKUnicodeString message = Message(messageKey);
    if (notify) notify->DisplayBlocked(message, title);
  } catch (...) {
    // The message cannot be shown; the window still goes.
  }
  if (notify) notify->RequestDelayedDestruction();
}
