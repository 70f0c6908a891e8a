#include "ORKTorvexExport.h"

// The module marker the host looks for when it loads the module.
ORK_TORVEX_EXPORT int VELMORA_KDK2_INTERNAL_ORKTorvexStandard() { return 1; }
