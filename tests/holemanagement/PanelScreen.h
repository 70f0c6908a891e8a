#pragma once
// A management panel in a host editor frame, and what a person does with it.
#include <gtest/gtest.h>

#include <string>

#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgNotify.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKMsgCatalog.h"
#include "ORKPrtHoleAddRemoveManagementPanel.h"
#include "ORKUserActions.h"

class PanelScreen {
 public:
  explicit PanelScreen(ORKIStandardUIObject* ui) {
    ORKDlgNotify::ClearShown();
    Panel = new ORKPrtHoleAddRemoveManagementPanel(ui, &Host, "ORKPrtHoleAddRemoveManagementPanel");
    Panel->Build();
  }
  PanelScreen(const PanelScreen&) = delete;
  PanelScreen& operator=(const PanelScreen&) = delete;

  template <class T>
  T* Find(const char* name) const {
    return dynamic_cast<T*>(ORKUserActions::Find(Panel, name));
  }
  ORKDlgPushButton* CreateButton() const { return Find<ORKDlgPushButton>("CreateButton"); }
  ORKDlgPushButton* DeleteButton() const { return Find<ORKDlgPushButton>("DeleteButton"); }
  ORKDlgDialog* Dialog() const { return Find<ORKDlgDialog>("StyleDialog"); }
  ORKDlgEditor* Editor() const { return Find<ORKDlgEditor>("Editor"); }
  ORKDlgSelectorList* List() const { return Find<ORKDlgSelectorList>("ListStd"); }
  int Dialogs() const {
    int n = 0;
    for (ORKDialog* child : Panel->GetChildren()) n += child->GetName() == "StyleDialog";
    return n;
  }
  bool DeleteSensitive() const {
    return DeleteButton() && DeleteButton()->IsEffectivelySensitive();
  }

  // Create, type the name, pick the line to copy, OK.
  void Add(const std::string& name, int line) {
    ASSERT_TRUE(ORKUserActions::Click(CreateButton()));
    ASSERT_TRUE(ORKUserActions::Type(Editor(), ORKUnicodeString(name)));
    ASSERT_TRUE(ORKUserActions::Pick(List(), line));
    ASSERT_TRUE(ORKUserActions::PressOK(Dialog()));
  }
  // Delete, pick the line, OK.
  void Remove(int line) {
    ASSERT_TRUE(ORKUserActions::Click(DeleteButton()));
    ASSERT_TRUE(ORKUserActions::Pick(List(), line));
    ASSERT_TRUE(ORKUserActions::PressOK(Dialog()));
  }

  ORKDlgFrame Host{nullptr, "HostEditor", 1};
  ORKPrtHoleAddRemoveManagementPanel* Panel = nullptr;  // belongs to Host
};

// The text of a key of the dialog's catalog; a key missing from the catalog fails the test.
inline std::string Catalog(const char* key) {
  ORKUnicodeString text;
  EXPECT_TRUE(ORKMsgCatalog::Lookup("ORKPrtHoleAddRemovePanelInstance", key, text)) << key;
  return text.ConvertToUTF8();
}

// The messages shown so far, as "title | message".
inline std::vector<std::string> ShownMessages() {
  std::vector<std::string> out;
  for (const ORKNotifyRecord& r : ORKDlgNotify::Shown())
    out.push_back(r.Title.ConvertToUTF8() + " | " + r.Message.ConvertToUTF8());
  return out;
}
inline std::string Expected(const char* title, const char* message) {
  return Catalog(title) + " | " + Catalog(message);
}
