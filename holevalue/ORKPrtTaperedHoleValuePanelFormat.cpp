/*
 * Adds a taper angle and an anchor to the shared hole values. The angle is described in a table
 * that the base class skeleton works from, while the anchor, being a pair of radio buttons, is
 * handled by the hooks here: they build the buttons, load them, subscribe to them and queue their
 * state for writing. The loaded notes kept for the buttons link loading to committing, so an
 * anchor that was not read is not written back unless the user picks one. The anchor also selects
 * the picture, both from the stored row and after a click.
 */
#include "ORKPrtTaperedHoleValuePanelFormat.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtTaperedHoleValuePanelFormat)

ORKPrtTaperedHoleValuePanelFormat::ORKPrtTaperedHoleValuePanelFormat(ORKIStandardUIObject* object,
                                                                     ORKDlgFrame* parent,
                                                                     const ORKString& name)
    : ORKPrtHoleValuePanelFormat(object, parent, name) {}

// The controls belong to the dialog tree, so the pointers are cleared and nothing is deleted. The
// frame and its buttons are not in the table of own values and have to be cleared by hand.
ORKPrtTaperedHoleValuePanelFormat::~ORKPrtTaperedHoleValuePanelFormat() {
  ForgetControls(*this, OwnValues());
  _FrameAnchor = nullptr;
  _BottomRadioButton = nullptr;
  _TopRadioButton = nullptr;
}

ORKString ORKPrtTaperedHoleValuePanelFormat::GetResourceFilename(int level) const {
  if (level <= 0) return "ORKPrtTaperedHoleValuePanelFormat";
  return ORKDialog::GetResourceFilename(level - 1);
}

// Nested in the class so that it can name the private control members. Own is the place among this
// kind's own columns: the angle is 1, and the anchor, kAnchor, is 2 and has no entry because it is
// not a spinner.
struct ORKPrtTaperedHoleValuePanelFormat::Table {
  using Self = ORKPrtTaperedHoleValuePanelFormat;
  static constexpr ORKPrtHoleOwnValue<Self> Values[] = {
      {.LabelName = "TAngleLabel",
       .ControlName = "TAngleSpinner",
       .Label = &Self::_TAngleLabel,
       .Spinner = &Self::_TAngleSpinner,
       .Kind = ORKPrtAngleKind,
       .Own = 1},
  };
};

std::span<const ORKPrtHoleOwnValue<ORKPrtTaperedHoleValuePanelFormat>>
ORKPrtTaperedHoleValuePanelFormat::OwnValues() const {
  // The table is static, so the returned span stays valid after the call.
  return Table::Values;
}

int ORKPrtTaperedHoleValuePanelFormat::Build() {
  return BuildPanel(*this, "TaperedHoleValues", TaperedHole);
}

// Passing the panel as its own type lets the base class skeleton reach the private, non-virtual
// hooks below through the friend declaration.
HRESULT ORKPrtTaperedHoleValuePanelFormat::LoadValues() { return LoadPanel(*this); }

HRESULT ORKPrtTaperedHoleValuePanelFormat::CommitModification() { return CommitPanel(*this); }

void ORKPrtTaperedHoleValuePanelFormat::PrepareOwnValues() {
  // The anchor's frame stands below the values, its buttons side by side.
  _FrameAnchor = new ORKDlgFrame(this, "Frame_Anchor", ORKDlgStyleInnerFrame);
  PlaceAt(_FrameAnchor, 1, 0);
  // The buttons take the frame as their parent, so the frame has to be made first.
  if (_FrameAnchor) {
    _BottomRadioButton =
        new ORKDlgRadioButton(_FrameAnchor, "Bottom_Radio_Button", ORKDlgStyleDefault);
    _TopRadioButton = new ORKDlgRadioButton(_FrameAnchor, "Top_Radio_Button", ORKDlgStyleDefault);
  }
  PlaceAt(_BottomRadioButton, 0, 0);
  PlaceAt(_TopRadioButton, 0, 1);
}

void ORKPrtTaperedHoleValuePanelFormat::ShowStoredState(int pictureKind,
                                                        const ORKPrtHoleColumns& columns) {
  // Only for the picture: an anchor that cannot be read is drawn at the bottom.
  bool read = false;
  int anchor = BottomAnchor;
  if (_StandardUIObject)
    anchor =
        ReadStoredInteger(ParameterAt(_StandardUIObject->GetValues(), columns.Own(kAnchor)), read);
  UpdatePicture(pictureKind, read ? anchor : BottomAnchor, 0);
}

void ORKPrtTaperedHoleValuePanelFormat::SubscribeOwn() {
  for (ORKDlgRadioButton* button : {_BottomRadioButton, _TopRadioButton})
    if (button)
      ORKTorvexAddGuardedCallback(this, button, button->GetRadBModifyNotification(),
                                  &ORKPrtTaperedHoleValuePanelFormat::OnAnchorChanged, nullptr);
}

// Both buttons are required, not just one, because LoadAnchor sets the two together without
// testing them again.
bool ORKPrtTaperedHoleValuePanelFormat::HasAnchorParameter(
    const ORKListValORKBaseUnknown_var* values, int column) const {
  return _BottomRadioButton && _TopRadioButton && static_cast<bool>(ParameterAt(values, column));
}

void ORKPrtTaperedHoleValuePanelFormat::LoadOwn(const ORKListValORKBaseUnknown_var* values,
                                                const ORKPrtHoleColumns& columns) {
  LoadAnchor(values, columns.Own(kAnchor));
}

void ORKPrtTaperedHoleValuePanelFormat::LoadAnchor(const ORKListValORKBaseUnknown_var* values,
                                                   int column) {
  // Leaves the buttons and their loaded notes untouched when there is no anchor to read.
  if (!HasAnchorParameter(values, column)) return;
  bool read = false;
  const int anchor = ReadStoredInteger(ParameterAt(values, column), read);
  // A cell without a value arrives here as 0 and so takes the bottom branch; read is what keeps it
  // from counting as loaded.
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
  const bool loaded = read && (anchor == BottomAnchor || anchor == TopAnchor);
  // Both buttons get the same note because together they stand for one stored value.
  NoteLoaded(_BottomRadioButton, loaded);
  NoteLoaded(_TopRadioButton, loaded);
}

// The -1 lies outside the stored anchors 0 and 1, so QueueOwn can recognise "no choice" by its
// sign.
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
  // The anchor becomes the option digit of the icon name. With a bottom angle, the top anchor, no
  // thread, a depth and no thread depth, the name ends in 0110Std10. With neither button checked
  // the bottom picture is drawn.
  UpdatePicture(TaperedHole, CheckedAnchor() == TopAnchor ? TopAnchor : BottomAnchor, 0);
}

HRESULT ORKPrtTaperedHoleValuePanelFormat::QueueOwn(ORKPrtHoleRowWriter& writer,
                                                    ORKListValORKBaseUnknown_var* values,
                                                    const ORKPrtHoleColumns& columns) {
  const int anchor = CheckedAnchor();
  const int column = columns.Own(kAnchor);
  // One writable button is enough: the anchor was either loaded into the pair or picked by
  // clicking one of them.
  if (anchor < 0 || !(CanWriteBack(_BottomRadioButton) || CanWriteBack(_TopRadioButton)))
    return S_OK;
  // Three outcomes: a parameter gets the anchor queued; an entry that is there but cannot take it
  // fails the commit; a column outside the row or an empty entry has nowhere to store an anchor
  // and is passed over with S_OK.
  if (HasAnchorParameter(values, column))
    writer.AddInteger(column, anchor);
  else if (column >= 1 && column <= values->Size() && (*values)[column])
    return E_FAIL;  // the row has an anchor the chosen one cannot be stored in: write nothing
  return S_OK;
}
