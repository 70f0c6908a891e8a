#pragma once
// The value panel of a tapered hole standard row: the common values of the frame core plus the
// taper angle (an angle spinner among the values) and the anchor, the end of the hole at which
// the taper is anchored (0 bottom, 1 top), shown as two radio buttons in a frame below the values.
// The anchor also chooses the hole picture.
#include <span>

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
  friend class ORKPrtHoleValuePanelFormat;
  struct Table;
  // Own columns, in row order: taper angle, anchor (the anchor is the radio buttons' own).
  static constexpr int kOwnColumns = 2;
  static constexpr int kAnchor = 2;
  std::span<const ORKPrtHoleOwnValue<ORKPrtTaperedHoleValuePanelFormat>> OwnValues() const;
  static int OwnColumnCount(int) { return kOwnColumns; }

  // The steps of the frame core's skeleton that are this kind's own: the anchor's frame and
  // buttons, the picture by the stored anchor, the anchor's load, callbacks and write.
  void PrepareOwnValues();
  void ShowStoredState(int pictureKind, const ORKPrtHoleColumns& columns);
  void LoadOwn(const ORKListValORKBaseUnknown_var* values, const ORKPrtHoleColumns& columns);
  void SubscribeOwn();
  HRESULT QueueOwn(ORKPrtHoleRowWriter& writer, ORKListValORKBaseUnknown_var* values,
                   const ORKPrtHoleColumns& columns);

  void LoadAnchor(const ORKListValORKBaseUnknown_var* values, int column);
  // Both buttons exist and the row's entry at column is a parameter.
  bool HasAnchorParameter(const ORKListValORKBaseUnknown_var* values, int column) const;
  // 1 with the top button checked, 0 with the bottom one, -1 with neither.
  int CheckedAnchor() const;

  // Null until Build makes them, and again once the panel goes (the dialog tree owns them).
  ORKDlgLabel* _TAngleLabel = nullptr;
  ORKDlgSpinner* _TAngleSpinner = nullptr;
  ORKDlgFrame* _FrameAnchor = nullptr;
  ORKDlgRadioButton* _BottomRadioButton = nullptr;
  ORKDlgRadioButton* _TopRadioButton = nullptr;
};
