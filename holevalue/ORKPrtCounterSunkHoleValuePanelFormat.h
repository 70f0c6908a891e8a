#pragma once
// The value panel of a countersunk hole standard row. Beside the common values it shows the
// countersink: depth, angle and diameter, of which the row's mode names the two that are given.
// The mode selector picks the mode; the third value is disabled, shown as 0 and written as 0.
#include <span>

#include "ORKDlgCombo.h"
#include "ORKPrtHoleModeCombo.h"
#include "ORKPrtHoleValuePanelFormat.h"
#include "ORKTorvexComponent.h"

class ORKPrtCounterSunkHoleValuePanelFormat : public ORKPrtHoleValuePanelFormat {
  ORK_TORVEX_DECLARE_COMPONENT(ORKPrtCounterSunkHoleValuePanelFormat)

 public:
  // The modes, as the combo's line index and the value stored in the row.
  static constexpr int DepthAndAngle = 0, DepthAndDiameter = 1, AngleAndDiameter = 2;

  ORKPrtCounterSunkHoleValuePanelFormat(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                                        const ORKString& name);
  ~ORKPrtCounterSunkHoleValuePanelFormat() override;

  // Level 0: this panel's catalog; above, what the dialog answers one level down.
  ORKString GetResourceFilename(int level) const override;

  // Always 0; builds, places, loads and (unless read-only) subscribes.
  int Build();
  // E_FAIL when the row does not match the layout (nothing loaded), else LoadCommonValues' result.
  HRESULT LoadValues();
  // 0 when read-only or not modified; E_FAIL when the row does not match the layout or a value
  // cannot be written (then nothing is written).
  HRESULT CommitModification();

  // Enables the two values the mode gives and disables the third; a mode outside 0..2, or a
  // missing countersink control, changes nothing.
  void UpdateModeSensitivity(const int& mode);
  // The user picked a line (also the one already selected): the panel is modified; a new mode
  // moves the enabled pair and the picture.
  void OnModeSelected(ORKCommand* sender, ORKNotification* notification, ORKCommandClientData data);

 private:
  friend class ORKPrtHoleValuePanelFormat;
  struct Table;
  // Own columns, in row order: mode, depth, angle, diameter.
  static constexpr int kMode = 1, kCSDepth = 2, kCSAngle = 3, kCSDiam = 4;
  std::span<const ORKPrtHoleOwnValue<ORKPrtCounterSunkHoleValuePanelFormat>> OwnValues() const;

  // The steps of the frame core's skeleton that are this kind's own: the picture and the enabled
  // pair by the stored mode, the mode's load (which moves them when it reads another mode) and
  // the zeroed value, the mode's callback, and the countersink's writes by the mode.
  void ShowStoredState(int pictureKind, const ORKPrtHoleColumns& columns);
  void LoadOwn(const ORKListValORKBaseUnknown_var* values, const ORKPrtHoleColumns& columns);
  void SubscribeOwn();
  HRESULT QueueOwnValue(ORKPrtHoleRowWriter& writer, ORKListValORKBaseUnknown_var* values,
                        const ORKPrtHoleOwnValue<ORKPrtCounterSunkHoleValuePanelFormat>& value,
                        int column);

  // The mode that leaves a countersink value out (shown and written as 0).
  static int ModeWithout(ORKDlgSpinner* ORKPrtCounterSunkHoleValuePanelFormat::*spinner);
  // A countersink value: as shown when the mode gives it (and it was loaded or typed), else 0
  // (also without a spinner).
  void QueueCountersink(ORKPrtHoleRowWriter& writer, ORKDlgSpinner* spinner, int column, int kind,
                        bool given) const;

  // Null until Build makes them, and again once the panel goes (the dialog tree owns them).
  ORKDlgLabel* _CSDiamLabel = nullptr;
  ORKDlgSpinner* _CSDiamSpinner = nullptr;
  ORKDlgLabel* _CSDepthLabel = nullptr;
  ORKDlgSpinner* _CSDepthSpinner = nullptr;
  ORKDlgLabel* _CSAngleLabel = nullptr;
  ORKDlgSpinner* _CSAngleSpinner = nullptr;
  ORKDlgLabel* _ComboLabel = nullptr;
  ORKDlgCombo* _ComboMode = nullptr;
  int _Mode = 0;  // the mode the screen follows: read from the row, or picked
  ORKPrtHoleModeCombo::Stored _StoredMode;  // what LoadValues read of the mode
};
