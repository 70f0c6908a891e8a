/*
 * Presents one section as a grid of text cells and writes changes through the row's own editor
 * panel, so that the panel's controls decide what is accepted. Reads go straight to the standard's
 * values. Writes go through WriteRow, which opens the row in _Session, sets the controls in turn
 * and commits once; Edit and Paste wrap it in a single history step. DisabledMask asks a second
 * session, _Probe, which controls are usable and caches the answer per row. Rows and columns count
 * from 0 here but from 1 in the values and in addresses.
 */
#include "StdSectionTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "ORKDlgCombo.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSpinner.h"
#include "ORKStandard.h"
#include "ORKUnitTable.h"
#include "ORKUserActions.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdHistory.h"
#include "StdMessages.h"
#include "StdNodeResolver.h"
#include "StdNumberEntry.h"
#include "StdOpenStandard.h"
#include "StdRowFinder.h"
#include "StdShownNumber.h"
#include "StdSpinnerRange.h"
#include "StdStepNamer.h"
#include "StdToolkitRefusal.h"

using Kind = StdSectionColumn::Kind;

namespace {
// Indexed by the line number of an Anchor column, so the order must agree with that column's
// Lines.
constexpr const char* kRadios[] = {"Bottom_Radio_Button", "Top_Radio_Button"};

std::string Trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// A line given by its text (letter case aside) or by its number from 0; -1 when neither.
int LineOf(const std::vector<std::string>& lines, const std::string& text) {
  // Text is compared before the number is tried, so where a line itself reads "2", typing 2 picks
  // that line and not the one at index 2.
  const std::string wanted = StdRowFinder::Lower(Trim(text));
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (StdRowFinder::Lower(lines[i]) == wanted) return static_cast<int>(i);
  // Fewer than four digits keeps std::stoi within range. The number, at most 999, is not checked
  // against the lines, so callers must test the upper bound themselves.
  if (!wanted.empty() && wanted.find_first_not_of("0123456789") == std::string::npos &&
      wanted.size() < 4)
    return std::stoi(wanted);
  return -1;
}

StdTableResult Refused(const std::string& why) { return {false, why}; }
StdTableResult From(const ORKActionResult& r) {
  // A default StdTableResult stands for success.
  if (r) return {};
  const std::string why = StdToolkitRefusal::Why(r.Message);
  return Refused(why.empty()
                     ? StdMessages::Text("session.toolkitRefused", "the toolkit refused the value")
                     : why);
}
}  // namespace

StdSectionTable::StdSectionTable(StdOpenStandard& open, const std::string& section) : _Open(open) {
  StdNodeRef ref = StdNodeResolver::Resolve(open.Standard(), section);
  if (!ref.Node || ref.Node->GetKind() != ORKStandardObject::Kind::Section)
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("session.notASection", "/p1 is not a section", {ref.Address}));
  // The resolver's address is kept, not the caller's text; RowAddress builds on it.
  _Address = ref.Address;
  _Section = ref.Node->Section();
  _Columns = StdSectionColumns::Of(open.Standard(), _Section);
}

StdSectionTable::~StdSectionTable() = default;

int StdSectionTable::RowCount() const { return _Open.Standard().Values()->RowCount(_Section); }

bool StdSectionTable::ReadOnly() const { return _Open.Standard().ReadOnly(); }

std::string StdSectionTable::Text(int row, int column) const {
  if (column < 0 || column >= static_cast<int>(_Columns.size())) return {};
  ORKStandardCellValue v;
  if (FAILED(_Open.Standard().Values()->ReadCell(_Section, column + 1, row + 1, v))) return {};
  if (const auto* text = std::get_if<ORKUnicodeString>(&v)) return text->ConvertToUTF8();
  // With text ruled out, the value must be an int or a double; std::get would throw for anything
  // else.
  const double number = std::holds_alternative<int>(v) ? std::get<int>(v) : std::get<double>(v);
  return StdShownNumber::Of(_Columns[static_cast<std::size_t>(column)], number);
}

std::string StdSectionTable::EditText(int row, int column) const {
  if (column < 0 || column >= static_cast<int>(_Columns.size())) return {};
  ORKStandardCellValue v;
  if (FAILED(_Open.Standard().Values()->ReadCell(_Section, column + 1, row + 1, v))) return {};
  if (const auto* text = std::get_if<ORKUnicodeString>(&v)) return text->ConvertToUTF8();
  const double number = std::holds_alternative<int>(v) ? std::get<int>(v) : std::get<double>(v);
  // The same reading as in Text, but formatted by StdSectionColumns::Format, so the two strings
  // for one cell may differ.
  return StdSectionColumns::Format(_Columns[static_cast<std::size_t>(column)], number);
}

// A text cell or a failed read gives 0, which the caller cannot tell from a stored 0.
double StdSectionTable::Number(int row, int column) const {
  ORKStandardCellValue v;
  if (FAILED(_Open.Standard().Values()->ReadCell(_Section, column + 1, row + 1, v))) return 0;
  if (const auto* real = std::get_if<double>(&v)) return *real;
  if (const auto* integer = std::get_if<int>(&v)) return *integer;
  return 0;
}

std::string StdSectionTable::RowName(int row) const {
  return _Open.Standard().Values()->RowName(_Section, row + 1).ConvertToUTF8();
}

std::string StdSectionTable::RowAddress(int row) const {
  return _Address + "#" + std::to_string(row + 1);
}

void StdSectionTable::Forget() {
  // A conversion, or its undo, changes the units the headers name.
  _Columns = StdSectionColumns::Of(_Open.Standard(), _Section);
  _Disabled.clear();
  // With the list emptied, its size no longer matches the row count and the next DisabledMask call
  // starts the cache afresh.
  _Known.clear();
  _KnownAt = -1;
  _WorkedOut = 0;
}

void StdSectionTable::Forget(const std::vector<int>& rows) {
  // After rows were added or removed the cached masks may belong to other rows, so everything is
  // dropped.
  if (_Known.size() != static_cast<std::size_t>(RowCount())) return Forget();
  for (int r : rows)
    if (r >= 0 && static_cast<std::size_t>(r) < _Known.size())
      _Known[static_cast<std::size_t>(r)] = false;
  // Taking over the current write count keeps the masks of the other rows in use despite the
  // write. The caller must therefore name every row whose controls the write may have switched.
  _KnownAt = _Open.Standard().Values()->WriteCount();
  _WorkedOut = 0;
}

std::uint64_t StdSectionTable::DisabledMask(int row) {
  ORKStandardValue& values = *_Open.Standard().Values();
  const auto rows = static_cast<std::size_t>(RowCount());
  // A write anywhere in the values, or a different row count, invalidates the masks of all rows,
  // unless Forget with a row list has taken the write into account.
  if (_KnownAt != values.WriteCount() || _Known.size() != rows) {
    _Disabled.assign(rows, 0);
    _Known.assign(rows, false);
    _KnownAt = values.WriteCount();
    _WorkedOut = 0;
  }
  // The row is not checked here and indexes the cache directly; Editable tests the range before it
  // calls.
  const auto at = static_cast<std::size_t>(row);
  if (_Known[at]) return _Disabled[at];
  // A session of its own, so that working this out never closes the panel of an edit.
  if (!_Probe) _Probe = std::make_unique<StdEditorSession>(_Open);
  std::uint64_t mask = 0;
  try {
    _Probe->Select(RowAddress(row));
    // Bit c stands for column c: with columns 1 and 3 unusable the mask is 2 + 8 = 10. Columns
    // without a control get no bit, since Editable answers for them before it looks at the mask.
    for (std::size_t c = 0; c < _Columns.size() && c < 64; ++c)
      if (!_Columns[c].Control.empty() && !Usable(*_Probe, _Columns[c]))
        mask |= std::uint64_t{1} << c;
  } catch (const StdEditError&) {
    mask = ~std::uint64_t{0};  // no panel: nothing is editable
  }
  // Reached after a failed selection too, so the probe keeps no panel open between calls.
  _Probe->Close();
  _Disabled[at] = mask;
  _Known[at] = true;
  ++_WorkedOut;
  return mask;
}

bool StdSectionTable::Usable(const StdEditorSession& session, const StdSectionColumn& column) {
  ORKDialog* control =
      session.HasEditor() ? ORKUserActions::Find(session.Editor(), column.Control) : nullptr;
  // Effective sensitivity is asked for, and a hidden control counts as unusable as well, as does
  // one the panel lacks.
  return control && control->IsEffectivelySensitive() && control->GetVisibility() != ORKDlgHide;
}

std::string StdSectionTable::DisabledWhy(int row, int column) const {
  std::string choices;
  for (std::size_t c = 0; c < _Columns.size(); ++c)
    if (_Columns[c].What == Kind::Choice)
      choices += StdMessages::Text("session.whoseChoice", ", whose /p1 is \"/p2\"",
                                   {_Columns[c].Title, Text(row, static_cast<int>(c))});
  return StdMessages::Text(
      "session.cellDisabled", "/p1 is disabled in the panel of /p2/p3.",
      {_Columns[static_cast<std::size_t>(column)].Title, RowName(row), choices});
}

// Goes from the cheap tests to the costly one, as DisabledMask may have to open a panel. The range
// test has to come first because the later steps index with row and column. The reason is written
// only when the answer is no and why is not null.
bool StdSectionTable::Editable(int row, int column, std::string* why) {
  auto say = [why](const std::string& text) {
    if (why) *why = text;
    return false;
  };
  if (row < 0 || row >= RowCount() || column < 0 || column >= static_cast<int>(_Columns.size()))
    return say(StdMessages::Text("session.noSuchCell", "no such cell"));
  const StdSectionColumn& col = _Columns[static_cast<std::size_t>(column)];
  if (ReadOnly())
    return say(StdMessages::Text("session.tableReadOnly",
                                 "The standard is read-only: nothing in it can be changed."));
  if (col.Control.empty())
    return say(StdMessages::Text("session.noControlEdits",
                                 "No control of the row's panel edits /p1.", {col.Name}));
  // The shift binds tighter than the &: mask 10 shifted by 3 gives 1, disabled, and shifted by 2
  // gives 2, whose lowest bit is 0, editable. Columns from 64 on have no bit and pass here;
  // WriteRow asks the panel about them.
  if (column >= 64 || !(DisabledMask(row) >> column & 1)) return true;
  return say(DisabledWhy(row, column));
}

StdTableResult StdSectionTable::SetControl(const StdSectionColumn& column,
                                           const std::string& text) {
  // Needs a panel open in _Session; WriteRow selects the row and checks Usable before it comes
  // here.
  ORKDialog* found = ORKUserActions::Find(_Session->Editor(), column.Control);
  if (!found)
    return Refused(StdMessages::Text("session.panelLacksControl", "the panel has no control /p1",
                                     {column.Control}));
  // A control whose class does not suit the column's kind breaks out of the switch and ends in the
  // refusal at the bottom.
  switch (column.What) {
    case Kind::Text:
      if (auto* editor = dynamic_cast<ORKDlgEditor*>(found))
        return From(ORKUserActions::Type(editor, ORKUnicodeString::BuildFromUTF8(text)));
      break;
    case Kind::Length:
    case Kind::Angle:
      if (auto* spinner = dynamic_cast<ORKDlgSpinner*>(found)) return SetNumber(*spinner, text);
      break;
    case Kind::Choice:
      if (auto* combo = dynamic_cast<ORKDlgCombo*>(found)) {
        const int line = LineOf(column.Lines, text);
        // Checked against the combo's own line count, because LineOf may return a typed number
        // beyond the list.
        if (line < 0 || line >= combo->GetLineCount())
          return Refused(StdMessages::Text(
              "session.noneOfLines", "\"/p1\" is none of the lines of /p2", {text, column.Title}));
        return From(ORKUserActions::Choose(combo, line));
      }
      break;
    case Kind::Anchor: {
      const int line = LineOf(column.Lines, text);
      // Only 0 and 1 are let through, which also keeps the index into kRadios in bounds.
      if (line < 0 || line > 1)
        return Refused(StdMessages::Text("session.noneOfTwo", "\"/p1\" is none of /p2, /p3",
                                         {text, column.Lines.at(0), column.Lines.at(1)}));
      // The search starts at the control found for the column, so it picks that control's radio
      // button and not a like-named one elsewhere in the panel.
      auto* radio = dynamic_cast<ORKDlgRadioButton*>(ORKUserActions::Find(found, kRadios[line]));
      if (radio) return From(ORKUserActions::Click(radio));
      break;
    }
    case Kind::Other:
      break;
  }
  return Refused(
      StdMessages::Text("session.notInTable", "/p1 cannot be edited in the table", {column.Title}));
}

StdTableResult StdSectionTable::SetNumber(ORKDlgSpinner& spinner, const std::string& text) const {
  std::string why;
  const std::optional<StdTypedNumber> typed =
      StdNumberEntry::Read(Trim(text), why, _DecimalSeparator);
  if (!typed) return Refused(why);
  const ORKUnitDefinition* shown = ORKUnitTable::FindByDialogCode(spinner.GetUnit());
  // A pitch field is known by its control's name alone, so renaming the control changes how
  // InFieldUnit is told to read the entry.
  const bool pitch = spinner.GetName().Str().find("Pitch") != std::string::npos;
  double value = typed->Value;
  std::string unit;
  // A spinner without a known unit takes a bare number only: "5" goes on with unit left empty,
  // while a number with a unit or a thread count is refused.
  if (!shown && (!typed->Unit.empty() || typed->ThreadsPerInch))
    return Refused(StdMessages::Text("session.noUnit", "this field takes no unit"));
  if (shown && !StdNumberEntry::InFieldUnit(*typed, shown->Magnitude, pitch, value, unit, why))
    return Refused(why);
  // The toolkit would clamp a number beyond the range: the cell refuses it with the range.
  const std::string outside = StdSpinnerRange::Outside(spinner, value, unit);
  if (!outside.empty()) return Refused(outside);
  // An empty unit selects the overload that takes the number alone.
  return From(unit.empty() ? ORKUserActions::Set(&spinner, value)
                           : ORKUserActions::Set(&spinner, value, unit));
}

StdTableResult StdSectionTable::WriteRow(int row,
                                         const std::vector<std::pair<int, std::string>>& cells) {
  // Read before any control is set, so messages carry the name the row had at the start even when
  // the edit renames it.
  const std::string name = RowName(row);
  if (!_Session) _Session = std::make_unique<StdEditorSession>(_Open);
  StdTableResult result;
  try {
    _Session->Select(RowAddress(row));
    // Cells are set in the order given, and the first refusal ends the loop with nothing of the
    // row committed.
    for (const auto& [column, text] : cells) {
      const StdSectionColumn& col = _Columns[static_cast<std::size_t>(column)];
      // Asked of the panel as it is now: a mode set earlier in the row may enable a control.
      if (ReadOnly())
        result = Refused(StdMessages::Text(
            "session.tableReadOnly", "The standard is read-only: nothing in it can be changed."));
      else if (col.Control.empty())
        result = Refused(StdMessages::Text("session.noControlEdits",
                                           "No control of the row's panel edits /p1.", {col.Name}));
      else if (!Usable(*_Session, col))
        result = Refused(DisabledWhy(row, column));
      else
        result = SetControl(col, text);
      if (!result.Ok) {
        result.Message = name + ", " + col.Title + ": " + result.Message;
        break;
      }
    }
    // A commit the panel fails is an error of its own, with its result code.
    if (result.Ok) _Session->Commit(StdEditorSession::AfterCommit::Close);
  } catch (const StdEditError& e) {
    // Errors thrown by the session become a refusal, so callers learn of them through Ok and can
    // still close their history step.
    result = Refused(name + ": " + e.what());
  }
  // Runs on success, refusal and a caught error alike, so the next row starts without this one's
  // panel.
  _Session->Close();
  return result;
}

StdTableResult StdSectionTable::Edit(int row, int column, const std::string& text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= static_cast<int>(_Columns.size()))
    return Refused(StdMessages::Text("session.noSuchCell", "no such cell"));
  // The step is opened before the write and ends in Commit or Abort by the result, so a refused
  // edit leaves no step behind.
  StdHistory& history = _Open.History();
  // Named from the table's own columns: working them out again reads every column's title.
  history.Begin(StdStepNamer::Change(_Columns, RowName(row), {column + 1}));
  StdTableResult r = WriteRow(row, {{column, text}});
  if (r.Ok)
    history.Commit();
  else
    history.Abort();
  return r;
}

StdTableResult StdSectionTable::Paste(int row, int column,
                                      const std::vector<std::vector<std::string>>& block) {
  std::vector<int> rows;
  // The block goes to consecutive rows: three lines pasted at row 4 take rows 4, 5 and 6.
  for (std::size_t i = 0; i < block.size(); ++i) rows.push_back(row + static_cast<int>(i));
  return Paste(rows, column, block);
}

StdTableResult StdSectionTable::Paste(const std::vector<int>& rows, int column,
                                      const std::vector<std::vector<std::string>>& block) {
  if (block.empty())
    return Refused(StdMessages::Text("session.nothingToPaste", "nothing to paste"));
  std::size_t width = 0;
  // Lines may differ in length. The longest decides whether the block fits, and a shorter one
  // leaves the cells to its right untouched.
  for (const auto& line : block) width = std::max(width, line.size());
  const bool rowsFit =
      rows.size() == block.size() &&
      std::all_of(rows.begin(), rows.end(), [this](int r) { return r >= 0 && r < RowCount(); });
  if (!rowsFit || column < 0 ||
      column + static_cast<int>(width) > static_cast<int>(_Columns.size()))
    return Refused(StdMessages::Text("session.blockTooBig",
                                     "the block of /p1 x /p2 cells does not fit in the table from "
                                     "there",
                                     {std::to_string(block.size()), std::to_string(width)}));
  // Both names are taken after the fit check, which guarantees at least one row, and before the
  // writes, which may rename the rows.
  const std::string first = RowName(rows.front());
  const std::string last = RowName(rows.back());
  StdHistory& history = _Open.History();
  history.Begin(StdMessages::Text("session.pasteInto", "paste into /p1",
                                  {block.size() == 1 ? first : first + " \u2026 " + last}));
  for (std::size_t i = 0; i < block.size(); ++i) {
    std::vector<std::pair<int, std::string>> cells;
    for (std::size_t j = 0; j < block[i].size(); ++j)
      cells.emplace_back(column + static_cast<int>(j), block[i][j]);
    // Each row is committed through its own panel, so earlier rows of the block are already
    // written when a later one is refused; the Abort below covers them all as one step.
    StdTableResult r = WriteRow(rows[i], cells);
    if (!r.Ok) {
      history.Abort();
      r.Message = StdMessages::Text("session.blockNotKept", "/p1; nothing of the block was kept",
                                    {r.Message});
      return r;
    }
  }
  history.Commit();
  return {};
}

std::string StdSectionTable::Copy(int top, int left, int bottom, int right) const {
  std::string text;
  for (int r = top; r <= bottom; ++r) {
    // Bounds are inclusive and the tab goes before every cell but the first, so a two by two range
    // gives "a\tb\nc\td\n", the form ParseBlock reads back.
    for (int c = left; c <= right; ++c) text += (c > left ? "\t" : "") + Text(r, c);
    text += '\n';
  }
  return text;
}

std::vector<std::vector<std::string>> StdSectionTable::ParseBlock(const std::string& text) {
  std::vector<std::vector<std::string>> block;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Lines ending in "\r\n" keep the "\r" after getline, and it would otherwise become part of
    // the last cell.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      cells.push_back(line.substr(start, tab - start));
    // The piece after the last tab is added here, so "a\t\tb" gives three cells with an empty one
    // in the middle, and an empty line gives a single empty cell.
    cells.push_back(line.substr(start));
    block.push_back(std::move(cells));
  }
  // A spreadsheet ends its block with a newline; a last empty line is no row.
  while (!block.empty() && block.back().size() == 1 && block.back()[0].empty()) block.pop_back();
  // Only trailing empty lines were dropped; one in the middle stays as a row with a single empty
  // cell, so the rows after it keep their places.
  return block;
}
