#pragma once
// What a person at the screen does, and only what the screen allows. Each action fires exactly
// the notifications a real toolkit would and is refused, with a message, on a control that is
// missing, hidden or insensitive (itself or through an ancestor). Delayed destructions asked for
// by the callbacks are carried out before the action returns.
#include <string>

#include "ORKDialog.h"

class ORKDlgCombo;
class ORKDlgDialog;
class ORKDlgEditor;
class ORKDlgPushButton;
class ORKDlgRadioButton;
class ORKDlgSelectorList;
class ORKDlgSpinner;

struct ORKActionResult {
  HRESULT Code = S_OK;
  std::string Message;  // why it was refused
  explicit operator bool() const { return SUCCEEDED(Code); }
};

class ORKUserActions {
 public:
  // A descendant of root (or root itself) by control name; null when none.
  static ORKDialog* Find(ORKDialog* root, const std::string& name);

  // Replaces the text, calls the input callback, sends the edit-modify notification.
  static ORKActionResult Type(ORKDlgEditor* editor, const ORKUnicodeString& text);
  // A number in the unit the spinner shows (or in the unit named), clamped to the spinner's
  // range; NaN is refused. Sends the spinner-modify notification.
  static ORKActionResult Set(ORKDlgSpinner* spinner, double shown);
  static ORKActionResult Set(ORKDlgSpinner* spinner, double value, const std::string& unitSymbol);
  // Selects a line (from 0) and sends the select notification, also for the line already selected.
  static ORKActionResult Choose(ORKDlgCombo* combo, int line);
  static ORKActionResult Click(ORKDlgRadioButton* radio);
  static ORKActionResult Click(ORKDlgPushButton* button);
  static ORKActionResult Pick(ORKDlgSelectorList* list, int line);
  static ORKActionResult PressOK(ORKDlgDialog* dialog);
  static ORKActionResult PressCancel(ORKDlgDialog* dialog);
  static ORKActionResult Close(ORKDlgDialog* dialog);
};
