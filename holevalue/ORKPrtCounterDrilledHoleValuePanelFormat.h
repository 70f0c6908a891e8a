#pragma once
// The value panel of a counterdrilled hole standard row. Beside the common values it shows the
// counterdrill: diameter, depth and angle. A layout that declares "Mode" or "CounterSunkDiameter"
// also carries a countersink: the panel then adds the mode selector (whether the row has a
// countersunk diameter) and the countersunk diameter, and numbers both columns.
#include <span>

#include "ORKDlgCombo.h"
#include "ORKPrtHoleModeCombo.h"
#include "ORKPrtHoleValuePanelFormat.h"
#include "ORKTorvexComponent.h"

class ORKPrtCounterDrilledHoleValuePanelFormat : public ORKPrtHoleValuePanelFormat {
  ORK_TORVEX_DECLARE_COMPONENT(ORKPrtCounterDrilledHoleValuePanelFormat)

 public:
  // The modes, as the combo's line index and the value stored in the row.
  static constexpr int NoCounterSunkDiameter = 0, WithCounterSunkDiameter = 1;

  ORKPrtCounterDrilledHoleValuePanelFormat(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                                           const ORKString& name);
  ~ORKPrtCounterDrilledHoleValuePanelFormat() override;

  // Level 0: this panel's catalog; above, what the dialog answers one level down.
  ORKString GetResourceFilename(int level) const override;

  // Always 0; builds, places, loads and (unless read-only) subscribes.
  int Build();
  // E_FAIL when the row does not match the layout or the layout could not be read (nothing
  // loaded), else LoadCommonValues' result.
  HRESULT LoadValues();
  // 0 when read-only or not modified; E_FAIL when the row does not match the layout, the layout
  // could not be read or a value cannot be written (then nothing is written).
  HRESULT CommitModification();

  // Reduces names to those the layout of key declares as columns, in their order. The section is
  // the one the layout analysis reads. E_FAIL without an object; 0 otherwise, with the names
  // unchanged when the standard or its value table cannot be reached.
  static HRESULT FindDeclaredColumns(const ORKUnicodeString& key, ORKIStandardUIObject* object,
                                     ORKListValORKUnicodeString& names);
  // All eleven set to this layout's column numbers (0 for an absent column).
  void ComputeColumns(int& bottomAngle, int& threadDiameter, int& pitch, int& threadDepth,
                      int& depth, int& counterDrillDiameter, int& counterDrillDepth,
                      int& counterDrillAngle, int& counterSunkDiameter, int& mode,
                      int& threadDescription) const;

 private:
  friend class ORKPrtHoleValuePanelFormat;
  struct Table;
  // FindDeclaredColumns, telling also whether the layout was read (S_OK, with the number of its
  // columns) or not reached (S_FALSE, names unchanged).
  static HRESULT ReduceToDeclaredColumns(const ORKUnicodeString& key, ORKIStandardUIObject* object,
                                         ORKListValORKUnicodeString& names, int& columnCount);
  bool IsModeLayout() const { return _HasMode || _HasCounterSunkDiameter; }
  // The plain layout's own values, or the mode layout's (with the mode and the countersunk
  // diameter).
  std::span<const ORKPrtHoleOwnValue<ORKPrtCounterDrilledHoleValuePanelFormat>> OwnValues() const;

  // The steps of the frame core's skeleton that are this kind's own: the declared columns, the
  // picture and sensitivity by the stored mode, the mode's load, callback and writes (the mode
  // and the countersunk diameter, which is written only under a known mode).
  void PrepareOwnValues();
  void ShowStoredState(int pictureKind, const ORKPrtHoleColumns& columns);
  bool RowIsKnown() const { return _LayoutKnown; }
  void LoadOwn(const ORKListValORKBaseUnknown_var* values, const ORKPrtHoleColumns& columns);
  void SubscribeOwn() { Subscribe(_ComboMode); }
  HRESULT QueueOwnValue(ORKPrtHoleRowWriter& writer, ORKListValORKBaseUnknown_var* values,
                        const ORKPrtHoleOwnValue<ORKPrtCounterDrilledHoleValuePanelFormat>& value,
                        int column);
  // The mode and countersunk diameter columns of ComputeColumns (0 in the plain layout).
  void ModeColumns(int& mode, int& counterSunkDiameter) const;

  // Null until Build makes them, and again once the panel goes (the dialog tree owns them).
  ORKDlgLabel* _CDDiamLabel = nullptr;
  ORKDlgSpinner* _CDDiamSpinner = nullptr;
  ORKDlgLabel* _CDDepthLabel = nullptr;
  ORKDlgSpinner* _CDDepthSpinner = nullptr;
  ORKDlgLabel* _CDAngleLabel = nullptr;
  ORKDlgSpinner* _CDAngleSpinner = nullptr;
  ORKDlgLabel* _ComboLabel = nullptr;
  ORKDlgCombo* _ComboMode = nullptr;
  ORKDlgLabel* _CDSDiamLabel = nullptr;
  ORKDlgSpinner* _CDSDiamSpinner = nullptr;
  bool _HasMode = false;
  bool _HasCounterSunkDiameter = false;
  bool _LayoutKnown = false;  // Build read which of the optional columns the layout declares
  ORKPrtHoleModeCombo::Stored _StoredMode;  // what LoadValues read of the mode
};
