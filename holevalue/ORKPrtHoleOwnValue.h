#pragma once
// One value of a hole kind's own, as its panel's table declares it. A panel lists its own values
// in creation order in a constexpr table; the frame core creates, places, subscribes, loads and
// queues them from it (see ORKPrtHoleValuePanelFormat::BuildPanel).
#include "ORKDlgCombo.h"
#include "ORKDlgLabel.h"
#include "ORKDlgSpinner.h"
#include "ORKPrtHoleModeCombo.h"

//
// A commit writes the common values first, then the kind's own in the order of their columns
// (Own), each at its place whoever writes it: the place of a mode among the values it governs is
// the table's, not the order in which the panel's rules run.
template <class Panel>
struct ORKPrtHoleOwnValue {
  // Who writes the value on a commit: the core as shown (when loaded or typed), or the panel by a
  // rule of its own (a countersink value its mode zeroes, a mode, a value that needs a known mode;
  // the panel's QueueOwnValue).
  enum class Commit { AsShown, ByPanel };

  const char* LabelName;
  const char* ControlName;
  ORKDlgLabel* Panel::*Label;
  ORKDlgSpinner* Panel::*Spinner = nullptr;  // a number
  ORKDlgCombo* Panel::*Combo = nullptr;      // the mode selector, filled with Lines
  const ORKPrtHoleModeCombo::Line* Lines = nullptr;
  int LineCount = 0;
  int Kind = 0;  // ORKPrtLengthKind or ORKPrtAngleKind; 0 for the mode combo
  int Own = 0;   // its place among the kind's own columns, from 1, and so in the write order
  Commit Writer = Commit::AsShown;
};
