/*
 * Supplies the shell panel's out-of-line members; its behaviour comes from the base template,
 * which uses kClassName as resource name.
 */
#include "ORKPrtUIStdShellPanel.h"

ORK_TORVEX_IMPLEMENT_COMPONENT(ORKPrtUIStdShellPanel)

ORKPrtUIStdShellPanel::ORKPrtUIStdShellPanel(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                                             const ORKString& name)
    : ORKPrtUIStdSurfacePanel(object, parent, name) {}

ORKPrtUIStdShellPanel::~ORKPrtUIStdShellPanel() = default;
