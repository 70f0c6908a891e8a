/*
 * Carries a row's stored mode into the selector and back out to a commit. The lines must be filled
 * before Load, because a mode counts as a line only below the combo's line count. What Load notes
 * about the combo later helps CommitMode decide whether the selected line may be written.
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
    if (!panel.GetResourceValueFromKey(lines[i].Key, text, nullptr))
      text = ORKUnicodeString(lines[i].DefaultText);
    texts.push_back(text);
  }
  combo->SetLine(texts.data(), count, -1, ORKDlgLineFlags);
}

int ORKPrtHoleModeCombo::ReadStored(const ORKPrtHoleValuePanelFormat& panel, int column,
                                    bool& read) {
  read = false;
  if (!panel._StandardUIObject) return 0;
  return ORKPrtHoleValuePanelFormat::ReadStoredInteger(
      ORKPrtHoleValuePanelFormat::ParameterAt(panel._StandardUIObject->GetValues(), column), read);
}

int ORKPrtHoleModeCombo::Load(ORKPrtHoleValuePanelFormat& panel,
                              const ORKListValORKBaseUnknown_var* values, ORKDlgCombo* combo,
                              int column, bool& read) {
  const int mode = ORKPrtHoleValuePanelFormat::ReadStoredInteger(
      ORKPrtHoleValuePanelFormat::ParameterAt(values, column), read);
  // A stored 5 in a three-line combo is read but not shown: the selection stays untouched, the
  // combo is noted as not loaded, and 5 is still returned.
  const bool shown = read && IsLine(combo, mode);
  if (shown) combo->SetSelect(mode, 0);
  panel.NoteLoaded(combo, shown);
  return mode;
}

// The mode argument is set even when the result is false, so callers must test the result before
// using it.
bool ORKPrtHoleModeCombo::CommitMode(const ORKPrtHoleValuePanelFormat& panel,
                                     const ORKDlgCombo* combo, int loadedMode, bool loaded,
                                     int modeCount, int& mode) {
  const auto isMode = [modeCount](int m) { return m >= 0 && m < modeCount; };
  if (combo) {
    // A line the load could not read and the user did not pick is no knowledge of the row.
    mode = combo->GetSelect();
    return IsLine(combo, mode) && isMode(mode) && panel.CanWriteBack(combo);
  }
  // No combo has checked the range here, so a mode that was read but lies outside 0..modeCount-1
  // still counts as unknown.
  mode = loadedMode;
  return loaded && isMode(mode);
}

bool ORKPrtHoleModeCombo::TypedUnderUnknownMode(
    const ORKPrtHoleValuePanelFormat& panel, bool modeKnown,
    std::initializer_list<const ORKDialog*> dependents) {
  if (modeKnown) return false;
  for (const ORKDialog* control : dependents)
    if (panel.WasTouched(control)) return true;
  return false;
}
