// The controls every hole kind shows, in the standard's units, and their places on the grid.
#include "ORKParmDictionary.h"
#include "ORKPrtHoleValuePanelFormat.h"
#include "ORKVastraServices.h"

namespace {
// Pairs a unit symbol, as the standard spells it, with the code SetUnit takes for it.
struct UnitCode {
  const char* Symbol;
  int Code;
};
// Compared in this order, whole text, case-sensitive.
constexpr UnitCode kLengthCodes[] = {
    {"mm", 45},
    {"in", 48},
    {"m", 43},
    {"micron", 44},
    {"cm", 46},
    {"km", 47},
    {"ft", 49},
    {"Feet,Inch,Fraction/64", 50},
    {"Feet,Inch,Fraction/16", 51},
    {"Feet,Inch,Decimal", 52},
};
constexpr UnitCode kAngleCodes[] = {{"deg", 12}, {"rad", 11}, {"grad", 15}};

// The table's length is deduced from the array, so a new entry needs no count. "in" stores 48;
// "IN" matches nothing and leaves the caller's code as it was.
template <std::size_t N>
void FindCode(const UnitCode (&table)[N], const ORKUnicodeString& symbol, int* code) {
  for (const UnitCode& entry : table) {
    if (symbol == ORKUnicodeString(entry.Symbol)) {
      if (code) *code = entry.Code;
      return;
    }
  }
}

// Unlike CreateValueControl this takes any parent, so it also makes the two frames themselves and
// the label inside the picture frame.
template <class Control>
Control* CreateIn(ORKDialog* parent, const char* name, long style) {
  return parent ? new Control(parent, name, style) : nullptr;
}

// A negative row means the object has no place on the grid. Each object takes exactly one cell.
void Place(ORKDialog* object, int row, int column, int justification) {
  if (object && row >= 0) object->SetGridConstraints(row, column, 1, 1, justification);
}
}  // namespace

// The result is S_OK for an unknown symbol too, so a caller can only notice one by finding its
// code unchanged.
HRESULT ORKPrtHoleValuePanelFormat::GetLengthDlgUnit(const ORKUnicodeString& symbol, int* code) {
  FindCode(kLengthCodes, symbol, code);
  return S_OK;
}

HRESULT ORKPrtHoleValuePanelFormat::GetAngleDlgUnit(const ORKUnicodeString& symbol, int* code) {
  FindCode(kAngleCodes, symbol, code);
  return S_OK;
}

// For "mm" the step is 0.001 when the magnitude's model unit is the metre. The conversion's own
// result is passed on.
HRESULT ORKPrtHoleValuePanelFormat::GetUnitStep(const ORKILvxMagnitude_var& magnitude,
                                                const ORKUnicodeString& symbol, double* step) {
  if (!magnitude || !step) return E_FAIL;
  return ORKVastraServices::GetMKSValue(1.0, symbol, magnitude, *step);
}

// The order matters: the layout gives the units and flags, the units give the steps and codes, and
// ConfigureSpinner copies those into each spinner as it is made. A spinner created earlier would
// keep the defaults.
int ORKPrtHoleValuePanelFormat::BuildCommonFrame(const ORKUnicodeString& key) {
  if (_ReadOnly) SetSensitivity(ORKDlgInsensitive);
  // The result is not tested, because the outputs are written in every case. With all flags false,
  // only the description and diameter controls are made below.
  AnalyseStandardLayout(key, _StandardUIObject, &_ValueCount, &_LengthUnit, &_AngleUnit,
                        &_HasBottomAngle, &_HasThread, &_HasDepth, &_HasThreadDepth,
                        &_HasThreadDescription);
  const ORKILvxMagnitude_var length = ORKParmDictionary::FindMagnitude("Length");
  const ORKILvxMagnitude_var angle = ORKParmDictionary::FindMagnitude("Angle");
  // A null magnitude leaves the step at the 0 set by ResetMembers, and the build goes on.
  GetUnitStep(length, _LengthUnit, &_LengthStep);
  GetUnitStep(angle, _AngleUnit, &_AngleStep);
  // A symbol missing from the tables keeps the default set in the constructor, 45 for lengths and
  // 12 for angles.
  GetLengthDlgUnit(_LengthUnit, &_LengthDlgUnit);
  GetAngleDlgUnit(_AngleUnit, &_AngleDlgUnit);

  // A control whose parent could not be made is not made either: it would belong to no tree.
  _FrameValues = CreateIn<ORKDlgFrame>(this, "Frame_Values", ORKDlgStyleInnerFrame);
  _FramePicture = CreateIn<ORKDlgFrame>(this, "Frame_Picture", ORKDlgStyleBoxedFrame);
  _PictureLabel = CreateIn<ORKDlgLabel>(_FramePicture, "PictureLabel", ORKDlgStyleDefault);
  _DescLabel = CreateIn<ORKDlgLabel>(_FrameValues, "DescLabel", ORKDlgStyleDefault);
  _DescEditor = CreateIn<ORKDlgEditor>(_FrameValues, "DescEditor", ORKDlgStyleDefault);
  // The diameter has no flag: every hole kind shows it, as it does the description.
  CreateLabelledSpinner(_DiamLabel, _DiamSpinner, "DiamLabel", "DiamSpinner", ORKPrtLengthKind);
  if (_HasDepth)
    CreateLabelledSpinner(_DepthLabel, _DepthSpinner, "DepthLabel", "DepthSpinner",
                          ORKPrtLengthKind);
  if (_HasBottomAngle)
    CreateLabelledSpinner(_BAngleLabel, _BAngleSpinner, "BAngleLabel", "BAnglepinner",
                          ORKPrtAngleKind);
  // Thread depth and thread description are looked at only inside this branch. Without a thread
  // their controls stay null even if their flags are set, and placing and subscribing skip null
  // controls.
  if (_HasThread) {
    CreateLabelledSpinner(_ThDiamLabel, _ThDiamSpinner, "ThDiamLabel", "ThDiamSpinner",
                          ORKPrtLengthKind);
    CreateLabelledSpinner(_PitchLabel, _PitchSpinner, "PitchLabel", "PitchSpinner",
                          ORKPrtLengthKind);
    if (_HasThreadDepth)
      CreateLabelledSpinner(_ThDepthLabel, _ThDepthSpinner, "ThDepthLabel", "ThDepthSpinner",
                            ORKPrtLengthKind);
    if (_HasThreadDescription) {
      _ThDescLabel = CreateIn<ORKDlgLabel>(_FrameValues, "ThDescLabel", ORKDlgStyleDefault);
      _ThDescEditor = CreateIn<ORKDlgEditor>(_FrameValues, "ThDescEditor", ORKDlgStyleDefault);
    }
  }
  return 0;
}

// _FrameValues must exist by now; without it both outputs become null and ConfigureSpinner does
// nothing. Panels' own spinners made in BuildPanel go through the same two calls.
void ORKPrtHoleValuePanelFormat::CreateLabelledSpinner(ORKDlgLabel*& label, ORKDlgSpinner*& spinner,
                                                       const ORKString& labelName,
                                                       const ORKString& spinnerName, int kind) {
  label = CreateValueControl<ORKDlgLabel>(labelName, ORKDlgStyleDefault);
  spinner = CreateValueControl<ORKDlgSpinner>(spinnerName, ORKDlgStyleSpinner);
  ConfigureSpinner(spinner, kind);
}

void ORKPrtHoleValuePanelFormat::PlaceAt(ORKDialog* object, int row, int column) {
  Place(object, row, column, ORKDlgJustifyFill);
}

void ORKPrtHoleValuePanelFormat::PlaceCommonFrames() {
  Place(_FrameValues, 0, 0, ORKDlgJustifyFill);
  Place(_FramePicture, 0, 1, ORKDlgJustifyFill);
}

// The cell belongs to the picture frame's own grid, so it does not collide with the values frame
// at (0, 0) of the panel.
void ORKPrtHoleValuePanelFormat::PlacePictureLabel() {
  Place(_PictureLabel, 0, 0, ORKDlgJustifyFillCentred);
}

// The label and its control share one row, worked out from the column's number in the standard's
// row, so the display follows the numbering and not the order of creation.
void ORKPrtHoleValuePanelFormat::PlaceLabelled(ORKDialog* label, ORKDialog* control, int column,
                                               const ORKPrtHoleColumns& columns) {
  const int row = columns.Row(column);
  Place(label, row, 0, ORKDlgJustifyFill);
  Place(control, row, 1, ORKDlgJustifyFill);
}

// The order of these calls has no effect on the display, since each row comes from the numbering.
// An absent value has column 0 and null controls, so its call places nothing. The columns must
// come from the same layout the controls were created for.
void ORKPrtHoleValuePanelFormat::PlaceCommonValues(const ORKPrtHoleColumns& columns) {
  PlaceLabelled(_DescLabel, _DescEditor, ORKPrtHoleColumns::Description, columns);
  PlaceLabelled(_DiamLabel, _DiamSpinner, ORKPrtHoleColumns::Diameter, columns);
  PlaceLabelled(_DepthLabel, _DepthSpinner, columns.Depth, columns);
  PlaceLabelled(_BAngleLabel, _BAngleSpinner, columns.BottomAngle, columns);
  PlaceLabelled(_ThDescLabel, _ThDescEditor, columns.ThreadDescription, columns);
  PlaceLabelled(_ThDiamLabel, _ThDiamSpinner, columns.ThreadDiameter, columns);
  PlaceLabelled(_ThDepthLabel, _ThDepthSpinner, columns.ThreadDepth, columns);
  PlaceLabelled(_PitchLabel, _PitchSpinner, columns.Pitch, columns);
}
