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

void ORKPrtSimpleHoleValuePanelFormat::ComputeColumns(int& bottomAngle, int& threadDiameter,
                                                      int& pitch, int& threadDepth, int& depth,
                                                      int& threadDescription) {
  bottomAngle = threadDiameter = pitch = threadDepth = depth = threadDescription = 0;
  const ORKPrtHoleColumns columns = HoleColumns(0);
  bottomAngle = columns.BottomAngle;
  threadDiameter = columns.ThreadDiameter;
  pitch = columns.Pitch;
  threadDepth = columns.ThreadDepth;
  depth = columns.Depth;
  threadDescription = columns.ThreadDescription;
}

int ORKPrtSimpleHoleValuePanelFormat::Build() {
  return BuildPanel(*this, "SimpleHoleValues", SimpleHole);
}

HRESULT ORKPrtSimpleHoleValuePanelFormat::LoadValues() {
  return ORKTorvexGuard(E_FAIL, [this]() -> HRESULT {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (FAILED(CheckRow(values, true))) return E_FAIL;
    int bottomAngle, threadDiameter, pitch, threadDepth, depth, threadDescription;
    ComputeColumns(bottomAngle, threadDiameter, pitch, threadDepth, depth, threadDescription);
    return LoadCommonValues(bottomAngle, threadDiameter, pitch, threadDepth, depth,
                            threadDescription);
  });
}

HRESULT ORKPrtSimpleHoleValuePanelFormat::CommitModification() {
  if (!IsCommitDue()) return S_OK;
  return ORKTorvexGuard(E_FAIL, [this]() -> HRESULT {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (FAILED(CheckRow(values, false))) return E_FAIL;
    int bottomAngle, threadDiameter, pitch, threadDepth, depth, threadDescription;
    ComputeColumns(bottomAngle, threadDiameter, pitch, threadDepth, depth, threadDescription);
    return CommitCommonValues(bottomAngle, threadDiameter, pitch, threadDepth, depth,
                              threadDescription);
  });
}
