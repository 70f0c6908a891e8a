#pragma once
// The mode selector of the hole kinds whose row stores a mode (countersunk, counterdrilled): a
// combo whose line index is the stored mode. Its lines come from the panel's catalog, each with a
// built-in English text for a catalog that lacks the key.
//
// Both mode panels follow one rule: the combo shows a line only for a mode the row gives. A
// stored whole number that is one of the lines shows that line; a parameter without a value is
// mode 0 and shows line 0, which the next commit writes, so what the combo shows is what is
// written. A value that is no whole number (a text, a fraction) or no line shows no line and
// counts as unknown, so no mode is written that nobody chose, and a value that depends on the
// mode and was typed under an unknown mode fails the commit until the user picks a line. An entry
// that is no parameter is mode 0 for the values it governs and leaves the combo alone; a mode
// picked for it has nowhere to go and fails the commit.
#include <initializer_list>

#include "ORKDialog.h"
#include "ORKDlgCombo.h"
#include "ORKILvxParm.h"
#include "ORKLists.h"
#include "ORKPrtHoleRowWriter.h"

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

  // A value that gives no mode: no line either way.
  static constexpr int NoMode = -1;

  // What a row's mode cell holds.
  struct Stored {
    enum class Cell { NoParameter, NoValue, Value };
    Cell Holds = Cell::NoParameter;
    // The mode the screen follows: the stored whole number; 0 for an entry that is no parameter
    // or a parameter without a value; NoMode for a value that is no whole number.
    int Mode = 0;
    // The mode the picture draws: the value as an integer (a text gives 0), 0 without one.
    int Picture = 0;
  };
  // The mode a commit writes by.
  struct Commit {
    bool Known = false;  // a line the row gave or the user picked, one of the modes
    int Mode = 0;
    // Line 0 shown for a cell without a value and not picked since: written only into a cell that
    // still holds none (one that holds a value now was not read, and its mode is not the one
    // shown).
    bool IntoEmpty = false;
  };

  // One rule for every read of a mode cell.
  static Stored Read(const ORKILvxParm_var& parameter);
  // The row's mode at column, for the picture and the sensitivity while the panel is built. The
  // row's size is not compared with the layout here.
  static Stored ReadStored(const ORKPrtHoleValuePanelFormat& panel, int column);
  // Loads the row's mode into the combo (see the rule above) and notes whether a line was shown.
  static Stored Load(ORKPrtHoleValuePanelFormat& panel, const ORKListValORKBaseUnknown_var* values,
                     ORKDlgCombo* combo, int column);
  // The combo's line when it was loaded or picked by the user, or without a combo the mode the
  // load read; unknown when neither gives one of modeCount.
  static Commit ForCommit(const ORKPrtHoleValuePanelFormat& panel, const ORKDlgCombo* combo,
                          const Stored& loaded, int modeCount);
  // Queues the combo's mode at column when it is known; nothing without a combo.
  static void QueueMode(ORKPrtHoleRowWriter& writer, const ORKDlgCombo* combo, int column,
                        const Commit& mode);
  // A value the user typed that the unknown mode leaves nowhere to go: the commit must fail.
  static bool TypedUnderUnknownMode(const ORKPrtHoleValuePanelFormat& panel, bool modeKnown,
                                    std::initializer_list<const ORKDialog*> dependents);
};
