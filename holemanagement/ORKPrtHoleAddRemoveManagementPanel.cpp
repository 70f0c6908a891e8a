#include "ORKPrtHoleAddRemoveManagementPanel.h"

#include <memory>

#include "ORKDlgNotify.h"
#include "ORKDlgPushButton.h"
#include "ORKINavigateObject.h"
#include "ORKIStandardUIObject.h"
#include "ORKMsgCatalog.h"
#include "ORKPrtHoleAddRemovePanelInstance.h"
#include "ORKPrtHoleStandardOperations.h"
#include "ORKTorvexGuard.h"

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
    // A constructor that threw after taking its reference would never give it back; an object
    // that cannot say is not edited.
    _ReadOnly = ORKTorvexGuard(true, [this] { return SUCCEEDED(_StandardUIObject->IsReadOnly()); });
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
  return ORKTorvexGuard(
      0,
      [this] {
        using Self = ORKPrtHoleAddRemoveManagementPanel;
        _CreateButton = new ORKDlgPushButton(this, "CreateButton", ORKDlgStyleDefault);
        _DeleteButton = new ORKDlgPushButton(this, "DeleteButton", ORKDlgStyleDefault);
        if (_CreateButton) {
          _CreateButton->SetGridConstraints(0, 0, 1, 1, ORKDlgJustifyFill);
          ORKTorvexAddGuardedCallback(this, _CreateButton,
                                      _CreateButton->GetPushBActivateNotification(),
                                      &Self::OnCreatePressed, nullptr, &Self::CloseDialog);
        }
        if (_DeleteButton) {
          _DeleteButton->SetGridConstraints(1, 0, 1, 1, ORKDlgJustifyFill);
          ORKTorvexAddGuardedCallback(this, _DeleteButton,
                                      _DeleteButton->GetPushBActivateNotification(),
                                      &Self::OnDeletePressed, nullptr, &Self::CloseDialog);
        }
        if (_ReadOnly) SetSensitivity(ORKDlgInsensitive);
        UpdateDeleteSensitivity();
        return 0;
      },
      [this] { FreezeAfterFailedBuild(); });
}

void ORKPrtHoleAddRemoveManagementPanel::FreezeAfterFailedBuild() {
  _ReadOnly = true;
  SetSensitivity(ORKDlgInsensitive);
}

void ORKPrtHoleAddRemoveManagementPanel::UpdateDeleteSensitivity() {
  if (!_DeleteButton) return;
  // This follows every add and remove: names that cannot be listed cannot be chosen for removal
  // either, and a change already made is not turned into a failure.
  const int count = ORKTorvexGuard(0, [this] {
    ORKListValORKUnicodeString names;
    return SUCCEEDED(GetHoleStandardNames(_StandardUIObject, names)) ? names.Size() : 0;
  });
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
  {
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
  // When anything here throws, the callback's guard closes the dialog: one without its callbacks
  // could never be closed by the user.
  using Self = ORKPrtHoleAddRemoveManagementPanel;
  ORKListValORKUnicodeString names;
  GetHoleStandardNames(_StandardUIObject, names);
  auto* dialog = new ORKPrtHoleAddRemovePanelInstance(this, names, operation);
  if (!dialog) return;
  _Dialog = dialog;
  dialog->SetTitle(Message(titleKey));
  dialog->SetVisibility(ORKDlgShow);
  ORKTorvexAddGuardedCallback(this, dialog, dialog->GetDiaOKNotification(), confirmed, nullptr,
                              operation == ORKPrtHoleAddRemovePanelInstance::kAdd
                                  ? &Self::OnAddFailed
                                  : &Self::OnRemoveFailed);
  ORKTorvexAddGuardedCallback(this, dialog, dialog->GetDiaCANCELNotification(),
                              &Self::OnDialogClosed, nullptr, &Self::CloseDialog);
  ORKTorvexAddGuardedCallback(this, dialog, dialog->GetWindCloseNotification(),
                              &Self::OnDialogClosed, nullptr, &Self::CloseDialog);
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
  // When anything here throws, the callback's guard runs OnAddFailed: the user hears of it, and
  // gets the dialog closed and the standard as it was.
  {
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
  }
  CloseDialog();
}

void ORKPrtHoleAddRemoveManagementPanel::OnRemoveConfirmed(ORKCommand*, ORKNotification*,
                                                           ORKCommandClientData) {
  if (!_Dialog) return;
  // As for an add: when anything here throws, OnRemoveFailed tells the user and closes the dialog.
  int row = _Dialog->GetSelectedRow();
  if (FAILED(ORKPrtHoleStandardOperations::RemoveHoleStandard(_StandardUIObject, row)))
    ShowError("ErrorRemoveTitle", "RemoveErrorMsg");
  UpdateDeleteSensitivity();
  CloseDialog();
}

void ORKPrtHoleAddRemoveManagementPanel::OnAddFailed() noexcept {
  ORKTorvexBestEffort([this] { ShowError("ErrorAddTitle", "AddErrorMsg"); });
  CloseDialog();
}

void ORKPrtHoleAddRemoveManagementPanel::OnRemoveFailed() noexcept {
  ORKTorvexBestEffort([this] { ShowError("ErrorRemoveTitle", "RemoveErrorMsg"); });
  CloseDialog();
}

void ORKPrtHoleAddRemoveManagementPanel::ShowError(const char* titleKey, const char* messageKey) {
  auto* notify = new ORKDlgNotify(this, "NotifyMsg", ORKDlgStyleNotify);
  if (!notify) return;
  // A message that cannot be shown changes nothing of what the action did; the window still goes.
  ORKTorvexBestEffort([&] {
    const ORKUnicodeString title = Message(titleKey);
    const ORKUnicodeString message = Message(messageKey);
    notify->DisplayBlocked(message, title);
  });
  notify->RequestDelayedDestruction();
}
