/*
 * Shows and commits a hole row that has nothing beyond the values shared by the hole kinds.
 * Loading and committing both go through one helper, which checks the row, works out the layout's
 * column numbers and hands them to the matching base class step. Building is left to the base
 * class skeleton.
 */
#include "ORKPrtSimpleHoleValuePanelFormat.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtSimpleHoleValuePanelFormat)

ORKPrtSimpleHoleValuePanelFormat::ORKPrtSimpleHoleValuePanelFormat(ORKIStandardUIObject* object,
                                                                   ORKDlgFrame* parent,
                                                                   const ORKString& name)
    : ORKPrtHoleValuePanelFormat(object, parent, name) {}

ORKPrtSimpleHoleValuePanelFormat::~ORKPrtSimpleHoleValuePanelFormat() = default;

ORKString ORKPrtSimpleHoleValuePanelFormat::GetResourceFilename(int level) const {
  if (level <= 0) return "ORKPrtSimpleHoleValuePanelFormat";
  return ORKDialog::GetResourceFilename(level - 1);
}

// The 0 passed to HoleColumns is the number of own columns: this kind adds none.
void ORKPrtSimpleHoleValuePanelFormat::ComputeColumns(int& bottomAngle, int& threadDiameter,
                                                      int& pitch, int& threadDepth, int& depth,
                                                      int& threadDescription) {
  CommonColumns(HoleColumns(0), bottomAngle, threadDiameter, pitch, threadDepth, depth,
                threadDescription);
}

int ORKPrtSimpleHoleValuePanelFormat::Build() {
  return BuildPanel(*this, "SimpleHoleValues", SimpleHole);
}

HRESULT ORKPrtSimpleHoleValuePanelFormat::LoadValues() {
  return OnRow(true, &ORKPrtHoleValuePanelFormat::LoadCommonValues);
}

// Tested before OnRow so that a panel with nothing to write returns S_OK without its row being
// checked.
HRESULT ORKPrtSimpleHoleValuePanelFormat::CommitModification() {
  if (!IsCommitDue()) return S_OK;
  return OnRow(false, &ORKPrtHoleValuePanelFormat::CommitCommonValues);
}

// The step is a pointer to a base class member, which lets load and commit share the same check
// and column order.
HRESULT ORKPrtSimpleHoleValuePanelFormat::OnRow(bool forLoad, CommonStep step) {
  return ORKTorvexGuard(E_FAIL, [&]() -> HRESULT {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (FAILED(CheckRow(values, forLoad))) return E_FAIL;
    // Left unset here because ComputeColumns gives all six a value before step reads them.
    int bottomAngle, threadDiameter, pitch, threadDepth, depth, threadDescription;
    ComputeColumns(bottomAngle, threadDiameter, pitch, threadDepth, depth, threadDescription);
    return (this->*step)(bottomAngle, threadDiameter, pitch, threadDepth, depth, threadDescription);
  });
}
