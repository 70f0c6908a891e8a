// The module's registration table: every class it enters into the host's dictionary, one row per
// line, in the order the lines are made while the module loads. The row numbers are the table's;
// a row not yet written keeps its place as a comment, so adding it is one line at its number.
// Factory rows: ORK_TORVEX_FACTORY_ROW(class, late type, frame built, dialog name);
// panel rows: ORK_TORVEX_PANEL_ROW(panel class). See ORKTorvexRegistrationRows.h.
#include "ORKPrtCounterBoredHoleValuePanelFormat.h"
#include "ORKPrtCounterDrilledHoleValuePanelFormat.h"
#include "ORKPrtCounterSunkHoleValuePanelFormat.h"
#include "ORKPrtHoleAddRemoveManagementPanel.h"
#include "ORKPrtSimpleHoleValuePanelFormat.h"
#include "ORKPrtTaperedHoleValuePanelFormat.h"
#include "ORKPrtUIStdShellPanel.h"
#include "ORKPrtUIStdThickPanel.h"
#include "ORKPrtUIStdThickSurfacePanel.h"
#include "ORKTorvexRegistrationRows.h"

// One row per line, as the table reads.
// clang-format off
/*  1 */ ORK_TORVEX_FACTORY_ROW(ORKPrtCounterBoredHoleFormat, "ORKStd_CounterBoredHoleFormat", ORKPrtHoleAddRemoveManagementPanel, "ORKPrtHoleAddRemoveManagementPanel")
/*  2 */ ORK_TORVEX_FACTORY_ROW(ORKPrtCounterBoredHoleValueFormat, "ORKStd_CounterBoredHoleValueFormat", ORKPrtCounterBoredHoleValuePanelFormat, "ORKPrtCounterBoredHoleFrame")
/*  3 */ ORK_TORVEX_PANEL_ROW(ORKPrtCounterBoredHoleValuePanelFormat)
/*  4 */ ORK_TORVEX_FACTORY_ROW(ORKPrtCounterDrilledHoleFormat, "ORKStd_CounterDrilledHoleFormat", ORKPrtHoleAddRemoveManagementPanel, "ORKPrtHoleAddRemoveManagementPanel")
/*  5 */ ORK_TORVEX_FACTORY_ROW(ORKPrtCounterDrilledHoleValueFormat, "ORKStd_CounterDrilledHoleValueFormat", ORKPrtCounterDrilledHoleValuePanelFormat, "ORKPrtCounterDrilledHoleFrame")
/*  6 */ ORK_TORVEX_PANEL_ROW(ORKPrtCounterDrilledHoleValuePanelFormat)
/*  7 */ ORK_TORVEX_FACTORY_ROW(ORKPrtCounterSunkHoleFormat, "ORKStd_CounterSunkHoleFormat", ORKPrtHoleAddRemoveManagementPanel, "ORKPrtHoleAddRemoveManagementPanel")
/*  8 */ ORK_TORVEX_FACTORY_ROW(ORKPrtCounterSunkHoleValueFormat, "ORKStd_CounterSunkHoleValueFormat", ORKPrtCounterSunkHoleValuePanelFormat, "ORKPrtCounterSunkHoleFrame")
/*  9 */ ORK_TORVEX_PANEL_ROW(ORKPrtCounterSunkHoleValuePanelFormat)
/* 10 */ ORK_TORVEX_FACTORY_ROW(ORKPrtSimpleHoleFormat, "ORKStd_SimpleHoleFormat", ORKPrtHoleAddRemoveManagementPanel, "ORKPrtHoleAddRemoveManagementPanel")
/* 11 */ ORK_TORVEX_FACTORY_ROW(ORKPrtSimpleHoleValueFormat, "ORKStd_SimpleHoleValueFormat", ORKPrtSimpleHoleValuePanelFormat, "ORKPrtSimpleHoleFrame")
/* 12 */ ORK_TORVEX_PANEL_ROW(ORKPrtSimpleHoleValuePanelFormat)
/* 13 */ ORK_TORVEX_FACTORY_ROW(ORKPrtTaperedHoleFormat, "ORKStd_TaperedHoleFormat", ORKPrtHoleAddRemoveManagementPanel, "ORKPrtHoleAddRemoveManagementPanel")
/* 14 */ ORK_TORVEX_FACTORY_ROW(ORKPrtTaperedHoleValueFormat, "ORKStd_TaperedHoleValueFormat", ORKPrtTaperedHoleValuePanelFormat, "ORKPrtTaperedHoleFrame")
/* 15 */ ORK_TORVEX_PANEL_ROW(ORKPrtTaperedHoleValuePanelFormat)
/* 16 */ ORK_TORVEX_PANEL_ROW(ORKPrtUIStdShellPanel)
/* 17 */ ORK_TORVEX_PANEL_ROW(ORKPrtUIStdThickPanel)
/* 18 */ ORK_TORVEX_PANEL_ROW(ORKPrtUIStdThickSurfacePanel)
/* 19 */ ORK_TORVEX_FACTORY_ROW(ORKPrtUIStdUEFShell, "ORKStd_Shell", ORKPrtUIStdShellPanel, "ORKPrtUIStdShellPanel")
/* 20 */ ORK_TORVEX_FACTORY_ROW(ORKPrtUIStdUEFThick, "ORKStd_Thick", ORKPrtUIStdThickPanel, "ORKPrtUIStdThickPanel")
/* 21 */ ORK_TORVEX_FACTORY_ROW(ORKPrtUIStdUEFThickSurface, "ORKStd_ThickSurface", ORKPrtUIStdThickSurfacePanel, "ORKPrtUIStdThickSurfacePanel")
// clang-format on
