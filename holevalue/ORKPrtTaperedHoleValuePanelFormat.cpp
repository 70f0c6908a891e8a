#include "ORKPrtTaperedHoleValuePanelFormat.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtTaperedHoleValuePanelFormat)

namespace {
constexpr long kAnchorFrameStyle = 1;
constexpr int kJustification = 30;

void Place(ORKDialog* object, int row, int column) {
  if (object) object->SetGridConstraints(row, column, 1, 1, kJustification);
}
}  // namespace

ORKPrtTaperedHoleValuePanelFormat::ORKPrtTaperedHoleValuePanelFormat(ORKIStandardUIObject* object,
                                                                     ORKDlgFrame* parent,
                                                                     const ORKString& name)
    : ORKPrtHoleValuePanelFormat(object, parent, name),
      _TAngleLabel(nullptr),
      _TAngleSpinner(nullptr),
      _FrameAnchor(nullptr),
      _BottomRadioButton(nullptr),
      _TopRadioButton(nullptr) {}

ORKPrtTaperedHoleValuePanelFormat::~ORKPrtTaperedHoleValuePanelFormat() {
  // The dialog tree owns the controls; only the pointers are forgotten.
  _TAngleLabel = nullptr;
  _TAngleSpinner = nullptr;
  _FrameAnchor = nullptr;
  _BottomRadioButton = nullptr;
  _TopRadioButton = nullptr;
}

ORKString ORKPrtTaperedHoleValuePanelFormat::GetResourceFilename(int level) const {
  if (level <= 0) return "ORKPrtTaperedHoleValuePanelFormat";
  return ORKDialog::GetResourceFilename(level - 1);
}

int ORKPrtTaperedHoleValuePanelFormat::ReadStoredAnchor(int column) const {
  if (!_StandardUIObject) return BottomAnchor;
  // Only for the picture: the row's size is not compared with the layout here.
  const ORKILvxParm_var parameter = ParameterAt(_StandardUIObject->GetValues(), column);
  if (!parameter) return BottomAnchor;
  const ORKILvxValue_var value = parameter->Value();
  return value ? value->AsInteger() : BottomAnchor;
}

int ORKPrtTaperedHoleValuePanelFormat::Build() {
  try {
    if (_ReadOnly) SetSensitivity(ORKDlgInsensitive);
    BuildCommonFrame("TaperedHoleValues");
    const ORKPrtHoleColumns columns = HoleColumns(kOwnColumns);
    int anchor = BottomAnchor;
    try {
      anchor = ReadStoredAnchor(columns.Own(kAnchor));
    } catch (...) {
      anchor = BottomAnchor;  // a row that cannot be read is drawn anchored at the bottom
    }

    _FrameAnchor = new ORKDlgFrame(this, "Frame_Anchor", kAnchorFrameStyle);
    PlaceCommonFrames();
    Place(_FrameAnchor, 1, 0);
    if (_FrameAnchor) {
      _BottomRadioButton = new ORKDlgRadioButton(_FrameAnchor, "Bottom_Radio_Button", 0);
      _TopRadioButton = new ORKDlgRadioButton(_FrameAnchor, "Top_Radio_Button", 0);
    }
    Place(_BottomRadioButton, 0, 0);
    Place(_TopRadioButton, 0, 1);

    PlacePictureLabel();
    UpdatePicture(TaperedHole, anchor, 0);

    CreateLabelledSpinner(_TAngleLabel, _TAngleSpinner, "TAngleLabel", "TAngleSpinner",
                          ORKPrtAngleKind);
    PlaceCommonValues(columns);
    PlaceLabelled(_TAngleLabel, _TAngleSpinner, columns.Own(kTaperAngle), columns);

    LoadValues();
    if (!_ReadOnly) {
      SubscribeToModifications();
      Subscribe(_TAngleSpinner);
      if (_BottomRadioButton)
        AddAnalyseNotificationCB(_BottomRadioButton,
                                 _BottomRadioButton->GetRadBModifyNotification(),
                                 &ORKPrtTaperedHoleValuePanelFormat::OnAnchorChanged, nullptr);
      if (_TopRadioButton)
        AddAnalyseNotificationCB(_TopRadioButton, _TopRadioButton->GetRadBModifyNotification(),
                                 &ORKPrtTaperedHoleValuePanelFormat::OnAnchorChanged, nullptr);
    }
  } catch (...) {
    // The panel shows what was built; nothing escapes into the factory.
  }
  return 0;
}

bool ORKPrtTaperedHoleValuePanelFormat::HasAnchorParameter(
    const ORKListValORKBaseUnknown_var* values, int column) const {
  return _BottomRadioButton && _TopRadioButton && static_cast<bool>(ParameterAt(values, column));
}

void ORKPrtTaperedHoleValuePanelFormat::LoadAnchor(const ORKListValORKBaseUnknown_var* values,
                                                   int column) {
  if (!HasAnchorParameter(values, column)) return;
  const ORKILvxValue_var value = ParameterAt(values, column)->Value();
  const int anchor = value ? value->AsInteger() : BottomAnchor;
  if (anchor == BottomAnchor) {
    _BottomRadioButton->SetState(ORKDlgRadioChecked, 0);
    _TopRadioButton->SetState(ORKDlgRadioUnchecked, 0);
  } else if (anchor == TopAnchor) {
    _BottomRadioButton->SetState(ORKDlgRadioUnchecked, 0);
    _TopRadioButton->SetState(ORKDlgRadioChecked, 0);
  }
  // A cell without a value shows the bottom anchor but was not read: like a spinner whose load
  // failed, it is written back only once the user picks an anchor. Another number leaves both
  // buttons unchecked, and nothing is written for it until the user picks one.
  const bool loaded = value && (anchor == BottomAnchor || anchor == TopAnchor);
  NoteLoaded(_BottomRadioButton, loaded);
  NoteLoaded(_TopRadioButton, loaded);
}

HRESULT ORKPrtTaperedHoleValuePanelFormat::LoadValues() {
  try {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (FAILED(CheckRow(values, true))) return E_FAIL;
    const ORKPrtHoleColumns c = HoleColumns(kOwnColumns);
    const HRESULT result = LoadCommonValues(c.BottomAngle, c.ThreadDiameter, c.Pitch, c.ThreadDepth,
                                            c.Depth, c.ThreadDescription);
    ORKILvxMagnitude_var length, angle;
    GetMagnitudes(length, angle);
    LoadSpinner(values, _TAngleSpinner, c.Own(kTaperAngle), angle, _AngleUnit);
    LoadAnchor(values, c.Own(kAnchor));
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

int ORKPrtTaperedHoleValuePanelFormat::CheckedAnchor() const {
  if (_TopRadioButton && _TopRadioButton->GetState() == ORKDlgRadioChecked) return TopAnchor;
  if (_BottomRadioButton && _BottomRadioButton->GetState() == ORKDlgRadioChecked)
    return BottomAnchor;
  return -1;
}

void ORKPrtTaperedHoleValuePanelFormat::OnAnchorChanged(ORKCommand* sender,
                                                        ORKNotification* notification,
                                                        ORKCommandClientData data) {
  // Marks the panel modified and the clicked button as the user's choice.
  OnValueModified(sender, notification, data);
  try {
    const int anchor = CheckedAnchor() == TopAnchor ? TopAnchor : BottomAnchor;
    UpdatePicture(TaperedHole, anchor, 0);
  } catch (...) {
    // The picture keeps its last drawing; the choice itself is kept.
  }
}

HRESULT ORKPrtTaperedHoleValuePanelFormat::CommitModification() {
  if (!IsCommitDue()) return S_OK;
  try {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (FAILED(CheckRow(values, false))) return E_FAIL;
    const ORKPrtHoleColumns c = HoleColumns(kOwnColumns);
    ORKPrtHoleRowWriter writer = MakeRowWriter(values);
    QueueCommonValues(writer, c.BottomAngle, c.ThreadDiameter, c.Pitch, c.ThreadDepth, c.Depth,
                      c.ThreadDescription);
    QueueSpinner(writer, _TAngleSpinner, c.Own(kTaperAngle), ORKPrtAngleKind);
    const int anchor = CheckedAnchor();
    const int anchorColumn = c.Own(kAnchor);
    if (anchor >= 0 && (CanWriteBack(_BottomRadioButton) || CanWriteBack(_TopRadioButton))) {
      if (HasAnchorParameter(values, anchorColumn))
        writer.AddInteger(anchorColumn, anchor);
      else if (anchorColumn >= 1 && anchorColumn <= values->Size() && (*values)[anchorColumn])
        return E_FAIL;  // the row has an anchor the chosen one cannot be stored in: write nothing
    }
    return writer.Commit();
  } catch (...) {
    return E_FAIL;
  }
}
