#include "ORKPrtCounterSunkHoleValuePanelFormat.h"

#include "ORKPrtHoleModeCombo.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtCounterSunkHoleValuePanelFormat)

namespace {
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
    : ORKPrtHoleValuePanelFormat(object, parent, name) {}

ORKPrtCounterSunkHoleValuePanelFormat::~ORKPrtCounterSunkHoleValuePanelFormat() {
  ForgetControls(*this, OwnValues());
}

ORKString ORKPrtCounterSunkHoleValuePanelFormat::GetResourceFilename(int level) const {
  if (level <= 0) return "ORKPrtCounterSunkHoleValuePanelFormat";
  return ORKDialog::GetResourceFilename(level - 1);
}

struct ORKPrtCounterSunkHoleValuePanelFormat::Table {
  using Self = ORKPrtCounterSunkHoleValuePanelFormat;
  using Value = ORKPrtHoleOwnValue<Self>;
  // The mode decides every countersink write, so the panel writes them all.
  static constexpr Value Values[] = {
      {.LabelName = "ComboLabel",
       .ControlName = "ComboMode",
       .Label = &Self::_ComboLabel,
       .Combo = &Self::_ComboMode,
       .Lines = kModeLines,
       .LineCount = kModeCount,
       .Own = kMode,
       .Writer = Value::Commit::ByPanel},
      {.LabelName = "CSDiamLabel",
       .ControlName = "CSDiamSpinner",
       .Label = &Self::_CSDiamLabel,
       .Spinner = &Self::_CSDiamSpinner,
       .Kind = ORKPrtLengthKind,
       .Own = kCSDiam,
       .Writer = Value::Commit::ByPanel},
      {.LabelName = "CSDepthLabel",
       .ControlName = "CSDepthSpinner",
       .Label = &Self::_CSDepthLabel,
       .Spinner = &Self::_CSDepthSpinner,
       .Kind = ORKPrtLengthKind,
       .Own = kCSDepth,
       .Writer = Value::Commit::ByPanel},
      {.LabelName = "CSAngleLabel",
       .ControlName = "CSAngleSpinner",
       .Label = &Self::_CSAngleLabel,
       .Spinner = &Self::_CSAngleSpinner,
       .Kind = ORKPrtAngleKind,
       .Own = kCSAngle,
       .Writer = Value::Commit::ByPanel},
  };
};

std::span<const ORKPrtHoleOwnValue<ORKPrtCounterSunkHoleValuePanelFormat>>
ORKPrtCounterSunkHoleValuePanelFormat::OwnValues() const {
  return Table::Values;
}

int ORKPrtCounterSunkHoleValuePanelFormat::Build() {
  return BuildPanel(*this, "CounterSunkHoleValues", CounterSunkHole);
}

HRESULT ORKPrtCounterSunkHoleValuePanelFormat::LoadValues() { return LoadPanel(*this); }

HRESULT ORKPrtCounterSunkHoleValuePanelFormat::CommitModification() { return CommitPanel(*this); }

int ORKPrtCounterSunkHoleValuePanelFormat::ModeWithout(
    ORKDlgSpinner* ORKPrtCounterSunkHoleValuePanelFormat::*spinner) {
  if (spinner == &ORKPrtCounterSunkHoleValuePanelFormat::_CSDepthSpinner) return AngleAndDiameter;
  if (spinner == &ORKPrtCounterSunkHoleValuePanelFormat::_CSAngleSpinner) return DepthAndDiameter;
  if (spinner == &ORKPrtCounterSunkHoleValuePanelFormat::_CSDiamSpinner) return DepthAndAngle;
  return ORKPrtHoleModeCombo::NoMode;
}

void ORKPrtCounterSunkHoleValuePanelFormat::ShowStoredState(int pictureKind,
                                                            const ORKPrtHoleColumns& columns) {
  // The picture and the sensitivity follow the stored mode even when the row cannot be loaded.
  // A mode that cannot be read draws and enables as mode 0 until the load has read it.
  const ORKPrtHoleModeCombo::Stored stored =
      ORKPrtHoleModeCombo::ReadStored(*this, columns.Own(kMode));
  _Mode = stored.Mode;
  _StoredMode = {};
  UpdatePicture(pictureKind, 0, stored.Picture);
  UpdateModeSensitivity(_Mode);
}

void ORKPrtCounterSunkHoleValuePanelFormat::LoadOwn(const ORKListValORKBaseUnknown_var* values,
                                                    const ORKPrtHoleColumns& c) {
  const ORKPrtHoleModeCombo::Stored stored =
      ORKPrtHoleModeCombo::Load(*this, values, _ComboMode, c.Own(kMode));
  // A first read that gave another mode than this one (it failed where this one succeeded, or the
  // other way round): the screen follows the mode now shown, so that no value the mode zeroes is
  // open to edits.
  if (stored.Holds != ORKPrtHoleModeCombo::Stored::Cell::NoParameter && stored.Mode != _Mode) {
    UpdateModeSensitivity(stored.Mode);
    UpdatePicture(CounterSunkHole, 0, stored.Picture);
  }
  _Mode = stored.Mode;
  _StoredMode = stored;
  // The value the mode does not give shows as 0 (an entry that is no parameter as mode 0).
  const int n = values->Size();
  for (const auto& v : OwnValues()) {
    ORKDlgSpinner* const spinner = v.Spinner ? this->*v.Spinner : nullptr;
    const int column = c.Own(v.Own);
    if (spinner && column >= 1 && column <= n && ModeWithout(v.Spinner) == stored.Mode)
      spinner->SetValue(0.0, 1);
  }
}

void ORKPrtCounterSunkHoleValuePanelFormat::SubscribeOwn() {
  if (_ComboMode)
    ORKTorvexAddGuardedCallback(this, _ComboMode, _ComboMode->GetComboSelectNotification(),
                                &ORKPrtCounterSunkHoleValuePanelFormat::OnModeSelected, nullptr);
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

HRESULT ORKPrtCounterSunkHoleValuePanelFormat::QueueOwnValue(
    ORKPrtHoleRowWriter& writer, ORKListValORKBaseUnknown_var* values,
    const ORKPrtHoleOwnValue<ORKPrtCounterSunkHoleValuePanelFormat>& value, int column) {
  if (!values || values->Size() == 0) return E_FAIL;
  // Without a known mode the countersink is left as it is stored: which value is 0 is unknown.
  const ORKPrtHoleModeCombo::Commit mode =
      ORKPrtHoleModeCombo::ForCommit(*this, _ComboMode, _StoredMode, kModeCount);
  // A countersink value the user typed under an unknown mode cannot be written: the commit fails
  // rather than drop it and report success.
  if (ORKPrtHoleModeCombo::TypedUnderUnknownMode(
          *this, mode.Known, {_CSDepthSpinner, _CSAngleSpinner, _CSDiamSpinner}))
    return E_FAIL;
  if (!mode.Known) return S_OK;
  if (value.Combo)
    ORKPrtHoleModeCombo::QueueMode(writer, _ComboMode, column, mode);
  else
    QueueCountersink(writer, this->*value.Spinner, column, value.Kind,
                     ModeWithout(value.Spinner) != mode.Mode);
  return S_OK;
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
  // Also records the mode as the user's choice, so that the commit may write it.
  OnValueModified(_ComboMode, notification, data);
  const int sel = _ComboMode->GetSelect();
  if (sel != _Mode) {
    UpdateModeSensitivity(sel);
    _Mode = sel;
    UpdatePicture(CounterSunkHole, 0, sel);
  }
}
