#pragma once
// What the session's open editor looks like: as text for a person (show) and as JSON (dump),
// with the node, what it holds and the messages shown; the late type and the factory that made
// the editor in the JSON, and in the text when verbose.
#include <nlohmann/json.hpp>
#include <ostream>

class StdEditorSession;

class StdEditorView {
 public:
  static void Show(std::ostream& out, const StdEditorSession& session, bool verbose = false);
  static nlohmann::ordered_json Dump(const StdEditorSession& session);
};
