#include "StdInteractiveSession.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ORKDlgCombo.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgLabel.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKDlgSpinner.h"
#include "ORKStandard.h"
#include "ORKUserActions.h"
#include "StdDialogPrinter.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdEditorView.h"
#include "StdFieldLabel.h"
#include "StdLineReader.h"
#include "StdMessages.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"
#include "StdScriptParser.h"
#include "StdScriptRunner.h"

using V = StdScriptCommand::Verb;

namespace {
// What a control shows now, as a person reads it beside its label.
std::string Shown(const ORKDialog& o) {
  if (auto* s = dynamic_cast<const ORKDlgSpinner*>(&o)) return s->GetDisplayText();
  if (auto* e = dynamic_cast<const ORKDlgEditor*>(&o))
    return StdSafeText::Quote(e->GetText().ConvertToUTF8(), std::string::npos);
  if (auto* c = dynamic_cast<const ORKDlgCombo*>(&o))
    return c->GetSelect() < 0 ? StdMessages::Text("show.none", "(none)")
                              : StdSafeText::Escape(c->GetLine(c->GetSelect()).ConvertToUTF8());
  if (auto* l = dynamic_cast<const ORKDlgSelectorList*>(&o)) {
    int line = -1;
    if (l->GetSelect(&line, 1) < 1) return StdMessages::Text("show.none", "(none)");
    return StdSafeText::Escape(l->GetLine(line).ConvertToUTF8());
  }
  return StdSafeText::Escape(o.GetTitle().ConvertToUTF8());
}

// A list's label stands above it, in its column.
std::string LabelOf(const ORKDialog& o) {
  const ORKDialog* father = o.GetFather();
  if (dynamic_cast<const ORKDlgSelectorList*>(&o) && father && o.HasGridConstraints()) {
    const ORKGridConstraints at = o.GetGridConstraints();
    for (const ORKDialog* c : father->GetChildren())
      if (c && c != &o && dynamic_cast<const ORKDlgLabel*>(c) && c->HasGridConstraints() &&
          c->GetGridConstraints().Row == at.Row - 1 && c->GetGridConstraints().Column == at.Column)
        return StdFieldLabel::Trimmed(c->GetTitle().ConvertToUTF8());
  }
  return StdFieldLabel::Of(o);
}

// A verb that works a control says what the control shows now; a button that opens a dialog box
// shows the box, and one that closes it says so. Verbs that report for themselves (commit, ok,
// undo...) have said it already.
void SayChange(std::ostream& out, const StdEditorSession& session, const StdScriptCommand& c,
               bool hadBox, bool verbose) {
  switch (c.Action) {
    case V::Select:
      StdEditorView::Show(out, session, verbose);
      return;
    case V::Type:
    case V::Set:
    case V::Choose:
    case V::Pick:
    case V::Click: {
      ORKDlgDialog* box = session.OpenDialogBox();
      if (c.Action == V::Click && box && !hadBox) {
        StdDialogPrinter::Print(out, *box, verbose);
        return;
      }
      const ORKDialog* o =
          session.HasEditor() ? ORKUserActions::Find(session.Editor(), c.Control) : nullptr;
      if (!o) return;
      if (dynamic_cast<const ORKDlgPushButton*>(o)) {
        out << StdMessages::Text("prompt.clicked", "clicked /p1",
                                 {StdSafeText::Escape(LabelOf(*o))})
            << '\n';
        return;
      }
      out << StdSafeText::Escape(LabelOf(*o)) << ": " << Shown(*o)
          << (session.PendingFields().empty()
                  ? ""
                  : " " + StdMessages::Text("prompt.notCommitted", "(not committed)"))
          << '\n';
      return;
    }
    case V::Cancel:
    case V::Close:
      if (hadBox && !session.OpenDialogBox())
        out << StdMessages::Text("prompt.closedBox", "closed the dialog box") << '\n';
      return;
    default:
      return;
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
// What Tab may complete after the text before the word: a verb, a node after select, else a
// control of the editor shown.
std::vector<std::string> Candidates(StdEditorSession& session, const std::string& before) {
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
}
// A person at a terminal is told what is open and how to go on.
void Greet(std::ostream& out, StdEditorSession& session, bool terminal) {
  if (!terminal) return;
  out << StdMessages::Text("prompt.greeting",
                           "Editing /p1. Type help for the verbs, quit to leave.",
                           {StdSafeText::Escape(session.Open().Label())})
      << '\n';
}
}  // namespace

void StdInteractiveSession::Help(std::ostream& out) {
  out << StdMessages::Text("prompt.verbs", "verbs:") << '\n';
  StdScriptParser::Help(out, true);
  out << StdMessages::Text("prompt.helpMore",
                           "help VERB says more, with an example. Rows count from 1 (SECTION#N); "
                           "lines of lists and drop-down lists count from 0.")
      << '\n';
}

namespace {
// Asks what to do with values typed and not committed; true when the action may go on.
bool Settle(StdEditorSession& session, StdScriptRunner& runner, StdLineReader& reader,
            std::ostream& out) {
  std::string pending = session.PendingText();
  if (pending.empty()) return true;
  out << StdSafeText::Escape(pending) << ".\n";
  while (true) {
    out.flush();
    auto answer =
        reader.Next(StdMessages::Text("prompt.settle", "commit, discard or stay? [c/d/s]") + " ");
    if (!answer) {
      out << '\n' << StdMessages::Text("prompt.leftWithout", "left without them") << '\n';
      session.Discard();
      return true;
    }
    std::string a = *answer;
    a.erase(0, a.find_first_not_of(" \t"));
    char first =
        a.empty() ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(a[0])));
    if (first == 'c') {
      runner.Commit();
      return true;
    }
    if (first == 'd') {
      session.Discard();
      out << StdMessages::Text("prompt.discarded", "discarded") << '\n';
      return true;
    }
    if (first == 's') return false;
  }
}
}  // namespace

namespace {
// One session's loop: what it reads, whom it runs the verbs through, and what it has said.
class SessionLoop {
 public:
  SessionLoop(StdEditorSession& session, StdLineReader& reader, StdScriptRunner& runner,
              std::ostream& out, std::ostream& err, bool terminal, bool verbose)
      : _Session(session),
        _Reader(reader),
        _Runner(runner),
        _Out(out),
        _Err(err),
        _Terminal(terminal),
        _Verbose(verbose) {}

  // What the end of input (Ctrl-D) leads to: -1 to go on reading, else the exit code.
  int AtEnd() {
    if (!_Terminal) {
      try {
        _Runner.RequireCommitted();
      } catch (const StdEditError& e) {
        _Out.flush();
        _Err << "stdedit: "
             << StdMessages::Text("run.atTheEnd", "/p1: at the end: /p2",
                                  {"-", StdSafeText::Escape(e.what())})
             << '\n';
        TellUnwritten();
        return e.ExitCode();
      }
      TellUnwritten();
      return 0;
    }
    // At a terminal it is a quit: a person is asked what a quit would ask.
    _Out << '\n';
    try {
      if (!Settle(_Session, _Runner, _Reader, _Out)) return -1;
    } catch (const StdEditError& e) {
      _Out.flush();
      _Err << "stdedit: " << StdSafeText::Escape(e.what()) << '\n';
      return -1;
    }
    return MayLeave() ? 0 : -1;
  }

  // Runs one line; -1 to go on, else the exit code to end with.
  int Line(const std::string& line, int number) {
    try {
      return Command(line, number);
    } catch (const StdEditError& e) {
      _Out.flush();
      _Err << "stdedit: " << StdSafeText::Escape(e.what()) << '\n';
      if (!_Terminal) {
        TellUnwritten();
        return e.ExitCode();
      }
    } catch (const std::exception& e) {
      _Out.flush();
      _Err << "stdedit: "
           << StdMessages::Text("prompt.line", "line /p1: /p2",
                                {std::to_string(number), StdSafeText::Escape(e.what())})
           << '\n';
      if (!_Terminal) {
        TellUnwritten();
        return StdEditError::BadInput;
      }
    }
    return -1;
  }

 private:
  // A piped session that stops or ends says what it leaves unwritten, as run does.
  void TellUnwritten() {
    const std::string unwritten = _Runner.Unwritten();
    if (!unwritten.empty()) _Err << "stdedit: " << unwritten << '\n';
  }

  int Command(const std::string& line, int number) {
    auto command = StdScriptParser::ParseLine(line, number, _Terminal ? "input" : "-", true);
    if (!command) return -1;
    if (command->Action == V::Help) {
      if (command->Text.empty())
        StdInteractiveSession::Help(_Out);
      else
        StdScriptParser::Help(_Out, true, command->Text);
      return -1;
    }
    bool leaves = command->Action == V::Select || command->Action == V::Quit;
    if (_Terminal && leaves && !Settle(_Session, _Runner, _Reader, _Out)) return -1;
    // A person who quits with unsaved edits is asked, every time; a piped session just ends.
    if (command->Action == V::Quit && _Terminal && !MayLeave()) return -1;
    const bool hadBox = _Session.HasEditor() && _Session.OpenDialogBox();
    if (!_Runner.Run(*command)) return 0;
    SayChange(_Out, _Session, *command, hadBox, _Verbose);
    _Out.flush();
    return -1;
  }

  // Asks whether to leave without the unsaved changes, each time there are some: an answer
  // given once says nothing of the work done after it. The end of input leaves, as it must.
  bool MayLeave() {
    if (!_Session.Open().Changed()) return true;
    _Out << StdMessages::Text("prompt.unsaved",
                              "The standard has changes that are not saved (save [FILE] saves "
                              "them).")
         << '\n';
    while (true) {
      _Out.flush();
      auto answer =
          _Reader.Next(StdMessages::Text("prompt.leave", "leave without them? [y/n]") + " ");
      if (!answer) {
        _Out << '\n' << StdMessages::Text("prompt.leftWithout", "left without them") << '\n';
        return true;
      }
      std::string a = *answer;
      a.erase(0, a.find_first_not_of(" \t"));
      const char first =
          a.empty() ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(a[0])));
      if (first == 'y') return true;
      if (first == 'n') return false;
    }
  }

  StdEditorSession& _Session;
  StdLineReader& _Reader;
  StdScriptRunner& _Runner;
  std::ostream& _Out;
  std::ostream& _Err;
  bool _Terminal;
  bool _Verbose;
};
}  // namespace

int StdInteractiveSession::Run(StdEditorSession& session, std::istream& in, std::ostream& out,
                               std::ostream& err, bool terminal, bool trace, bool verbose) {
  StdLineReader reader(in, out, terminal,
                       [&session](const std::string& before, const std::string&) {
                         return Candidates(session, before);
                       });
  const std::string source = terminal ? "input" : "-";
  StdScriptRunner runner(session, out, source);
  runner.SetSaveTarget(session.Open().Path());
  runner.SetTrace(trace);
  runner.SetVerbose(verbose);
  Greet(out, session, terminal);
  SessionLoop loop(session, reader, runner, out, err, terminal, verbose);
  int number = 0;
  while (true) {
    auto line = reader.Next("stdedit> ");
    int code = line ? loop.Line(*line, ++number) : loop.AtEnd();
    if (code >= 0) return code;
  }
}
