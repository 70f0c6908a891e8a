#pragma once
// The mode selector of the hole kinds whose row stores a mode (countersunk, counterdrilled): a
// combo whose line index is the stored mode. Its lines come from the panel's catalog, each with a
// built-in English text for a catalog that lacks the key.
//
// Both mode panels follow one rule: the combo shows a line only for a mode read from the row that
// is one of its lines. A mode that cannot be read, or is no line, shows no line and counts as
// unknown, so what the combo shows is what the commit writes and no mode is written that nobody
// chose; a value that depends on the mode and was typed under an unknown mode fails the commit
// until the user picks a line.
#include <initializer_list>

#include "ORKDialog.h"
#include "ORKDlgCombo.h"
#include "ORKILvxParm.h"
#include "ORKLists.h"

class ORKPrtHoleValuePanelFormat;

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

  // The mode the row stores at column, for the picture while the panel is built: 0 and read false
  // when there is none to read. The row's size is not compared with the layout here.
  static int ReadStored(const ORKPrtHoleValuePanelFormat& panel, int column, bool& read);
  // Loads the row's mode into the combo (see the rule above) and notes whether it was loaded.
  static int Load(ORKPrtHoleValuePanelFormat& panel, const ORKListValORKBaseUnknown_var* values,
                  ORKDlgCombo* combo, int column, bool& read);
  // The mode a commit writes by: the combo's line when it was loaded or picked by the user, or
  // without a combo the mode the load read. False when it is unknown or not one of modeCount.
  static bool CommitMode(const ORKPrtHoleValuePanelFormat& panel, const ORKDlgCombo* combo,
                         int loadedMode, bool loaded, int modeCount, int& mode);
  // A value the user typed that the unknown mode leaves nowhere to go: the commit must fail.
  static bool TypedUnderUnknownMode(const ORKPrtHoleValuePanelFormat& panel, bool modeKnown,
                                    std::initializer_list<const ORKDialog*> dependents);
};
