#pragma once
// The editor of a hole format node: Create and Delete buttons that open the add / remove dialog,
// which adds a named hole standard as a copy of an existing one or removes one. The same panel
// serves all five hole kinds; the standard UI object says which section it works on.
#include "ORKDlgFrame.h"
#include "ORKLists.h"

class ORKDlgPushButton;
class ORKIStandardUIObject;
class ORKPrtHoleAddRemovePanelInstance;

class ORKPrtHoleAddRemoveManagementPanel : public ORKDlgFrame {
 public:
  ORKPrtHoleAddRemoveManagementPanel(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                                     const ORKString& name);
  ~ORKPrtHoleAddRemoveManagementPanel() override;

  // Creates and places the buttons and registers their callbacks; always 0. A Build that throws
  // leaves the panel read-only and insensitive.
  int Build();
  // Delete is pressable exactly when the panel is editable and at least two hole standards exist.
  void UpdateDeleteSensitivity();
  ORKString GetResourceFilename(int level) const override;

  // One name per child node of the edited node, in order; "None" for a child that cannot name
  // itself. E_FAIL for a null object (names untouched); else 0, with an empty list when the object
  // cannot be navigated.
  static HRESULT GetHoleStandardNames(ORKIStandardUIObject* object,
                                      ORKListValORKUnicodeString& names);
  // The same walk; complete tells whether every child named itself (a duplicate test needs
  // every stored name, a listing for the user does not).
  static HRESULT GetHoleStandardNames(ORKIStandardUIObject* object,
                                      ORKListValORKUnicodeString& names, bool& complete);

  // Button callbacks: open the dialog in add or remove mode (not while one is open).
  void OnCreatePressed(ORKCommand* sender, ORKNotification* notification,
                       ORKCommandClientData data);
  void OnDeletePressed(ORKCommand* sender, ORKNotification* notification,
                       ORKCommandClientData data);
  // Dialog callbacks: OK in add mode, OK in remove mode, Cancel and window close.
  void OnAddConfirmed(ORKCommand* sender, ORKNotification* notification, ORKCommandClientData data);
  void OnRemoveConfirmed(ORKCommand* sender, ORKNotification* notification,
                         ORKCommandClientData data);
  void OnDialogClosed(ORKCommand* sender, ORKNotification* notification, ORKCommandClientData data);

 private:
  using Callback = void (ORKPrtHoleAddRemoveManagementPanel::*)(ORKCommand*, ORKNotification*,
                                                                ORKCommandClientData);
  void OpenDialog(int operation, const char* titleKey, Callback confirmed);
  void CloseDialog() noexcept;
  // The recoveries of the entry points: a Build that threw, an add or remove confirmed that threw
  // (the user is told, the dialog closes).
  void FreezeAfterFailedBuild();
  void OnAddFailed() noexcept;
  void OnRemoveFailed() noexcept;
  // A blocking message window with the catalog texts of the two keys.
  void ShowError(const char* titleKey, const char* messageKey);

  ORKIStandardUIObject* _StandardUIObject = nullptr;  // referenced
  bool _ReadOnly = true;
  ORKDlgPushButton* _DeleteButton = nullptr;
  ORKDlgPushButton* _CreateButton = nullptr;
  ORKPrtHoleAddRemovePanelInstance* _Dialog = nullptr;
};
