#include "StdEditorView.h"

#include "ORKDlgFrame.h"
#include "StdDialogDumper.h"
#include "StdDialogPrinter.h"
#include "StdEditorSession.h"
#include "StdMessages.h"
#include "StdNodeInfo.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"
#include "StdSectionNotes.h"

using json = nlohmann::ordered_json;

void StdEditorView::Show(std::ostream& out, const StdEditorSession& session) {
  if (!session.HasEditor()) {
    if (session.NodeObject())
      StdNodeInfo::Print(out, session.Open(), *session.NodeObject());
    else
      out << StdMessages::Text("show.noEditor", "(no editor open: select a node)\n");
    return;
  }
  out << StdSafeText::Escape(session.Node()) << "  " << session.LateType() << "  "
      << StdMessages::Text("show.editorFrom", "editor from /p1", {session.Factory()}) << '\n';
  StdDialogPrinter::Print(out, *session.Editor());
  const std::vector<std::string> sources =
      StdSectionNotes::For(session.Open().Document(), session.Node());
  if (!sources.empty()) out << "Sources:\n";
  for (const std::string& n : sources) out << "  - " << StdSafeText::Escape(n) << '\n';
  for (const ORKNotifyRecord& m : session.Messages())
    out << StdMessages::Text("show.message", "message: /p1: /p2",
                             {StdSafeText::Escape(m.Title.ConvertToUTF8()),
                              StdSafeText::Escape(m.Message.ConvertToUTF8())})
        << '\n';
}

json StdEditorView::Dump(const StdEditorSession& session) {
  json j;
  j["node"] = session.HasEditor() ? json(session.Node()) : json(nullptr);
  j["lateType"] = session.HasEditor() ? json(session.LateType()) : json(nullptr);
  j["factory"] = session.HasEditor() ? json(session.Factory()) : json(nullptr);
  j["frame"] = session.HasEditor() ? StdDialogDumper::Dump(*session.Editor()) : json(nullptr);
  json messages = json::array();
  for (const ORKNotifyRecord& m : session.Messages())
    messages.push_back({{"title", m.Title.ConvertToUTF8()}, {"text", m.Message.ConvertToUTF8()}});
  j["messages"] = messages;
  j["lastCommitResult"] = session.LastCommitCode();
  return j;
}
