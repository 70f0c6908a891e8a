#pragma once
// What the session's open editor looks like: as text for a person (show) and as JSON (dump),
// with the node, its late type, the factory that made the editor and the messages shown.
#include <nlohmann/json.hpp>
#include <ostream>

class StdEditorSession;

class StdEditorView {
 public:
  static void Show(std::ostream& out, const StdEditorSession& session);
  static nlohmann::ordered_json Dump(const StdEditorSession& session);
};
