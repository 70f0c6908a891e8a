/*
 * Runs a prompt loop over an open standard: each line is parsed, then handled here (help, a first
 * quit with unsaved changes) or handed to StdScriptRunner, and the editor is shown again after a
 * verb that acts on it. The helpers feed Tab completion from the verbs, the node tree or the
 * controls of the open editor. A terminal goes on after an error, while other input ends at the
 * first one with its exit code.
 */
#include "StdInteractiveSession.h"

#include <functional>
#include <string>
#include <vector>

#include "ORKDlgFrame.h"
#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdEditorView.h"
#include "StdLineReader.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"
#include "StdScriptParser.h"
#include "StdScriptRunner.h"

using V = StdScriptCommand::Verb;

namespace {
// Decides after which verbs Run shows the editor again; a new verb falls under the default and
// shows nothing until it is listed here.
bool ChangesEditor(V verb) {
  switch (verb) {
    case V::Select:
    case V::Type:
    case V::Set:
    case V::Choose:
    case V::Click:
    case V::Pick:
    case V::Ok:
    case V::Cancel:
    case V::Close:
    case V::Commit:
    case V::Undo:
    case V::Redo:
      return true;
    default:
      return false;
  }
}

// Gives paths relative to the root: the root itself is left out by the length test, and the +1
// skips the separator. A section adds a name for each row and is not descended into, so section A
// with 2 rows gives A, A#1 and A#2.
void NodeNames(ORKStandardObject& node, const std::string& root, std::vector<std::string>& out) {
  std::string path = node.Path().ConvertToUTF8();
  if (path.size() > root.size()) out.push_back(path.substr(root.size() + 1));
  ORKListValORKIStandardObject_var children;
  if (node.GetKind() == ORKStandardObject::Kind::Section) {
    int rows = node.Standard() ? node.Standard()->Values()->RowCount(node.Section()) : 0;
    for (int r = 1; r <= rows; ++r)
      out.push_back(path.substr(root.size() + 1) + "#" + std::to_string(r));
    return;
  }
  if (FAILED(node.GetChildren(children))) return;
  for (ORKIStandardObject_var& c : children)
    if (auto* child = dynamic_cast<ORKStandardObject*>(c.Get())) NodeNames(*child, root, out);
}

void ControlNames(const ORKDialog& o, std::vector<std::string>& out) {
  out.push_back(o.GetName().Str());
  for (const ORKDialog* c : o.GetChildren())
    if (c) ControlNames(*c, out);
}
// What Tab may complete after the text before the word: a verb, a node after select, else a
// control of the editor shown.
std::vector<std::string> Candidates(StdEditorSession& session, const std::string& before) {
  std::vector<std::string> names;
  // Takes the verb up to the first space: "select " gives select, and the node names follow. With
  // another verb and no editor open the list stays empty.
  std::string first = before.substr(0, before.find(' '));
  if (before.find_first_not_of(' ') == std::string::npos) return StdScriptParser::Verbs(true);
  if (first == "select") {
    ORKStandard& s = session.Open().Standard();
    NodeNames(*s.Root(), s.Root()->Path().ConvertToUTF8(), names);
  } else if (session.HasEditor()) {
    ControlNames(*session.Editor(), names);
  }
  return names;
}
// A person at a terminal is told what is open and how to go on.
void Greet(std::ostream& out, StdEditorSession& session, bool terminal) {
  if (!terminal) return;
  out << "Editing " << StdSafeText::Escape(session.Open().Label())
      << ". Type help for the verbs, quit to leave.\n";
}

bool QuitsUnsaved(const StdScriptCommand& command, StdEditorSession& session) {
  return command.Action == V::Quit && session.Open().Changed();
}
}  // namespace

void StdInteractiveSession::Help(std::ostream& out) {
  out << "verbs:\n";
  // This list is kept by hand, so a new verb shows in the help only once it is added.
  for (V verb : {V::Select, V::Type,    V::Set,    V::Choose, V::Click,   V::Pick,   V::Ok,
                 V::Cancel, V::Close,   V::Commit, V::Show,   V::Dump,    V::Expect, V::Save,
                 V::Reload, V::Tree,    V::Undo,   V::Redo,   V::History, V::Find,   V::Import,
                 V::Export, V::Convert, V::Help,   V::Quit})
    out << "  " << StdScriptParser::Usage(verb) << '\n';
  out << "NODE: a path as tree shows it, SECTION/NAME, or SECTION#N for row N; lines count from "
         "0.\n";
}

int StdInteractiveSession::Run(StdEditorSession& session, std::istream& in, std::ostream& out,
                               std::ostream& err, bool terminal) {
  StdLineReader reader(in, terminal, [&session](const std::string& before, const std::string&) {
    return Candidates(session, before);
  });
  const std::string source = terminal ? "input" : "-";
  StdScriptRunner runner(session, out, source);
  runner.SetSaveTarget(session.Open().Path());
  Greet(out, session, terminal);
  // Counts each line read, also one without a command, so the numbers in messages match the input.
  int number = 0;
  // Stays set for the rest of the session: after one warning the next quit leaves, whatever ran in
  // between.
  bool warned = false;
  while (auto line = reader.Next("stdedit> ")) {
    ++number;
    try {
      auto command = StdScriptParser::ParseLine(*line, number, source, true);
      if (!command) continue;
      if (command->Action == V::Help) {
        Help(out);
        continue;
      }
      // A person who quits with unsaved edits is asked once; a piped session just ends.
      if (terminal && !warned && QuitsUnsaved(*command, session)) {
        warned = true;
        out << "The standard has changes that are not saved: save [FILE] first, or quit again to "
               "leave without them.\n";
        continue;
      }
      // A false result is a normal end, so the session returns 0.
      if (!runner.Run(*command)) break;
      if (ChangesEditor(command->Action)) StdEditorView::Show(out, session);
    } catch (const StdEditError& e) {
      // Flushed first so that earlier output comes before the message when both streams go to the
      // same place.
      out.flush();
      err << "stdedit: " << StdSafeText::Escape(e.what()) << '\n';
      if (!terminal) return e.ExitCode();
    } catch (const std::exception& e) {
      out.flush();
      err << "stdedit: line " << number << ": " << StdSafeText::Escape(e.what()) << '\n';
      if (!terminal) return StdEditError::BadInput;
    }
    out.flush();
  }
  return 0;
}
