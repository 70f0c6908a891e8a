#pragma once
// Plays the host's standards editor for one selection, the whole way: the factory registered in
// the dictionary for the node's late type is made by its creation export, CreateEditor builds the
// editor in the host's frame, a person performs the steps, the host commits through the panel's
// ORKIStandardUserFrame adapter, and the frame is destroyed with the editor in it.
//
// The host's own calls (dictionary look-ups, QueryInterface) may fail or throw under fault
// injection: the host then simply has no editor or no adapter. An exception out of one of the
// plug-in's entry points (creation export, CreateEditor, CommitModification, Release) is a fault
// of the plug-in and is counted.
#include <string>
#include <vector>

#include "ORKIStandardUIObject.h"
#include "UserStep.h"

struct HostRun {
  HRESULT CreateResult = E_FAIL;  // E_NOINTERFACE when the host found no factory
  bool Built = false;             // CreateEditor succeeded and gave a panel
  bool Committed = false;         // the host reached the adapter and asked for the commit
  HRESULT CommitResult = E_FAIL;
  unsigned Done = 0;  // bit i: the screen accepted step i
  int PluginEscapes = 0;
  std::string EscapeWhat;
  int Messages = 0;  // message windows shown meanwhile

  // What the host learns: the editor was built and the commit (when asked for) succeeded.
  bool ReportedSuccess(bool withCommit) const {
    return Built && (!withCommit || (Committed && SUCCEEDED(CommitResult)));
  }
};

class HostEditor {
 public:
  // mask selects the steps performed (bit i for step i).
  static HostRun Run(ORKIStandardUIObject* object, const std::string& lateType,
                     const std::vector<UserStep>& steps, unsigned mask, bool commit);
  static unsigned AllSteps(const std::vector<UserStep>& steps) { return (1u << steps.size()) - 1u; }
};
