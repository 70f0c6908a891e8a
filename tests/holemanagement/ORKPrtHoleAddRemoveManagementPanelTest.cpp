// The management panel and its dialog as the user sees them: which buttons can be pressed, what
// the dialog shows, and how it closes.
#include <gtest/gtest.h>

#include "ORKDlgLabel.h"
#include "PanelScreen.h"
#include "ScriptedStandard.h"
#include "StandardFixture.h"

namespace {
// Rows are named from M3 upwards with diameters from 3.5, so Sizes(3) gives M3/3.5, M4/4.5 and
// M5/5.5.
StandardFixture::Options Sizes(int rows, bool readOnly = false) {
  StandardFixture::Options o;
  o.Columns = {"Name", "Diameter"};
  for (int i = 1; i <= rows; ++i)
    o.Rows.push_back({ORKUnicodeString("M" + std::to_string(i + 2)), 2.5 + i});
  o.ReadOnly = readOnly;
  return o;
}

// Two rules meet here: a read-only standard disables both buttons whatever the row count, and an
// editable one still disables Delete while a single hole size is left, since the last one has to
// stay.
TEST(ManagementPanel, SensitivityFollowsEditabilityAndRowCount) {
  const struct {
    const char* Case;
    int Rows;
    bool ReadOnly;
    bool PanelSensitive;
    bool DeleteSensitive;
  } cases[] = {
      {"editable, one hole size", 1, false, true, false},
      {"editable, two hole sizes", 2, false, true, true},
      {"read-only, three hole sizes", 3, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    StandardFixture f(Sizes(c.Rows, c.ReadOnly));
    auto ui = f.UIForSection();
    PanelScreen s(ui.Get());
    ASSERT_NE(s.CreateButton(), nullptr);
    // Effective sensitivity is tested, so a button counts as disabled also when it is a parent
    // that is insensitive.
    EXPECT_EQ(s.CreateButton()->IsEffectivelySensitive(), c.PanelSensitive);
    EXPECT_EQ(s.DeleteSensitive(), c.DeleteSensitive);
    // Buttons stand one above the other.
    EXPECT_EQ(s.CreateButton()->GetGridConstraints(), (ORKGridConstraints{0, 0, 1, 1, 30}));
    EXPECT_EQ(s.DeleteButton()->GetGridConstraints(), (ORKGridConstraints{1, 0, 1, 1, 30}));
  }
}

// Three rows rule out the row count as the reason for the refusal; what remains is the read-only
// flag in the first pass and the null UI object in the second.
TEST(ManagementPanel, ReadOnlyOrWithoutObjectOpensNothing) {
  StandardFixture f(Sizes(3, true));
  auto ui = f.UIForSection();
  for (ORKIStandardUIObject* object : {static_cast<ORKIStandardUIObject*>(ui.Get()),
                                       static_cast<ORKIStandardUIObject*>(nullptr)}) {
    PanelScreen s(object);
    EXPECT_FALSE(ORKUserActions::Click(s.CreateButton()));
    EXPECT_FALSE(ORKUserActions::Click(s.DeleteButton()));
    // Even a notification that reaches the panel some other way opens no dialog.
    s.Panel->OnCreatePressed(nullptr, nullptr, nullptr);
    s.Panel->OnDeletePressed(nullptr, nullptr, nullptr);
    // Counts the panel's children named "StyleDialog", so a dialog that was built but left hidden
    // would be noticed as well.
    EXPECT_EQ(s.Dialogs(), 0);
  }
}

TEST(ManagementPanel, ButtonTextsComeFromThePanelCatalog) {
  StandardFixture f(Sizes(1));
  auto ui = f.UIForSection();
  PanelScreen s(ui.Get());
  EXPECT_EQ(s.Panel->GetResourceFilename(0), ORKString("ORKPrtHoleAddRemoveManagementPanel"));
  // The panel puts its own catalog first and moves the inherited ones back by one. The qualified
  // call goes past the override to get the frame's first catalog for comparison.
  EXPECT_EQ(s.Panel->GetResourceFilename(1), s.Panel->ORKDlgFrame::GetResourceFilename(0));
  for (const char* button : {"CreateButton", "DeleteButton"}) {
    ORKUnicodeString text;
    EXPECT_TRUE(ORKMsgCatalog::Lookup("ORKPrtHoleAddRemoveManagementPanel", button, text))
        << button;
    EXPECT_EQ(s.Find<ORKDialog>(button)->GetTitle(), text) << button;
    // Equality alone would also hold if both texts were empty, so the catalog entry must have
    // content.
    EXPECT_FALSE(text.IsNull()) << button;
  }
}

TEST(ManagementPanel, AddDialogAsked) {
  StandardFixture f(Sizes(3));
  auto ui = f.UIForSection();
  PanelScreen s(ui.Get());
  ASSERT_TRUE(ORKUserActions::Click(s.CreateButton()));
  ORKDlgDialog* dialog = s.Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsEffectivelyVisible());
  EXPECT_EQ(dialog->GetTitle().ConvertToUTF8(), Catalog("AddDialogTitle"));
  // The dialog has a catalog of its own, separate from the one that holds the button texts;
  // Catalog() reads from this one.
  EXPECT_EQ(dialog->GetResourceFilename(0), ORKString("ORKPrtHoleAddRemovePanelInstance"));
  ASSERT_NE(s.Editor(), nullptr);
  EXPECT_TRUE(s.Editor()->GetText().IsNull());
  // OK stays disabled until something has been typed, so a name that was not entered at all cannot
  // be confirmed.
  EXPECT_EQ(dialog->GetOKSensitivity(), ORKDlgInsensitive);
  EXPECT_FALSE(ORKUserActions::PressOK(dialog));
  ASSERT_NE(s.Find<ORKDlgLabel>("LabelAddSelector"), nullptr);
  EXPECT_EQ(s.Find<ORKDlgLabel>("LabelEditor")->GetTitle().ConvertToUTF8(), Catalog("LabelEditor"));
  EXPECT_EQ(s.Find<ORKDlgLabel>("LabelAddSelector")->GetTitle().ConvertToUTF8(),
            Catalog("LabelAddSelector"));
  // The editor takes the upper part of the add dialog, which pushes the list to row 1. Only that
  // row may grow, so extra height goes to the list.
  EXPECT_EQ(s.Find<ORKDialog>("FrmList")->GetGridConstraints().Row, 1);
  EXPECT_TRUE(dialog->IsGridRowResizable(1));
  EXPECT_FALSE(dialog->IsGridRowResizable(0));
  EXPECT_TRUE(dialog->IsGridColumnResizable(0));

  ORKDlgSelectorList* list = s.List();
  ASSERT_EQ(list->GetLineCount(), 3);
  EXPECT_EQ(list->GetLine(0).ConvertToUTF8(), "M3");
  EXPECT_EQ(list->GetLine(2).ConvertToUTF8(), "M5");
  // The first line is selected on opening, so there is a row to copy even if the user picks none.
  // Lines count from 0 while the rows of the standard count from 1.
  int line = -1;
  EXPECT_EQ(list->GetSelect(&line, 1), 1);
  EXPECT_EQ(line, 0);

  ASSERT_TRUE(ORKUserActions::Type(s.Editor(), "M"));
  EXPECT_EQ(s.Editor()->LastInputResult(), 1);
  EXPECT_EQ(dialog->GetOKSensitivity(), ORKDlgSensitive);
  // Clearing the name leaves OK pressable; the panel then refuses the empty name itself.
  ASSERT_TRUE(ORKUserActions::Type(s.Editor(), ""));
  EXPECT_EQ(dialog->GetOKSensitivity(), ORKDlgSensitive);

  // No second dialog while this one is open.
  ASSERT_TRUE(ORKUserActions::Click(s.CreateButton()));
  ASSERT_TRUE(ORKUserActions::Click(s.DeleteButton()));
  EXPECT_EQ(s.Dialogs(), 1);
  // The same pointer proves that the open dialog was kept, not destroyed and replaced by another
  // one.
  EXPECT_EQ(s.Dialog(), dialog);
}

// The remove dialog shares its list with the add dialog but has no editor, so the list moves up to
// row 0, which becomes the growing row. With no name to wait for, OK can be pressed at once.
TEST(ManagementPanel, RemoveDialogAsked) {
  StandardFixture f(Sizes(3));
  auto ui = f.UIForSection();
  PanelScreen s(ui.Get());
  ASSERT_TRUE(ORKUserActions::Click(s.DeleteButton()));
  ORKDlgDialog* dialog = s.Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetTitle().ConvertToUTF8(), Catalog("RemoveDialogTitle"));
  EXPECT_EQ(s.Editor(), nullptr);
  EXPECT_EQ(s.Find<ORKDialog>("LabelAddSelector"), nullptr);
  EXPECT_EQ(s.Find<ORKDlgLabel>("LabelRemoveSelector")->GetTitle().ConvertToUTF8(),
            Catalog("LabelRemoveSelector"));
  EXPECT_EQ(s.Find<ORKDialog>("FrmList")->GetGridConstraints().Row, 0);
  EXPECT_TRUE(dialog->IsGridRowResizable(0));
  EXPECT_EQ(dialog->GetOKSensitivity(), ORKDlgSensitive);
  EXPECT_EQ(s.List()->GetLineCount(), 3);
}

TEST(ManagementPanel, CancelAndCloseLeaveTheStandardAsItWas) {
  using Dismiss = ORKActionResult (*)(ORKDlgDialog*);
  // Action is a pointer to the user action that dismisses the dialog, which lets one script cover
  // Cancel and closing the window for both dialogs.
  const struct {
    const char* Case;
    Dismiss Action;
    bool Add;
  } cases[] = {
      {"cancel add", &ORKUserActions::PressCancel, true},
      {"close add", &ORKUserActions::Close, true},
      {"cancel remove", &ORKUserActions::PressCancel, false},
      {"close remove", &ORKUserActions::Close, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    StandardFixture f(Sizes(2));
    auto ui = f.UIForSection();
    PanelScreen s(ui.Get());
    ASSERT_TRUE(ORKUserActions::Click(c.Add ? s.CreateButton() : s.DeleteButton()));
    if (c.Add) {
      ASSERT_TRUE(ORKUserActions::Type(s.Editor(), "M8"));
    }
    // A name and a line other than the preselected one are set first, so there is real input that
    // the dismissal has to throw away.
    ASSERT_TRUE(ORKUserActions::Pick(s.List(), 1));
    ASSERT_TRUE(c.Action(s.Dialog()));
    EXPECT_EQ(s.Dialogs(), 0);
    EXPECT_EQ(f.Rows(), 2);
    // Rows that end up equal could also come from adding and taking back; no notification shows
    // that no change was announced in between.
    EXPECT_EQ(ui->NotifyCount(), 0);
    EXPECT_TRUE(ORKDlgNotify::Shown().empty());
    // Closed for good: the next press opens a fresh dialog.
    ASSERT_TRUE(ORKUserActions::Click(s.CreateButton()));
    EXPECT_EQ(s.Dialogs(), 1);
    // The "M8" typed in the add cases must not survive into the new dialog.
    EXPECT_TRUE(s.Editor()->GetText().IsNull());
  }
}

// The dialog goes only once the notification that closed it is done: callbacks registered after
// the panel's still find it alive.
TEST(ManagementPanel, DialogIsDestroyedAfterTheNotification) {
  StandardFixture f(Sizes(2));
  auto ui = f.UIForSection();
  PanelScreen s(ui.Get());
  // Cancel has to come first. The OK round removes one of the two rows, after which Delete is
  // disabled and another round could not open the dialog.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ASSERT_TRUE(ORKUserActions::Click(s.DeleteButton()));
    ORKDlgDialog* dialog = s.Dialog();
    bool aliveAfterPanel = false;
    ORKNotification* n = ok ? dialog->GetDiaOKNotification() : dialog->GetDiaCANCELNotification();
    // Registered once the dialog is open, hence after the panel's own callback on the same
    // notification. The captured local stays valid because the press below runs the callback
    // before the loop pass ends.
    s.Host.AddCallback(
        dialog, n,
        [&](ORKCommand*, ORKNotification*, ORKCommandClientData) {
          aliveAfterPanel = s.Dialog() == dialog;
        },
        nullptr);
    ASSERT_TRUE(ok ? ORKUserActions::PressOK(dialog) : ORKUserActions::PressCancel(dialog));
    EXPECT_TRUE(aliveAfterPanel);
    // The destruction is put off only until the notification is over: by the time the press
    // returns, the dialog is gone.
    EXPECT_EQ(s.Dialogs(), 0);
  }
}

// Leaving the inner block destroys the host frame, and with it the panel and the dialog that is
// still open. The UI object is held outside the block so that its reference count can be read
// afterwards.
TEST(ManagementPanel, PanelDestroyedWithItsDialogOpen) {
  StandardFixture f(Sizes(2));
  auto ui = f.UIForSection();
  {
    PanelScreen s(ui.Get());
    ASSERT_TRUE(ORKUserActions::Click(s.CreateButton()));
    ASSERT_EQ(s.Dialogs(), 1);
  }
  // The panel's reference on the UI object is gone with it.
  EXPECT_EQ(ui->RefCount(), 1u);
}

// The list is an output that a failed call leaves alone and a successful one replaces. Its index
// starts at 1, so names[2] is the second hole size.
TEST(ManagementPanel, HoleStandardNames) {
  StandardFixture f(Sizes(2));
  ORKListValORKUnicodeString names;
  names.Append("kept");
  EXPECT_EQ(ORKPrtHoleAddRemoveManagementPanel::GetHoleStandardNames(nullptr, names), E_FAIL);
  ASSERT_EQ(names.Size(), 1);

  auto plain = f.UIForSection();
  EXPECT_EQ(ORKPrtHoleAddRemoveManagementPanel::GetHoleStandardNames(plain.Get(), names), S_OK);
  // Two names and not three: "kept" was dropped, not added to.
  ASSERT_EQ(names.Size(), 2);
  EXPECT_EQ(names[2].ConvertToUTF8(), "M4");

  // A node that offers no navigation has no children to list. That counts as success with an empty
  // list, and the two names of the previous call are cleared.
  auto noNavigation = ScriptedUIObject::Make(f.UIForSection(), {.WithNavigation = false});
  EXPECT_EQ(ORKPrtHoleAddRemoveManagementPanel::GetHoleStandardNames(noNavigation.Get(), names),
            S_OK);
  EXPECT_EQ(names.Size(), 0);

  // A child that cannot be asked for its name gets the placeholder "None", which keeps the list
  // positions in step with the children.
  auto extra = ScriptedUIObject::Make(f.UIForSection(), {.ChildWithoutNavigation = true});
  EXPECT_EQ(ORKPrtHoleAddRemoveManagementPanel::GetHoleStandardNames(extra.Get(), names), S_OK);
  ASSERT_EQ(names.Size(), 3);
  EXPECT_EQ(names[3].ConvertToUTF8(), "None");
}

// A node whose children cannot name themselves still counts them.
TEST(ManagementPanel, UnnamedChildrenCountForDelete) {
  StandardFixture f(Sizes(1));
  auto ui = ScriptedUIObject::Make(f.UIForSection(), {.ChildWithoutNavigation = true});
  PanelScreen s(ui.Get());
  // One real row and one unnamed child make two, which is enough to enable Delete.
  EXPECT_TRUE(s.DeleteSensitive());
  ASSERT_TRUE(ORKUserActions::Click(s.DeleteButton()));
  EXPECT_EQ(s.List()->GetLine(1).ConvertToUTF8(), "None");
}
}  // namespace
