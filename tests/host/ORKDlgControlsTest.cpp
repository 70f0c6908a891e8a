// What programs do to the controls: lines and selections of combos and lists, radio states,
// editor text, and the notify window's responder.
#include <gtest/gtest.h>

#include "ORKDlgCombo.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgNotify.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSelectorList.h"

namespace {
struct Controls : testing::Test {
  ORKDlgFrame* root = new ORKDlgFrame(nullptr, "Root", 1);
  ~Controls() override { delete root; }
};
}  // namespace

TEST_F(Controls, ComboLinesAndOutOfRangeSelects) {
  auto* combo = new ORKDlgCombo(root, "ComboMode", 0x200000);
  EXPECT_EQ(combo->GetSelect(), -1);
  combo->SetSelect(0, 0);  // no lines yet
  EXPECT_EQ(combo->GetSelect(), -1);
  const ORKUnicodeString modes[] = {"Depth & Angle", "Depth & Diameter", "Angle & Diameter"};
  combo->SetLine(modes, 3, -1, 0x40);
  EXPECT_EQ(combo->GetLineCount(), 3);
  EXPECT_EQ(combo->GetSelect(), -1);  // adding lines selects nothing
  combo->SetSelect(2, 0);
  for (int bad : {3, -1, 99}) {
    combo->SetSelect(bad, 0);
    EXPECT_EQ(combo->GetSelect(), 2) << bad;
  }
  // Lines put in before the selected one keep the same line selected.
  const ORKUnicodeString first[] = {"Zero"};
  combo->SetLine(first, 1, 0);
  EXPECT_EQ(combo->GetLine(0), ORKUnicodeString("Zero"));
  EXPECT_EQ(combo->GetSelect(), 3);
  EXPECT_EQ(combo->GetLine(3), ORKUnicodeString("Angle & Diameter"));
  EXPECT_EQ(combo->GetLine(4), ORKUnicodeString());
  combo->ClearLine();
  EXPECT_EQ(combo->GetLineCount(), 0);
  EXPECT_EQ(combo->GetSelect(), -1);
}

TEST_F(Controls, SelectorListSelectsOnlyWhenAsked) {
  auto* list = new ORKDlgSelectorList(root, "ListStd");
  int line = 77;
  EXPECT_EQ(list->GetSelect(&line, 1), 0);
  EXPECT_EQ(line, 77);  // nothing written when nothing is selected
  for (const char* name : {"M3", "M4", "M5"}) list->SetLine(name, -1, 64);
  EXPECT_EQ(list->GetSelect(&line, 1), 0);  // the dialog that fills it selects a line itself
  const int zero = 0, two = 2, outside[] = {3, -1};
  list->SetSelect(&two, 1, 0);
  for (int bad : outside) {
    list->SetSelect(&bad, 1, 0);
    EXPECT_EQ(list->GetSelect(&line, 1), 1);
    EXPECT_EQ(line, 2);
  }
  list->SetSelect(nullptr, 1, 0);
  list->SetSelect(&zero, 0, 0);
  EXPECT_EQ(list->GetSelect(&line, 1), 1);
  EXPECT_EQ(line, 2);
  list->SetLine("M2", 0, 64);
  EXPECT_EQ(list->GetSelect(&line, 1), 1);
  EXPECT_EQ(list->GetLine(line), ORKUnicodeString("M5"));
  EXPECT_EQ(list->GetSelect(nullptr, 1), 1);  // the count alone
}

TEST_F(Controls, ProgramSetStateChangesOnlyThatRadioButton) {
  auto* bottom = new ORKDlgRadioButton(root, "Bottom_Radio_Button");
  auto* top = new ORKDlgRadioButton(root, "Top_Radio_Button");
  EXPECT_EQ(bottom->GetState(), ORKDlgRadioUnchecked);
  bottom->SetState(ORKDlgRadioChecked, 0);
  top->SetState(ORKDlgRadioChecked, 0);
  EXPECT_EQ(bottom->GetState(), ORKDlgRadioChecked);
  EXPECT_EQ(top->GetState(), ORKDlgRadioChecked);
  top->SetState(12345, 0);  // not a state
  EXPECT_EQ(top->GetState(), ORKDlgRadioChecked);
}

TEST_F(Controls, EditorHoldsOneLine) {
  auto* editor = new ORKDlgEditor(root, "DescEditor");
  editor->SetLine("M6 Ø", -1);
  ORKUnicodeString text;
  editor->GetLine(text, -1);
  EXPECT_EQ(text, ORKUnicodeString("M6 Ø"));
  EXPECT_EQ(editor->GetText().GetLengthInChar(), 4);
  EXPECT_EQ(editor->LastInputResult(), 0);  // a program's text calls no input callback
}

TEST_F(Controls, NotifyRecordsEveryMessageWhateverTheResponder) {
  ORKDlgNotify::ClearShown();
  auto* notify = new ORKDlgNotify(root, "NotifyMsg");
  EXPECT_EQ(notify->DisplayBlocked("Name already used", "Error"), 0);
  ASSERT_EQ(ORKDlgNotify::Shown().size(), 1u);
  EXPECT_EQ(ORKDlgNotify::Shown()[0].Title, ORKUnicodeString("Error"));
  EXPECT_EQ(ORKDlgNotify::Shown()[0].Message, ORKUnicodeString("Name already used"));
  EXPECT_EQ(notify->GetVisibility(), ORKDlgHide);  // closed again when it returns

  int visibleWhileShown = 0;
  ORKDlgNotify::SetResponder(
      [&](ORKDlgNotify& window, const ORKUnicodeString&, const ORKUnicodeString&) {
        visibleWhileShown = window.GetVisibility();
        window.RequestDelayedDestruction();  // waits until the window is closed
      });
  notify->DisplayBlocked("Second", "T2");
  ORKDlgNotify::SetResponder(nullptr);
  EXPECT_EQ(visibleWhileShown, ORKDlgShow);
  EXPECT_EQ(ORKDlgNotify::Shown().size(), 2u);
  EXPECT_EQ(root->FindDescendant("NotifyMsg"), nullptr);
  ORKDlgNotify::ClearShown();
}
