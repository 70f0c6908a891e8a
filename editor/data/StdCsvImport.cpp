/*
 * Turns CSV text or ready cells into a plan for a section's rows, and carries out such a plan.
 * Planning only reads the standard: Planner takes the header, then for each record finds its
 * partner row, picks the row of the plan to fill, writes the cells and counts the differences. The
 * two OfRows overloads do the same for cells that are already typed, without reading text. Apply
 * then swaps in the plan's rows as one history step, so an error found while planning leaves the
 * section untouched.
 */
#include "StdCsvImport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "ORKStandard.h"
#include "ORKUnitTable.h"
#include "StdCsvReader.h"
#include "StdDataColumns.h"
#include "StdDecimal.h"
#include "StdEditError.h"
#include "StdHistory.h"
#include "StdImportHeader.h"
#include "StdMessages.h"
#include "StdNumberEntry.h"
#include "StdOpenStandard.h"
#include "StdPanelNumber.h"
#include "StdRowPairing.h"
#include "StdSafeText.h"
#include "StdSectionColumns.h"
#include "StdShownNumber.h"

using Mode = StdImportOptions::Mode;
using Empty = StdImportOptions::Empty;

namespace {
// Strips spaces and tabs only and returns a part of the same text, so the result lives no longer
// than its source.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The countersunk modes: 0 depth and angle, 1 depth and diameter, 2 angle and diameter; the
// column each leaves out, which its panel stores as 0.
const char* UnusedByCountersunkMode(int mode) {
  // Indexed by the mode: mode 1 uses depth and diameter, so the angle is the one left out.
  static const char* const unused[] = {"CounterSunkDiameter", "CounterSunkAngle",
                                       "CounterSunkDepth"};
  // A mode outside 0 to 2 gives null, and the caller then zeroes nothing.
  return mode >= 0 && mode < 3 ? unused[mode] : nullptr;
}

// Holds the state of one import. Make fills the header, the pairing and the field units before the
// first record; after that Record sets _Matched and _OldRow anew for each line, and the cell
// methods depend on them.
class Planner {
 public:
  // The label and options are kept by reference and must outlive the planner. _Columns is declared
  // ahead of the members built from it, which use it rather than the moved-from argument.
  Planner(const StdOpenStandard& open, const std::string& label, const StdImportOptions& options,
          StdDataColumns columns)
      : _Values(*open.Standard().Values()),
        _Label(label),
        _Options(options),
        _Columns(std::move(columns)),
        _Shown(StdSectionColumns::Of(open.Standard(), _Columns.Section)),
        _Length("Length", _Columns.LengthUnit),
        _Angle("Angle", _Columns.AngleUnit) {}

  // Meant for one call per planner, since it appends to _Compared and _FieldUnit without clearing
  // them.
  StdImportPlan Make(const std::string& csv);

 private:
  [[noreturn]] void Fail(const StdCsvRow& record, int field, const std::string& what) const {
    throw StdEditError::InFile(_Label,
                               std::to_string(record.Line) + ":" + std::to_string(field + 1), what);
  }
  std::vector<std::string_view> OldNames() const;
  void Record(const StdCsvRow& record, StdImportPlan& plan);
  int Target(int old, StdImportPlan& plan) const;
  void CopyOld(int old, ORKStandardSectionRows& rows, int row) const;
  // The cells of the section row the record pairs with that it may change, as the table holds
  // them, read once.
  void ReadOld();
  // The unit of each number field, found once.
  void FindFieldUnits();
  // Valid only while _Matched is not 0 and for columns in _Compared; the other slots are never
  // filled.
  const ORKStandardCellView& Old(int column) const {
    return _OldRow[static_cast<std::size_t>(column)];
  }
  void Cell(const StdCsvRow& record, int field, int row, StdImportPlan& plan) const;
  bool EmptyCell(const StdCsvRow& record, int field, int column, int row,
                 StdImportPlan& plan) const;
  double Number(const StdCsvRow& record, int field, const StdDataColumn& c, const std::string& unit,
                std::string_view text) const;
  int Integer(const StdCsvRow& record, int field, int column, std::string_view text) const;
  void NeedDiameter(const StdCsvRow& record) const;
  void ZeroUnused(const StdCsvRow& record, int row, StdImportPlan& plan) const;
  void Count(int old, int row, StdImportPlan& plan) const;

  ORKStandardValue& _Values;
  const std::string& _Label;
  const StdImportOptions& _Options;
  StdDataColumns _Columns;
  std::vector<StdSectionColumn> _Shown;
  StdPanelNumber _Length;
  StdPanelNumber _Angle;
  // Optional because it can only be built once the first record has been read.
  std::optional<StdImportHeader> _Header;
  // Empty in append mode, where no record looks for a partner.
  std::optional<StdRowPairing> _Pairing;
  std::vector<int> _Compared;  // the columns a record may change: those the file gives, and more
  std::vector<ORKStandardCellView> _OldRow;  // by column, from 1: of the _Compared ones
  // By field: the unit of its numbers that give none of their own, found once.
  std::vector<const ORKUnitDefinition*> _FieldUnit;
  // Fixed before the records are read, so rows added to the plan do not raise it.
  int _Old = 0;      // the rows the section holds now
  int _Matched = 0;  // the row of the section the record being read pairs with, from 1; 0: none
  // Spreadsheets separate by semicolons where the comma is the decimal separator.
  char _DecimalComma = 0;
};

// Entry r - 1 belongs to row r. A name that cannot be read stays empty instead of being dropped,
// which keeps the positions in line with the rows. The views point into the table's own text.
std::vector<std::string_view> Planner::OldNames() const {
  std::vector<std::string_view> names(static_cast<std::size_t>(_Old));
  for (int r = 1; r <= _Old; ++r) {
    ORKStandardCellView view;
    if (SUCCEEDED(_Values.ViewCell(_Columns.Section, 1, r, view)))
      if (const auto* text = std::get_if<std::string_view>(&view))
        names[static_cast<std::size_t>(r - 1)] = *text;
  }
  return names;
}

// The columns of a section row of the table that the file does not give into a row of the plan.
void Planner::CopyOld(int old, ORKStandardSectionRows& rows, int row) const {
  for (int c = 1; c <= rows.Columns(); ++c) {
    // Columns the file gives are skipped, as Cell fills them, or EmptyCell when the field is
    // blank.
    if (_Header->FieldOf(c) >= 0) continue;
    ORKStandardCellView view;
    if (FAILED(_Values.ViewCell(_Columns.Section, c, old, view)))
      throw StdEditError(StdEditError::BadInput,
                         StdMessages::Text("import.rowUnreadable", "/p1: row /p2 cannot be read",
                                           {_Columns.Path, std::to_string(old)}));
    if (const auto* text = std::get_if<std::string_view>(&view))
      rows.SetText(row, c, *text);
    else if (const auto* real = std::get_if<double>(&view))
      rows.SetReal(row, c, *real);
    else
      rows.SetInteger(row, c, std::get<int>(view));
  }
}

// Needs _Matched set to a real row. Slots are addressed by column number, so slot 0 stays unused.
void Planner::ReadOld() {
  for (int c : _Compared)
    if (FAILED(
            _Values.ViewCell(_Columns.Section, c, _Matched, _OldRow[static_cast<std::size_t>(c)])))
      throw StdEditError(StdEditError::BadInput,
                         StdMessages::Text("import.rowUnreadable", "/p1: row /p2 cannot be read",
                                           {_Columns.Path, std::to_string(_Matched)}));
}

// The plan's row a record fills: its partner's (merge), or a new one at the end, holding its
// partner's values (replace) or defaults.
int Planner::Target(int old, StdImportPlan& plan) const {
  // A merge plan starts as a copy of the section, so the old row number is also the row's number
  // in the plan.
  if (_Options.How == Mode::Merge && old) return old;
  const int row = plan.Rows.AppendRow();
  if (_Options.How == Mode::Replace && old) CopyOld(old, plan.Rows, row);
  return row;
}

// `table` shows an inch value beside the drill, fraction or threads per inch it is
// ("0.201 (#7)", "0.05 (20 tpi)"): the name in parentheses, the exact value; empty: none.
std::string_view Designation(std::string_view text) {
  if (text.empty() || text.back() != ')') return {};
  const std::size_t open = text.rfind(" (");
  if (open == std::string_view::npos) return {};
  // In "0.201 (#7)" the opening is found at 5 and the length is 10, so two characters from 7 on
  // are taken: "#7".
  return text.substr(open + 2, text.size() - open - 3);
}

// Returns the value in the unit the standard stores. The steps run from cheap to general: a plain
// decimal first, then number entry for fractions, drill names and typed units, then conversion.
// Any failure ends in Fail with the column's name in front.
double Planner::Number(const StdCsvRow& record, int field, const StdDataColumn& c,
                       const std::string& unit, std::string_view text) const {
  // The name replaces the rounded figure before it, so the exact size is stored rather than the
  // digits on display.
  if (const std::string_view named = Designation(text); !named.empty()) text = named;
  auto fail = [&](const std::string& what) { Fail(record, field, c.Name + ": " + what); };
  std::string why;
  double value = 0;
  std::string typedUnit;
  // Most cells hold a plain decimal in the header's unit; the other forms go through number entry.
  const StdDecimal::Verdict verdict = StdDecimal::Read(text, value);
  // A number out of range is reported at once; number entry is only for text that is no plain
  // decimal.
  if (verdict == StdDecimal::Verdict::TooLarge || verdict == StdDecimal::Verdict::TooSmall)
    fail(StdDecimal::Why(verdict, text));
  if (verdict != StdDecimal::Verdict::Number) {
    std::optional<StdTypedNumber> typed =
        StdNumberEntry::Read(std::string(text), why, _DecimalComma);
    if (!typed) fail(why);
    // The kind's magnitude and the pitch flag tell number entry how to read the text for this
    // column. A unit typed in the cell comes back in typedUnit.
    const char* magnitude = StdDataColumns::MagnitudeOf(c.Kind);
    if (!StdNumberEntry::InFieldUnit(*typed, magnitude, c.Pitch, value, typedUnit, why)) fail(why);
  }
  double stored = 0;
  const StdPanelNumber& number = c.Kind == StdDataKind::Angle ? _Angle : _Length;
  // Without a typed unit the one found for the field beforehand is used, which saves a lookup for
  // each cell. A typed unit overrides the header's.
  const bool stores =
      typedUnit.empty()
          ? number.Store(value, _FieldUnit[static_cast<std::size_t>(field)], unit, stored, why)
          : number.Store(value, typedUnit, stored, why);
  if (!stores) fail(why);
  return stored;
}

// A whole number, or one of the lines of its selector as `table` shows them.
int Planner::Integer(const StdCsvRow& record, int field, int column, std::string_view text) const {
  // Column numbers start at 1, the vectors at 0.
  const StdDataColumn& c = _Columns.Columns[static_cast<std::size_t>(column - 1)];
  const std::vector<std::string>& lines = _Shown[static_cast<std::size_t>(column - 1)].Lines;
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must use up the whole text. "3x" or "+3" does not parse as one and is tried as a
  // selector line instead.
  if (ec != std::errc() || end != text.data() + text.size()) {
    // A match already gives the line's number, so it returns without the range check below.
    const int line = StdSectionColumns::LineOf(_Shown[static_cast<std::size_t>(column - 1)], text);
    if (line >= 0) return line;
    if (lines.empty())
      Fail(record, field,
           StdMessages::Text("import.notWhole", "/p1: /p2 is not a whole number",
                             {c.Name, StdSafeText::Quote(text)}));
    std::string list;
    for (std::size_t i = 0; i < lines.size(); ++i) list += (i ? ", " : "") + lines[i];
    Fail(record, field,
         StdMessages::Text("import.notWholeNorLine",
                           "/p1: /p2 is not a whole number nor one of its lines (/p3)",
                           {c.Name, StdSafeText::Quote(text), list}));
  }
  // Lines above 0 marks a selector: with four lines, 0 to 3 pass and 4 is refused. Other
  // whole-number columns have no limit here.
  if (c.Lines > 0 && (v < 0 || v >= c.Lines))
    Fail(record, field,
         StdMessages::Text("import.noSuchLine", "/p1: /p2 is not one of its lines (0 to /p3)",
                           {c.Name, std::to_string(v), std::to_string(c.Lines - 1)}));
  return v;
}

// An empty cell as the options say; false when the cell is not empty.
bool Planner::EmptyCell(const StdCsvRow& record, int field, int column, int row,
                        StdImportPlan& plan) const {
  // Text is empty only without any character, while a number of nothing but blanks counts as
  // empty. The name column never does, so it is always taken as written.
  const std::string_view text = record.Fields[static_cast<std::size_t>(field)];
  const StdDataColumn& c = _Columns.Columns[static_cast<std::size_t>(column - 1)];
  // A name is a name, also when it is empty.
  if (column == 1 || !(c.Kind == StdDataKind::Text ? text.empty() : Trimmed(text).empty()))
    return false;
  StdImportReport& report = plan.Report;
  if (_Options.Cells == Empty::Refuse)
    Fail(record, field,
         StdMessages::Text("import.emptyRefused",
                           "/p1: the cell is empty, and --empty refuse takes no empty cell",
                           {c.Name}));
  // Clearing writes the empty value of the column's type, and does so for matched and new rows
  // alike.
  if (_Options.Cells == Empty::Clear) {
    ++report.EmptyCleared;
    if (c.Kind == StdDataKind::Text)
      plan.Rows.SetText(row, column, {});
    else if (c.Kind == StdDataKind::Integer)
      plan.Rows.SetInteger(row, column, 0);
    else
      plan.Rows.SetReal(row, column, 0.0);
    return true;
  }
  // What is left is the keep option: a matched row keeps its value, a new row the default it was
  // appended with.
  ++(_Matched ? report.EmptyKept : report.EmptyDefault);
  // Only replace has to copy here. Its row is new, and CopyOld left out this column because the
  // file has it; in a merge the plan's row already holds the old value.
  if (_Matched && _Options.How == Mode::Replace) {
    const ORKStandardCellView& old = Old(column);
    if (const auto* t = std::get_if<std::string_view>(&old))
      plan.Rows.SetText(row, column, *t);
    else if (const auto* real = std::get_if<double>(&old))
      plan.Rows.SetReal(row, column, *real);
    else
      plan.Rows.SetInteger(row, column, std::get<int>(old));
  }
  return true;
}

// Fills one cell of the plan's row. The field must have a target column, which Record checks
// before calling.
void Planner::Cell(const StdCsvRow& record, int field, int row, StdImportPlan& plan) const {
  const int column = _Header->Fields()[static_cast<std::size_t>(field)].Target;
  if (EmptyCell(record, field, column, row, plan)) return;
  const StdDataColumn& c = _Columns.Columns[static_cast<std::size_t>(column - 1)];
  const std::string_view text = record.Fields[static_cast<std::size_t>(field)];
  if (c.Kind == StdDataKind::Text) {
    // Text goes in untrimmed, unlike numbers, so blanks around a name are part of it.
    plan.Rows.SetText(row, column, text);
    return;
  }
  if (c.Kind == StdDataKind::Integer) {
    plan.Rows.SetInteger(row, column, Integer(record, field, column, Trimmed(text)));
    return;
  }
  const std::string& unit = _Header->Fields()[static_cast<std::size_t>(field)].Unit;
  const double stored = Number(record, field, c, unit, Trimmed(text));
  // The value the row holds, at the resolution or as `table` shows it (to 4 places at most, so
  // no farther from it), is no change: it stays as it is stored.
  const StdPanelNumber& number = c.Kind == StdDataKind::Angle ? _Angle : _Length;
  // Null for a new row, which has no old value to keep.
  const double* now = _Matched ? std::get_if<double>(&Old(column)) : nullptr;
  // If the table shows a stored 5.10004 as "5.1" and the file says 5.1, the two differ by 0.00004,
  // less than 0.0001, and the text matches, so 5.10004 stays.
  const bool same =
      now &&
      (*now == stored || stored == number.Rounded(*now) ||
       (std::fabs(stored - *now) < 1e-4 &&
        Trimmed(text) == StdShownNumber::Of(_Shown[static_cast<std::size_t>(column - 1)], *now)));
  // Writing the old double back bit for bit matters, because Count compares without a tolerance.
  plan.Rows.SetReal(row, column, same ? *now : stored);
}

// A new hole size gets its diameter from the file: a hole of diameter 0 is no size at all.
void Planner::NeedDiameter(const StdCsvRow& record) const {
  // A section with fewer than two columns has no diameter to ask for.
  if (_Columns.Columns.size() < 2) return;
  const std::string& diameter = _Columns.Columns[1].Name;
  const int field = _Header->FieldOf(2);
  // Needed even when empty cells are otherwise allowed, since the default or cleared value would
  // be 0.
  if (field >= 0 && Trimmed(record.Fields[static_cast<std::size_t>(field)]).empty())
    Fail(record, field,
         StdMessages::Text("import.newRowNeedsDiameter", "/p1: a new row needs one", {diameter}));
  // Without such a column there is no field to point at, so the error is placed at the row's name.
  if (field < 0) {
    const int name = _Header->FieldOf(1);
    Fail(record, name,
         StdMessages::Text(
             "import.newRowNoDiameterColumn",
             "/p1 is a new row, and the file has no /p2 column to give it one",
             {StdSafeText::Quote(record.Fields[static_cast<std::size_t>(name)]), diameter}));
  }
}

// The countersunk panel stores the value its mode does not use as 0; so does an import, and
// says so for each such value the file gives.
void Planner::ZeroUnused(const StdCsvRow& record, int row, StdImportPlan& plan) const {
  // Must run after all cells are filled, because the mode may come from the file or from the old
  // row; the plan's row holds whichever applies.
  if (_Columns.LateType != "ORKStd_CounterSunkHoleFormat") return;
  const int mode = _Columns.Find("Mode");
  if (mode == 0) return;
  const int line = plan.Rows.Integer(row, mode);
  const char* unused = UnusedByCountersunkMode(line);
  const int column = unused ? _Columns.Find(unused) : 0;
  // A value that is already 0 needs neither a write nor a line in the report.
  if (column == 0 || plan.Rows.Real(row, column) == 0) return;
  plan.Rows.SetReal(row, column, 0.0);
  const int field = _Header->FieldOf(column);
  // When the file has no such column, the leftover value is zeroed without a note, as the user did
  // not give it.
  if (field < 0) return;
  const std::string_view given = Trimmed(record.Fields[static_cast<std::size_t>(field)]);
  // The report names the mode by its selector line, or by its number when the selector has no such
  // line. The mode is 0 to 2 at this point, so the cast cannot meet a negative number.
  const std::vector<std::string>& lines = _Shown[static_cast<std::size_t>(mode - 1)].Lines;
  plan.Report.Zeroed(
      record.Line, std::string(record.Fields[static_cast<std::size_t>(_Header->FieldOf(1))]),
      unused, std::string(given),
      static_cast<std::size_t>(line) < lines.size() ? lines[static_cast<std::size_t>(line)]
                                                    : std::to_string(line));
}

// The row against its partner, cell by cell, as diff compares them.
void Planner::Count(int old, int row, StdImportPlan& plan) const {
  // Added, Changed and Unchanged count rows, ChangedCells counts cells. A new row adds to Added
  // alone.
  StdImportReport& report = plan.Report;
  if (old == 0) {
    ++report.Added;
    return;
  }
  long changed = 0;
  // The other columns are the partner's own.
  for (int c : _Compared) {
    // Each comparison yields 0 or 1, so the sum is the number of differing cells. Values are
    // compared exactly, after rounding and zeroing have been settled.
    const ORKStandardCellView& view = Old(c);
    if (const auto* text = std::get_if<std::string_view>(&view))
      changed += *text != plan.Rows.Text(row, c);
    else if (const auto* real = std::get_if<double>(&view))
      changed += *real != plan.Rows.Real(row, c);
    else
      changed += std::get<int>(view) != plan.Rows.Integer(row, c);
  }
  report.ChangedCells += changed;
  ++(changed ? report.Changed : report.Unchanged);
}

// Takes one line from text to counted row. The order matters: the old row is read before any cell
// is compared with it, and unused values are zeroed before the count so that this shows up as a
// change.
void Planner::Record(const StdCsvRow& record, StdImportPlan& plan) {
  const std::size_t fields = _Header->Fields().size();
  // Points at the first field that is missing or too many: three fields under a five-column header
  // are reported at field 4, six at field 6.
  if (record.Fields.size() != fields)
    Fail(record, static_cast<int>(std::min(record.Fields.size(), fields)),
         StdMessages::Text("import.fieldCount", "/p1 fields where the header has /p2",
                           {std::to_string(record.Fields.size()), std::to_string(fields)}));
  const std::string_view name = record.Fields[static_cast<std::size_t>(_Header->FieldOf(1))];
  // Take counts from 0 and gives -1 for no partner, so adding 1 makes a row number with 0 for
  // none. In append mode the pairing does not exist and must not be asked.
  _Matched = _Options.How == Mode::Append ? 0 : _Pairing->Take(name) + 1;
  if (_Matched) ReadOld();
  const int row = Target(_Matched, plan);
  // A target of 0 marks a column of the file that the import passes over.
  for (std::size_t f = 0; f < fields; ++f)
    if (_Header->Fields()[f].Target != 0) Cell(record, static_cast<int>(f), row, plan);
  if (_Matched == 0) NeedDiameter(record);
  ZeroUnused(record, row, plan);
  // Keeps the first few rows with a flag for new ones, so the list stays short for a large file.
  if (plan.First.size() < StdImportPlan::kFirst) plan.First.push_back({row, _Matched == 0});
  Count(_Matched, row, plan);
}

// Adds one entry for each field, null for text, whole-number and ignored ones, so that the vector
// can be indexed by field.
void Planner::FindFieldUnits() {
  for (const StdImportField& f : _Header->Fields()) {
    const StdDataColumn* c =
        f.Target ? &_Columns.Columns[static_cast<std::size_t>(f.Target - 1)] : nullptr;
    const bool number = c && c->Kind != StdDataKind::Text && c->Kind != StdDataKind::Integer;
    _FieldUnit.push_back(number ? (c->Kind == StdDataKind::Angle ? _Angle : _Length).UnitOf(f.Unit)
                                : nullptr);
  }
}

StdImportPlan Planner::Make(const std::string& csv) {
  StdCsvReader reader(csv, _Label);
  // Decided from the file's separator before any number is read; otherwise the decimal comma stays
  // off.
  if (reader.Separator() == ';') _DecimalComma = ',';
  StdCsvRow record;
  if (!reader.Next(record))
    throw StdEditError::InFile(
        _Label, "", StdMessages::Text("csv.noHeader", "no header line: the file is empty"));
  // Everything below that asks for a column's field depends on the header being in place.
  _Header.emplace(_Columns, _Shown, _Options, record, _Label);
  // The countersunk columns are compared even when the file lacks them, because ZeroUnused may
  // change one of them after a new mode arrives.
  for (int c = 1; c <= static_cast<int>(_Columns.Columns.size()); ++c)
    if (_Header->FieldOf(c) >= 0 ||
        (_Columns.LateType == "ORKStd_CounterSunkHoleFormat" &&
         _Columns.Columns[static_cast<std::size_t>(c - 1)].Name.rfind("CounterSunk", 0) == 0))
      _Compared.push_back(c);
  // One slot more than there are columns, so that column numbers index it directly.
  _OldRow.resize(_Columns.Columns.size() + 1);
  FindFieldUnits();
  // The record is reused for the lines that follow, so the header's line number is saved for a
  // later error.
  const int headerLine = record.Line;
  StdImportPlan plan;
  plan.Section = _Columns.Section;
  // Drops the part before the first slash. A path without one stays whole, as npos + 1 is 0.
  plan.Report.Section = _Columns.Path.substr(_Columns.Path.find('/') + 1);
  plan.Report.Assumed = _Header->Assumed();
  _Old = _Values.RowCount(_Columns.Section);
  // The names are taken from the table, not from the plan, whose rows change while records are
  // read.
  if (_Options.How != Mode::Append) _Pairing.emplace(OldNames());
  // Where each record makes a row, room for every line of the file as one, and for all its bytes
  // as texts: the rows are not regrown while read, and room never written takes no memory.
  const auto lines = static_cast<int>(std::count(csv.begin(), csv.end(), '\n')) + 1;
  // Replace starts from no rows and builds the new list; merge and append start from a copy and so
  // keep the rows the file does not mention.
  plan.Rows = _Options.How == Mode::Replace ? _Values.NoRows(_Columns.Section)
                                            : _Values.CopyRows(_Columns.Section);
  if (_Options.How != Mode::Merge) plan.Rows.Reserve(plan.Rows.Rows() + lines, csv.size());
  while (reader.Next(record)) Record(record, plan);
  StdImportReport& report = plan.Report;
  if (_Options.How == Mode::Replace) {
    // The management panel never removes the last hole size of a list; neither does an import.
    if (plan.Rows.Rows() == 0 && _Old > 0)
      throw StdEditError::InFile(_Label, std::to_string(headerLine) + ":1",
                                 StdMessages::Text("import.noRowsToReplace",
                                                   "no rows to replace the section's with: a "
                                                   "section keeps at least one"));
    // Old rows that no record paired with are the ones missing from the new list.
    for (int r = 0; r < _Old; ++r) report.Removed += !_Pairing->Taken(r);
  } else {
    // Rows the file did not touch count as unchanged too. With 10 old rows, 2 changed and 3 found
    // equal, 5 are added, so that 2 and 8 make up the 10.
    report.Unchanged += _Old - report.Changed - report.Unchanged;
  }
  plan.Rows.Trim();
  return plan;
}
}  // namespace

StdImportPlan StdCsvImport::Plan(const StdOpenStandard& open, const std::string& section,
                                 const std::string& csv, const std::string& label,
                                 const StdImportOptions& options) {
  // Checked here and not only when writing, so that a preview of the import is refused as well.
  if (open.Standard().ReadOnly())
    throw StdEditError(
        StdEditError::Refused,
        StdMessages::Text("import.readOnly", "/p1 is read-only: nothing is imported into it",
                          {open.Label()}));
  // An empty unit means none was given. A wrong symbol is caught here, before the file is read,
  // with no place in the file to blame.
  for (const auto& [unit, magnitude] :
       {std::pair{options.LengthUnit, "Length"}, std::pair{options.AngleUnit, "Angle"}})
    if (!unit.empty() && !ORKUnitTable::FindBySymbol(magnitude, unit))
      throw StdEditError(StdEditError::BadInput, StdNumberEntry::NoSuchUnit(magnitude, unit));
  // The planner refers to label and options, which are the caller's and stay alive through Make.
  Planner planner(open, label, options, StdDataColumns::Of(open, section));
  return planner.Make(csv);
}

namespace {
// A value into a cell of the rows, converted as the table converts a write; false when it cannot.
bool Put(ORKStandardSectionRows& rows, int row, int column, const ORKStandardCellValue& v) {
  // The conversion goes to a separate value first, so a refused one leaves the cell as it was.
  ORKStandardCellValue converted;
  if (FAILED(ORKStandardValue::ConvertFor(v, rows.ColumnType(column), converted))) return false;
  if (const auto* text = std::get_if<ORKUnicodeString>(&converted))
    rows.SetText(row, column, text->UTF8());
  else if (const auto* real = std::get_if<double>(&converted))
    rows.SetReal(row, column, *real);
  else
    rows.SetInteger(row, column, std::get<int>(converted));
  return true;
}

// The i-th row of cells (a row is as many cells as the rows have columns) into a row of the rows.
void PutRow(ORKStandardSectionRows& rows, int row, const std::vector<ORKStandardCellValue>& cells,
            std::size_t i, const std::string& path) {
  // The cells lie in one flat list, row after row. With five columns, row i = 2 starts at index
  // 10, so the list must hold at least (i + 1) times the column count.
  const int columns = rows.Columns();
  for (int c = 1; c <= columns; ++c)
    if (!Put(rows, row, c, cells[i * static_cast<std::size_t>(columns) + (c - 1)]))
      throw StdEditError(
          StdEditError::BadInput,
          StdMessages::Text("import.wrongKind", "/p1: a value of the wrong kind for column /p2",
                            {StdSafeText::Escape(path), std::to_string(c)}));
}

// Whether a cell of the rows holds what the table holds at row `old`, as diff compares them.
bool Same(const ORKStandardValue& values, int section, int old, const ORKStandardSectionRows& rows,
          int row, int column) {
  // old must be an existing row, counted from 1. Reals are compared exactly, with no tolerance.
  ORKStandardCellView view;
  values.ViewCell(section, column, old, view);
  if (const auto* text = std::get_if<std::string_view>(&view))
    return *text == rows.Text(row, column);
  if (const auto* real = std::get_if<double>(&view)) return *real == rows.Real(row, column);
  return std::get<int>(view) == rows.Integer(row, column);
}
}  // namespace

// Plans a section made up of exactly the given cells; old rows without a partner of the same name
// count as removed.
StdImportPlan StdCsvImport::OfRows(const StdOpenStandard& open, int section,
                                   const std::string& path,
                                   const std::vector<ORKStandardCellValue>& cells) {
  const ORKStandardValue& values = *open.Standard().Values();
  StdImportPlan plan;
  plan.Section = section;
  plan.Report.Section = path.substr(path.find('/') + 1);
  plan.Rows = values.NoRows(section);
  const int columns = plan.Rows.Columns();
  const int old = values.RowCount(section);
  // Filled by position, with an empty name where none can be read, so that a pairing index plus 1
  // is the row number.
  std::vector<std::string_view> names(static_cast<std::size_t>(old));
  for (int r = 1; r <= old; ++r) {
    ORKStandardCellView view;
    if (SUCCEEDED(values.ViewCell(section, 1, r, view)) &&
        std::holds_alternative<std::string_view>(view))
      names[static_cast<std::size_t>(r - 1)] = std::get<std::string_view>(view);
  }
  StdRowPairing pairing(std::move(names));
  // A type with no columns gives no rows and avoids a division by 0.
  const std::size_t rows = columns ? cells.size() / static_cast<std::size_t>(columns) : 0;
  for (std::size_t i = 0; i < rows; ++i) {
    const int row = plan.Rows.AppendRow();
    PutRow(plan.Rows, row, cells, i, path);
    // The name is read back from the plan, so the pairing sees it as converted for storage. This
    // is why the row is filled first.
    const int partner = pairing.Take(plan.Rows.Text(row, 1)) + 1;
    if (plan.First.size() < StdImportPlan::kFirst) plan.First.push_back({row, partner == 0});
    if (partner == 0) {
      // A row without a partner has nothing to be compared with.
      ++plan.Report.Added;
      continue;
    }
    long changed = 0;
    for (int c = 1; c <= columns; ++c)
      changed += !Same(values, section, partner, plan.Rows, row, c);
    plan.Report.ChangedCells += changed;
    ++(changed ? plan.Report.Changed : plan.Report.Unchanged);
  }
  // Has to follow the loop, since every given row may still claim an old one.
  for (int r = 0; r < old; ++r) plan.Report.Removed += !pairing.Taken(r);
  return plan;
}

// Plans writing rows to given places: a target above 0 overwrites that row, and 0 appends a new
// one. Rows that are not named stay, so nothing is ever removed. cells must hold one full row for
// each target.
StdImportPlan StdCsvImport::OfRows(const StdOpenStandard& open, int section,
                                   const std::string& path, const std::vector<int>& targets,
                                   const std::vector<ORKStandardCellValue>& cells) {
  const ORKStandardValue& values = *open.Standard().Values();
  StdImportPlan plan;
  plan.Section = section;
  plan.Report.Section = path.substr(path.find('/') + 1);
  plan.Rows = values.CopyRows(section);
  const int columns = plan.Rows.Columns();
  // Taken before anything is appended; it separates the section's own rows from the new ones.
  const int old = plan.Rows.Rows();
  // Indexed by row number, hence the extra entry at 0.
  std::vector<bool> touched(static_cast<std::size_t>(old) + 1, false);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const int target = targets[i];
    const int row = target ? target : plan.Rows.AppendRow();
    PutRow(plan.Rows, row, cells, i, path);
    if (plan.First.size() < StdImportPlan::kFirst) plan.First.push_back({row, target == 0});
    if (target == 0) ++plan.Report.Added;
    // Only marked here and compared after the loop, so a row named twice counts once, by what was
    // written to it last.
    if (target > 0 && target <= old) touched[static_cast<std::size_t>(target)] = true;
  }
  // Rows that were not written to skip the comparison and count as unchanged.
  for (int r = 1; r <= old; ++r) {
    long changed = 0;
    if (touched[static_cast<std::size_t>(r)])
      for (int c = 1; c <= columns; ++c) changed += !Same(values, section, r, plan.Rows, r, c);
    plan.Report.ChangedCells += changed;
    ++(changed ? plan.Report.Changed : plan.Report.Unchanged);
  }
  return plan;
}

// Writes the plan and empties its rows, while the report stays for the caller to show. A plan is
// therefore good for one call.
void StdCsvImport::Apply(StdOpenStandard& open, StdImportPlan& plan) {
  // An import that changes nothing leaves no step in the undo history.
  if (plan.Report.Changes() == 0) {
    plan.Rows = ORKStandardSectionRows();
    return;
  }
  ORKStandardValue& values = *open.Standard().Values();
  StdHistory& history = open.History();
  // The step is opened before the write so that the whole replacement is undone as one.
  history.Begin(plan.Report.StepName());
  if (FAILED(values.ReplaceRows(plan.Section, plan.Rows))) {
    // Closes the step before throwing, so that no half-open one is left for the next edit.
    history.Abort();
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("import.hostRefused", "/p1: the host refused the rows",
                                         {StdSafeText::Escape(plan.Report.Section)}));
  }
  history.Commit();
  // The table has the rows by now; this frees the plan's copy early.
  plan.Rows = ORKStandardSectionRows();
}
