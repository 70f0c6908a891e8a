#pragma once
// The interactive session: a prompt taking the script verbs plus tree, help and quit, showing
// the editor after each action. On a terminal an error is reported and the session goes on;
// with verbs read from elsewhere it runs them like "run -", stopping at the first error.
#include <iostream>

class StdEditorSession;

class StdInteractiveSession {
 public:
  // The exit code: 0, or the failing command's.
  static int Run(StdEditorSession& session, std::istream& in, std::ostream& out, std::ostream& err,
                 bool terminal);
  static void Help(std::ostream& out);
};
