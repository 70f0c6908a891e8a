// The frame core's life cycle, spinner ranges, modification tracking and the helpers the panels
// build on. Layout analysis, common controls, value transfer and the picture have their own files.
#include "ORKPrtHoleValuePanelFormat.h"

#include "ORKDlgCombo.h"
#include "ORKParmDictionary.h"
#include "ORKTolerance.h"

namespace {
// The tolerance's upper limit, read the way the host asks: report an error state first.
double ReadUpperLimit(const ORKTolerance& tolerance) {
  if (tolerance.GetErrorCount() > 0) ORKToleranceError(tolerance);
  return tolerance.GetUpperLimit();
}
}  // namespace

// A new panel has no controls and no layout: BuildPanel makes them later through BuildCommonFrame,
// and until then every control pointer is null and the panel counts as read-only unless the object
// below says otherwise.
ORKPrtHoleValuePanelFormat::ORKPrtHoleValuePanelFormat(ORKIStandardUIObject* object,
                                                       ORKDlgFrame* parent, const ORKString& name)
    : ORKDlgFrame(parent, name, ORKDlgStylePanelFrame),
      _StandardUIObject(object),
      _ReadOnly(true),
      _DescLabel(nullptr),
      _DescEditor(nullptr),
      _DiamLabel(nullptr),
      _DiamSpinner(nullptr),
      _DepthLabel(nullptr),
      _DepthSpinner(nullptr),
      _BAngleLabel(nullptr),
      _BAngleSpinner(nullptr),
      _ThDiamLabel(nullptr),
      _ThDiamSpinner(nullptr),
      _PitchLabel(nullptr),
      _PitchSpinner(nullptr),
      _ThDepthLabel(nullptr),
      _ThDepthSpinner(nullptr),
      _ThDescLabel(nullptr),
      _ThDescEditor(nullptr),
      _HasDepth(false),
      _HasBottomAngle(false),
      _HasThread(false),
      _HasThreadDepth(false),
      _HasThreadDescription(false),
      _FrameValues(nullptr),
      _FramePicture(nullptr),
      _PictureLabel(nullptr),
      _LengthUnit(),
      _AngleUnit(),
      _ValueCount(0),
      _Modified(false),
      _LengthStep(0),
      _AngleStep(0),
      _LengthMin(0),
      _LengthMax(0),
      _AngleMin(0),
      _AngleMax(0),
      _LengthDlgUnit(DefaultLengthDlgUnit),
      _AngleDlgUnit(DefaultAngleDlgUnit) {
  ResetMembers();
  {
    // One tolerance object supplies the upper limit of both ranges. The limits are read after
    // ResetMembers, which sets the lower limits and the steps to 0 but leaves the upper ones
    // alone.
    const ORKTolerance tolerance;
    _LengthMax = ReadUpperLimit(tolerance);
    _AngleMax = ReadUpperLimit(tolerance);
  }
  _LengthDlgUnit = DefaultLengthDlgUnit;
  _AngleDlgUnit = DefaultAngleDlgUnit;
  // Without an object the panel keeps the read-only state ResetMembers gave it, and CheckRow then
  // fails every load and commit.
  if (_StandardUIObject) {
    // This reference is given back in the destructor. In the query below any success code, S_FALSE
    // included, means read-only; only a failure code makes the panel editable.
    _StandardUIObject->AddRef();
    // A constructor that threw after taking its reference would never give it back; an object
    // that cannot say is not edited.
    _ReadOnly = ORKTorvexGuard(true, [this] { return SUCCEEDED(_StandardUIObject->IsReadOnly()); });
  }
}

ORKPrtHoleValuePanelFormat::~ORKPrtHoleValuePanelFormat() {
  // The member is cleared before the release, so code that runs during Release and looks at the
  // panel finds no object instead of one that is going away.
  if (ORKIStandardUIObject* object = _StandardUIObject) {
    _StandardUIObject = nullptr;
    ORKTorvexBestEffort([object] { object->Release(); });  // nothing may escape a destructor
  }
  ResetMembers();
}

// Forgets the controls without deleting them, since the dialog tree owns them. The object pointer,
// the upper limits and the dialog unit codes are not touched here. Called on a built panel, this
// would leave its controls on screen but out of reach of loads and commits.
void ORKPrtHoleValuePanelFormat::ResetMembers() {
  _ReadOnly = true;
  _DescLabel = nullptr;
  _DescEditor = nullptr;
  _DiamLabel = nullptr;
  _DiamSpinner = nullptr;
  _DepthLabel = nullptr;
  _DepthSpinner = nullptr;
  _BAngleLabel = nullptr;
  _BAngleSpinner = nullptr;
  _ThDiamLabel = nullptr;
  _ThDiamSpinner = nullptr;
  _PitchLabel = nullptr;
  _PitchSpinner = nullptr;
  _ThDepthLabel = nullptr;
  _ThDepthSpinner = nullptr;
  _ThDescLabel = nullptr;
  _ThDescEditor = nullptr;
  _FrameValues = nullptr;
  _FramePicture = nullptr;
  _PictureLabel = nullptr;
  _HasDepth = false;
  _HasBottomAngle = false;
  _HasThread = false;
  _HasThreadDepth = false;
  _HasThreadDescription = false;
  // With a count of 0, CheckRow refuses every load until a layout has been read.
  _ValueCount = 0;
  _Modified = false;
  _LengthUnit = ORKUnicodeString();
  _AngleUnit = ORKUnicodeString();
  _LengthStep = 0;
  _AngleStep = 0;
  _LengthMin = 0;
  _AngleMin = 0;
  // Both sets refer to controls by pointer, so they must be emptied together with the pointers
  // above.
  _LoadedControls.Clear();
  _TouchedControls.Clear();
}

// BuildPanel calls this after LoadValues, so that filling the controls does not itself mark the
// panel as modified. Optional controls the layout lacks are null and are skipped by Subscribe.
void ORKPrtHoleValuePanelFormat::SubscribeToModifications() {
  if (_ReadOnly) return;
  Subscribe(_DescEditor);
  Subscribe(_DiamSpinner);
  Subscribe(_DepthSpinner);
  Subscribe(_BAngleSpinner);
  Subscribe(_ThDiamSpinner);
  Subscribe(_ThDepthSpinner);
  Subscribe(_PitchSpinner);
  Subscribe(_ThDescEditor);
}

void ORKPrtHoleValuePanelFormat::Subscribe(ORKDlgSpinner* spinner) {
  if (spinner)
    ORKTorvexAddGuardedCallback(this, spinner, spinner->GetSpinnerModifyNotification(),
                                &ORKPrtHoleValuePanelFormat::OnValueModified, nullptr);
}

void ORKPrtHoleValuePanelFormat::Subscribe(ORKDlgEditor* editor) {
  if (editor)
    ORKTorvexAddGuardedCallback(this, editor, editor->GetEditModifyNotification(),
                                &ORKPrtHoleValuePanelFormat::OnValueModified, nullptr);
}

void ORKPrtHoleValuePanelFormat::Subscribe(ORKDlgCombo* combo) {
  if (combo)
    ORKTorvexAddGuardedCallback(this, combo, combo->GetComboSelectNotification(),
                                &ORKPrtHoleValuePanelFormat::OnValueModified, nullptr);
}

// One handler serves every control type. _Modified makes a commit due for the whole panel, while
// the touched set tells CanWriteBack which control the user changed.
void ORKPrtHoleValuePanelFormat::OnValueModified(ORKCommand* sender, ORKNotification*,
                                                 ORKCommandClientData) {
  _Modified = true;
  if (sender) _TouchedControls.Insert(sender);
}

// The steps and unit codes must already be set by BuildCommonFrame, because the spinner is given
// their current values. For a standard in "in", a length spinner gets unit code 48 and a step of
// one inch, 0.0254 if the model unit is the metre.
void ORKPrtHoleValuePanelFormat::ConfigureSpinner(ORKDlgSpinner* spinner, int kind) {
  if (!spinner || kind == 0) return;
  if (kind == ORKPrtLengthKind) {
    spinner->SetMinMaxStep(_LengthMin, _LengthMax, _LengthStep, 0);
    spinner->SetUnit(_LengthDlgUnit);
  } else if (kind == ORKPrtAngleKind) {
    spinner->SetMinMaxStep(_AngleMin, _AngleMax, _AngleStep, 0);
    spinner->SetUnit(_AngleDlgUnit);
  } else {
    spinner->SetMinMaxStep(0, 0, 0, 0);
    spinner->SetUnit(DefaultLengthDlgUnit);
  }
}

void ORKPrtHoleValuePanelFormat::GetMagnitudes(ORKILvxMagnitude_var& length,
                                               ORKILvxMagnitude_var& angle) {
  length = ORKParmDictionary::FindMagnitude("Length");
  angle = ORKParmDictionary::FindMagnitude("Angle");
}

// The flags come from the last layout read, so the numbering is only meaningful after
// BuildCommonFrame; before it, every optional column counts as absent.
ORKPrtHoleColumns ORKPrtHoleValuePanelFormat::HoleColumns(int ownCount) const {
  ORKPrtHoleColumns::Flags flags;
  flags.Depth = _HasDepth;
  flags.BottomAngle = _HasBottomAngle;
  flags.Thread = _HasThread;
  flags.ThreadDepth = _HasThreadDepth;
  flags.ThreadDescription = _HasThreadDescription;
  return ORKPrtHoleColumns(flags, ownCount);
}

// All six outputs are plain int references, so two arguments swapped at a call would still
// compile. The order is that of LoadCommonValues and CommitCommonValues, with depth after thread
// depth.
void ORKPrtHoleValuePanelFormat::CommonColumns(const ORKPrtHoleColumns& c, int& bottomAngle,
                                               int& threadDiameter, int& pitch, int& threadDepth,
                                               int& depth, int& threadDescription) {
  bottomAngle = c.BottomAngle;
  threadDiameter = c.ThreadDiameter;
  pitch = c.Pitch;
  threadDepth = c.ThreadDepth;
  depth = c.Depth;
  threadDescription = c.ThreadDescription;
}

// Column numbers are derived from the layout, so a row of another size would put values into the
// wrong columns. With a layout of 5 values, a row of 4 gives E_FAIL. A null row counts as size 0,
// which a commit accepts when _ValueCount is 0 too. After a size mismatch values still holds the
// row, so callers must go by the result.
HRESULT ORKPrtHoleValuePanelFormat::CheckRow(ORKListValORKBaseUnknown_var*& values, bool forLoad) {
  values = nullptr;
  if (!_StandardUIObject) return E_FAIL;
  values = _StandardUIObject->GetValues();
  const int n = values ? values->Size() : 0;
  if (n != _ValueCount || (forLoad && n < 2)) return E_FAIL;
  return S_OK;
}

// Setting _ReadOnly also makes IsCommitDue false, so a later commit returns S_OK without writing,
// even if _Modified is already set.
void ORKPrtHoleValuePanelFormat::FreezeAfterFailedBuild() {
  _ReadOnly = true;
  SetSensitivity(ORKDlgInsensitive);
}

// A failed reload withdraws an earlier success, so the 0 or empty text now shown is not taken for
// the stored value. The touched set is not changed.
void ORKPrtHoleValuePanelFormat::NoteLoaded(const ORKDialog* control, bool loaded) {
  if (!control) return;
  if (loaded)
    _LoadedControls.Insert(control);
  else
    _LoadedControls.Erase(control);
}

// If a depth could not be read, its spinner shows 0 and is held back from the commit. Once the
// user enters 0.01, the spinner is in the touched set and that value is queued.
bool ORKPrtHoleValuePanelFormat::CanWriteBack(const ORKDialog* control) const {
  return control && (_LoadedControls.Contains(control) || _TouchedControls.Contains(control));
}
