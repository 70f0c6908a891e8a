#pragma once
// The interactive session: a prompt taking the script verbs plus tree, help and quit; select
// shows the editor, every other verb says what it changed (show prints the editor). On a terminal
// an error is reported and the session goes on; with verbs read from elsewhere it runs them like
// "run -", stopping at the first error. Values typed and not committed are asked about (commit,
// discard or stay) before a select, a quit or the end of input; a piped session stops on them as a
// script does, and says what committed changes a stop or the end leaves unwritten.
#include <iostream>

class StdEditorSession;

class StdInteractiveSession {
 public:
  // The exit code: 0, or the failing command's.
  static int Run(StdEditorSession& session, std::istream& in, std::ostream& out, std::ostream& err,
                 bool terminal, bool trace = false, bool verbose = false);
  static void Help(std::ostream& out);
};
