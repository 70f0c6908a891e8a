#pragma once
// The value panel of a tapered hole standard row: the common values of the frame core plus the
// taper angle (an angle spinner among the values) and the anchor, the end of the hole at which
// the taper is anchored (0 bottom, 1 top), shown as two radio buttons in a frame below the values.
// The anchor also chooses the hole picture.
#include "ORKDlgRadioButton.h"
#include "ORKPrtHoleValuePanelFormat.h"
#include "ORKTorvexComponent.h"

class ORKPrtTaperedHoleValuePanelFormat : public ORKPrtHoleValuePanelFormat {
  ORK_TORVEX_DECLARE_COMPONENT(ORKPrtTaperedHoleValuePanelFormat)

 public:
  // The anchor as the row stores it.
  static constexpr int BottomAnchor = 0;
  static constexpr int TopAnchor = 1;

  ORKPrtTaperedHoleValuePanelFormat(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                                    const ORKString& name);
  ~ORKPrtTaperedHoleValuePanelFormat() override;

  // Level 0: this panel's catalog; above, what the dialog answers one level down.
  ORKString GetResourceFilename(int level) const override;

  // Always 0; builds, places, loads and (unless read-only) subscribes.
  int Build();
  // E_FAIL without a UI object or when the row does not match the layout (nothing loaded). A
  // stored anchor other than 0 and 1 leaves both buttons unchecked.
  HRESULT LoadValues();
  // 0 when read-only or not modified; E_FAIL when the row does not match the layout or a value
  // cannot be written (then nothing is written). The anchor is written after the taper angle when
  // one of the buttons is checked.
  HRESULT CommitModification();
  // Either anchor button changed: marks the panel modified and redraws the picture.
  void OnAnchorChanged(ORKCommand* sender, ORKNotification* notification,
                       ORKCommandClientData data);

 private:
  // Own columns, in row order: taper angle, anchor.
  static constexpr int kOwnColumns = 2;
  static constexpr int kTaperAngle = 1;
  static constexpr int kAnchor = 2;

  // The anchor stored in the row for the picture: 0 when it cannot be read.
  int ReadStoredAnchor(int column) const;
  void LoadAnchor(const ORKListValORKBaseUnknown_var* values, int column);
  // Both buttons exist and the row's entry at column is a parameter.
  bool HasAnchorParameter(const ORKListValORKBaseUnknown_var* values, int column) const;
  // 1 with the top button checked, 0 with the bottom one, -1 with neither.
  int CheckedAnchor() const;

  ORKDlgLabel* _TAngleLabel;
  ORKDlgSpinner* _TAngleSpinner;
  ORKDlgFrame* _FrameAnchor;
  ORKDlgRadioButton* _BottomRadioButton;
  ORKDlgRadioButton* _TopRadioButton;
};
