/*
 * Presents and edits the counterdrill values of a hole standard row, using two tables that tie
 * each label, spinner or combo to its place among the row's own columns. PrepareOwnValues must
 * come first: the flags it sets decide which table OwnValues returns, and with it every column
 * number that ComputeColumns hands out. ShowStoredState then draws by the mode in the row, and
 * LoadOwn keeps that mode in _StoredMode. QueueOwnValue later weighs _StoredMode against the combo
 * to decide whether the mode and the countersunk diameter may be written.
 */
#include "ORKPrtCounterDrilledHoleValuePanelFormat.h"

#include <utility>

#include "ORKPrtHoleModeCombo.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtCounterDrilledHoleValuePanelFormat)

namespace {
constexpr const char* kKey = "CounterDrilledHoleValues";

// The order is part of the data: a line's index is the integer stored in the row, so index 0 must
// stay NoCounterSunkDiameter and index 1 WithCounterSunkDiameter. Swapping the lines would relabel
// rows already stored.
constexpr ORKPrtHoleModeCombo::Line kModeLines[] = {
    {"KeyNoCountersunkDiam", "No Countersunk Diameter"},
    {"KeyCountersunkDiam", "Countersunk Diameter"},
};
constexpr int kModeCount = static_cast<int>(sizeof(kModeLines) / sizeof(kModeLines[0]));
}  // namespace

ORKPrtCounterDrilledHoleValuePanelFormat::ORKPrtCounterDrilledHoleValuePanelFormat(
    ORKIStandardUIObject* object, ORKDlgFrame* parent, const ORKString& name)
    : ORKPrtHoleValuePanelFormat(object, parent, name) {}

ORKString ORKPrtCounterDrilledHoleValuePanelFormat::GetResourceFilename(int level) const {
  if (level <= 0) return "ORKPrtCounterDrilledHoleValuePanelFormat";
  return ORKDialog::GetResourceFilename(level - 1);
}

// S_FALSE is a success code, so a layout that was not reached comes back as S_OK here. A caller
// that must tell the two apart needs ReduceToDeclaredColumns.
HRESULT ORKPrtCounterDrilledHoleValuePanelFormat::FindDeclaredColumns(
    const ORKUnicodeString& key, ORKIStandardUIObject* object, ORKListValORKUnicodeString& names) {
  int columnCount = 0;
  return FAILED(ReduceToDeclaredColumns(key, object, names, columnCount)) ? E_FAIL : S_OK;
}

HRESULT ORKPrtCounterDrilledHoleValuePanelFormat::ReduceToDeclaredColumns(
    const ORKUnicodeString& key, ORKIStandardUIObject* object, ORKListValORKUnicodeString& names,
    int& columnCount) {
  // Cleared before the first return, so both early exits report 0 columns and leave names as the
  // caller passed it.
  columnCount = 0;
  ORKListValORKUnicodeString columns;
  const HRESULT hr = ReadLayoutColumnNames(key, object, columns);
  if (FAILED(hr)) return E_FAIL;
  if (hr != S_OK) return S_FALSE;  // the layout was not reached: every name may be a column
  // Filtering into a second list keeps the caller's order. For names {Mode, CounterSunkDiameter}
  // and a layout that declares only Mode, the result is {Mode}.
  ORKListValORKUnicodeString declared;
  for (const ORKUnicodeString& name : names)
    if (columns.Locate(name, 1) != 0) declared.Append(name);
  names = std::move(declared);
  // Counts every column of the layout, not just the matched names, because PrepareOwnValues
  // compares it with the total the analysis found.
  columnCount = columns.Size();
  return S_OK;
}

// Nested in the class so that the entries can point to its private control members. Own is the
// position among the kind's own columns, counted from 1, and depends on the layout: the mode comes
// first when present, so the counterdrill diameter is 1 in Plain but 2 in WithMode. A new column
// must be entered at its place in the row, with the later numbers moved up.
struct ORKPrtCounterDrilledHoleValuePanelFormat::Table {
  using Self = ORKPrtCounterDrilledHoleValuePanelFormat;
  using Value = ORKPrtHoleOwnValue<Self>;
  static constexpr Value Plain[] = {
      {.LabelName = "CDDiamLabel",
       .ControlName = "CDDiamSpinner",
       .Label = &Self::_CDDiamLabel,
       .Spinner = &Self::_CDDiamSpinner,
       .Kind = ORKPrtLengthKind,
       .Own = 1},
      {.LabelName = "CDDepthLabel",
       .ControlName = "CDDepthSpinner",
       .Label = &Self::_CDDepthLabel,
       .Spinner = &Self::_CDDepthSpinner,
       .Kind = ORKPrtLengthKind,
       .Own = 2},
      {.LabelName = "CDAngleLabel",
       .ControlName = "CDAngleSpinner",
       .Label = &Self::_CDAngleLabel,
       .Spinner = &Self::_CDAngleSpinner,
       .Kind = ORKPrtAngleKind,
       .Own = 3},
  };
  // The countersunk diameter is written only under a known mode.
  static constexpr Value WithMode[] = {
      {.LabelName = "ComboLabel",
       .ControlName = "ComboMode",
       .Label = &Self::_ComboLabel,
       .Combo = &Self::_ComboMode,
       .Lines = kModeLines,
       .LineCount = kModeCount,
       .Own = 1,
       .Writer = Value::Commit::ByPanel},
      {.LabelName = "CDDiamLabel",
       .ControlName = "CDDiamSpinner",
       .Label = &Self::_CDDiamLabel,
       .Spinner = &Self::_CDDiamSpinner,
       .Kind = ORKPrtLengthKind,
       .Own = 2},
      {.LabelName = "CDDepthLabel",
       .ControlName = "CDDepthSpinner",
       .Label = &Self::_CDDepthLabel,
       .Spinner = &Self::_CDDepthSpinner,
       .Kind = ORKPrtLengthKind,
       .Own = 3},
      {.LabelName = "CDAngleLabel",
       .ControlName = "CDAngleSpinner",
       .Label = &Self::_CDAngleLabel,
       .Spinner = &Self::_CDAngleSpinner,
       .Kind = ORKPrtAngleKind,
       .Own = 4},
      {.LabelName = "CDSDiamLabel",
       .ControlName = "CDSDiamSpinner",
       .Label = &Self::_CDSDiamLabel,
       .Spinner = &Self::_CDSDiamSpinner,
       .Kind = ORKPrtLengthKind,
       .Own = 5,
       .Writer = Value::Commit::ByPanel},
  };
};

std::span<const ORKPrtHoleOwnValue<ORKPrtCounterDrilledHoleValuePanelFormat>>
ORKPrtCounterDrilledHoleValuePanelFormat::OwnValues() const {
  // Either optional column alone is enough to select the five-entry table.
  if (IsModeLayout()) return Table::WithMode;
  return Table::Plain;
}

ORKPrtCounterDrilledHoleValuePanelFormat::~ORKPrtCounterDrilledHoleValuePanelFormat() {
  // The mode layout's controls are all of them.
  ForgetControls(*this, std::span<const Table::Value>(Table::WithMode));
  _HasMode = false;
  _HasCounterSunkDiameter = false;
  _LayoutKnown = false;
}

// Columns are matched by control member and not by Own number, since the same number means
// different values in the two tables. If the own columns start at 4, the mode layout gives mode 4,
// counterdrill diameter 5, depth 6, angle 7 and countersunk diameter 8, while the plain layout
// gives 4, 5 and 6 for the counterdrill.
void ORKPrtCounterDrilledHoleValuePanelFormat::ComputeColumns(
    int& bottomAngle, int& threadDiameter, int& pitch, int& threadDepth, int& depth,
    int& counterDrillDiameter, int& counterDrillDepth, int& counterDrillAngle,
    int& counterSunkDiameter, int& mode, int& threadDescription) const {
  const auto own = OwnValues();
  const ORKPrtHoleColumns c = PanelColumns(*this);
  CommonColumns(c, bottomAngle, threadDiameter, pitch, threadDepth, depth, threadDescription);
  // Each own column by the table's member it is kept in.
  int* const outputs[] = {&counterDrillDiameter, &counterDrillDepth, &counterDrillAngle,
                          &counterSunkDiameter, &mode};
  // The plain table has no entry for the mode or the countersunk diameter, so the loop below never
  // sets them there; this zero is what marks them absent.
  for (int* out : outputs) *out = 0;
  for (const auto& v : own) {
    const int column = c.Own(v.Own);
    if (v.Combo == &ORKPrtCounterDrilledHoleValuePanelFormat::_ComboMode) mode = column;
    if (v.Spinner == &ORKPrtCounterDrilledHoleValuePanelFormat::_CDDiamSpinner)
      counterDrillDiameter = column;
    if (v.Spinner == &ORKPrtCounterDrilledHoleValuePanelFormat::_CDDepthSpinner)
      counterDrillDepth = column;
    if (v.Spinner == &ORKPrtCounterDrilledHoleValuePanelFormat::_CDAngleSpinner)
      counterDrillAngle = column;
    if (v.Spinner == &ORKPrtCounterDrilledHoleValuePanelFormat::_CDSDiamSpinner)
      counterSunkDiameter = column;
  }
}

void ORKPrtCounterDrilledHoleValuePanelFormat::ModeColumns(int& mode,
                                                           int& counterSunkDiameter) const {
  // Only two of the eleven results are kept. ComputeColumns takes the countersunk diameter before
  // the mode, the reverse of this method's parameters, and since all are int references a swap
  // would compile unnoticed.
  int bottomAngle, threadDiameter, pitch, threadDepth, depth, cdDiameter, cdDepth, cdAngle,
      threadDescription;
  ComputeColumns(bottomAngle, threadDiameter, pitch, threadDepth, depth, cdDiameter, cdDepth,
                 cdAngle, counterSunkDiameter, mode, threadDescription);
}

int ORKPrtCounterDrilledHoleValuePanelFormat::Build() {
  // PrepareOwnValues reads the layout again under this same key; two different keys would make its
  // column count comparison meaningless.
  return BuildPanel(*this, kKey, CounterDrilledHole);
}

HRESULT ORKPrtCounterDrilledHoleValuePanelFormat::LoadValues() { return LoadPanel(*this); }

HRESULT ORKPrtCounterDrilledHoleValuePanelFormat::CommitModification() {
  return CommitPanel(*this);
}

void ORKPrtCounterDrilledHoleValuePanelFormat::PrepareOwnValues() {
  ORKListValORKUnicodeString names;
  names.Append(ORKUnicodeString("Mode"));
  names.Append(ORKUnicodeString("CounterSunkDiameter"));
  // The names come from a second read of the layout the analysis read: when that read fails
  // (fewer columns than the analysis counted, or none), which column holds which value is
  // unknown, and the panel neither loads nor writes rather than guess.
  int columnCount = 0;
  // The call has to stay left of the && because it fills columnCount, which the right side tests.
  // A layout read with 8 columns against a _ValueCount of 9 leaves _LayoutKnown false, and
  // RowIsKnown reports that.
  _LayoutKnown = ReduceToDeclaredColumns(kKey, _StandardUIObject, names, columnCount) == S_OK &&
                 columnCount == _ValueCount;
  // After any result but S_OK, names still holds both entries, so both flags are set and the panel
  // takes the mode layout while _LayoutKnown is false.
  for (const ORKUnicodeString& name : names) {
    if (name == ORKUnicodeString("Mode"))
      _HasMode = true;
    else if (name == ORKUnicodeString("CounterSunkDiameter"))
      _HasCounterSunkDiameter = true;
  }
}

void ORKPrtCounterDrilledHoleValuePanelFormat::ShowStoredState(int pictureKind,
                                                               const ORKPrtHoleColumns&) {
  // The picture follows the stored mode as the countersunk panel's does, also when the layout
  // could not be read: a mode that cannot be read draws mode 0.
  int modeColumn = 0, counterSunkDiameter = 0;
  ModeColumns(modeColumn, counterSunkDiameter);
  // Reads the row itself and not _StoredMode, which only LoadOwn fills. The plain layout has no
  // mode column to read, so it uses a default Stored.
  const ORKPrtHoleModeCombo::Stored stored =
      IsModeLayout() ? ORKPrtHoleModeCombo::ReadStored(*this, modeColumn)
                     : ORKPrtHoleModeCombo::Stored{};
  UpdatePicture(pictureKind, 0, stored.Picture);

  // One missing control skips the whole block, so no pointer below can be null.
  if (_CDDiamLabel && _CDDiamSpinner && _CDDepthLabel && _CDDepthSpinner && _CDAngleLabel &&
      _CDAngleSpinner && _CDSDiamLabel && _CDSDiamSpinner) {
    // The casts give labels and spinners one common type, without which the braced list could not
    // be deduced.
    for (ORKDialog* control :
         {static_cast<ORKDialog*>(_CDDiamLabel), static_cast<ORKDialog*>(_CDDiamSpinner),
          static_cast<ORKDialog*>(_CDDepthLabel), static_cast<ORKDialog*>(_CDDepthSpinner),
          static_cast<ORKDialog*>(_CDAngleLabel), static_cast<ORKDialog*>(_CDAngleSpinner)})
      control->SetSensitivity(ORKDlgSensitive);
    // This step only enables: under another mode the countersunk diameter pair keeps the
    // sensitivity it had.
    if (stored.Mode == WithCounterSunkDiameter) {
      _CDSDiamLabel->SetSensitivity(ORKDlgSensitive);
      _CDSDiamSpinner->SetSensitivity(ORKDlgSensitive);
    }
  }
}

void ORKPrtCounterDrilledHoleValuePanelFormat::LoadOwn(const ORKListValORKBaseUnknown_var* values,
                                                       const ORKPrtHoleColumns&) {
  int modeColumn = 0, counterSunkDiameter = 0;
  ModeColumns(modeColumn, counterSunkDiameter);
  // Reset first, so that without a mode column no mode from an earlier load reaches the commit.
  _StoredMode = {};
  if (modeColumn != 0)
    _StoredMode = ORKPrtHoleModeCombo::Load(*this, values, _ComboMode, modeColumn);
  // Without a countersunk diameter (mode 0, also a cell without a value or an entry that is no
  // parameter) the row's number means nothing: it shows as 0.
  if (_StoredMode.Mode == NoCounterSunkDiameter && WasLoaded(_CDSDiamSpinner))
    _CDSDiamSpinner->SetValue(0.0, 1);
}

HRESULT ORKPrtCounterDrilledHoleValuePanelFormat::QueueOwnValue(
    ORKPrtHoleRowWriter& writer, ORKListValORKBaseUnknown_var*,
    const ORKPrtHoleOwnValue<ORKPrtCounterDrilledHoleValuePanelFormat>& value, int column) {
  // Worked out anew for each value queued, but from the combo and _StoredMode alone, so the mode
  // and the countersunk diameter get the same verdict within one commit.
  const ORKPrtHoleModeCombo::Commit mode =
      ORKPrtHoleModeCombo::ForCommit(*this, _ComboMode, _StoredMode, kModeCount);
  // A countersunk diameter the user typed under an unknown mode cannot be written: the commit
  // fails rather than drop it and report success.
  if (ORKPrtHoleModeCombo::TypedUnderUnknownMode(*this, mode.Known, {_CDSDiamSpinner}))
    return E_FAIL;
  // With an unknown mode and nothing typed, success is returned with nothing queued for this
  // value, which leaves its cell as stored.
  if (!mode.Known) return S_OK;
  if (value.Combo)
    ORKPrtHoleModeCombo::QueueMode(writer, _ComboMode, column, mode);
  else  // the countersunk diameter, written as shown whatever the mode
    QueueSpinner(writer, this->*value.Spinner, column, value.Kind);
  return S_OK;
}
