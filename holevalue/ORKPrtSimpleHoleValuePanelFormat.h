#pragma once
// The value panel of a simple hole standard row: only the common values of the frame core, with no
// column of the hole kind's own.
#include <span>

#include "ORKPrtHoleValuePanelFormat.h"
#include "ORKTorvexComponent.h"

class ORKPrtSimpleHoleValuePanelFormat : public ORKPrtHoleValuePanelFormat {
  ORK_TORVEX_DECLARE_COMPONENT(ORKPrtSimpleHoleValuePanelFormat)

 public:
  ORKPrtSimpleHoleValuePanelFormat(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                                   const ORKString& name);
  ~ORKPrtSimpleHoleValuePanelFormat() override;

  // Level 0: this panel's catalog; above, what the dialog answers one level down.
  ORKString GetResourceFilename(int level) const override;

  // Always 0; builds, places, loads and (unless read-only) subscribes.
  int Build();
  HRESULT LoadValues();
  // All six set to 0, then to this layout's column numbers.
  void ComputeColumns(int& bottomAngle, int& threadDiameter, int& pitch, int& threadDepth,
                      int& depth, int& threadDescription);
  // 0 when read-only or not modified; E_FAIL when the row does not match the layout or a value
  // cannot be written (then nothing is written).
  HRESULT CommitModification();

 private:
  friend class ORKPrtHoleValuePanelFormat;
  // The row checked for a load or a commit, then the common step on this layout's columns.
  using CommonStep = HRESULT (ORKPrtHoleValuePanelFormat::*)(const int&, const int&, const int&,
                                                             const int&, const int&, const int&);
  HRESULT OnRow(bool forLoad, CommonStep step);
  // No value of its own.
  std::span<const ORKPrtHoleOwnValue<ORKPrtSimpleHoleValuePanelFormat>> OwnValues() const {
    return {};
  }
};
