#include "ORKPrtCounterSunkHoleValuePanelFormat.h"

#include "ORKPrtHoleModeCombo.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtCounterSunkHoleValuePanelFormat)

namespace {
constexpr long kComboStyle = 0x200000;

constexpr ORKPrtHoleModeCombo::Line kModeLines[] = {
    {"KeyDepthAngle", "Depth & Angle"},
    {"KeyDepthDiam", "Depth & Diameter"},
    {"KeyDiamAngle", "Angle & Diameter"},
};
constexpr int kModeCount = static_cast<int>(sizeof(kModeLines) / sizeof(kModeLines[0]));

bool IsMode(int mode) { return mode >= 0 && mode < kModeCount; }

void SetEnabled(ORKDialog* label, ORKDialog* spinner, bool enabled) {
  const int state = enabled ? ORKDlgSensitive : ORKDlgInsensitive;
  label->SetSensitivity(state);
  spinner->SetSensitivity(state);
}
}  // namespace

ORKPrtCounterSunkHoleValuePanelFormat::ORKPrtCounterSunkHoleValuePanelFormat(
    ORKIStandardUIObject* object, ORKDlgFrame* parent, const ORKString& name)
    : ORKPrtHoleValuePanelFormat(object, parent, name),
      _CSDiamLabel(nullptr),
      _CSDiamSpinner(nullptr),
      _CSDepthLabel(nullptr),
      _CSDepthSpinner(nullptr),
      _CSAngleLabel(nullptr),
      _CSAngleSpinner(nullptr),
      _ComboLabel(nullptr),
      _ComboMode(nullptr),
      _Mode(0),
      _ModeLoaded(false) {}

ORKPrtCounterSunkHoleValuePanelFormat::~ORKPrtCounterSunkHoleValuePanelFormat() {
  _CSDiamLabel = nullptr;
  _CSDiamSpinner = nullptr;
  _CSDepthLabel = nullptr;
  _CSDepthSpinner = nullptr;
  _CSAngleLabel = nullptr;
  _CSAngleSpinner = nullptr;
  _ComboLabel = nullptr;
  _ComboMode = nullptr;
}

ORKString ORKPrtCounterSunkHoleValuePanelFormat::GetResourceFilename(int level) const {
  if (level <= 0) return "ORKPrtCounterSunkHoleValuePanelFormat";
  return ORKDialog::GetResourceFilename(level - 1);
}

int ORKPrtCounterSunkHoleValuePanelFormat::Build() {
  try {
    if (_ReadOnly) SetSensitivity(ORKDlgInsensitive);
    BuildCommonFrame("CounterSunkHoleValues");
    const ORKPrtHoleColumns columns = Columns();

    // The picture and the sensitivity follow the stored mode even when the row cannot be loaded.
    // A read that fails here only draws mode 0 until the load has read the mode.
    int mode = 0;
    try {
      bool read = false;
      if (_StandardUIObject)
        mode = ReadStoredInteger(ParameterAt(_StandardUIObject->GetValues(), ModeColumn(columns)),
                                 read);
    } catch (...) {
      mode = 0;
    }
    PlaceCommonFrames();
    PlacePictureLabel();
    UpdatePicture(CounterSunkHole, 0, mode);

    _ComboLabel = CreateValueControl<ORKDlgLabel>("ComboLabel", 0);
    _ComboMode = CreateValueControl<ORKDlgCombo>("ComboMode", kComboStyle);
    ORKPrtHoleModeCombo::FillLines(*this, _ComboMode, kModeLines, kModeCount);
    CreateLabelledSpinner(_CSDiamLabel, _CSDiamSpinner, "CSDiamLabel", "CSDiamSpinner",
                          ORKPrtLengthKind);
    CreateLabelledSpinner(_CSDepthLabel, _CSDepthSpinner, "CSDepthLabel", "CSDepthSpinner",
                          ORKPrtLengthKind);
    CreateLabelledSpinner(_CSAngleLabel, _CSAngleSpinner, "CSAngleLabel", "CSAngleSpinner",
                          ORKPrtAngleKind);

    PlaceCommonValues(columns);
    PlaceLabelled(_ComboLabel, _ComboMode, ModeColumn(columns), columns);
    PlaceLabelled(_CSDepthLabel, _CSDepthSpinner, CSDepthColumn(columns), columns);
    PlaceLabelled(_CSAngleLabel, _CSAngleSpinner, CSAngleColumn(columns), columns);
    PlaceLabelled(_CSDiamLabel, _CSDiamSpinner, CSDiamColumn(columns), columns);

    UpdateModeSensitivity(mode);
    LoadValues();
    // The first read failed where the load's succeeded: the screen follows the mode shown, so
    // that no value the mode zeroes is open to edits.
    if (_ModeLoaded && _Mode != mode) {
      UpdateModeSensitivity(_Mode);
      UpdatePicture(CounterSunkHole, 0, _Mode);
    }
    if (!_ReadOnly) {
      SubscribeToModifications();
      Subscribe(_CSDiamSpinner);
      Subscribe(_CSDepthSpinner);
      Subscribe(_CSAngleSpinner);
      if (_ComboMode)
        AddAnalyseNotificationCB(_ComboMode, _ComboMode->GetComboSelectNotification(),
                                 &ORKPrtCounterSunkHoleValuePanelFormat::OnModeSelected, nullptr);
    }
  } catch (...) {
    // Nothing escapes into the factory; the panel shows what was built and takes no edits that
    // its callbacks might not see.
    FreezeAfterFailedBuild();
  }
  return 0;
}

HRESULT ORKPrtCounterSunkHoleValuePanelFormat::LoadValues() {
  try {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (FAILED(CheckRow(values, true))) return E_FAIL;
    const ORKPrtHoleColumns c = Columns();
    const HRESULT r = LoadCommonValues(c.BottomAngle, c.ThreadDiameter, c.Pitch, c.ThreadDepth,
                                       c.Depth, c.ThreadDescription);
    ORKILvxMagnitude_var length, angle;
    GetMagnitudes(length, angle);

    // A mode that is no line of the combo is never selected: the combo then has no selection.
    bool read = false;
    const ORKILvxParm_var modeEntry = ParameterAt(values, ModeColumn(c));
    const int mode = ReadStoredInteger(modeEntry, read);
    if (modeEntry && ORKPrtHoleModeCombo::IsLine(_ComboMode, mode)) _ComboMode->SetSelect(mode, 0);
    NoteLoaded(_ComboMode, read && ORKPrtHoleModeCombo::IsLine(_ComboMode, mode));
    _Mode = mode;
    _ModeLoaded = read;

    // The value the mode does not give shows as 0.
    const int n = values->Size();
    auto load = [&](ORKDlgSpinner* spinner, int column, const ORKILvxMagnitude_var& magnitude,
                    const ORKUnicodeString& unit, bool zeroed) {
      LoadSpinner(values, spinner, column, magnitude, unit);
      if (zeroed && spinner && column >= 1 && column <= n) spinner->SetValue(0.0, 1);
    };
    load(_CSDepthSpinner, CSDepthColumn(c), length, _LengthUnit, mode == AngleAndDiameter);
    load(_CSAngleSpinner, CSAngleColumn(c), angle, _AngleUnit, mode == DepthAndDiameter);
    load(_CSDiamSpinner, CSDiamColumn(c), length, _LengthUnit, mode == DepthAndAngle);
    return r;
  } catch (...) {
    return E_FAIL;
  }
}

bool ORKPrtCounterSunkHoleValuePanelFormat::CommitMode(int& mode) const {
  if (_ComboMode) {
    // A line the load could not read and the user did not pick is no knowledge of the row.
    mode = _ComboMode->GetSelect();
    return ORKPrtHoleModeCombo::IsLine(_ComboMode, mode) && IsMode(mode) &&
           CanWriteBack(_ComboMode);
  }
  mode = _Mode;
  return _ModeLoaded && IsMode(mode);
}

void ORKPrtCounterSunkHoleValuePanelFormat::QueueCountersink(ORKPrtHoleRowWriter& writer,
                                                             ORKDlgSpinner* spinner, int column,
                                                             int kind, bool given) const {
  if (column == 0) return;
  // The value the mode does not give is 0 whatever was loaded or shown, so it is written even
  // when its load failed or its spinner could not be made; a given value only when it was loaded
  // or typed.
  if (!given)
    writer.AddNumber(column, kind, 0.0);
  else if (spinner && CanWriteBack(spinner))
    writer.AddNumber(column, kind, spinner->GetValue());
}

HRESULT ORKPrtCounterSunkHoleValuePanelFormat::CommitModification() {
  if (!IsCommitDue()) return S_OK;
  try {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (FAILED(CheckRow(values, false)) || !values || values->Size() == 0) return E_FAIL;
    const ORKPrtHoleColumns c = Columns();
    ORKPrtHoleRowWriter writer = MakeRowWriter(values);
    QueueCommonValues(writer, c.BottomAngle, c.ThreadDiameter, c.Pitch, c.ThreadDepth, c.Depth,
                      c.ThreadDescription);

    // Without a known mode the countersink is left as it is stored: which value is 0 is unknown.
    int mode = 0;
    const bool modeKnown = CommitMode(mode);
    // A countersink value the user typed under an unknown mode cannot be written: the commit
    // fails rather than drop it and report success.
    if (!modeKnown &&
        (WasTouched(_CSDepthSpinner) || WasTouched(_CSAngleSpinner) || WasTouched(_CSDiamSpinner)))
      return E_FAIL;
    if (modeKnown) {
      // The writer checks that the entry holds a parameter: a mode that cannot be stored fails
      // the commit instead of being dropped.
      if (_ComboMode) writer.AddInteger(ModeColumn(c), mode);
      QueueCountersink(writer, _CSDepthSpinner, CSDepthColumn(c), ORKPrtLengthKind,
                       mode == DepthAndAngle || mode == DepthAndDiameter);
      QueueCountersink(writer, _CSAngleSpinner, CSAngleColumn(c), ORKPrtAngleKind,
                       mode == DepthAndAngle || mode == AngleAndDiameter);
      QueueCountersink(writer, _CSDiamSpinner, CSDiamColumn(c), ORKPrtLengthKind,
                       mode == DepthAndDiameter || mode == AngleAndDiameter);
    }
    return writer.Commit();
  } catch (...) {
    return E_FAIL;
  }
}

void ORKPrtCounterSunkHoleValuePanelFormat::UpdateModeSensitivity(const int& mode) {
  if (!_CSDepthLabel || !_CSDepthSpinner || !_CSAngleLabel || !_CSAngleSpinner || !_CSDiamLabel ||
      !_CSDiamSpinner)
    return;
  if (!IsMode(mode)) return;
  SetEnabled(_CSDepthLabel, _CSDepthSpinner, mode != AngleAndDiameter);
  SetEnabled(_CSAngleLabel, _CSAngleSpinner, mode != DepthAndDiameter);
  SetEnabled(_CSDiamLabel, _CSDiamSpinner, mode != DepthAndAngle);
}

void ORKPrtCounterSunkHoleValuePanelFormat::OnModeSelected(ORKCommand*,
                                                           ORKNotification* notification,
                                                           ORKCommandClientData data) {
  if (_ReadOnly || !_ComboMode) return;
  try {
    // Also records the mode as the user's choice, so that the commit may write it.
    OnValueModified(_ComboMode, notification, data);
    const int sel = _ComboMode->GetSelect();
    if (sel != _Mode) {
      UpdateModeSensitivity(sel);
      _Mode = sel;
      UpdatePicture(CounterSunkHole, 0, sel);
    }
  } catch (...) {
    // Nothing escapes into the toolkit; the panel keeps the state it reached.
  }
}
