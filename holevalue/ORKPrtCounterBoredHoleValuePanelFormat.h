#pragma once
// The value panel of a counterbored hole standard row: the common values of the frame core plus
// the counterbore's diameter and depth, two lengths that follow the main depth in the row.
#include <span>

#include "ORKPrtHoleValuePanelFormat.h"
#include "ORKTorvexComponent.h"

class ORKPrtCounterBoredHoleValuePanelFormat : public ORKPrtHoleValuePanelFormat {
  ORK_TORVEX_DECLARE_COMPONENT(ORKPrtCounterBoredHoleValuePanelFormat)

 public:
  ORKPrtCounterBoredHoleValuePanelFormat(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                                         const ORKString& name);
  ~ORKPrtCounterBoredHoleValuePanelFormat() override;

  // Level 0: this panel's catalog; above, what the dialog answers one level down.
  ORKString GetResourceFilename(int level) const override;

  // Always 0; builds, places, loads and (unless read-only) subscribes.
  int Build();
  // E_FAIL without a UI object or when the row does not match the layout (nothing loaded).
  HRESULT LoadValues();
  // 0 when read-only or not modified; E_FAIL when the row does not match the layout or a value
  // cannot be written (then nothing is written).
  HRESULT CommitModification();

 private:
  friend class ORKPrtHoleValuePanelFormat;
  struct Table;
  // Own columns, in row order: counterbore diameter, counterbore depth.
  std::span<const ORKPrtHoleOwnValue<ORKPrtCounterBoredHoleValuePanelFormat>> OwnValues() const;

  // Null until Build makes them, and again once the panel goes (the dialog tree owns them).
  ORKDlgLabel* _CBDiamLabel = nullptr;
  ORKDlgSpinner* _CBDiamSpinner = nullptr;
  ORKDlgLabel* _CBDepthLabel = nullptr;
  ORKDlgSpinner* _CBDepthSpinner = nullptr;
};
