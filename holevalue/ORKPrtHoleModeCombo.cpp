/*
 * Translates between the integer in a row's mode cell and the selected line of a combo, for the
 * panels whose rows have a mode. Read classifies the cell for both ReadStored and Load. Load also
 * selects the line and notes whether that worked, which ForCommit relies on to decide if the mode
 * is known well enough for QueueMode to write it.
 */
#include "ORKPrtHoleModeCombo.h"

#include <vector>

#include "ORKPrtHoleValuePanelFormat.h"

void ORKPrtHoleModeCombo::FillLines(const ORKDialog& panel, ORKDlgCombo* combo, const Line* lines,
                                    int count) {
  if (!combo || !lines || count <= 0) return;
  std::vector<ORKUnicodeString> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    ORKUnicodeString text;
    // A key without a resource text falls back to the built-in one, so the line count and the
    // index-to-mode relation hold either way.
    if (!panel.GetResourceValueFromKey(lines[i].Key, text, nullptr))
      text = ORKUnicodeString(lines[i].DefaultText);
    texts.push_back(text);
  }
  combo->SetLine(texts.data(), count, -1, ORKDlgLineFlags);
}

// A cell holding 1 gives Picture 1 and Mode 1. A cell holding 1.5 gives Picture 1 but Mode NoMode,
// so a picture can be drawn although no mode is known.
ORKPrtHoleModeCombo::Stored ORKPrtHoleModeCombo::Read(const ORKILvxParm_var& parameter) {
  Stored s;
  if (!parameter) return s;
  const ORKILvxValue_var value = parameter->Value();
  if (!value) {
    s.Holds = Stored::Cell::NoValue;
    return s;
  }
  s.Holds = Stored::Cell::Value;
  s.Picture = value->AsInteger();
  // AsInteger truncates a fraction and gives 0 for a text: neither is a mode the row stores.
  const bool whole = value->IsText() == 0 && value->AsReal() == static_cast<double>(s.Picture);
  s.Mode = whole ? s.Picture : NoMode;
  return s;
}

ORKPrtHoleModeCombo::Stored ORKPrtHoleModeCombo::ReadStored(const ORKPrtHoleValuePanelFormat& panel,
                                                            int column) {
  if (!panel._StandardUIObject) return {};
  return Read(
      ORKPrtHoleValuePanelFormat::ParameterAt(panel._StandardUIObject->GetValues(), column));
}

ORKPrtHoleModeCombo::Stored ORKPrtHoleModeCombo::Load(ORKPrtHoleValuePanelFormat& panel,
                                                      const ORKListValORKBaseUnknown_var* values,
                                                      ORKDlgCombo* combo, int column) {
  const Stored s = Read(ORKPrtHoleValuePanelFormat::ParameterAt(values, column));
  // A mode that is no line of the combo leaves the selection alone and is noted as not loaded.
  const bool shown = s.Holds != Stored::Cell::NoParameter && IsLine(combo, s.Mode);
  if (shown) combo->SetSelect(s.Mode, 0);
  panel.NoteLoaded(combo, shown);
  return s;
}

ORKPrtHoleModeCombo::Commit ORKPrtHoleModeCombo::ForCommit(const ORKPrtHoleValuePanelFormat& panel,
                                                           const ORKDlgCombo* combo,
                                                           const Stored& loaded, int modeCount) {
  // With modeCount 2, only 0 and 1 pass.
  const auto isMode = [modeCount](int m) { return m >= 0 && m < modeCount; };
  Commit c;
  if (combo) {
    // A line the load could not read and the user did not pick is no knowledge of the row.
    c.Mode = combo->GetSelect();
    c.Known = IsLine(combo, c.Mode) && isMode(c.Mode) && panel.CanWriteBack(combo);
    // Marks a line shown for an empty cell that the user did not pick; QueueMode then uses
    // AddIntegerIntoEmpty. Once the user picks a line, WasTouched turns this off and AddInteger is
    // used.
    c.IntoEmpty = c.Known && loaded.Holds == Stored::Cell::NoValue && !panel.WasTouched(combo);
    return c;
  }
  // Without a combo nothing can have been picked, so only a mode actually read from the cell
  // counts.
  c.Mode = loaded.Mode;
  c.Known = loaded.Holds == Stored::Cell::Value && isMode(c.Mode);
  return c;
}

void ORKPrtHoleModeCombo::QueueMode(ORKPrtHoleRowWriter& writer, const ORKDlgCombo* combo,
                                    int column, const Commit& mode) {
  if (!combo || !mode.Known) return;
  // The writer checks that the entry holds a parameter: a mode that cannot be stored fails the
  // commit instead of being dropped.
  if (mode.IntoEmpty)
    writer.AddIntegerIntoEmpty(column, mode.Mode);
  else
    writer.AddInteger(column, mode.Mode);
}

// Lets a panel fail its commit when a value that depends on the mode was edited but cannot be
// written; one touched control is enough.
bool ORKPrtHoleModeCombo::TypedUnderUnknownMode(
    const ORKPrtHoleValuePanelFormat& panel, bool modeKnown,
    std::initializer_list<const ORKDialog*> dependents) {
  if (modeKnown) return false;
  for (const ORKDialog* control : dependents)
    if (panel.WasTouched(control)) return true;
  return false;
}
