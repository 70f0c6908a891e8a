#include "ORKPrtCounterBoredHoleValuePanelFormat.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtCounterBoredHoleValuePanelFormat)

ORKPrtCounterBoredHoleValuePanelFormat::ORKPrtCounterBoredHoleValuePanelFormat(
    ORKIStandardUIObject* object, ORKDlgFrame* parent, const ORKString& name)
    : ORKPrtHoleValuePanelFormat(object, parent, name),
      _CBDiamLabel(nullptr),
      _CBDiamSpinner(nullptr),
      _CBDepthLabel(nullptr),
      _CBDepthSpinner(nullptr) {}

ORKPrtCounterBoredHoleValuePanelFormat::~ORKPrtCounterBoredHoleValuePanelFormat() {
  // The dialog tree owns the controls; only the pointers are forgotten.
  _CBDiamLabel = nullptr;
  _CBDiamSpinner = nullptr;
  _CBDepthLabel = nullptr;
  _CBDepthSpinner = nullptr;
}

ORKString ORKPrtCounterBoredHoleValuePanelFormat::GetResourceFilename(int level) const {
  if (level <= 0) return "ORKPrtCounterBoredHoleValuePanelFormat";
  return ORKDialog::GetResourceFilename(level - 1);
}

int ORKPrtCounterBoredHoleValuePanelFormat::Build() {
  try {
    if (_ReadOnly) SetSensitivity(ORKDlgInsensitive);
    BuildCommonFrame("CounterBoredHoleValues");
    const ORKPrtHoleColumns columns = HoleColumns(kOwnColumns);
    PlacePictureLabel();
    UpdatePicture(CounterBoredHole, 0, 0);
    CreateLabelledSpinner(_CBDiamLabel, _CBDiamSpinner, "CBDiamLabel", "CBDiamSpinner",
                          ORKPrtLengthKind);
    CreateLabelledSpinner(_CBDepthLabel, _CBDepthSpinner, "CBDepthLabel", "CBDepthSpinner",
                          ORKPrtLengthKind);
    PlaceCommonFrames();
    PlaceCommonValues(columns);
    PlaceLabelled(_CBDiamLabel, _CBDiamSpinner, columns.Own(kCBDiameter), columns);
    PlaceLabelled(_CBDepthLabel, _CBDepthSpinner, columns.Own(kCBDepth), columns);
    LoadValues();
    if (!_ReadOnly) {
      SubscribeToModifications();
      Subscribe(_CBDiamSpinner);
      Subscribe(_CBDepthSpinner);
    }
  } catch (...) {
    // The panel shows what was built; nothing escapes into the factory.
  }
  return 0;
}

HRESULT ORKPrtCounterBoredHoleValuePanelFormat::LoadValues() {
  try {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (FAILED(CheckRow(values, true))) return E_FAIL;
    const ORKPrtHoleColumns c = HoleColumns(kOwnColumns);
    const HRESULT result = LoadCommonValues(c.BottomAngle, c.ThreadDiameter, c.Pitch, c.ThreadDepth,
                                            c.Depth, c.ThreadDescription);
    ORKILvxMagnitude_var length, angle;
    GetMagnitudes(length, angle);
    LoadSpinner(values, _CBDiamSpinner, c.Own(kCBDiameter), length, _LengthUnit);
    LoadSpinner(values, _CBDepthSpinner, c.Own(kCBDepth), length, _LengthUnit);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT ORKPrtCounterBoredHoleValuePanelFormat::CommitModification() {
  if (!IsCommitDue()) return S_OK;
  try {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (FAILED(CheckRow(values, false))) return E_FAIL;
    const ORKPrtHoleColumns c = HoleColumns(kOwnColumns);
    ORKPrtHoleRowWriter writer = MakeRowWriter(values);
    QueueCommonValues(writer, c.BottomAngle, c.ThreadDiameter, c.Pitch, c.ThreadDepth, c.Depth,
                      c.ThreadDescription);
    QueueSpinner(writer, _CBDiamSpinner, c.Own(kCBDiameter), ORKPrtLengthKind);
    QueueSpinner(writer, _CBDepthSpinner, c.Own(kCBDepth), ORKPrtLengthKind);
    return writer.Commit();
  } catch (...) {
    return E_FAIL;
  }
}
