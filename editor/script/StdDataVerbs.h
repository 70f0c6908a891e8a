#pragma once
// The session's and scripts' import, export and convert: the command line's data commands on
// the standard the session has open. The open editor is closed first (it shows values the
// command may change) and opened again on the same node after.
#include <iostream>

class StdEditorSession;
struct StdScriptCommand;

class StdDataVerbs {
 public:
  // Throws StdEditError as the command line's commands do.
  static void Run(StdEditorSession& session, const StdScriptCommand& command, std::ostream& out);
};
