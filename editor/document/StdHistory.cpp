/*
 * Records writes to the value table as steps that can be undone and redone. The journal callbacks
 * gather changes in _Current, where Begin, Commit and Abort nest parts by marking how far it had
 * grown; Seal then moves it to _Steps as one step. _Done divides the steps in effect from those
 * left to redo, and Undo and Redo replay a step on the same table. When a change cannot be
 * recorded or replayed, _Lost is set, and the history is cleared rather than used with a gap in
 * it.
 */
#include "StdHistory.h"

#include <utility>

#include "StdMessages.h"

using K = StdHistoryChange::Kind;

StdHistory::StdHistory(ORKStandardValue& values) : _Values(values) { _Values.SetJournal(this); }

StdHistory::~StdHistory() {
  if (_Values.Journal() == this) _Values.SetJournal(nullptr);
}

void StdHistory::OnCellWrite(int section, int column, int row, const ORKStandardCellValue& before,
                             const ORKStandardCellValue& after) noexcept {
  // Writes made by a replay are not new changes, and after a loss further ones are of no use.
  if (_Applying || _Lost) return;
  try {
    if (Extend(section, column, row, before, after)) return;
  } catch (...) {
    // No exception may leave a noexcept method, and a history lacking one write is unsound, so all
    // of it is given up.
    _Lost = true;
    return;
  }
  Record([&] {
    StdHistoryChange c;
    c.What = K::Cell;
    c.Section = section;
    c.Column = column;
    c.Row = row;
    c.Before = before;
    c.After = after;
    return c;
  });
}

// Joins writes of reals down one column into a single Column change, which starts at Row and holds
// one value per row. Writes to rows 4, 5 and 6 that replace 1.0, 2.0 and 3.0 end as Row 4 with
// Reals {1.0, 2.0, 3.0}. False means that the caller has to record the write as a Cell of its own.
bool StdHistory::Extend(int section, int column, int row, const ORKStandardCellValue& before,
                        const ORKStandardCellValue& after) {
  // Only a change of the part being built: an inner Abort takes back from its mark on.
  if (_Current.size() <= (_Marks.empty() ? 0 : _Marks.back())) return false;
  StdHistoryChange& last = _Current.back();
  if ((last.What != K::Cell && last.What != K::Column) || last.Section != section ||
      last.Column != column || last.LastRow() + 1 != row ||
      !std::holds_alternative<double>(before) || !std::holds_alternative<double>(after))
    return false;
  if (last.What == K::Cell) {
    if (!last.Before || !std::holds_alternative<double>(*last.Before) ||
        !std::holds_alternative<double>(last.After))
      return false;
    // Room is made first: if that throws, the change is still a whole Cell.
    last.Reals.reserve(64);
    last.Reals.push_back(std::get<double>(*last.Before));
    last.What = K::Column;
    last.Before.reset();
    // The new values are not kept, as Apply fetches them from the table when it undoes the change.
    last.After = 0.0;
  }
  last.Reals.push_back(std::get<double>(before));
  return true;
}

void StdHistory::OnEntryWrite(const ORKUnicodeString& key,
                              const std::optional<ORKStandardCellValue>& before,
                              const ORKStandardCellValue& after) noexcept {
  Record([&] {
    StdHistoryChange c;
    c.What = K::Entry;
    c.Key = key;
    // Without a before the entry was new, and undoing removes it.
    c.Before = before;
    c.After = after;
    return c;
  });
}

void StdHistory::OnRowInserted(int section, int row) noexcept {
  Record([&] { return RowChange(K::RowInserted, section, row); });
}

void StdHistory::OnRowRemoving(int section, int row) noexcept {
  Record([&] { return RowChange(K::RowRemoved, section, row); });
}

void StdHistory::OnRowsReplaced(int section, ORKStandardSectionRows& before) noexcept {
  Record([&] {
    StdHistoryChange c;
    c.What = K::Rows;
    c.Section = section;
    c.Rows = std::make_shared<ORKStandardSectionRows>(std::move(before));
    return c;
  });
}

// The row has to be in the table when this runs, so an insertion is recorded after it happened and
// a removal before.
StdHistoryChange StdHistory::RowChange(StdHistoryChange::Kind what, int section, int row) const {
  StdHistoryChange c;
  c.What = what;
  c.Section = section;
  c.Row = row;
  c.Values = _Values.ReadRow(section, row);
  return c;
}

void StdHistory::Seal(std::string text, bool name) {
  if (_Lost) {
    Clear();
    return;
  }
  if (_Current.empty()) return;
  // A new step ends every redo; a save among them can no longer be reached.
  _Steps.resize(_Done);
  // With five steps, saved at 5 and undone to 3, the new step becomes the fourth and the saved
  // state is gone.
  if (_Saved != kNever && _Saved > _Done) _Saved = kNever;
  if (text.empty() && name) text = NameOf(_Current);
  try {
    _Steps.push_back(Step{std::move(text), std::move(_Current)});
  } catch (...) {
    _Lost = true;
    Clear();
    return;
  }
  _Current.clear();
  _Done = _Steps.size();
  _Last = _Done - 1;
}

void StdHistory::SealLoose() {
  if (_Depth == 0 && (!_Current.empty() || _Lost)) Seal(std::string());
}

void StdHistory::Begin(std::string text) {
  if (_Depth == 0) {
    SealLoose();
    _Text.clear();
  }
  // Where the part starts in _Current, which is how far Abort takes it back.
  _Marks.push_back(_Current.size());
  ++_Depth;
  if (_Text.empty() && !text.empty()) {
    _Text = std::move(text);
    _TextDepth = _Depth;
  }
}

bool StdHistory::Commit(std::optional<std::string> text) {
  if (_Depth == 0) return false;
  if (text && _Depth == 1) _Text = std::move(*text);
  if (_TextDepth == _Depth) _TextDepth = _Depth - 1;  // the part's text is now its outer's
  _Marks.pop_back();
  if (--_Depth > 0) return false;
  const std::size_t before = _Steps.size();
  const std::size_t done = _Done;
  Seal(std::move(_Text));
  _Text.clear();
  // Both are compared because a new step may take the place of a redo: going from 3 steps with 2
  // done to 3 with 3 done leaves the size the same.
  return _Steps.size() != before || _Done != done;
}

// Undoing goes from the last change to the first, since a later one may rest on an earlier: a cell
// written in an inserted row is restored before the row is erased.
bool StdHistory::Replay(std::vector<StdHistoryChange>& changes, bool forward, std::size_t downTo) {
  _Applying = true;
  try {
    if (forward)
      for (StdHistoryChange& c : changes) Apply(c, true);
    else
      for (std::size_t i = changes.size(); i > downTo; --i) Apply(changes[i - 1], false);
  } catch (...) {
    // Out of memory half-way: from here no step can be taken back or done again soundly.
    _Applying = false;
    _Lost = true;
    // Within an open part the marks still count into _Current, so clearing waits for the outermost
    // Commit or Abort.
    if (_Depth == 0) Clear();
    return false;
  }
  _Applying = false;
  return true;
}

void StdHistory::TakeBack(std::size_t downTo) {
  if (Replay(_Current, false, downTo)) _Current.resize(downTo);
}

void StdHistory::Abort() {
  if (_Depth == 0) return;
  TakeBack(_Marks.back());
  _Marks.pop_back();
  // A part taken back names nothing.
  if (_TextDepth == _Depth) {
    _Text.clear();
    _TextDepth = 0;
  }
  if (--_Depth == 0) {
    _Text.clear();
    // What could not be recorded cannot be taken back either: the history is no longer sound.
    if (_Lost) Clear();
  }
}

void StdHistory::Apply(StdHistoryChange& c, bool forward) {
  switch (c.What) {
    case K::Column:
      // Swaps each value with the table's, so the same loop undoes and redoes: after an undo Reals
      // holds the newer values.
      for (std::size_t i = 0; i < c.Reals.size(); ++i) {
        const int row = c.Row + static_cast<int>(i);
        ORKStandardCellValue now;
        _Values.ReadCell(c.Section, c.Column, row, now);
        _Values.WriteCell(c.Section, c.Column, row, c.Reals[i]);
        c.Reals[i] = std::get<double>(now);
      }
      break;
    case K::Cell:
      _Values.WriteCell(c.Section, c.Column, c.Row, forward ? c.After : *c.Before);
      break;
    case K::Entry:
      if (forward || c.Before)
        _Values.SetEntry(c.Key, forward ? c.After : *c.Before);
      else
        _Values.RemoveEntry(c.Key);
      break;
    case K::RowInserted:
      if (forward)
        _Values.InsertRow(c.Section, c.Row, c.Values);
      else
        _Values.EraseRow(c.Section, c.Row);
      break;
    case K::RowRemoved:
      if (forward)
        _Values.EraseRow(c.Section, c.Row);
      else
        _Values.InsertRow(c.Section, c.Row, c.Values);
      break;
    case K::Rows:
      // The same call serves both ways, so what it takes out of the table must end up in c.Rows.
      _Values.ExchangeRows(c.Section, *c.Rows);
      break;
  }
}

bool StdHistory::CanUndo() const { return _Depth == 0 && (_Done > 0 || !_Current.empty()); }

bool StdHistory::CanRedo() const {
  // A loose change rules out a redo, since sealing it cuts off the steps after _Done.
  return _Depth == 0 && _Current.empty() && _Done < _Steps.size();
}

bool StdHistory::Undo() {
  if (_Depth > 0) return false;
  SealLoose();
  if (_Done == 0) return false;
  Step& step = _Steps[_Done - 1];
  // A failed replay has cleared _Steps, so step must not be used after it.
  if (!Replay(step.Changes, false)) return false;
  --_Done;
  _Last = _Done;
  return true;
}

bool StdHistory::Redo() {
  if (_Depth > 0) return false;
  SealLoose();
  if (_Done >= _Steps.size()) return false;
  if (!Replay(_Steps[_Done].Changes, true)) return false;
  _Last = _Done;
  ++_Done;
  return true;
}

std::string StdHistory::UndoText() const {
  if (_Depth > 0) return {};
  if (!_Current.empty()) return NameOf(_Current);
  return _Done > 0 ? TextOf(_Steps[_Done - 1]) : std::string();
}

std::string StdHistory::RedoText() const {
  return CanRedo() ? TextOf(_Steps[_Done]) : std::string();
}

std::vector<std::string> StdHistory::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(_Steps.size());
  for (const Step& s : _Steps) texts.push_back(TextOf(s));
  return texts;
}

std::size_t StdHistory::Done() const { return _Done; }

const std::vector<StdHistoryChange>& StdHistory::LastChanges() const {
  static const std::vector<StdHistoryChange> none;
  return _Last < _Steps.size() ? _Steps[_Last].Changes : none;
}

void StdHistory::MarkSaved() {
  // Called once the file is written: nothing here may fail or read the standard, so a loose
  // step is named later, when it is shown.
  if (_Depth == 0 && (!_Current.empty() || _Lost)) Seal(std::string(), false);
  // Changes of a part still open stay in _Current and keep ChangedSinceSave true.
  _Saved = _Done;
}

std::string StdHistory::NameOf(const std::vector<StdHistoryChange>& changes) const {
  // A name is a nicety: a namer that cannot read the standard leaves the plain one.
  std::string text;
  try {
    if (_Namer) text = _Namer(changes);
  } catch (...) {
    text.clear();
  }
  return text.empty() ? StdMessages::Text("step.change", "change") : text;
}

std::string StdHistory::TextOf(const Step& step) const {
  return step.Text.empty() ? NameOf(step.Changes) : step.Text;
}

bool StdHistory::ChangedSinceSave() const { return _Saved != _Done || !_Current.empty() || _Lost; }

void StdHistory::Clear() {
  // Whatever was saved is no longer one of the states the history can reach.
  if (_Saved != _Done || !_Current.empty() || _Lost)
    _Saved = kNever;
  else
    _Saved = 0;
  _Steps.clear();
  _Done = 0;
  _Last = kNever;
  if (_Depth == 0) _Current.clear();
  _Lost = false;
}
