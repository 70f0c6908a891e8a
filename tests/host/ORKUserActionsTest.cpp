// What a person at the screen can do, and only that: refusals on unreachable controls, the
// notifications each action sends, spinner entry in units, radio exclusivity, dialog buttons,
// and destructions asked for by the callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ORKDlgCombo.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKDlgSpinner.h"
#include "ORKLanguage.h"
#include "ORKMsgCatalog.h"
#include "ORKUserActions.h"

namespace {
// A panel with one control of each kind; it logs every notification it receives.
class Panel : public ORKDlgFrame {
 public:
  // Children are built first, then given their lines, range and states, and the listeners are
  // attached last. Nothing that happens during set-up can therefore reach the log, and each fresh
  // panel starts with an empty one.
  Panel() : ORKDlgFrame(nullptr, "Panel", 0x80001) {
    values = new ORKDlgFrame(this, "Frame_Values", 1);
    editor = new ORKDlgEditor(values, "DescEditor");
    spinner = new ORKDlgSpinner(values, "DiamSpinner", 0x60000);
    combo = new ORKDlgCombo(values, "ComboMode", 0x200000);
    anchor = new ORKDlgFrame(this, "Frame_Anchor", 1);
    bottom = new ORKDlgRadioButton(anchor, "Bottom_Radio_Button");
    top = new ORKDlgRadioButton(anchor, "Top_Radio_Button");
    third = new ORKDlgRadioButton(anchor, "Third_Radio_Button");
    otherFrame = new ORKDlgFrame(this, "Frame_Other", 1);
    elsewhere = new ORKDlgRadioButton(otherFrame, "Elsewhere_Radio_Button");
    button = new ORKDlgPushButton(this, "CreateButton");
    // The list is a child of the dialog, so hiding the dialog makes the list unreachable and
    // destroying the dialog takes the list with it.
    dialog = new ORKDlgDialog(this, "StyleDialog", 0x3000201);
    list = new ORKDlgSelectorList(dialog, "ListStd");

    const ORKUnicodeString lines[] = {"a", "b", "c"};
    // Three lines make 0 to 2 the valid indices. The combo starts without a selection, so
    // GetSelect returns -1 until a Choose succeeds.
    combo->SetLine(lines, 3, -1, 0x40);
    for (const auto& l : lines) list->SetLine(l, -1, 64);
    // The range is in the model unit, metres, whatever unit the spinner shows.
    spinner->SetMinMaxStep(0.001, 0.1, 0.001, 0);
    // One radio button is checked in each of two frames. A click on top must clear bottom but
    // leave elsewhere alone, which shows that the group is the parent frame.
    bottom->SetState(ORKDlgRadioChecked, 0);
    elsewhere->SetState(ORKDlgRadioChecked, 0);
    // A dialog that is not shown counts as hidden, and the actions on it and on its list would be
    // refused.
    dialog->SetVisibility(ORKDlgShow);

    Listen(editor, editor->GetEditModifyNotification());
    Listen(spinner, spinner->GetSpinnerModifyNotification());
    Listen(combo, combo->GetComboSelectNotification());
    for (ORKDlgRadioButton* r : {bottom, top, third, elsewhere})
      Listen(r, r->GetRadBModifyNotification());
    Listen(button, button->GetPushBActivateNotification());
    Listen(list, list->GetListSelectNotification());
    // OK, Cancel and window close are separate notifications of one sender. The log tells them
    // apart by the notification name after the colon.
    Listen(dialog, dialog->GetDiaOKNotification());
    Listen(dialog, dialog->GetDiaCANCELNotification());
    Listen(dialog, dialog->GetWindCloseNotification());
  }
  void Listen(ORKCommand* sender, ORKNotification* n) {
    AddAnalyseNotificationCB(sender, n, &Panel::OnEvent, nullptr);
  }
  void OnEvent(ORKCommand* sender, ORKNotification* n, ORKCommandClientData) {
    // An entry reads "control:notification", for example "DescEditor:EditModify". The cast needs
    // each sender to be an ORKDialog, so Listen must be given nothing else.
    log.push_back(static_cast<ORKDialog*>(sender)->GetName().Str() + ":" + n->GetName());
    // The entry is logged before the hook runs, so the log keeps the event even when the hook asks
    // for the sender's destruction.
    if (then) then();
  }

  std::vector<std::string> log;
  // Optional hook, empty by default. It runs once for each logged notification, so one click that
  // notifies two radio buttons runs it twice.
  std::function<void()> then;
  // The panel does not delete these pointers itself; each control is created under a parent and
  // goes with it. Once a parent is destroyed, the pointers to it and its children dangle, so look
  // controls up by name from then on.
  ORKDlgFrame *values, *anchor, *otherFrame;
  ORKDlgEditor* editor;
  ORKDlgSpinner* spinner;
  ORKDlgCombo* combo;
  ORKDlgRadioButton *bottom, *top, *third, *elsewhere;
  ORKDlgPushButton* button;
  ORKDlgDialog* dialog;
  ORKDlgSelectorList* list;
};

struct UserActions : testing::Test {
  // On the heap because the fixture decides when it dies. GoogleTest makes a new fixture for each
  // test, so no selection, state or log entry carries over.
  Panel* panel = new Panel();
  ~UserActions() override { delete panel; }
  // Every action on every control, so one table covers the refusals.
  std::vector<std::pair<std::string, std::function<ORKActionResult()>>> AllActions() {
    Panel& p = *panel;
    return {
        {"Type", [&] { return ORKUserActions::Type(p.editor, "x"); }},
        {"Set", [&] { return ORKUserActions::Set(p.spinner, 5.0); }},
        {"SetUnit", [&] { return ORKUserActions::Set(p.spinner, 5.0, "mm"); }},
        {"Choose", [&] { return ORKUserActions::Choose(p.combo, 1); }},
        {"ClickRadio", [&] { return ORKUserActions::Click(p.top); }},
        {"ClickPush", [&] { return ORKUserActions::Click(p.button); }},
        {"Pick", [&] { return ORKUserActions::Pick(p.list, 1); }},
        {"PressOK", [&] { return ORKUserActions::PressOK(p.dialog); }},
        {"PressCancel", [&] { return ORKUserActions::PressCancel(p.dialog); }},
        {"Close", [&] { return ORKUserActions::Close(p.dialog); }},
    };
  }
};

// Input callback for the editor. It counts its calls through data, which must point to an int, and
// returns the length in characters, which the editor hands back through LastInputResult.
int CountInput(const ORKUnicodeString& text, void* data) {
  ++*static_cast<int*>(data);
  return text.GetLengthInChar();
}
}  // namespace

TEST_F(UserActions, EveryActionIsRefusedOnAnInsensitiveOrHiddenAncestorAndSendsNothing) {
  const struct {
    const char* what;
    int state;
    // Selects the setter that receives state: SetVisibility when true, SetSensitivity when false.
    bool visibility;
    const char* word;
  } setups[] = {
      {"panel insensitive", ORKDlgInsensitive, false, "insensitive"},
      {"panel hidden", ORKDlgHide, true, "hidden"},
  };
  for (const auto& s : setups) {
    if (s.visibility)
      panel->SetVisibility(s.state);
    else
      panel->SetSensitivity(s.state);
    // Only the panel at the top is changed, while the controls keep their own state. A refusal
    // here proves that the check climbs through the ancestors, past "Frame_Values" or
    // "StyleDialog" up to "Panel".
    for (auto& [name, act] : AllActions()) {
      const ORKActionResult r = act();
      EXPECT_EQ(r.Code, E_ACCESSDENIED) << s.what << ": " << name;
      EXPECT_NE(r.Message.find(s.word), std::string::npos) << r.Message;
      EXPECT_NE(r.Message.find("\"Panel\""), std::string::npos) << r.Message;  // names the culprit
    }
    EXPECT_TRUE(panel->log.empty()) << s.what;
    // Both settings are restored whichever one was changed. Otherwise the "hidden" row would run
    // on a panel that is still insensitive, and the message might give the wrong word.
    panel->SetVisibility(ORKDlgShow);
    panel->SetSensitivity(ORKDlgSensitive);
  }
  // The refused actions left no trace: Click did not move the check mark to top, Type wrote no
  // text and Choose selected no line.
  EXPECT_EQ(panel->bottom->GetState(), ORKDlgRadioChecked);
  EXPECT_EQ(panel->editor->GetText(), ORKUnicodeString());
  EXPECT_EQ(panel->combo->GetSelect(), -1);
}

TEST_F(UserActions, RefusedOnTheControlItselfAndOnNull) {
  panel->editor->SetSensitivity(ORKDlgInsensitive);
  ORKActionResult r = ORKUserActions::Type(panel->editor, "x");
  EXPECT_EQ(r.Code, E_ACCESSDENIED);
  EXPECT_NE(r.Message.find("editor \"DescEditor\" is insensitive"), std::string::npos) << r.Message;
  // The list itself is untouched; the refusal has to name the dialog above it as the hidden one.
  panel->dialog->SetVisibility(ORKDlgHide);  // a dialog box not yet shown
  r = ORKUserActions::Pick(panel->list, 0);
  EXPECT_EQ(r.Code, E_ACCESSDENIED);
  EXPECT_NE(r.Message.find("\"StyleDialog\" is hidden"), std::string::npos) << r.Message;
  // A null control is a wrong argument, not an unreachable one, hence E_INVALIDARG instead of
  // E_ACCESSDENIED.
  EXPECT_EQ(ORKUserActions::PressOK(nullptr).Code, E_INVALIDARG);
  // Click is overloaded for radio and push buttons, so a bare nullptr would be ambiguous; the cast
  // picks the overload.
  EXPECT_EQ(ORKUserActions::Click(static_cast<ORKDlgPushButton*>(nullptr)).Code, E_INVALIDARG);
  EXPECT_TRUE(panel->log.empty());
}

// A refusal says why in the user's language, and word for word the same English as always;
// only the toolkit's name of the action before "refused:" stays as it is.
TEST(UserActionRefusals, SayWhyInEnglishOrGerman) {
  // Setup and action take the panel as a parameter because it does not exist yet when the table is
  // built; the loop makes a new one for each case and language.
  const struct {
    std::function<void(Panel&)> setup;
    std::function<ORKActionResult(Panel&)> act;
    const char* english;
    const char* german;
  } cases[] = {
      {[](Panel& p) { p.editor->SetSensitivity(ORKDlgInsensitive); },
       [](Panel& p) { return ORKUserActions::Type(p.editor, "x"); },
       "Type refused: editor \"DescEditor\" is insensitive",
       "Type refused: Eingabefeld „DescEditor“ ist gesperrt"},
      {[](Panel& p) { p.values->SetVisibility(ORKDlgHide); },
       [](Panel& p) { return ORKUserActions::Set(p.spinner, 5.0); },
       "Set refused: spinner \"DiamSpinner\" is hidden (its ancestor \"Frame_Values\" is hidden)",
       "Set refused: Drehfeld „DiamSpinner“ ist ausgeblendet (weil „Frame_Values“ darüber "
       "ausgeblendet ist)"},
      {[](Panel& p) { p.anchor->SetSensitivity(ORKDlgInsensitive); },
       [](Panel& p) { return ORKUserActions::Click(p.top); },
       "Click refused: radio button \"Top_Radio_Button\" is insensitive (its ancestor "
       "\"Frame_Anchor\" is insensitive)",
       "Click refused: Optionsfeld „Top_Radio_Button“ ist gesperrt (weil „Frame_Anchor“ darüber "
       "gesperrt ist)"},
      {[](Panel&) {}, [](Panel& p) { return ORKUserActions::Set(p.spinner, std::nan("")); },
       "Set refused: spinner \"DiamSpinner\" takes no NaN",
       "Set refused: Drehfeld „DiamSpinner“ nimmt kein NaN an"},
      {[](Panel&) {}, [](Panel& p) { return ORKUserActions::Set(p.spinner, 1.0, "furlong"); },
       "Set refused: spinner \"DiamSpinner\" knows no unit \"furlong\" of its magnitude; it takes "
       "mm, cm, m, in, ft",
       "Set refused: Drehfeld „DiamSpinner“ kennt keine Einheit „furlong“ seiner Größe; es nimmt "
       "mm, cm, m, in, ft"},
      {[](Panel&) {}, [](Panel& p) { return ORKUserActions::Choose(p.combo, 7); },
       "Choose refused: combo \"ComboMode\" has no line 7 (it has 3)",
       "Choose refused: Auswahlliste „ComboMode“ hat keine Zeile 7 (Zeilen: 3)"},
      {[](Panel& p) { p.dialog->SetOKSensitivity(ORKDlgInsensitive); },
       [](Panel& p) { return ORKUserActions::PressOK(p.dialog); },
       "PressOK refused: the OK button of dialog \"StyleDialog\" is insensitive",
       "PressOK refused: Dialog „StyleDialog“: die Schaltfläche OK ist gesperrt"},
      {[](Panel&) {},
       [](Panel&) { return ORKUserActions::Click(static_cast<ORKDlgPushButton*>(nullptr)); },
       "Click refused: no push button (null)", "Click refused: Schaltfläche fehlt (null)"},
  };
  // The resource path and the language are static settings that outlive the test, so both are put
  // back at the end. The loop uses EXPECT and not ASSERT, so a mismatch does not skip that reset.
  ORKMsgCatalog::SetResourcePath({ORK_RESOURCE_DIR});
  for (const auto& c : cases) {
    for (const char* language : {"C", "de"}) {
      ORKLanguage::Choose(language);
      // A new panel for each run, since setup leaves controls hidden or insensitive and would
      // spoil the next case.
      Panel* panel = new Panel();
      c.setup(*panel);
      const ORKActionResult r = c.act(*panel);
      EXPECT_FALSE(r);
      // The whole message is compared, so a changed word, quotation mark or unit list in either
      // language fails here.
      EXPECT_EQ(r.Message, *language == 'C' ? c.english : c.german);
      EXPECT_TRUE(panel->log.empty()) << r.Message;
      delete panel;
    }
  }
  ORKLanguage::Choose("");
  ORKMsgCatalog::SetResourcePath({});
}

TEST_F(UserActions, TypeReplacesTextCallsTheInputCallbackThenSendsModify) {
  int calls = 0;
  panel->editor->SetLine("old");
  // Installed after SetLine, so the count of one can come only from Type.
  panel->editor->SetInputCallback(&CountInput, &calls);
  ASSERT_TRUE(ORKUserActions::Type(panel->editor, "Ø10"));
  EXPECT_EQ(panel->editor->GetText(), ORKUnicodeString("Ø10"));
  EXPECT_EQ(calls, 1);
  // "Ø10" is three characters but four bytes in UTF-8, so 3 shows that the callback received text
  // counted by character.
  EXPECT_EQ(panel->editor->LastInputResult(), 3);
  EXPECT_EQ(panel->log, std::vector<std::string>{"DescEditor:EditModify"});
}

TEST_F(UserActions, SetReadsTheShownUnitClampsAndRefusesNonNumbers) {
  ORKDlgSpinner* s = panel->spinner;  // range 1 mm .. 100 mm
  // Code 45 shows millimetres and 48 inches: 12.5 becomes 0.0125 and 1.0 becomes 0.0254. A named
  // unit wins over the shown one, so 10 "mm" at code 48 gives 0.01. At code 50, 0.25 feet times
  // 0.3048 gives 0.0762.
  const struct {
    int code;
    double typed;
    const char* unit;  // null: the shown unit
    double model;
  } cases[] = {
      {45, 12.5, nullptr, 0.0125}, {48, 1.0, nullptr, 0.0254},
      {48, 10.0, "mm", 0.01},       // a named unit of the same magnitude
      {45, 1000.0, nullptr, 0.1},   // clamped to the maximum
      {45, -3.0, nullptr, 0.001},   // and to the minimum
      {50, 0.25, nullptr, 0.0762},  // feet-and-inch forms take a number of feet
  };
  for (const auto& c : cases) {
    s->SetUnit(c.code);
    const ORKActionResult r =
        c.unit ? ORKUserActions::Set(s, c.typed, c.unit) : ORKUserActions::Set(s, c.typed);
    ASSERT_TRUE(r) << r.Message;
    EXPECT_NEAR(s->GetValue(), c.model, 1e-15) << c.typed << " at code " << c.code;
  }
  // One notification per accepted entry, the clamped ones included.
  EXPECT_EQ(panel->log.size(), std::size(cases));

  s->SetUnit(45);
  const double before = s->GetValue();
  EXPECT_EQ(ORKUserActions::Set(s, std::nan("")).Code, E_INVALIDARG);
  // Infinity is refused and not clamped to the maximum, unlike the finite 1000 above.
  EXPECT_EQ(ORKUserActions::Set(s, std::numeric_limits<double>::infinity()).Code, E_INVALIDARG);
  const ORKActionResult wrong = ORKUserActions::Set(s, 5.0, "deg");  // not a length
  EXPECT_EQ(wrong.Code, E_INVALIDARG);
  EXPECT_NE(wrong.Message.find("deg"), std::string::npos);
  // A refused entry changes neither the value, still 0.0762 from the last row, nor the number of
  // notifications.
  EXPECT_EQ(s->GetValue(), before);
  EXPECT_EQ(panel->log.size(), std::size(cases));
}

TEST_F(UserActions, ChooseAndPickSelectAndNotifyEvenTheSameLine) {
  ASSERT_TRUE(ORKUserActions::Choose(panel->combo, 2));
  // Choosing the selected line again still succeeds and notifies, so the log below holds two
  // ComboSelect entries.
  ASSERT_TRUE(ORKUserActions::Choose(panel->combo, 2));
  EXPECT_EQ(panel->combo->GetSelect(), 2);
  ASSERT_TRUE(ORKUserActions::Pick(panel->list, 1));
  int line = -1;
  // GetSelect returns how many lines are selected and writes their indices into the array, here
  // with room for one.
  EXPECT_EQ(panel->list->GetSelect(&line, 1), 1);
  EXPECT_EQ(line, 1);
  // These are the two indices just outside the valid range of 0 to 2.
  for (int bad : {-1, 3}) {
    EXPECT_EQ(ORKUserActions::Choose(panel->combo, bad).Code, E_INVALIDARG);
    EXPECT_EQ(ORKUserActions::Pick(panel->list, bad).Code, E_INVALIDARG);
  }
  EXPECT_EQ(panel->combo->GetSelect(), 2);
  EXPECT_EQ(panel->list->GetSelect(&line, 1), 1);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(panel->log, (std::vector<std::string>{"ComboMode:ComboSelect", "ComboMode:ComboSelect",
                                                  "ListStd:ListSelect"}));
}

TEST_F(UserActions, ClickingARadioButtonUnchecksItsFrameSiblingsAfterNotifyingItself) {
  ASSERT_TRUE(ORKUserActions::Click(panel->top));
  EXPECT_EQ(panel->top->GetState(), ORKDlgRadioChecked);
  EXPECT_EQ(panel->bottom->GetState(), ORKDlgRadioUnchecked);
  EXPECT_EQ(panel->third->GetState(), ORKDlgRadioUnchecked);
  EXPECT_EQ(panel->elsewhere->GetState(), ORKDlgRadioChecked);  // another frame is another group
  // The clicked button comes first, then the sibling that lost its check mark. Third was already
  // unchecked and sends nothing.
  EXPECT_EQ(panel->log, (std::vector<std::string>{"Top_Radio_Button:RadBModify",
                                                  "Bottom_Radio_Button:RadBModify"}));

  // A sibling that cannot be clicked is still part of the group.
  panel->log.clear();
  // Top is checked at this point, so the click on third has to uncheck a button that the user
  // could not click.
  panel->top->SetSensitivity(ORKDlgInsensitive);
  ASSERT_TRUE(ORKUserActions::Click(panel->third));
  EXPECT_EQ(panel->top->GetState(), ORKDlgRadioUnchecked);
  EXPECT_EQ(panel->log, (std::vector<std::string>{"Third_Radio_Button:RadBModify",
                                                  "Top_Radio_Button:RadBModify"}));
}

TEST_F(UserActions, DialogButtonsAndOKSensitivity) {
  panel->dialog->SetOKSensitivity(ORKDlgInsensitive);
  const ORKActionResult refused = ORKUserActions::PressOK(panel->dialog);
  EXPECT_EQ(refused.Code, E_ACCESSDENIED);
  EXPECT_NE(refused.Message.find("OK"), std::string::npos);
  // Cancel, close and OK only notify; none of them hides or destroys the dialog, which is why the
  // next action on it is still accepted.
  ASSERT_TRUE(ORKUserActions::PressCancel(panel->dialog));  // Cancel and close still work
  ASSERT_TRUE(ORKUserActions::Close(panel->dialog));
  panel->dialog->SetOKSensitivity(ORKDlgSensitive);
  ASSERT_TRUE(ORKUserActions::PressOK(panel->dialog));
  ASSERT_TRUE(ORKUserActions::Click(panel->button));
  // DiaOK appears once and after the other two, so the refused first PressOK sent nothing.
  EXPECT_EQ(panel->log,
            (std::vector<std::string>{"StyleDialog:DiaCANCEL", "StyleDialog:WindClose",
                                      "StyleDialog:DiaOK", "CreateButton:PushBActivate"}));
}

TEST_F(UserActions, DestructionAskedForByACallbackHappensBeforeTheActionReturns) {
  // The OK callback closes the dialog the way the panels do; a second callback on the same
  // notification still finds it alive.
  bool aliveInSecond = false;
  // The request comes while the OK notification is still being delivered. It must only be noted
  // then, and carried out after the remaining callbacks have run but before PressOK returns.
  panel->then = [&] { panel->dialog->RequestDelayedDestruction(); };
  panel->dialog->AddCallback(
      panel->dialog, panel->dialog->GetDiaOKNotification(),
      [&](ORKCommand*, ORKNotification*, ORKCommandClientData) {
        aliveInSecond = panel->FindDescendant("StyleDialog") != nullptr;
      },
      nullptr);
  ASSERT_TRUE(ORKUserActions::PressOK(panel->dialog));
  EXPECT_TRUE(aliveInSecond);
  // Searched by name from the panel, because panel->dialog and panel->list now point to destroyed
  // objects.
  EXPECT_EQ(panel->FindDescendant("StyleDialog"), nullptr);
  EXPECT_EQ(panel->FindDescendant("ListStd"), nullptr);

  // Clicking a radio whose callback destroys the whole group frame: the siblings' notifications
  // still run before anything is destroyed.
  panel->log.clear();
  // Replaces the earlier hook, which would use the destroyed dialog. The new one runs for top and
  // again for bottom, so destruction of the same frame is requested twice in one action.
  panel->then = [&] { panel->anchor->RequestDelayedDestruction(); };
  ASSERT_TRUE(ORKUserActions::Click(panel->top));
  EXPECT_EQ(panel->log, (std::vector<std::string>{"Top_Radio_Button:RadBModify",
                                                  "Bottom_Radio_Button:RadBModify"}));
  EXPECT_EQ(ORKUserActions::Find(panel, "Frame_Anchor"), nullptr);
  // Find also matches the root it starts from, and controls outside the destroyed frame are still
  // found.
  EXPECT_EQ(ORKUserActions::Find(panel, "Panel"), panel);
  EXPECT_EQ(ORKUserActions::Find(panel, "DiamSpinner"), panel->spinner);
}
