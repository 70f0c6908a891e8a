/*
 * Describes the counterbore's diameter and depth in a table of labels, spinners and own columns,
 * and hands the panel itself to the base class to build, load and commit. It keeps no logic of its
 * own for reading or writing the two lengths.
 */
#include "ORKPrtCounterBoredHoleValuePanelFormat.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtCounterBoredHoleValuePanelFormat)

ORKPrtCounterBoredHoleValuePanelFormat::ORKPrtCounterBoredHoleValuePanelFormat(
    ORKIStandardUIObject* object, ORKDlgFrame* parent, const ORKString& name)
    : ORKPrtHoleValuePanelFormat(object, parent, name) {}

ORKPrtCounterBoredHoleValuePanelFormat::~ORKPrtCounterBoredHoleValuePanelFormat() {
  // Done in this destructor because the table points at members of this class, which no longer
  // exist when the base destructor runs.
  ForgetControls(*this, OwnValues());
}

ORKString ORKPrtCounterBoredHoleValuePanelFormat::GetResourceFilename(int level) const {
  if (level <= 0) return "ORKPrtCounterBoredHoleValuePanelFormat";
  // ORKDialog is asked directly, so the classes between it and this one are passed over: level 1
  // here is its level 0.
  return ORKDialog::GetResourceFilename(level - 1);
}

struct ORKPrtCounterBoredHoleValuePanelFormat::Table {
  using Self = ORKPrtCounterBoredHoleValuePanelFormat;
  // Own counts this panel's columns from 1 in row order, so changing a number ties the control to
  // another column.
  static constexpr ORKPrtHoleOwnValue<Self> Values[] = {
      {.LabelName = "CBDiamLabel",
       .ControlName = "CBDiamSpinner",
       .Label = &Self::_CBDiamLabel,
       .Spinner = &Self::_CBDiamSpinner,
       .Kind = ORKPrtLengthKind,
       .Own = 1},
      {.LabelName = "CBDepthLabel",
       .ControlName = "CBDepthSpinner",
       .Label = &Self::_CBDepthLabel,
       .Spinner = &Self::_CBDepthSpinner,
       .Kind = ORKPrtLengthKind,
       .Own = 2},
  };
};

std::span<const ORKPrtHoleOwnValue<ORKPrtCounterBoredHoleValuePanelFormat>>
ORKPrtCounterBoredHoleValuePanelFormat::OwnValues() const {
  return Table::Values;
}

int ORKPrtCounterBoredHoleValuePanelFormat::Build() {
  return BuildPanel(*this, "CounterBoredHoleValues", CounterBoredHole);
}

HRESULT ORKPrtCounterBoredHoleValuePanelFormat::LoadValues() { return LoadPanel(*this); }

HRESULT ORKPrtCounterBoredHoleValuePanelFormat::CommitModification() { return CommitPanel(*this); }
