#include "ORKUserActions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ORKDlgCombo.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKDlgSpinner.h"
#include "ORKHostMessages.h"
#include "ORKUnitTable.h"

namespace {
using T = ORKHostText;

std::string Say(T which, std::initializer_list<std::string> parameters = {}) {
  return ORKHostMessages::Text(which, parameters);
}

// A control as a refusal names it: its kind and its name.
std::string Describe(T kind, const ORKDialog* d) {
  return Say(T::Control, {Say(kind), d->GetName().Str()});
}

// "<Action> refused: <why>": the action as this class names it, which a caller that already
// says what was done drops, and why in the user's language.
ORKActionResult Refused(HRESULT code, const char* action, const std::string& why) {
  return ORKActionResult{code, std::string(action) + " refused: " + why};
}

// What the screen allows: the control exists, it and all its ancestors are shown and sensitive.
// The message names the object that is hidden or insensitive when it is an ancestor; it is made
// only for a refusal, since a test sets thousands of values.
ORKActionResult Reachable(const char* action, T kind, const ORKDialog* control) {
  if (!control) return Refused(E_INVALIDARG, action, Say(T::Null, {Say(kind)}));
  for (const ORKDialog* d = control; d; d = d->GetFather()) {
    if (d->GetVisibility() == ORKDlgShow) continue;
    const std::string what = Describe(kind, control);
    return Refused(
        E_ACCESSDENIED, action,
        d == control ? Say(T::Hidden, {what}) : Say(T::HiddenAncestor, {what, d->GetName().Str()}));
  }
  for (const ORKDialog* d = control; d; d = d->GetFather()) {
    if (d->GetSensitivity() == ORKDlgSensitive) continue;
    const std::string what = Describe(kind, control);
    return Refused(E_ACCESSDENIED, action,
                   d == control ? Say(T::Insensitive, {what})
                                : Say(T::InsensitiveAncestor, {what, d->GetName().Str()}));
  }
  return ORKActionResult{};
}

// Runs one action's notifications as one event of the screen: destructions asked for by its
// callbacks wait until all of them have run, then happen before the action returns.
template <class F>
ORKActionResult Act(F&& f) {
  ORKActionResult result;
  {
    ORKCommand::NotificationScope event;
    try {
      result = f();
    } catch (...) {
      ORKCommand::NoteEscapedException();
      result = ORKActionResult{E_FAIL, Say(T::ActionFailed)};
    }
  }
  ORKDialog::ProcessDelayedDestructions();
  return result;
}

// The unit a number typed into the spinner is read in: the named symbol (of the spinner's
// magnitude when the spinner's unit is known), else the unit the spinner shows.
const ORKUnitDefinition* TypedUnit(const ORKDlgSpinner* spinner, const std::string* symbol) {
  const ORKUnitDefinition* shown = ORKUnitTable::FindByDialogCode(spinner->GetUnit());
  if (!symbol) return shown;
  if (shown && *symbol == shown->Symbol) return shown;  // most values are typed as shown
  if (shown) return ORKUnitTable::FindBySymbol(shown->Magnitude, *symbol);
  for (const ORKUnitDefinition& u : ORKUnitTable::All())
    if (*symbol == u.Symbol) return &u;
  return nullptr;
}

// "; it takes mm, in, ...": the symbols of the spinner's magnitude, so a refusal says what works;
// empty when there are none.
std::string AcceptedUnits(const ORKDlgSpinner* spinner) {
  const ORKUnitDefinition* shown = ORKUnitTable::FindByDialogCode(spinner->GetUnit());
  std::string list;
  for (const char* magnitude : {"Length", "Angle"}) {
    if (shown && std::string(shown->Magnitude) != magnitude) continue;
    for (const ORKUnitDefinition* u : ORKUnitTable::Offered(magnitude))
      list += (list.empty() ? "" : ", ") + std::string(u->Symbol);
  }
  return list.empty() ? list : Say(T::AcceptedUnits, {list});
}

ORKActionResult SetSpinner(ORKDlgSpinner* spinner, double typed, const std::string* symbol) {
  if (ORKActionResult r = Reachable("Set", T::KindSpinner, spinner); !r) return r;
  if (!std::isfinite(typed))
    return Refused(
        E_INVALIDARG, "Set",
        Say(std::isnan(typed) ? T::NoNaN : T::NoInfinity, {Describe(T::KindSpinner, spinner)}));
  const ORKUnitDefinition* unit = TypedUnit(spinner, symbol);
  if (symbol && !unit)
    return Refused(
        E_INVALIDARG, "Set",
        Say(T::UnknownUnit, {Describe(T::KindSpinner, spinner), *symbol, AcceptedUnits(spinner)}));
  double model =
      unit ? static_cast<double>(static_cast<long double>(typed) * unit->ExactFactor) : typed;
  if (spinner->HasRange()) {
    const double lo = std::min(spinner->GetMin(), spinner->GetMax());
    const double hi = std::max(spinner->GetMin(), spinner->GetMax());
    model = std::clamp(model, lo, hi);
  }
  return Act([&] {
    spinner->SetValue(model, 1);
    spinner->SendNotification(spinner->GetSpinnerModifyNotification());
    return ORKActionResult{};
  });
}

ORKActionResult SendDialog(const char* action, ORKDlgDialog* dialog,
                           ORKNotification* (ORKDlgDialog::*which)()) {
  if (ORKActionResult r = Reachable(action, T::KindDialog, dialog); !r) return r;
  return Act([&] {
    dialog->SendNotification((dialog->*which)());
    return ORKActionResult{};
  });
}
}  // namespace

ORKDialog* ORKUserActions::Find(ORKDialog* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->GetName().Str() == name) return root;
  return root->FindDescendant(ORKString(name));
}

ORKActionResult ORKUserActions::Type(ORKDlgEditor* editor, const ORKUnicodeString& text) {
  if (ORKActionResult r = Reachable("Type", T::KindEditor, editor); !r) return r;
  return Act([&] {
    editor->_Text = text;
    if (editor->_Input) {
      try {
        editor->_LastInput = editor->_Input(text, editor->_InputData);
      } catch (...) {
        ORKCommand::NoteEscapedException();
      }
    }
    editor->SendNotification(editor->GetEditModifyNotification());
    return ORKActionResult{};
  });
}

ORKActionResult ORKUserActions::Set(ORKDlgSpinner* spinner, double shown) {
  return SetSpinner(spinner, shown, nullptr);
}

ORKActionResult ORKUserActions::Set(ORKDlgSpinner* spinner, double value,
                                    const std::string& unitSymbol) {
  return SetSpinner(spinner, value, &unitSymbol);
}

ORKActionResult ORKUserActions::Choose(ORKDlgCombo* combo, int line) {
  if (ORKActionResult r = Reachable("Choose", T::KindCombo, combo); !r) return r;
  if (line < 0 || line >= combo->GetLineCount())
    return Refused(E_INVALIDARG, "Choose",
                   Say(T::NoSuchLine, {Describe(T::KindCombo, combo), std::to_string(line),
                                       std::to_string(combo->GetLineCount())}));
  return Act([&] {
    combo->SetSelect(line, 0);
    combo->SendNotification(combo->GetComboSelectNotification());
    return ORKActionResult{};
  });
}

ORKActionResult ORKUserActions::Click(ORKDlgRadioButton* radio) {
  if (ORKActionResult r = Reachable("Click", T::KindRadioButton, radio); !r) return r;
  return Act([&] {
    // The siblings that this click unchecks; hidden or insensitive ones belong to the group too.
    std::vector<ORKDlgRadioButton*> unchecked;
    if (ORKDialog* father = radio->GetFather()) {
      for (ORKDialog* child : father->GetChildren()) {
        auto* other = dynamic_cast<ORKDlgRadioButton*>(child);
        if (other && other != radio && other->GetState() == ORKDlgRadioChecked)
          unchecked.push_back(other);
      }
    }
    radio->SetState(ORKDlgRadioChecked, 0);
    for (ORKDlgRadioButton* other : unchecked) other->SetState(ORKDlgRadioUnchecked, 0);
    // Destructions wait until the action ends, so every button here is still alive.
    radio->SendNotification(radio->GetRadBModifyNotification());
    for (ORKDlgRadioButton* other : unchecked)
      other->SendNotification(other->GetRadBModifyNotification());
    return ORKActionResult{};
  });
}

ORKActionResult ORKUserActions::Click(ORKDlgPushButton* button) {
  if (ORKActionResult r = Reachable("Click", T::KindPushButton, button); !r) return r;
  return Act([&] {
    button->SendNotification(button->GetPushBActivateNotification());
    return ORKActionResult{};
  });
}

ORKActionResult ORKUserActions::Pick(ORKDlgSelectorList* list, int line) {
  if (ORKActionResult r = Reachable("Pick", T::KindList, list); !r) return r;
  if (line < 0 || line >= list->GetLineCount())
    return Refused(E_INVALIDARG, "Pick",
                   Say(T::NoSuchLine, {Describe(T::KindList, list), std::to_string(line),
                                       std::to_string(list->GetLineCount())}));
  return Act([&] {
    list->SetSelect(&line, 1, 0);
    list->SendNotification(list->GetListSelectNotification());
    return ORKActionResult{};
  });
}

ORKActionResult ORKUserActions::PressOK(ORKDlgDialog* dialog) {
  if (ORKActionResult r = Reachable("PressOK", T::KindDialog, dialog); !r) return r;
  if (dialog->GetOKSensitivity() != ORKDlgSensitive)
    return Refused(E_ACCESSDENIED, "PressOK",
                   Say(T::OKInsensitive, {Describe(T::KindDialog, dialog)}));
  return SendDialog("PressOK", dialog, &ORKDlgDialog::GetDiaOKNotification);
}

ORKActionResult ORKUserActions::PressCancel(ORKDlgDialog* dialog) {
  return SendDialog("PressCancel", dialog, &ORKDlgDialog::GetDiaCANCELNotification);
}

ORKActionResult ORKUserActions::Close(ORKDlgDialog* dialog) {
  return SendDialog("Close", dialog, &ORKDlgDialog::GetWindCloseNotification);
}
