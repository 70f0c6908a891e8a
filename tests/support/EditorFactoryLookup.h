#pragma once
// The editor factory for a late type, found as the host's editor finds it: the factory class the
// dictionary registers for the late type, its creation function, and the factory's interface on
// what that function makes. Null at the first thing missing.
#include <string>

#include "ORKIStandardUserEditorFactory.h"
#include "ORKVar.h"

class EditorFactoryLookup {
 public:
  static ORKVar<ORKIStandardUserEditorFactory> Find(const std::string& lateType);
};
