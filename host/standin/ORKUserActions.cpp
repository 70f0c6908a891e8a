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
#include "ORKUnitTable.h"

namespace {
std::string Describe(const char* kind, const ORKDialog* d) {
  return std::string(kind) + " \"" + d->GetName().Str() + "\"";
}

ORKActionResult Refused(HRESULT code, std::string message) {
  return ORKActionResult{code, std::move(message)};
}

// What the screen allows: the control exists, it and all its ancestors are shown and sensitive.
// The message names the object that is hidden or insensitive when it is an ancestor.
ORKActionResult Reachable(const char* action, const char* kind, const ORKDialog* control) {
  // The message is made only for a refusal: a test sets thousands of values.
  auto what = [action] { return std::string(action) + " refused: "; };
  if (!control) return Refused(E_INVALIDARG, what() + "no " + kind + " (null)");
  for (const ORKDialog* d = control; d; d = d->GetFather()) {
    if (d->GetVisibility() == ORKDlgShow) continue;
    return Refused(
        E_ACCESSDENIED,
        what() + Describe(kind, control) + " is hidden" +
            (d == control ? "" : " (its ancestor \"" + d->GetName().Str() + "\" is hidden)"));
  }
  for (const ORKDialog* d = control; d; d = d->GetFather()) {
    if (d->GetSensitivity() == ORKDlgSensitive) continue;
    return Refused(
        E_ACCESSDENIED,
        what() + Describe(kind, control) + " is insensitive" +
            (d == control ? "" : " (its ancestor \"" + d->GetName().Str() + "\" is insensitive)"));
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
      result = Refused(E_FAIL, "the action failed inside the toolkit");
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

// "; it takes mm, in, ...": the symbols of the spinner's magnitude, so a refusal says what works.
std::string AcceptedUnits(const ORKDlgSpinner* spinner) {
  const ORKUnitDefinition* shown = ORKUnitTable::FindByDialogCode(spinner->GetUnit());
  std::string list;
  for (const char* magnitude : {"Length", "Angle"}) {
    if (shown && std::string(shown->Magnitude) != magnitude) continue;
    for (const ORKUnitDefinition* u : ORKUnitTable::Offered(magnitude))
      list += (list.empty() ? "; it takes " : ", ") + std::string(u->Symbol);
  }
  return list;
}

ORKActionResult SetSpinner(ORKDlgSpinner* spinner, double typed, const std::string* symbol) {
  if (ORKActionResult r = Reachable("Set", "spinner", spinner); !r) return r;
  if (!std::isfinite(typed))
    return Refused(E_INVALIDARG, "Set refused: " + Describe("spinner", spinner) + " takes no " +
                                     (std::isnan(typed) ? "NaN" : "infinity"));
  const ORKUnitDefinition* unit = TypedUnit(spinner, symbol);
  if (symbol && !unit)
    return Refused(E_INVALIDARG, "Set refused: " + Describe("spinner", spinner) +
                                     " knows no unit \"" + *symbol + "\" of its magnitude" +
                                     AcceptedUnits(spinner));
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
  if (ORKActionResult r = Reachable(action, "dialog", dialog); !r) return r;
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
  if (ORKActionResult r = Reachable("Type", "editor", editor); !r) return r;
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
  if (ORKActionResult r = Reachable("Choose", "combo", combo); !r) return r;
  if (line < 0 || line >= combo->GetLineCount())
    return Refused(E_INVALIDARG, "Choose refused: " + Describe("combo", combo) + " has no line " +
                                     std::to_string(line) + " (it has " +
                                     std::to_string(combo->GetLineCount()) + ")");
  return Act([&] {
    combo->SetSelect(line, 0);
    combo->SendNotification(combo->GetComboSelectNotification());
    return ORKActionResult{};
  });
}

ORKActionResult ORKUserActions::Click(ORKDlgRadioButton* radio) {
  if (ORKActionResult r = Reachable("Click", "radio button", radio); !r) return r;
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
  if (ORKActionResult r = Reachable("Click", "push button", button); !r) return r;
  return Act([&] {
    button->SendNotification(button->GetPushBActivateNotification());
    return ORKActionResult{};
  });
}

ORKActionResult ORKUserActions::Pick(ORKDlgSelectorList* list, int line) {
  if (ORKActionResult r = Reachable("Pick", "list", list); !r) return r;
  if (line < 0 || line >= list->GetLineCount())
    return Refused(E_INVALIDARG, "Pick refused: " + Describe("list", list) + " has no line " +
                                     std::to_string(line) + " (it has " +
                                     std::to_string(list->GetLineCount()) + ")");
  return Act([&] {
    list->SetSelect(&line, 1, 0);
    list->SendNotification(list->GetListSelectNotification());
    return ORKActionResult{};
  });
}

ORKActionResult ORKUserActions::PressOK(ORKDlgDialog* dialog) {
  if (ORKActionResult r = Reachable("PressOK", "dialog", dialog); !r) return r;
  if (dialog->GetOKSensitivity() != ORKDlgSensitive)
    return Refused(E_ACCESSDENIED, "PressOK refused: the OK button of " +
                                       Describe("dialog", dialog) + " is insensitive");
  return SendDialog("PressOK", dialog, &ORKDlgDialog::GetDiaOKNotification);
}

ORKActionResult ORKUserActions::PressCancel(ORKDlgDialog* dialog) {
  return SendDialog("PressCancel", dialog, &ORKDlgDialog::GetDiaCANCELNotification);
}

ORKActionResult ORKUserActions::Close(ORKDlgDialog* dialog) {
  return SendDialog("Close", dialog, &ORKDlgDialog::GetWindCloseNotification);
}
