#pragma once
// The value panel of a countersunk hole standard row. Beside the common values it shows the
// countersink: depth, angle and diameter, of which the row's mode names the two that are given.
// The mode selector picks the mode; the third value is disabled, shown as 0 and written as 0.
#include "ORKDlgCombo.h"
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
  // This layout's numbering; the own columns are mode, depth, angle, diameter.
  ORKPrtHoleColumns Columns() const { return HoleColumns(4); }
  static int ModeColumn(const ORKPrtHoleColumns& c) { return c.Own(1); }
  static int CSDepthColumn(const ORKPrtHoleColumns& c) { return c.Own(2); }
  static int CSAngleColumn(const ORKPrtHoleColumns& c) { return c.Own(3); }
  static int CSDiamColumn(const ORKPrtHoleColumns& c) { return c.Own(4); }

  // The mode the commit writes the countersink by: the combo's line (when it was loaded from the
  // row or picked by the user), or without a combo the mode loaded from the row. False when it is
  // not one of the modes or not known: nothing of the countersink is written then.
  bool CommitMode(int& mode) const;
  // A countersink value: as shown when the mode gives it (and it was loaded or typed), else 0
  // (also without a spinner).
  void QueueCountersink(ORKPrtHoleRowWriter& writer, ORKDlgSpinner* spinner, int column, int kind,
                        bool given) const;

  ORKDlgLabel* _CSDiamLabel;
  ORKDlgSpinner* _CSDiamSpinner;
  ORKDlgLabel* _CSDepthLabel;
  ORKDlgSpinner* _CSDepthSpinner;
  ORKDlgLabel* _CSAngleLabel;
  ORKDlgSpinner* _CSAngleSpinner;
  ORKDlgLabel* _ComboLabel;
  ORKDlgCombo* _ComboMode;
  int _Mode;
  bool _ModeLoaded;  // _Mode was read from the row by LoadValues
};
