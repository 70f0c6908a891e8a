/*
 * Carries out script commands on an editor session the way a person would work the dialogs, and
 * writes what happened to a stream. RunAll and RunStream feed commands to Run, which wraps Execute
 * in a history step, adds the source and line to errors and prints the trace. Typed values stay
 * pending in the session until commit or discard, and the verbs that would lose or bypass them
 * call RequireCommitted first. A count of changes since the last save or reload is kept across
 * commands for the save message and the unwritten notice. Failures leave as StdEditError, so
 * nothing after a failing command runs.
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
#include "ORKStandard.h"
#include "ORKUnitTable.h"
#include "ORKUserActions.h"
#include "StdDataVerbs.h"
#include "StdDialogDumper.h"
#include "StdDidYouMean.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdEditorView.h"
#include "StdFieldLabel.h"
#include "StdHistory.h"
#include "StdJsonBrief.h"
#include "StdMessages.h"
#include "StdNumberEntry.h"
#include "StdOpenStandard.h"
#include "StdRowFinder.h"
#include "StdSafeText.h"
#include "StdScriptParser.h"
#include "StdSpinnerRange.h"
#include "StdToolkitRefusal.h"
#include "StdTreePrinter.h"
#include "StdWriteTrace.h"

using json = nlohmann::ordered_json;
using V = StdScriptCommand::Verb;

namespace {
// Turns a failed toolkit result into an exception, so the statements after a Check run only when
// the action was accepted. The toolkit's own message goes through StdToolkitRefusal::Why first;
// when that yields nothing, a general sentence takes its place, so the error always has a reason.
void Check(const ORKActionResult& r) {
  if (r) return;
  const std::string why = StdToolkitRefusal::Why(r.Message);
  // A value the field cannot take is written wrong (2); a field that takes nothing refuses (1).
  throw StdEditError(
      r.Code == E_INVALIDARG ? StdEditError::BadInput : StdEditError::Refused,
      StdMessages::Text(
          "run.refused", "refused: /p1",
          {why.empty() ? StdMessages::Text("run.toolkitRefused", "the toolkit refused the action")
                       : why}));
}

// A line given by number (from 0) or by its text.
template <class List>
int LineOf(const List& list, const std::string& text) {
  // Digits win over text: "12" means index 12 even if some line reads "12", and "007" means 7. The
  // limit of eight digits keeps std::stoi within an int; longer digit strings are looked up as
  // text. The index is passed on as given, without comparing it with the line count here.
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text.size() < 9)
    return std::stoi(text);
  // The comparison is exact, including case and blanks, and the first match wins, so of two lines
  // with equal text only the upper is reached by text; the lower needs its number.
  for (int i = 0; i < list.GetLineCount(); ++i)
    if (list.GetLine(i).ConvertToUTF8() == text) return i;
  // The texts are gathered only once the lookup has failed, to suggest the closest one in the
  // error.
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::max(0, list.GetLineCount())));
  for (int i = 0; i < list.GetLineCount(); ++i) lines.push_back(list.GetLine(i).ConvertToUTF8());
  throw StdEditError(
      StdEditError::BadInput,
      StdMessages::Text(
          "run.noLine", "no line /p1 in /p2/p3 (give its text, or its number from 0)",
          {StdSafeText::Quote(text), list.GetName().Str(), StdDidYouMean::Hint(text, lines)}));
}

// What kind of field a control is for a person, and the verb that works it.
std::string Kind(const ORKDialog& o) {
  // The first cast that succeeds decides. If one of these classes derives from another, the
  // derived one has to be tested first, or its controls would be described as the base kind.
  if (dynamic_cast<const ORKDlgSpinner*>(&o))
    return StdMessages::Text("run.kindSpinner", "a number field; use set");
  if (dynamic_cast<const ORKDlgEditor*>(&o))
    return StdMessages::Text("run.kindEditor", "a text field; use type");
  if (dynamic_cast<const ORKDlgCombo*>(&o))
    return StdMessages::Text("run.kindCombo", "a drop-down list; use choose");
  if (dynamic_cast<const ORKDlgSelectorList*>(&o))
    return StdMessages::Text("run.kindList", "a list; use pick");
  if (dynamic_cast<const ORKDlgPushButton*>(&o) || dynamic_cast<const ORKDlgRadioButton*>(&o))
    return StdMessages::Text("run.kindButton", "a button; use click");
  if (dynamic_cast<const ORKDlgFrame*>(&o))
    return StdMessages::Text("run.kindFrame", "a group of fields; it takes no input");
  return StdMessages::Text("run.kindLabel", "a label; it takes no input");
}

// Adds the name of the control itself and then, depth first, those of everything below it. Null
// children are skipped. The list serves the spelling hint in Control.
void ControlNames(const ORKDialog& o, std::vector<std::string>& out) {
  out.push_back(o.GetName().Str());
  for (const ORKDialog* c : o.GetChildren())
    if (c) ControlNames(*c, out);
}

// A number as set typed it; n threads per inch is a pitch of 1/n inch.
ORKActionResult SetTyped(ORKDlgSpinner* spinner, const StdScriptCommand& c) {
  // With threads per inch the typed unit is not looked at: 20 threads per inch are set as 1/20 =
  // 0.05 in. Set has by then tested the same converted value against the range, so both places
  // must convert alike.
  if (c.ThreadsPerInch) {
    if (c.Control.find("Pitch") == std::string::npos)
      throw StdEditError(
          StdEditError::Refused,
          StdMessages::Text("run.tpiNotPitch",
                            "threads per inch are taken only for a pitch, not by /p1",
                            {c.Control}));
    return ORKUserActions::Set(spinner, 1.0 / c.Number, "in");
  }
  return c.Unit ? ORKUserActions::Set(spinner, c.Number, *c.Unit)
                : ORKUserActions::Set(spinner, c.Number);
}

// Compares an expected value with a dumped one. Numbers match within a tolerance, also inside
// arrays at any depth; everything else, objects included, needs exact equality, so numbers held in
// an object get no tolerance.
bool SameValue(const json& expected, const json& found) {
  if (expected.is_number() && found.is_number()) {
    double a = expected.get<double>(), b = found.get<double>();
    // The tolerance is absolute up to a size of 1 and relative above it: 0.5 and 0.5000000005
    // match, as they differ by 5e-10 against 1e-9, while for values near 2000 the allowed
    // difference grows to 2e-6. This absorbs the rounding of unit conversions.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
  }
  if (expected.is_array() && found.is_array()) {
    // Arrays of different length never match; a shorter expected array is not taken as a prefix.
    if (expected.size() != found.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (!SameValue(expected[i], found[i])) return false;
    return true;
  }
  return expected == found;
}
}  // namespace

StdScriptRunner::StdScriptRunner(StdEditorSession& session, std::ostream& out, std::string source)
    : _Session(session), _Out(out), _Source(std::move(source)) {}

StdScriptRunner::~StdScriptRunner() = default;

void StdScriptRunner::SetTrace(bool trace) {
  // The old trace is destroyed before a new one is built, so two never exist at once on the same
  // table of values.
  _Trace.reset();
  if (trace) _Trace = std::make_unique<StdWriteTrace>(*_Session.Open().Standard().Values());
}

// The guard for verbs that would drop, replace or read past typed but uncommitted values. An empty
// pending text means there is nothing to lose; otherwise the script must say commit or discard
// itself.
void StdScriptRunner::RequireCommitted() const {
  std::string pending = _Session.PendingText();
  if (pending.empty()) return;
  throw StdEditError(StdEditError::Refused,
                     StdMessages::Text("run.pending", "/p1; add `commit` or `discard`", {pending}));
}

void StdScriptRunner::Commit() {
  StdCommitOutcome done = _Session.Commit();
  // Counts commits that changed something, not fields: a commit of three changed fields adds 1,
  // and one without changes adds 0.
  if (!done.Changes.empty()) ++_Unsaved;
  std::string changes;
  for (std::size_t i = 0; i < done.Changes.size(); ++i)
    changes += (i ? ", " : "") + StdSafeText::Escape(done.Changes[i]);
  _Out << StdMessages::Text(
      "run.committed", "committed /p1 (/p2)",
      {StdSafeText::Escape(done.Name),
       changes.empty() ? StdMessages::Text("run.noChange", "no change") : changes});
  if (_Verbose) {
    // "0x" and eight hex digits take ten characters plus the terminating null, so 16 bytes are
    // enough for any 32-bit code.
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(done.Code));
    _Out << " " << StdMessages::Text("run.result", "result /p1", {code});
  }
  _Out << '\n';
  for (const std::string& w : done.Warnings)
    _Out << StdMessages::Text("run.warning", "warning: /p1", {StdSafeText::Escape(w)}) << '\n';
}

// An empty string means there is nothing to report, so the caller can test the text itself. One
// change has its own wording because of the singular.
std::string StdScriptRunner::Unwritten() const {
  if (_Unsaved <= 0) return {};
  return _Unsaved == 1 ? StdMessages::Text("run.unsavedOne",
                                           "nothing saved: 1 committed change was not written")
                       : StdMessages::Text("run.unsavedMany",
                                           "nothing saved: /p1 committed changes were not written",
                                           {std::to_string(_Unsaved)});
}

void StdScriptRunner::Refuse(const std::string& what) {
  throw StdEditError(StdEditError::Refused, what);
}

// Tells two causes apart: a node is selected but has no editor, or nothing is selected at all.
// Both are refusals, not bad input, since the command itself may be written correctly.
void StdScriptRunner::RequireEditor() const {
  if (_Session.HasEditor()) return;
  if (_Session.NodeObject())
    Refuse(StdMessages::Text("run.readOnly", "/p1 has no fields to edit: it is shown read-only",
                             {_Session.Name()}));
  Refuse(StdMessages::Text("run.noEditor", "no editor is open: select a node first"));
}

// Finds a control by name and checks that it is of the kind the verb works on. It throws instead
// of returning null, so callers use the result without a test. An unknown name gets a spelling
// hint drawn from the whole control tree.
template <class T>
T* StdScriptRunner::Control(const std::string& name) const {
  RequireEditor();
  ORKDialog* found = ORKUserActions::Find(_Session.Editor(), name);
  if (!found) {
    std::vector<std::string> names;
    ControlNames(*_Session.Editor(), names);
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("run.noControl",
                          "no control /p1 in the editor of /p2/p3 (show lists them "
                          "in braces)",
                          {StdSafeText::Quote(name), StdSafeText::Escape(_Session.Name()),
                           StdDidYouMean::Hint(name, names)}));
  }
  // The control exists but the verb does not fit it. Using type on a spinner, for example, gives
  // "... is a number field; use set", so the message names the right verb.
  T* typed = dynamic_cast<T*>(found);
  if (!typed)
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("run.wrongKind", "/p1 is /p2",
                                         {StdSafeText::Escape(name), Kind(*found)}));
  return typed;
}

// Returns false only for quit, which tells the caller to stop; a failure is thrown instead. Errors
// are given the form source:line: message here, so the methods below throw plain messages without
// a place.
bool StdScriptRunner::Run(const StdScriptCommand& c) {
  // Quit is settled before any action or history step begins. It is an error while values are
  // pending, so a script cannot end by silently dropping them.
  if (c.Action == V::Quit) {
    try {
      RequireCommitted();
    } catch (const StdEditError& e) {
      throw StdEditError(e.ExitCode(), _Source + ":" + std::to_string(c.Line) + ": " + e.what());
    }
    return false;
  }
  // Whatever one command changes is one step of the history, named by what it changed.
  StdHistory& history = _Session.Open().History();
  // A reload starts a new history: the one here goes with the standard it replaces.
  const bool step =
      c.Action != V::Undo && c.Action != V::Redo && c.Action != V::History && c.Action != V::Reload;
  // The verbs that only look do not begin a new action in the session. A new verb that may change
  // something must stay out of this list.
  bool looks = c.Action == V::Show || c.Action == V::Dump || c.Action == V::Expect ||
               c.Action == V::Tree || c.Action == V::Help;
  // Two nested handlers: the inner one closes the history step whatever was thrown, the outer one
  // adds source and line to StdEditError only. Other exceptions pass on unchanged, but with their
  // step closed.
  try {
    if (!looks) _Session.BeginAction();
    if (step) history.Begin();
    try {
      Execute(c);
      // A dialog box opened by the command may name a catalog the resource folder lacks.
      if (!ORKResourcePath::Missing().empty())
        throw StdEditError(StdEditError::BadInput, ORKResourcePath::DescribeMissing());
    } catch (...) {
      // Each Begin gets exactly one Commit, on failure too. Without it a step would stay open when
      // a later command calls Begin, and what the failed command had already changed would not be
      // closed off as its own step.
      if (step) history.Commit();
      throw;
    }
    if (step) history.Commit();
  } catch (const StdEditError& e) {
    // Writes traced up to the failure are printed before the error leaves, so the output shows how
    // far the command got.
    if (_Trace) _Trace->Flush(_Out);
    throw StdEditError(e.ExitCode(), _Source + ":" + std::to_string(c.Line) + ": " + e.what());
  }
  // After a success the trace gives the panel's state as the first that applies: not open, does
  // not commit, not modified, modified. The order matters, as the later tests make sense only with
  // an editor open. The traced writes follow that line.
  if (_Trace) {
    const std::string line = std::to_string(c.Line);
    const std::string verb = StdScriptParser::Name(c.Action);
    _Out << (!_Session.HasEditor()
                 ? StdMessages::Text("run.traceNotOpen",
                                     "trace: line /p1 /p2: the panel is not open", {line, verb})
             : !_Session.Commits()
                 ? StdMessages::Text("run.traceNoCommit",
                                     "trace: line /p1 /p2: the panel does not commit", {line, verb})
             : _Session.PendingFields().empty()
                 ? StdMessages::Text("run.traceUnmodified",
                                     "trace: line /p1 /p2: the panel is not modified", {line, verb})
                 : StdMessages::Text("run.traceModified",
                                     "trace: line /p1 /p2: the panel is modified", {line, verb}))
         << '\n';
    _Trace->Flush(_Out);
  }
  // Flushed after each successful command, so whoever drives the script sees its result before the
  // next one runs.
  _Out.flush();
  return true;
}

// Runs commands that are already parsed. After quit no further check is needed, since Run made it;
// a script that just ends is held to the same rule here, with an error that names the source but
// no line.
void StdScriptRunner::RunAll(const std::vector<StdScriptCommand>& commands) {
  for (const StdScriptCommand& c : commands)
    if (!Run(c)) return;
  try {
    RequireCommitted();
  } catch (const StdEditError& e) {
    throw StdEditError(e.ExitCode(), StdMessages::Text("run.atTheEnd", "/p1: at the end: /p2",
                                                       {_Source, e.what()}));
  }
}

// Runs each command as soon as its line is parsed. A badly written line is therefore found only
// after the commands above it have taken effect, unlike with RunAll, whose commands were all
// parsed beforehand.
void StdScriptRunner::RunStream(std::istream& script) {
  bool quit = false;
  StdScriptParser::ParseStream(script, _Source, [this, &quit](const StdScriptCommand& c) {
    // The callback's false stops the parser, and the flag remembers why reading ended, so the
    // check for pending values is not made a second time after quit.
    quit = !Run(c);
    return !quit;
  });
  if (quit) return;
  try {
    RequireCommitted();
  } catch (const StdEditError& e) {
    throw StdEditError(e.ExitCode(), StdMessages::Text("run.atTheEnd", "/p1: at the end: /p2",
                                                       {_Source, e.what()}));
  }
}

// Does the work of one command, without history step, trace or error place; those come from Run,
// so it should be entered through there.
void StdScriptRunner::Execute(const StdScriptCommand& c) {
  switch (c.Action) {
    case V::Select:
      RequireCommitted();
      _Session.Select(c.Text);
      break;
    case V::Type: {
      auto* editor = Control<ORKDlgEditor>(c.Control);
      // The order is the same for type, set and choose: find the control, act, let Check throw on
      // a refusal, and only then note the edit, so a refused action is never recorded as one.
      Check(ORKUserActions::Type(editor, c.Text));
      _Session.NoteEdit(*editor);
      break;
    }
    case V::Set:
      Set(c);
      break;
    case V::Choose: {
      auto* combo = Control<ORKDlgCombo>(c.Control);
      Check(ORKUserActions::Choose(combo, LineOf(*combo, c.Text)));
      _Session.NoteEdit(*combo);
      break;
    }
    case V::Pick: {
      auto* list = Control<ORKDlgSelectorList>(c.Control);
      Check(ORKUserActions::Pick(list, LineOf(*list, c.Text)));
      break;
    }
    case V::Click: {
      RequireEditor();
      ORKDialog* found = ORKUserActions::Find(_Session.Editor(), c.Control);
      // Click serves two kinds of control, so radio buttons are tried first. An unknown name gives
      // null here and falls to the other branch, where Control throws the error for it or for a
      // wrong kind. Only the radio button holds a value and is noted as an edit.
      if (auto* radio = dynamic_cast<ORKDlgRadioButton*>(found)) {
        Check(ORKUserActions::Click(radio));
        _Session.NoteEdit(*radio);
      } else {
        Check(ORKUserActions::Click(Control<ORKDlgPushButton>(c.Control)));
      }
      break;
    }
    case V::Ok:
    case V::Cancel:
    case V::Close:
      PressDialog(c);
      break;
    case V::Commit:
      Commit();
      break;
    case V::Discard: {
      // The names are read before Discard, which drops the pending values they describe.
      std::vector<std::string> fields = _Session.PendingFields();
      _Session.Discard();
      if (fields.empty()) {
        _Out << StdMessages::Text("run.nothingToDiscard", "nothing to discard") << '\n';
        break;
      }
      std::string list;
      for (std::size_t i = 0; i < fields.size(); ++i)
        list += (i ? ", " : "") + StdSafeText::Escape(fields[i]);
      _Out << StdMessages::Text("run.discarded", "discarded /p1 (/p2)",
                                {StdSafeText::Escape(_Session.Name()), list})
           << '\n';
      break;
    }
    case V::Show:
      StdEditorView::Show(_Out, _Session, _Verbose);
      break;
    case V::Dump:
      _Out << StdSafeText::Json(StdEditorView::Dump(_Session).dump(2)) << '\n';
      break;
    case V::Expect:
      Expect(c);
      break;
    case V::Save:
      Save(c);
      break;
    case V::Reload:
      // Drops this session's changes for what the file holds now (say, after a refused save).
      if (_Session.Open().Path().empty())
        Refuse(
            StdMessages::Text("run.bundledNoReload", "the bundled standard has no file to reload"));
      RequireCommitted();
      // The editor is closed before the reload because it shows the standard that the reload
      // replaces. The count goes to zero only after Reload has returned, so a failed reload leaves
      // it as it was.
      _Session.Close();
      _Session.Open().Reload();
      _Unsaved = 0;
      _Out << StdMessages::Text("run.reloaded", "reloaded /p1",
                                {StdSafeText::Escape(_Session.Open().Path())})
           << '\n';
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
                          c.Text, _Verbose);
      break;
    case V::Import:
    case V::Export:
    case V::Convert:
    case V::Sort:
    case V::Derive:
      // An import or a conversion rewrites rows the open editor may show.
      if (c.Action != V::Export) RequireCommitted();
      StdDataVerbs::Run(_Session, c, _Out);
      // A data verb adds 1 however many rows it rewrote, and nothing if it threw. Export and copy
      // leave the standard as it is and are not counted.
      if (c.Action != V::Export) ++_Unsaved;
      break;
    case V::Copy:
      // What is copied is what the standard stores, not what was typed.
      RequireCommitted();
      StdDataVerbs::Run(_Session, c, _Out);
      break;
    case V::Help:
    case V::Quit:
      break;
  }
}

void StdScriptRunner::Save(const StdScriptCommand& c) {
  // A file named in the command goes before the target given at the start, and does not replace it
  // for later saves.
  const std::string target = c.Text.empty() ? _SaveTarget : c.Text;
  if (target.empty())
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("run.saveNeedsFile",
                                         "save needs a file here: name one, or run with --save OUT "
                                         "or --in-place"));
  // Checked before anything is written, so a file is never saved while typed values that it would
  // lack are still pending.
  RequireCommitted();
  _Session.Open().SaveTo(target);
  // What was saved where, and how much of it was new.
  const std::string changes =
      _Unsaved == 0
          ? StdMessages::Text("run.savedNoChanges", "no changes since it was read or last saved")
      : _Unsaved == 1
          ? StdMessages::Text("run.savedOneChange", "1 change")
          : StdMessages::Text("run.savedChanges", "/p1 changes", {std::to_string(_Unsaved)});
  _Out << StdMessages::Text("run.saved", "saved /p1 to /p2 (/p3)",
                            {StdSafeText::Escape(_Session.Open().Document().Name),
                             StdSafeText::Escape(target), changes})
       << '\n';
  // Reset only after SaveTo has succeeded and the message has used the count. A save to any file
  // resets it, not only one to the file that was read.
  _Unsaved = 0;
}

void StdScriptRunner::Set(const StdScriptCommand& c) {
  auto* spinner = Control<ORKDlgSpinner>(c.Control);
  // The field is named as its panel names it, not as the toolkit does.
  const ORKUnitDefinition* shown = ORKUnitTable::FindByDialogCode(spinner->GetUnit());
  // The unit must belong to the field's own magnitude, so an angle unit is turned down for a
  // length. The test is skipped when no unit was typed or the field's unit is not in the table.
  if (c.Unit && shown && !ORKUnitTable::FindBySymbol(shown->Magnitude, *c.Unit))
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("run.noSuchUnit", "/p1 knows no unit /p2; it takes /p3",
                          {StdFieldLabel::Of(*spinner), StdSafeText::Quote(*c.Unit),
                           StdNumberEntry::AcceptedUnits(
                               shown->Magnitude, c.Control.find("Pitch") != std::string::npos)}));
  // The toolkit clamps to the field's range; a person is told instead.
  const std::string unit = c.ThreadsPerInch ? std::string("in") : c.Unit.value_or("");
  // The range is tested on the value that will really be set: 20 threads per inch are tested as
  // 0.05 in. A number typed without a unit goes in with an empty one. An empty answer means the
  // value fits. This must come before SetTyped, as clamping would hide the difference.
  const std::string outside =
      StdSpinnerRange::Outside(*spinner, c.ThreadsPerInch ? 1.0 / c.Number : c.Number, unit);
  if (!outside.empty()) Refuse(StdFieldLabel::Of(*spinner) + " " + outside);
  Check(SetTyped(spinner, c));
  _Session.NoteEdit(*spinner);
}

// Presses a button of the open dialog box and works out from the row names before and after
// whether a row was added or removed, since the press itself does not report it.
void StdScriptRunner::PressDialog(const StdScriptCommand& c) {
  RequireEditor();
  ORKDlgDialog* box = _Session.OpenDialogBox();
  if (!box) Refuse(StdMessages::Text("run.noDialogBox", "no dialog box is open"));
  // Rows before and after tell what an add or a remove did.
  const ORKStandardObject* node = _Session.NodeObject();
  ORKStandardValue& table = *_Session.Open().Standard().Values();
  // Without a node there is no section, both name lists stay empty and nothing is reported. Rows
  // are numbered from 1, the lists from 0.
  int section = node ? node->Section() : -1;
  auto names = [&] {
    std::vector<std::string> all;
    if (section >= 0)
      for (int r = 1; r <= table.RowCount(section); ++r)
        all.push_back(table.RowName(section, r).ConvertToUTF8());
    return all;
  };
  // Has to be taken before the press, which may change the table.
  std::vector<std::string> before = names();
  Check(c.Action == V::Ok       ? ORKUserActions::PressOK(box)
        : c.Action == V::Cancel ? ORKUserActions::PressCancel(box)
                                : ORKUserActions::Close(box));
  std::vector<ORKNotifyRecord> said = _Session.Messages();
  // A message raised by the box makes the command fail. Only the last one is quoted, with line
  // breaks turned into blanks so that the error stays on one line.
  if (!said.empty()) {
    std::string text = said.back().Message.ConvertToUTF8();
    for (char& ch : text)
      if (ch == '\n') ch = ' ';
    Refuse(said.back().Title.ConvertToUTF8() + ": " + text);
  }
  std::vector<std::string> after = names();
  // Equal counts are taken as no row added or removed, so the change count and the output stay as
  // they are.
  if (after.size() == before.size()) return;
  ++_Unsaved;
  // The first place where the lists differ is the row in question. With A, B, C before and A, C
  // after, the walk stops at index 1 and reports B as removed. If the extra row is the last, it
  // stops at the end of the shorter list, which is still a valid index in the longer one.
  const std::vector<std::string>& more = after.size() > before.size() ? after : before;
  const std::vector<std::string>& fewer = after.size() > before.size() ? before : after;
  std::size_t i = 0;
  while (i < fewer.size() && fewer[i] == more[i]) ++i;
  // A row without a name is given by its number from 1: index 2 becomes "#3".
  std::string name = more[i].empty() ? "#" + std::to_string(i + 1) : more[i];
  _Out << (after.size() > before.size()
               ? StdMessages::Text("run.added", "added /p1", {StdSafeText::Escape(name)})
               : StdMessages::Text("run.removed", "removed /p1", {StdSafeText::Escape(name)}))
       << '\n';
}

void StdScriptRunner::UndoOrRedo(bool undo) {
  // Undoing builds the editor again: what is typed there must not go without a word.
  RequireCommitted();
  StdHistory& history = _Session.Open().History();
  // Read before the step is taken, because afterwards the history offers the text of a different
  // step.
  const std::string text = undo ? history.UndoText() : history.RedoText();
  if (!(undo ? history.CanUndo() : history.CanRedo()))
    Refuse(undo ? StdMessages::Text("run.nothingToUndo", "nothing to undo")
                : StdMessages::Text("run.nothingToRedo", "nothing to redo"));
  if (!(undo ? history.Undo() : history.Redo()))
    Refuse(undo ? StdMessages::Text("run.undoOutOfMemory",
                                    "the undo could not be finished: the standard ran out of "
                                    "memory; the history was cleared")
                : StdMessages::Text("run.redoOutOfMemory",
                                    "the redo could not be finished: the standard ran out of "
                                    "memory; the history was cleared"));
  // A step's name holds row names: a line break in one stays within its line.
  _Out << (undo ? StdMessages::Text("run.undone", "undone: /p1", {StdSafeText::Escape(text)})
                : StdMessages::Text("run.redone", "redone: /p1", {StdSafeText::Escape(text)}))
       << '\n';
  // An undo is itself a change against the last save and counts up, not down: one commit and its
  // undo make 2.
  ++_Unsaved;
  // The open editor shows what the standard holds now; its row may be gone.
  if (!_Session.HasEditor()) return;
  // Selecting the same node again rebuilds the editor from the current values. If the node has
  // gone, the error is caught and the editor closed; the undo or redo stands and the command
  // succeeds.
  const std::string node = _Session.Node();
  try {
    _Session.Select(node);
  } catch (const StdEditError&) {
    _Session.Close();
    _Out << StdMessages::Text("run.editorGone",
                              "closed the editor of /p1: it is no longer in the standard",
                              {StdSafeText::Escape(node)})
         << '\n';
  }
}

void StdScriptRunner::PrintHistory() {
  const StdHistory& history = _Session.Open().History();
  const std::vector<std::string> texts = history.Texts();
  if (texts.empty() && !history.CanUndo()) {
    _Out << StdMessages::Text("run.historyEmpty", "history: no changes") << '\n';
    return;
  }
  // Steps before the Done mark are in effect, those from it on have been undone. With three steps
  // and Done at 2, the third is marked "(undone)" and the summary reads 2 done, 1 to redo.
  for (std::size_t i = 0; i < texts.size(); ++i)
    _Out << (i < history.Done() ? "  "
                                : "  " + StdMessages::Text("run.undoneMark", "(undone)") + " ")
         << i + 1 << ". " << StdSafeText::Escape(texts[i]) << '\n';
  _Out << StdMessages::Text(
              "run.history", "history: /p1 done, /p2 to redo",
              {std::to_string(history.Done()), std::to_string(texts.size() - history.Done())})
       << (history.ChangedSinceSave()
               ? ""
               : StdMessages::Text("run.historySaved", "; as read or last saved"))
       << '\n';
}

// Silent when the expectation holds; otherwise it refuses, which ends the script. It compares with
// what is shown now and changes nothing.
void StdScriptRunner::Expect(const StdScriptCommand& c) {
  // The word "find" is taken before any control lookup, and here Field holds the text to look for
  // and Value an optional place to look in. One matching row is enough.
  if (c.Control == "find") {
    const auto rows = StdRowFinder::Find(_Session.Open().Standard(), c.Field, c.Value);
    if (rows.empty())
      Refuse(c.Value.empty()
                 ? StdMessages::Text("run.expectNoRow",
                                     "expect find /p1: no row named with \"/p1\"", {c.Field})
                 : StdMessages::Text("run.expectNoRowIn",
                                     "expect find /p1: no row named with \"/p1\" in /p2",
                                     {c.Field, c.Value}));
    return;
  }
  json object;
  // A lone dot stands for the dump of the whole view, which works without an open editor check;
  // any other name needs an editor and gives the dump of that control. Only top-level fields of
  // the dump can be named.
  if (c.Control == ".") {
    object = StdEditorView::Dump(_Session);
  } else {
    RequireEditor();
    ORKDialog* found = ORKUserActions::Find(_Session.Editor(), c.Control);
    if (!found)
      Refuse(StdMessages::Text("run.expectNoControl",
                               "expect /p1: no such control in the editor of /p2",
                               {StdSafeText::Quote(c.Control), _Session.Node()}));
    object = StdDialogDumper::Dump(*found);
  }
  auto it = object.find(c.Field);
  if (it == object.end())
    Refuse(StdMessages::Text("run.expectNoField", "expect /p1: it has no field /p2",
                             {StdSafeText::Cut(c.Control), StdSafeText::Quote(c.Field)}));
  json expected;
  try {
    // The value is read as JSON first, so 5 is a number and true a boolean, while Steel does not
    // parse and is kept as text. To match a field that holds the text 5, the script has to write
    // "5" in quotes, as a number never equals a text.
    expected = json::parse(c.Value);
  } catch (const json::exception&) {
    expected = c.Value;  // a bare word or text
  }
  if (!SameValue(expected, *it))
    Refuse(StdMessages::Text("run.expectFailed", "expect /p1 /p2: expected /p3, found /p4",
                             {StdSafeText::Cut(c.Control), StdSafeText::Cut(c.Field),
                              StdJsonBrief::Text(expected), StdJsonBrief::Text(*it)}));
}
