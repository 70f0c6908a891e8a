/*
 * Carries out parsed script commands on an editor session, driving its dialogs through the
 * toolkit's user actions. RunAll and RunStream pass commands to Run, which makes each changing
 * command one history step and puts the script's name and line before an error. Execute does the
 * work of the verb: it finds the control, checks its type and acts on it. A refused action or a
 * failed expectation becomes a StdEditError that leaves Run, so the commands after it in RunAll do
 * not run.
 */
#include "StdScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "ORKDlgCombo.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKDlgSpinner.h"
#include "ORKResourcePath.h"
#include "ORKUserActions.h"
#include "StdDataVerbs.h"
#include "StdDialogDumper.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdEditorView.h"
#include "StdHistory.h"
#include "StdJsonBrief.h"
#include "StdOpenStandard.h"
#include "StdRowFinder.h"
#include "StdSafeText.h"
#include "StdScriptParser.h"
#include "StdTreePrinter.h"

using json = nlohmann::ordered_json;
using V = StdScriptCommand::Verb;

namespace {
void Check(const ORKActionResult& r) {
  if (r) return;
  // The toolkit names its action ("Set refused: ..."); the script line already says which.
  std::string why = r.Message;
  std::size_t said = why.find(" refused: ");
  // The prefix is dropped only when a single word stands before it: in "Set refused: too large"
  // both searches give 3, and the text from 13 on is "too large". A longer sentence that happens
  // to contain " refused: " stays whole.
  if (said != std::string::npos && why.find(' ') == said) why = why.substr(said + 10);
  throw StdEditError(
      StdEditError::Refused,
      "refused: " + (why.empty() ? std::string("the toolkit refused the action") : why));
}

// A line given by number (from 0) or by its text.
template <class List>
int LineOf(const List& list, const std::string& text) {
  // Digits alone mean a line number, even when some line has that very text. Fewer than nine
  // digits always fit an int; a longer run of digits is looked up as text. The number is not
  // compared with the line count here.
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text.size() < 9)
    return std::stoi(text);
  // Of several lines with the same text the first is taken.
  for (int i = 0; i < list.GetLineCount(); ++i)
    if (list.GetLine(i).ConvertToUTF8() == text) return i;
  throw StdEditError(StdEditError::Refused,
                     "no line " + StdSafeText::Quote(text) + " in " + list.GetName().Str());
}

// A number as set typed it; n threads per inch is a pitch of 1/n inch.
ORKActionResult SetTyped(ORKDlgSpinner* spinner, const StdScriptCommand& c) {
  if (c.ThreadsPerInch) {
    if (c.Control.find("Pitch") == std::string::npos)
      throw StdEditError(StdEditError::Refused,
                         "threads per inch are taken only for a pitch, not by " + c.Control);
    // 20 threads per inch become a pitch of 0.05 in.
    return ORKUserActions::Set(spinner, 1.0 / c.Number, "in");
  }
  return c.Unit ? ORKUserActions::Set(spinner, c.Number, *c.Unit)
                : ORKUserActions::Set(spinner, c.Number);
}

bool SameValue(const json& expected, const json& found) {
  if (expected.is_number() && found.is_number()) {
    double a = expected.get<double>(), b = found.get<double>();
    // The tolerance is relative for large values and absolute up to 1: around 1000 a difference of
    // 1e-6 passes, around 0 one of 1e-9. Whole and decimal numbers are both compared as doubles,
    // so 5 matches 5.0.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
  }
  if (expected.is_array() && found.is_array()) {
    if (expected.size() != found.size()) return false;
    // Going element by element gives numbers inside arrays the same tolerance; objects are
    // compared with plain equality below.
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (!SameValue(expected[i], found[i])) return false;
    return true;
  }
  return expected == found;
}
}  // namespace

StdScriptRunner::StdScriptRunner(StdEditorSession& session, std::ostream& out, std::string source)
    : _Session(session), _Out(out), _Source(std::move(source)) {}

void StdScriptRunner::Refuse(const std::string& what) {
  throw StdEditError(StdEditError::Refused, what);
}

// Finds a control of the open editor by name and checks that it is of the kind the verb works on.
// Each failure throws, so the result is never null and callers use it unchecked.
template <class T>
T* StdScriptRunner::Control(const std::string& name, const char* what) const {
  if (!_Session.HasEditor()) Refuse("no editor is open: select a node first");
  ORKDialog* found = ORKUserActions::Find(_Session.Editor(), name);
  if (!found)
    Refuse("no control " + StdSafeText::Quote(name) + " in the editor of " + _Session.Node());
  T* typed = dynamic_cast<T*>(found);
  if (!typed) Refuse(StdSafeText::Quote(name) + " is a " + found->IsA() + ", not " + what);
  return typed;
}

bool StdScriptRunner::Run(const StdScriptCommand& c) {
  // Quit returns before a history step is begun. False tells the caller to stop, and it is the
  // only command that gives it.
  if (c.Action == V::Quit) return false;
  // Whatever one command changes is one step of the history, named by what it changed.
  StdHistory& history = _Session.Open().History();
  // A reload starts a new history: the one here goes with the standard it replaces.
  const bool step =
      c.Action != V::Undo && c.Action != V::Redo && c.Action != V::History && c.Action != V::Reload;
  try {
    if (step) history.Begin();
    try {
      Execute(c);
      // A dialog box opened by the command may name a catalog the resource folder lacks.
      if (!ORKResourcePath::Missing().empty())
        throw StdEditError(StdEditError::BadInput, ORKResourcePath::DescribeMissing());
    } catch (...) {
      // A command that fails half way still closes its step, so the next command does not begin
      // inside an open one. Nothing is rolled back here: what was changed before the failure
      // belongs to this step.
      if (step) history.Commit();
      throw;
    }
    if (step) history.Commit();
  } catch (const StdEditError& e) {
    // The exit code is kept and only the message grows, for example to "steps.txt:12: refused:
    // ...". Other exceptions pass through without a position.
    throw StdEditError(e.ExitCode(), _Source + ":" + std::to_string(c.Line) + ": " + e.what());
  }
  _Out.flush();
  return true;
}

void StdScriptRunner::RunAll(const std::vector<StdScriptCommand>& commands) {
  for (const StdScriptCommand& c : commands)
    if (!Run(c)) return;
}

void StdScriptRunner::RunStream(std::istream& script) {
  // Commands run from within the parser's callback, which also hands Run's false at quit back to
  // the parser.
  StdScriptParser::ParseStream(script, _Source,
                               [this](const StdScriptCommand& c) { return Run(c); });
}

void StdScriptRunner::Execute(const StdScriptCommand& c) {
  switch (c.Action) {
    case V::Select:
      _Session.Select(c.Text);
      break;
    case V::Type:
      Check(ORKUserActions::Type(Control<ORKDlgEditor>(c.Control, "an editor"), c.Text));
      break;
    case V::Set: {
      Check(SetTyped(Control<ORKDlgSpinner>(c.Control, "a spinner"), c));
      break;
    }
    case V::Choose: {
      auto* combo = Control<ORKDlgCombo>(c.Control, "a combo");
      Check(ORKUserActions::Choose(combo, LineOf(*combo, c.Text)));
      break;
    }
    case V::Pick: {
      auto* list = Control<ORKDlgSelectorList>(c.Control, "a selector list");
      Check(ORKUserActions::Pick(list, LineOf(*list, c.Text)));
      break;
    }
    case V::Click: {
      if (!_Session.HasEditor()) Refuse("no editor is open: select a node first");
      ORKDialog* found = ORKUserActions::Find(_Session.Editor(), c.Control);
      // A radio button is tried first, since click serves two kinds of control. A missing name
      // gives a null cast and falls to Control, which reports it just as it reports a wrong kind.
      if (auto* radio = dynamic_cast<ORKDlgRadioButton*>(found))
        Check(ORKUserActions::Click(radio));
      else
        Check(ORKUserActions::Click(Control<ORKDlgPushButton>(c.Control, "a button")));
      break;
    }
    case V::Ok:
    case V::Cancel:
    case V::Close: {
      if (!_Session.HasEditor()) Refuse("no editor is open: select a node first");
      // These three verbs act on the dialog box opened from the editor, not on the editor itself,
      // so both must be there.
      ORKDlgDialog* box = _Session.OpenDialogBox();
      if (!box) Refuse("no dialog box is open");
      Check(c.Action == V::Ok       ? ORKUserActions::PressOK(box)
            : c.Action == V::Cancel ? ORKUserActions::PressCancel(box)
                                    : ORKUserActions::Close(box));
      break;
    }
    case V::Commit: {
      HRESULT hr = _Session.Commit();
      char text[32];
      std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
      // The result is printed, not checked: a failing code shows in the output and the script goes
      // on.
      _Out << "commit: " << text << '\n';
      break;
    }
    case V::Show:
      StdEditorView::Show(_Out, _Session);
      break;
    case V::Dump:
      _Out << StdSafeText::Json(StdEditorView::Dump(_Session).dump(2)) << '\n';
      break;
    case V::Expect:
      Expect(c);
      break;
    case V::Save: {
      // A file named in the command wins over the target set for the whole run.
      std::string target = c.Text.empty() ? _SaveTarget : c.Text;
      if (target.empty())
        throw StdEditError(
            StdEditError::BadInput,
            "save needs a file here: name one, or run with --save OUT or --in-place");
      _Session.Open().SaveTo(target);
      break;
    }
    case V::Reload:
      // Drops this session's changes for what the file holds now (say, after a refused save).
      if (_Session.Open().Path().empty()) Refuse("the bundled standard has no file to reload");
      // The editor is closed first because Reload replaces the standard it shows.
      _Session.Close();
      _Session.Open().Reload();
      _Out << "reloaded " << _Session.Open().Path() << '\n';
      break;
    case V::Tree:
      StdTreePrinter::Print(_Out, _Session.Open().Standard());
      break;
    case V::Undo:
    case V::Redo:
      UndoOrRedo(c.Action == V::Undo);
      break;
    case V::History:
      PrintHistory();
      break;
    case V::Find:
      StdRowFinder::Print(_Out, StdRowFinder::Find(_Session.Open().Standard(), c.Text, c.Value),
                          c.Text);
      break;
    case V::Import:
    case V::Export:
    case V::Convert:
      StdDataVerbs::Run(_Session, c, _Out);
      break;
    case V::Help:
    case V::Quit:
      break;
  }
}

void StdScriptRunner::UndoOrRedo(bool undo) {
  StdHistory& history = _Session.Open().History();
  // Read before the step is undone or redone: afterwards the history stands elsewhere and would
  // name another change.
  const std::string text = undo ? history.UndoText() : history.RedoText();
  if (!(undo ? history.CanUndo() : history.CanRedo()))
    Refuse(undo ? "nothing to undo" : "nothing to redo");
  if (!(undo ? history.Undo() : history.Redo()))
    Refuse(std::string(undo ? "the undo" : "the redo") +
           " could not be finished: the standard ran out of memory; the history was cleared");
  _Out << (undo ? "undone: " : "redone: ") << text << '\n';
  // The open editor shows what the standard holds now; its row may be gone.
  if (!_Session.HasEditor()) return;
  // A copy, because the name is still needed for the message after Select has failed and the
  // session is closed.
  const std::string node = _Session.Node();
  try {
    // Selecting the same node again brings the editor up to date. If that fails, the undo or redo
    // still stands and the command succeeds; only the editor is closed.
    _Session.Select(node);
  } catch (const StdEditError&) {
    _Session.Close();
    _Out << "closed the editor of " << node << ": it is no longer in the standard\n";
  }
}

void StdScriptRunner::PrintHistory() {
  const StdHistory& history = _Session.Open().History();
  const std::vector<std::string> texts = history.Texts();
  if (texts.empty() && !history.CanUndo()) {
    _Out << "history: no changes\n";
    return;
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    _Out << (i < history.Done() ? "  " : "  (undone) ") << i + 1 << ". " << texts[i] << '\n';
  _Out << "history: " << history.Done() << " done, " << texts.size() - history.Done() << " to redo"
       << (history.ChangedSinceSave() ? "" : "; as read or last saved") << '\n';
}

void StdScriptRunner::Expect(const StdScriptCommand& c) {
  // "find" is a reserved word here, not a control: Field then holds the text sought and Value, if
  // given, where to look. One matching row is enough.
  if (c.Control == "find") {
    const auto rows = StdRowFinder::Find(_Session.Open().Standard(), c.Field, c.Value);
    if (rows.empty())
      Refuse("expect find " + c.Field + ": no row named with \"" + c.Field + "\"" +
             (c.Value.empty() ? std::string() : " in " + c.Value));
    return;
  }
  json object;
  // "." stands for the dump of the whole session rather than one control, and this branch does not
  // ask for an open editor.
  if (c.Control == ".") {
    object = StdEditorView::Dump(_Session);
  } else {
    if (!_Session.HasEditor()) Refuse("no editor is open: select a node first");
    ORKDialog* found = ORKUserActions::Find(_Session.Editor(), c.Control);
    if (!found)
      Refuse("expect " + StdSafeText::Quote(c.Control) + ": no such control in the editor of " +
             _Session.Node());
    object = StdDialogDumper::Dump(*found);
  }
  auto it = object.find(c.Field);
  if (it == object.end())
    Refuse("expect " + StdSafeText::Cut(c.Control) + ": it has no field " +
           StdSafeText::Quote(c.Field));
  json expected;
  try {
    // The value is read as JSON first: 12 is a number and true a boolean, while a word such as
    // Metric does not parse and is taken as text. To match a field holding the text 12, the script
    // must give it in quotes.
    expected = json::parse(c.Value);
  } catch (const json::exception&) {
    expected = c.Value;  // a bare word or text
  }
  if (!SameValue(expected, *it))
    Refuse("expect " + StdSafeText::Cut(c.Control) + " " + StdSafeText::Cut(c.Field) +
           ": expected " + StdJsonBrief::Text(expected) + ", found " + StdJsonBrief::Text(*it));
}
