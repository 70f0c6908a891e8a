/*
 * Gives the session's current state in two forms: Show writes text for a person, Dump builds JSON
 * for a program. Both take the panel from the session and leave the tree to a helper,
 * StdDialogPrinter or StdDialogDumper, then add the messages of the last action. Neither changes
 * the session.
 */
#include "StdEditorView.h"

#include "ORKDlgFrame.h"
#include "StdDialogDumper.h"
#include "StdDialogPrinter.h"
#include "StdEditorSession.h"
#include "StdLateTypes.h"
#include "StdMessages.h"
#include "StdNodeInfo.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"
#include "StdSectionColumns.h"
#include "StdSectionNotes.h"

using json = nlohmann::ordered_json;

namespace {
// What a node of that late type is, in a person's words: "a size of counterbored holes".
std::string KindOf(const std::string& lateType) {
  // A row's late type is looked up first and described through its section; any other goes by its
  // own late type. The result may be empty, and Show then leaves out the brackets.
  if (const StdLateType* section = StdLateTypes::FindByRowLateType(lateType))
    return StdMessages::Text("show.sizeOf", "a size of /p1",
                             {StdSectionColumns::KindWords(section->Name)});
  return StdSectionColumns::KindWords(lateType);
}
}  // namespace

void StdEditorView::Show(std::ostream& out, const StdEditorSession& session, bool verbose) {
  // Without a panel there are two cases: a node that is shown read-only, and no selection at all.
  if (!session.HasEditor()) {
    if (session.NodeObject())
      StdNodeInfo::Print(out, session.Open(), *session.NodeObject());
    else
      out << StdMessages::Text("show.noEditor", "(no editor open: select a node)\n");
    return;
  }
  out << StdSafeText::Escape(session.Node());
  const std::string kind = KindOf(session.LateType());
  if (verbose)
    out << "  " << session.LateType() << "  "
        << StdMessages::Text("show.editorFrom", "editor from /p1", {session.Factory()});
  else if (!kind.empty())
    out << " (" << kind << ")";
  out << '\n';
  StdDialogPrinter::Print(out, *session.Editor(), verbose);
  // Looked up by the node's address in the open document; the heading is left out when there are
  // none.
  const std::vector<std::string> sources =
      StdSectionNotes::For(session.Open().Document(), session.Node());
  if (!sources.empty()) out << StdMessages::Text("show.sources", "Sources:") << '\n';
  for (const std::string& n : sources) out << "  - " << StdSafeText::Escape(n) << '\n';
  for (const ORKNotifyRecord& m : session.Messages())
    out << StdMessages::Text("show.message", "message: /p1: /p2",
                             {StdSafeText::Escape(m.Title.ConvertToUTF8()),
                              StdSafeText::Escape(m.Message.ConvertToUTF8())})
        << '\n';
}

json StdEditorView::Dump(const StdEditorSession& session) {
  json j;
  // These four depend on the panel, so they are null for a read-only node too, even though it is
  // selected.
  j["node"] = session.HasEditor() ? json(session.Node()) : json(nullptr);
  j["lateType"] = session.HasEditor() ? json(session.LateType()) : json(nullptr);
  j["factory"] = session.HasEditor() ? json(session.Factory()) : json(nullptr);
  j["frame"] = session.HasEditor() ? StdDialogDumper::Dump(*session.Editor()) : json(nullptr);
  json messages = json::array();
  // Not escaped as in Show, because the JSON library does its own escaping when the text is
  // written.
  for (const ORKNotifyRecord& m : session.Messages())
    messages.push_back({{"title", m.Title.ConvertToUTF8()}, {"text", m.Message.ConvertToUTF8()}});
  j["messages"] = messages;
  // Kept across selections and closing, so it may belong to an earlier node; S_OK also stands for
  // no commit yet.
  j["lastCommitResult"] = session.LastCommitCode();
  return j;
}
