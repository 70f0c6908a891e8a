/*
 * Supplies the thick-surface panel's component definition, constructor and destructor; the two
 * offsets are not handled here but by the generic adapter beneath the shared base.
 */
#include "ORKPrtUIStdThickSurfacePanel.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtUIStdThickSurfacePanel)

ORKPrtUIStdThickSurfacePanel::ORKPrtUIStdThickSurfacePanel(ORKIStandardUIObject* object,
                                                           ORKDlgFrame* parent,
                                                           const ORKString& name)
    : ORKPrtUIStdSurfacePanel(object, parent, name) {}

ORKPrtUIStdThickSurfacePanel::~ORKPrtUIStdThickSurfacePanel() = default;
