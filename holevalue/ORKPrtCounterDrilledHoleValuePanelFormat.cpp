#include "ORKPrtCounterDrilledHoleValuePanelFormat.h"

#include <utility>

#include "ORKPrtHoleModeCombo.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtCounterDrilledHoleValuePanelFormat)

namespace {
constexpr long kComboStyle = 0x200000;
constexpr const char* kKey = "CounterDrilledHoleValues";

constexpr ORKPrtHoleModeCombo::Line kModeLines[] = {
    {"KeyNoCountersunkDiam", "No Countersunk Diameter"},
    {"KeyCountersunkDiam", "Countersunk Diameter"},
};
constexpr int kModeCount = static_cast<int>(sizeof(kModeLines) / sizeof(kModeLines[0]));

bool IsMode(int mode) { return mode >= 0 && mode < kModeCount; }

}  // namespace

ORKPrtCounterDrilledHoleValuePanelFormat::ORKPrtCounterDrilledHoleValuePanelFormat(
    ORKIStandardUIObject* object, ORKDlgFrame* parent, const ORKString& name)
    : ORKPrtHoleValuePanelFormat(object, parent, name),
      _CDDiamLabel(nullptr),
      _CDDiamSpinner(nullptr),
      _CDDepthLabel(nullptr),
      _CDDepthSpinner(nullptr),
      _CDAngleLabel(nullptr),
      _CDAngleSpinner(nullptr),
      _ComboLabel(nullptr),
      _ComboMode(nullptr),
      _CDSDiamLabel(nullptr),
      _CDSDiamSpinner(nullptr),
      _HasMode(false),
      _HasCounterSunkDiameter(false),
      _LayoutKnown(false),
      _StoredMode(0),
      _StoredModeRead(false) {}

ORKPrtCounterDrilledHoleValuePanelFormat::~ORKPrtCounterDrilledHoleValuePanelFormat() {
  _CDDiamLabel = nullptr;
  _CDDiamSpinner = nullptr;
  _CDDepthLabel = nullptr;
  _CDDepthSpinner = nullptr;
  _CDAngleLabel = nullptr;
  _CDAngleSpinner = nullptr;
  _ComboLabel = nullptr;
  _ComboMode = nullptr;
  _CDSDiamLabel = nullptr;
  _CDSDiamSpinner = nullptr;
  _HasMode = false;
  _HasCounterSunkDiameter = false;
  _LayoutKnown = false;
}

ORKString ORKPrtCounterDrilledHoleValuePanelFormat::GetResourceFilename(int level) const {
  if (level <= 0) return "ORKPrtCounterDrilledHoleValuePanelFormat";
  return ORKDialog::GetResourceFilename(level - 1);
}

HRESULT ORKPrtCounterDrilledHoleValuePanelFormat::FindDeclaredColumns(
    const ORKUnicodeString& key, ORKIStandardUIObject* object, ORKListValORKUnicodeString& names) {
  int columnCount = 0;
  return FAILED(ReduceToDeclaredColumns(key, object, names, columnCount)) ? E_FAIL : S_OK;
}

HRESULT ORKPrtCounterDrilledHoleValuePanelFormat::ReduceToDeclaredColumns(
    const ORKUnicodeString& key, ORKIStandardUIObject* object, ORKListValORKUnicodeString& names,
    int& columnCount) {
  columnCount = 0;
  try {
    ORKListValORKUnicodeString columns;
    const HRESULT hr = ReadLayoutColumnNames(key, object, columns);
    if (FAILED(hr)) return E_FAIL;
    if (hr != S_OK) return S_FALSE;  // the layout was not reached: every name may be a column
    ORKListValORKUnicodeString declared;
    for (const ORKUnicodeString& name : names)
      if (columns.Locate(name, 1) != 0) declared.Append(name);
    names = std::move(declared);
    columnCount = columns.Size();
    return S_OK;
  } catch (...) {
    columnCount = 0;
    return S_FALSE;  // names unchanged, as for a layout that cannot be reached
  }
}

ORKPrtCounterDrilledHoleValuePanelFormat::Columns
ORKPrtCounterDrilledHoleValuePanelFormat::DrilledColumns() const {
  Columns c;
  if (IsModeLayout()) {
    c.Hole = HoleColumns(5);
    c.Mode = c.Hole.Own(1);
    c.CDDiam = c.Hole.Own(2);
    c.CDDepth = c.Hole.Own(3);
    c.CDAngle = c.Hole.Own(4);
    c.CSDiam = c.Hole.Own(5);
  } else {
    c.Hole = HoleColumns(3);
    c.CDDiam = c.Hole.Own(1);
    c.CDDepth = c.Hole.Own(2);
    c.CDAngle = c.Hole.Own(3);
  }
  return c;
}

void ORKPrtCounterDrilledHoleValuePanelFormat::ComputeColumns(
    int& bottomAngle, int& threadDiameter, int& pitch, int& threadDepth, int& depth,
    int& counterDrillDiameter, int& counterDrillDepth, int& counterDrillAngle,
    int& counterSunkDiameter, int& mode, int& threadDescription) const {
  const Columns c = DrilledColumns();
  bottomAngle = c.Hole.BottomAngle;
  threadDiameter = c.Hole.ThreadDiameter;
  pitch = c.Hole.Pitch;
  threadDepth = c.Hole.ThreadDepth;
  depth = c.Hole.Depth;
  counterDrillDiameter = c.CDDiam;
  counterDrillDepth = c.CDDepth;
  counterDrillAngle = c.CDAngle;
  counterSunkDiameter = c.CSDiam;
  mode = c.Mode;
  threadDescription = c.Hole.ThreadDescription;
}

int ORKPrtCounterDrilledHoleValuePanelFormat::Build() {
  try {
    if (_ReadOnly) SetSensitivity(ORKDlgInsensitive);
    BuildCommonFrame(kKey);

    ORKListValORKUnicodeString names;
    names.Append(ORKUnicodeString("Mode"));
    names.Append(ORKUnicodeString("CounterSunkDiameter"));
    // The names come from a second read of the layout the analysis read: when that read fails
    // (fewer columns than the analysis counted, or none), which column holds which value is
    // unknown, and the panel neither loads nor writes rather than guess.
    int columnCount = 0;
    _LayoutKnown = ReduceToDeclaredColumns(kKey, _StandardUIObject, names, columnCount) == S_OK &&
                   columnCount == _ValueCount;
    for (const ORKUnicodeString& name : names) {
      if (name == ORKUnicodeString("Mode"))
        _HasMode = true;
      else if (name == ORKUnicodeString("CounterSunkDiameter"))
        _HasCounterSunkDiameter = true;
    }

    const Columns columns = DrilledColumns();
    // Only for the picture and the sensitivity: a read that fails here draws mode 0.
    int mode = 0;
    try {
      bool read = false;
      if (IsModeLayout() && _LayoutKnown && _StandardUIObject)
        mode = ReadStoredInteger(ParameterAt(_StandardUIObject->GetValues(), columns.Mode), read);
    } catch (...) {
      mode = 0;
    }
    PlaceCommonFrames();
    PlacePictureLabel();
    UpdatePicture(CounterDrilledHole, 0, mode);

    if (IsModeLayout()) {
      _ComboLabel = CreateValueControl<ORKDlgLabel>("ComboLabel", 0);
      _ComboMode = CreateValueControl<ORKDlgCombo>("ComboMode", kComboStyle);
      ORKPrtHoleModeCombo::FillLines(*this, _ComboMode, kModeLines, kModeCount);
    }
    CreateLabelledSpinner(_CDDiamLabel, _CDDiamSpinner, "CDDiamLabel", "CDDiamSpinner",
                          ORKPrtLengthKind);
    CreateLabelledSpinner(_CDDepthLabel, _CDDepthSpinner, "CDDepthLabel", "CDDepthSpinner",
                          ORKPrtLengthKind);
    CreateLabelledSpinner(_CDAngleLabel, _CDAngleSpinner, "CDAngleLabel", "CDAngleSpinner",
                          ORKPrtAngleKind);
    if (IsModeLayout())
      CreateLabelledSpinner(_CDSDiamLabel, _CDSDiamSpinner, "CDSDiamLabel", "CDSDiamSpinner",
                            ORKPrtLengthKind);

    const ORKPrtHoleColumns& hole = columns.Hole;
    PlaceCommonValues(hole);
    PlaceLabelled(_ComboLabel, _ComboMode, columns.Mode, hole);
    PlaceLabelled(_CDDiamLabel, _CDDiamSpinner, columns.CDDiam, hole);
    PlaceLabelled(_CDDepthLabel, _CDDepthSpinner, columns.CDDepth, hole);
    PlaceLabelled(_CDAngleLabel, _CDAngleSpinner, columns.CDAngle, hole);
    PlaceLabelled(_CDSDiamLabel, _CDSDiamSpinner, columns.CSDiam, hole);

    if (_CDDiamLabel && _CDDiamSpinner && _CDDepthLabel && _CDDepthSpinner && _CDAngleLabel &&
        _CDAngleSpinner && _CDSDiamLabel && _CDSDiamSpinner) {
      for (ORKDialog* control :
           {static_cast<ORKDialog*>(_CDDiamLabel), static_cast<ORKDialog*>(_CDDiamSpinner),
            static_cast<ORKDialog*>(_CDDepthLabel), static_cast<ORKDialog*>(_CDDepthSpinner),
            static_cast<ORKDialog*>(_CDAngleLabel), static_cast<ORKDialog*>(_CDAngleSpinner)})
        control->SetSensitivity(ORKDlgSensitive);
      if (mode == WithCounterSunkDiameter) {
        _CDSDiamLabel->SetSensitivity(ORKDlgSensitive);
        _CDSDiamSpinner->SetSensitivity(ORKDlgSensitive);
      }
    }

    LoadValues();
    // Choosing a mode only marks the panel modified.
    if (!_ReadOnly) {
      SubscribeToModifications();
      Subscribe(_CDDiamSpinner);
      Subscribe(_CDDepthSpinner);
      Subscribe(_CDAngleSpinner);
      Subscribe(_ComboMode);
      Subscribe(_CDSDiamSpinner);
    }
  } catch (...) {
    // Nothing escapes into the factory; the panel shows what was built and takes no edits that
    // its callbacks might not see.
    FreezeAfterFailedBuild();
  }
  return 0;
}

HRESULT ORKPrtCounterDrilledHoleValuePanelFormat::LoadValues() {
  try {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (!_LayoutKnown || FAILED(CheckRow(values, true))) return E_FAIL;
    const Columns c = DrilledColumns();
    const ORKPrtHoleColumns& h = c.Hole;
    const HRESULT r = LoadCommonValues(h.BottomAngle, h.ThreadDiameter, h.Pitch, h.ThreadDepth,
                                       h.Depth, h.ThreadDescription);
    ORKILvxMagnitude_var length, angle;
    GetMagnitudes(length, angle);

    // A mode that is no line of the combo is never selected: the combo then has no selection.
    int mode = 0;
    bool read = false;
    if (c.Mode != 0) {
      const ORKILvxParm_var parameter = ParameterAt(values, c.Mode);
      mode = ReadStoredInteger(parameter, read);
      if (parameter && ORKPrtHoleModeCombo::IsLine(_ComboMode, mode))
        _ComboMode->SetSelect(mode, 0);
      NoteLoaded(_ComboMode, read && ORKPrtHoleModeCombo::IsLine(_ComboMode, mode));
    }
    _StoredMode = mode;
    _StoredModeRead = read;

    LoadSpinner(values, _CDDiamSpinner, c.CDDiam, length, _LengthUnit);
    LoadSpinner(values, _CDDepthSpinner, c.CDDepth, length, _LengthUnit);
    LoadSpinner(values, _CDAngleSpinner, c.CDAngle, angle, _AngleUnit);
    // Without a countersunk diameter (mode 0) the row's number means nothing: it shows as 0.
    if (LoadSpinner(values, _CDSDiamSpinner, c.CSDiam, length, _LengthUnit) &&
        mode == NoCounterSunkDiameter)
      _CDSDiamSpinner->SetValue(0.0, 1);
    return r;
  } catch (...) {
    return E_FAIL;
  }
}

bool ORKPrtCounterDrilledHoleValuePanelFormat::CommitMode(int& mode) const {
  if (!IsModeLayout()) return false;
  if (_ComboMode) {
    // A line the load could not read and the user did not pick is no knowledge of the row.
    mode = _ComboMode->GetSelect();
    return ORKPrtHoleModeCombo::IsLine(_ComboMode, mode) && IsMode(mode) &&
           CanWriteBack(_ComboMode);
  }
  mode = _StoredMode;
  return _StoredModeRead && IsMode(mode);
}

HRESULT ORKPrtCounterDrilledHoleValuePanelFormat::CommitModification() {
  if (!IsCommitDue()) return S_OK;
  try {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (!_LayoutKnown || FAILED(CheckRow(values, false))) return E_FAIL;
    const Columns c = DrilledColumns();
    const ORKPrtHoleColumns& h = c.Hole;
    ORKPrtHoleRowWriter writer = MakeRowWriter(values);
    QueueCommonValues(writer, h.BottomAngle, h.ThreadDiameter, h.Pitch, h.ThreadDepth, h.Depth,
                      h.ThreadDescription);

    int mode = 0;
    const bool modeKnown = CommitMode(mode);
    // A countersunk diameter the user typed under an unknown mode cannot be written: the
    // commit fails rather than drop it and report success.
    if (!modeKnown && WasTouched(_CDSDiamSpinner)) return E_FAIL;
    // The writer checks that the entry holds a parameter: a mode that cannot be stored fails the
    // commit instead of being dropped.
    if (modeKnown && _ComboMode) writer.AddInteger(c.Mode, mode);
    QueueSpinner(writer, _CDDiamSpinner, c.CDDiam, ORKPrtLengthKind);
    QueueSpinner(writer, _CDDepthSpinner, c.CDDepth, ORKPrtLengthKind);
    QueueSpinner(writer, _CDAngleSpinner, c.CDAngle, ORKPrtAngleKind);
    // Written as shown, whatever the mode, but only under a known mode.
    if (modeKnown) QueueSpinner(writer, _CDSDiamSpinner, c.CSDiam, ORKPrtLengthKind);
    return writer.Commit();
  } catch (...) {
    return E_FAIL;
  }
}
