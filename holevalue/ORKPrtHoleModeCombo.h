#pragma once
// The mode selector of the hole kinds whose row stores a mode (countersunk, counterdrilled): a
// combo whose line index is the stored mode. Its lines come from the panel's catalog, each with a
// built-in English text for a catalog that lacks the key.
#include "ORKDialog.h"
#include "ORKDlgCombo.h"

class ORKPrtHoleModeCombo {
 public:
  struct Line {
    const char* Key;
    const char* DefaultText;
  };

  // Adds the lines in mode order with one SetLine call; texts are looked up from panel (which
  // names the catalog). A null combo does nothing.
  static void FillLines(const ORKDialog& panel, ORKDlgCombo* combo, const Line* lines, int count);
  // The mode is one of the combo's lines.
  static bool IsLine(const ORKDlgCombo* combo, int mode) {
    return combo && mode >= 0 && mode < combo->GetLineCount();
  }
};
