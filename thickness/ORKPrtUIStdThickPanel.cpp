/*
 * Supplies the thick panel's component definition, constructor and destructor; the constructor
 * only hands its arguments to the shared base.
 */
#include "ORKPrtUIStdThickPanel.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtUIStdThickPanel)

ORKPrtUIStdThickPanel::ORKPrtUIStdThickPanel(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                                             const ORKString& name)
    : ORKPrtUIStdSurfacePanel(object, parent, name) {}

ORKPrtUIStdThickPanel::~ORKPrtUIStdThickPanel() = default;
