#pragma once
// The editor of a thick-surface standard: the offsets of the two sides of a thickened surface.
#include "ORKPrtUIStdSurfacePanel.h"
#include "ORKTorvexComponent.h"

class ORKPrtUIStdThickSurfacePanel final
    : public ORKPrtUIStdSurfacePanel<ORKPrtUIStdThickSurfacePanel> {
  ORK_TORVEX_DECLARE_COMPONENT(ORKPrtUIStdThickSurfacePanel)

 public:
  static constexpr const char* kClassName = "ORKPrtUIStdThickSurfacePanel";

  ORKPrtUIStdThickSurfacePanel(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                               const ORKString& name);
  ~ORKPrtUIStdThickSurfacePanel() override;
};
