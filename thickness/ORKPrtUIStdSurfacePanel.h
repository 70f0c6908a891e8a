#pragma once
// What the shell, thick and thick-surface panels share: each is the host's generic standard
// panel with its own resource, named after the panel class. Derived supplies kClassName.
#include "ORKVRTUIStdPanelAdapter.h"

template <class Derived>
class ORKPrtUIStdSurfacePanel : public ORKVRTUIStdPanelAdapter {
 public:
  ORKPrtUIStdSurfacePanel(ORKIStandardUIObject* object, ORKDlgFrame* parent, const ORKString& name)
      : ORKVRTUIStdPanelAdapter(object, parent, name) {}

  // Level 0: the panel's own resource and catalog; above, what the adapter answers one level down.
  ORKString GetResourceFilename(int level) const override {
    if (level == 0) return Derived::kClassName;
    return ORKVRTUIStdPanelAdapter::GetResourceFilename(level > 0 ? level - 1 : level);
  }
};
