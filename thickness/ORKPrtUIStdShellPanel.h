#pragma once
// The editor of a shell standard: the default wall thickness and the side it is taken on.
#include "ORKPrtUIStdSurfacePanel.h"
#include "ORKTorvexComponent.h"

class ORKPrtUIStdShellPanel final : public ORKPrtUIStdSurfacePanel<ORKPrtUIStdShellPanel> {
  ORK_TORVEX_DECLARE_COMPONENT(ORKPrtUIStdShellPanel)

 public:
  static constexpr const char* kClassName = "ORKPrtUIStdShellPanel";

  ORKPrtUIStdShellPanel(ORKIStandardUIObject* object, ORKDlgFrame* parent, const ORKString& name);
  ~ORKPrtUIStdShellPanel() override;
};
