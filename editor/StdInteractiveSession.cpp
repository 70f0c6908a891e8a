#include "StdInteractiveSession.h"

#include <cctype>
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
#include "StdScriptParser.h"
#include "StdScriptRunner.h"

using V = StdScriptCommand::Verb;

namespace {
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
    case V::Discard:
      return true;
    default:
      return false;
  }
}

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
}  // namespace

void StdInteractiveSession::Help(std::ostream& out) {
  out << "verbs:\n";
  StdScriptParser::Help(out, true);
  out << "help VERB says more, with an example. Rows count from 1 (SECTION#N); lines of lists "
         "and drop-down lists count from 0.\n";
}

namespace {
// Asks what to do with values typed and not committed; true when the action may go on.
bool Settle(StdEditorSession& session, StdScriptRunner& runner, StdLineReader& reader,
            std::ostream& out) {
  std::string pending = session.PendingText();
  if (pending.empty()) return true;
  out << pending << ".\n";
  while (true) {
    out.flush();
    auto answer = reader.Next("commit, discard or stay? [c/d/s] ");
    if (!answer) {
      out << "\nleft without them\n";
      session.Discard();
      return true;
    }
    std::string a = *answer;
    a.erase(0, a.find_first_not_of(" \t"));
    char first = a.empty() ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(a[0])));
    if (first == 'c') {
      runner.Commit();
      return true;
    }
    if (first == 'd') {
      session.Discard();
      out << "discarded\n";
      return true;
    }
    if (first == 's') return false;
  }
}
}  // namespace

int StdInteractiveSession::Run(StdEditorSession& session, std::istream& in, std::ostream& out,
                               std::ostream& err, bool terminal, bool trace) {
  StdLineReader reader(in, terminal, [&session](const std::string& before, const std::string&) {
    std::vector<std::string> names;
    std::string first = before.substr(0, before.find(' '));
    if (before.find_first_not_of(' ') == std::string::npos) return StdScriptParser::Verbs(true);
    if (first == "select") {
      ORKStandard& s = session.Open().Standard();
      NodeNames(*s.Root(), s.Root()->Path().ConvertToUTF8(), names);
    } else if (session.HasEditor()) {
      ControlNames(*session.Editor(), names);
    }
    return names;
  });
  StdScriptRunner runner(session, out, terminal ? "input" : "-");
  runner.SetSaveTarget(session.Open().Path());
  runner.SetTrace(trace);
  if (terminal)
    out << "Editing " << session.Open().Label() << ". Type help for the verbs, quit to leave.\n";
  int number = 0;
  bool warned = false;
  while (true) {
    auto line = reader.Next("stdedit> ");
    if (!line) {
      // The end of input (Ctrl-D) is a quit: a person is asked what a quit would ask.
      if (!terminal) {
        try {
          runner.RequireCommitted("the end of input");
        } catch (const StdEditError& e) {
          out.flush();
          err << "stdedit: -: at the end: " << e.what() << '\n';
          return e.ExitCode();
        }
        break;
      }
      out << '\n';
      try {
        if (!Settle(session, runner, reader, out)) continue;
      } catch (const StdEditError& e) {
        out.flush();
        err << "stdedit: " << e.what() << '\n';
        continue;
      }
      if (!warned && session.Open().Changed()) {
        warned = true;
        out << "The standard has changes that are not saved: save [FILE] first, or press Ctrl-D "
               "or quit again to leave without them.\n";
        continue;
      }
      break;
    }
    ++number;
    try {
      auto command = StdScriptParser::ParseLine(*line, number, terminal ? "input" : "-", true);
      if (!command) continue;
      if (command->Action == V::Help) {
        if (command->Text.empty())
          Help(out);
        else
          StdScriptParser::Help(out, true, command->Text);
        continue;
      }
      if (terminal && (command->Action == V::Select || command->Action == V::Quit) &&
          !Settle(session, runner, reader, out))
        continue;
      // A person who quits with unsaved edits is asked once; a piped session just ends.
      if (command->Action == V::Quit && terminal && !warned && session.Open().Changed()) {
        warned = true;
        out << "The standard has changes that are not saved: save [FILE] first, or quit again to "
               "leave without them.\n";
        continue;
      }
      if (!runner.Run(*command)) break;
      if (ChangesEditor(command->Action)) StdEditorView::Show(out, session);
    } catch (const StdEditError& e) {
      out.flush();
      err << "stdedit: " << e.what() << '\n';
      if (!terminal) return e.ExitCode();
    } catch (const std::exception& e) {
      out.flush();
      err << "stdedit: line " << number << ": " << e.what() << '\n';
      if (!terminal) return StdEditError::BadInput;
    }
    out.flush();
  }
  return 0;
}
