#pragma once
// The editor of a thick standard: the default thickness added to a face.
#include "ORKPrtUIStdSurfacePanel.h"
#include "ORKTorvexComponent.h"

class ORKPrtUIStdThickPanel final : public ORKPrtUIStdSurfacePanel<ORKPrtUIStdThickPanel> {
  ORK_TORVEX_DECLARE_COMPONENT(ORKPrtUIStdThickPanel)

 public:
  static constexpr const char* kClassName = "ORKPrtUIStdThickPanel";

  ORKPrtUIStdThickPanel(ORKIStandardUIObject* object, ORKDlgFrame* parent, const ORKString& name);
  ~ORKPrtUIStdThickPanel() override;
};
