#include "StdCsvImport.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "ORKStandard.h"
#include "ORKUnitTable.h"
#include "StdCsvReader.h"
#include "StdDataColumns.h"
#include "StdDecimal.h"
#include "StdEditError.h"
#include "StdNumberEntry.h"
#include "StdOpenStandard.h"
#include "StdPanelNumber.h"
#include "StdSafeText.h"

using Mode = StdImportOptions::Mode;

namespace {
std::string Trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// "Diameter [mm]" -> "Diameter", "mm".
std::pair<std::string, std::string> SplitUnit(const std::string& header) {
  const std::string t = Trim(header);
  const std::size_t open = t.rfind('[');
  if (t.empty() || t.back() != ']' || open == std::string::npos) return {t, {}};
  return {Trim(t.substr(0, open)), Trim(t.substr(open + 1, t.size() - open - 2))};
}

struct FileColumn {
  int Target = 0;  // section column, from 1; 0: left out
  std::string Header;
  std::string Unit;  // numbers without a unit of their own are in it
};

class Planner {
 public:
  Planner(const StdOpenStandard& open, const std::string& label, const StdImportOptions& options,
          StdDataColumns columns)
      : _Values(*open.Standard().Values()),
        _Label(label),
        _Options(options),
        _Columns(std::move(columns)),
        _Length("Length", _Columns.LengthUnit),
        _Angle("Angle", _Columns.AngleUnit) {}

  StdImportPlan Make(const std::vector<StdCsvRecord>& records);
  // Spreadsheets separate by semicolons where the comma is the decimal separator.
  char DecimalComma = 0;

 private:
  [[noreturn]] void Fail(int line, int column, const std::string& what) const {
    throw StdEditError::InFile(_Label, std::to_string(line) + ":" + std::to_string(column), what);
  }
  void Header(const StdCsvRecord& header);
  int Target(const std::string& header, const std::string& name, std::string& unit,
             std::string& mapped) const;
  FileColumn Column(int line, const StdCsvField& f) const;
  int Match(const StdCsvRecord& record, std::unordered_map<std::string_view, int>& names) const;
  void NeedDiameter(const StdCsvRecord& record) const;
  void Cells(const StdCsvRecord& record, int match, std::vector<ORKStandardCellValue>& all) const;
  std::string DefaultUnit(StdDataKind kind) const;
  void Existing(int row, std::vector<ORKStandardCellValue>& all) const;
  void Defaults(std::vector<ORKStandardCellValue>& all) const;
  void Cell(const StdCsvRecord& record, const StdCsvField& field, const FileColumn& from,
            ORKStandardCellValue& cell) const;
  void ZeroUngivenCountersink(ORKStandardCellValue* cells) const;
  int Integer(const StdCsvRecord& record, const StdCsvField& field, const StdDataColumn& c,
              std::string_view text) const;

  ORKStandardValue& _Values;
  const std::string& _Label;
  const StdImportOptions& _Options;
  StdDataColumns _Columns;
  StdPanelNumber _Length;
  StdPanelNumber _Angle;
  std::vector<FileColumn> _File;
  std::vector<bool> _Given;  // by section column, from 0: a file field gives it
  mutable int _Matched = 0;  // the row the record being read updates
  int _NameField = 0;
};

std::string Planner::DefaultUnit(StdDataKind kind) const {
  if (kind == StdDataKind::Length)
    return _Options.LengthUnit.empty() ? _Columns.LengthUnit : _Options.LengthUnit;
  if (kind == StdDataKind::Angle)
    return _Options.AngleUnit.empty() ? _Columns.AngleUnit : _Options.AngleUnit;
  return {};
}

// The section column a file header feeds, through --ignore and --map; 0 when left out. unit
// takes a unit the map gives, mapped the column the map names.
int Planner::Target(const std::string& header, const std::string& name, std::string& unit,
                    std::string& mapped) const {
  auto named = [&header, &name](const std::string& key) { return key == header || key == name; };
  for (const std::string& i : _Options.Ignore)
    if (named(i)) return -1;
  std::string target = name;
  for (const auto& [from, to] : _Options.Map) {
    if (!named(from)) continue;
    auto split = SplitUnit(to);
    target = split.first;
    mapped = target;
    if (!split.second.empty()) unit = split.second;
  }
  return _Columns.Find(target);
}

FileColumn Planner::Column(int line, const StdCsvField& f) const {
  FileColumn fc;
  fc.Header = Trim(f.Text);
  auto split = SplitUnit(f.Text);
  const std::string& name = split.first;
  std::string unit = split.second;
  std::string mapped;
  const int target = Target(fc.Header, name, unit, mapped);
  if (target < 0) return fc;
  fc.Target = target;
  // A header the map sends to no column is a mistake in the map, not in the file.
  if (target == 0 && !mapped.empty()) {
    std::string what = "the header map sends " + StdSafeText::Quote(fc.Header) + " to " +
                       StdSafeText::Quote(mapped) + ", which is no column of " +
                       StdSafeText::Escape(_Columns.Path) + "; its columns are ";
    what += _Columns.Names();
    Fail(line, f.Column, what);
  }
  if (target == 0) {
    std::string what =
        "unknown column " + StdSafeText::Quote(fc.Header) + "; the section's columns are ";
    what += _Columns.Names();
    what += " (map it with --map " + StdSafeText::Quote(name + "=COLUMN") +
            " or leave it out with --ignore " + StdSafeText::Quote(name) + ")";
    Fail(line, f.Column, what);
  }
  const StdDataColumn& c = _Columns.Columns[static_cast<std::size_t>(target - 1)];
  if (c.Kind == StdDataKind::Text || c.Kind == StdDataKind::Integer) {
    if (!unit.empty()) Fail(line, f.Column, c.Name + " holds no number with a unit");
    return fc;
  }
  fc.Unit = unit.empty() ? DefaultUnit(c.Kind) : unit;
  const char* magnitude = StdDataColumns::MagnitudeOf(c.Kind);
  if (!ORKUnitTable::FindBySymbol(magnitude, fc.Unit)) {
    std::string what =
        c.Name + " knows no unit " + StdSafeText::Quote(fc.Unit) + " of its magnitude (";
    what += magnitude;
    what += "); it takes " + StdNumberEntry::AcceptedUnits(magnitude, false);
    Fail(line, f.Column, what);
  }
  return fc;
}

void Planner::Header(const StdCsvRecord& header) {
  std::vector<int> givenBy(_Columns.Columns.size() + 1, 0);
  for (const StdCsvField& f : header.Fields) {
    FileColumn fc = Column(header.Line, f);
    if (fc.Target != 0) {
      int& by = givenBy[static_cast<std::size_t>(fc.Target)];
      if (by != 0)
        Fail(header.Line, f.Column,
             "column " + _Columns.Columns[static_cast<std::size_t>(fc.Target - 1)].Name +
                 " is given twice (also by field " + std::to_string(by) + ")");
      by = f.Column;
    }
    if (fc.Target == 1) _NameField = f.Column;
    _File.push_back(fc);
    _Given.resize(_Columns.Columns.size(), false);
    if (fc.Target != 0) _Given[static_cast<std::size_t>(fc.Target - 1)] = true;
  }
  if (_NameField == 0) {
    const std::string& name = _Columns.Columns[0].Name;
    Fail(header.Line, 1,
         "no " + name +
             " column: rows are matched and made by name (map a column to it with "
             "--map HEADER=" +
             name + ")");
  }
}

// A matched row's cells; those the file gives are left for the file to fill.
void Planner::Existing(int row, std::vector<ORKStandardCellValue>& all) const {
  for (std::size_t c = 0; c < _Columns.Columns.size(); ++c) {
    all.emplace_back();
    if (!_Given[c] &&
        FAILED(_Values.ReadCell(_Columns.Section, static_cast<int>(c) + 1, row, all.back())))
      throw StdEditError(StdEditError::BadInput,
                         _Columns.Path + ": row " + std::to_string(row) + " cannot be read");
  }
}

void Planner::Defaults(std::vector<ORKStandardCellValue>& all) const {
  for (const StdDataColumn& c : _Columns.Columns) {
    if (c.Kind == StdDataKind::Text)
      all.emplace_back(ORKUnicodeString());
    else if (c.Kind == StdDataKind::Integer)
      all.emplace_back(0);
    else
      all.emplace_back(0.0);
  }
}

// A whole number, one of the lines of its selector when it has one.
int Planner::Integer(const StdCsvRecord& record, const StdCsvField& field, const StdDataColumn& c,
                     std::string_view text) const {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size())
    Fail(record.Line, field.Column,
         c.Name + ": " + StdSafeText::Quote(text) + " is not a whole number");
  if (c.Lines > 0 && (v < 0 || v >= c.Lines))
    Fail(record.Line, field.Column,
         c.Name + ": " + std::to_string(v) + " is not one of its lines (0 to " +
             std::to_string(c.Lines - 1) + ")");
  return v;
}

void Planner::Cell(const StdCsvRecord& record, const StdCsvField& field, const FileColumn& from,
                   ORKStandardCellValue& cell) const {
  const StdDataColumn& c = _Columns.Columns[static_cast<std::size_t>(from.Target - 1)];
  auto fail = [&](const std::string& what) {
    Fail(record.Line, field.Column, c.Name + ": " + what);
  };
  if (c.Kind == StdDataKind::Text) {
    cell = ORKUnicodeString(field.Text);
    return;
  }
  std::string_view text = field.Text;
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) {
    // Keeps what the row holds (a new row's default was set already).
    if (const int row = _Matched) _Values.ReadCell(_Columns.Section, from.Target, row, cell);
    return;
  }
  if (c.Kind == StdDataKind::Integer) {
    cell = Integer(record, field, c, text);
    return;
  }
  std::string why;
  double value = 0;
  std::string unit;
  // Most cells hold a plain decimal in the header's unit; the other forms go through number entry.
  const StdDecimal::Verdict verdict = StdDecimal::Read(text, value);
  if (verdict == StdDecimal::Verdict::TooLarge || verdict == StdDecimal::Verdict::TooSmall)
    fail(StdDecimal::Why(verdict, text));
  if (verdict != StdDecimal::Verdict::Number) {
    std::optional<StdTypedNumber> typed =
        StdNumberEntry::Read(std::string(text), why, DecimalComma);
    if (!typed) fail(why);
    const char* magnitude = StdDataColumns::MagnitudeOf(c.Kind);
    if (!StdNumberEntry::InFieldUnit(*typed, magnitude, c.Pitch, value, unit, why)) fail(why);
  }
  double stored = 0;
  const StdPanelNumber& number = c.Kind == StdDataKind::Angle ? _Angle : _Length;
  if (!number.Store(value, unit.empty() ? from.Unit : unit, stored, why)) fail(why);
  cell = stored;
}

// The countersunk panel stores the value its mode does not give as 0.
void Planner::ZeroUngivenCountersink(ORKStandardCellValue* cells) const {
  if (_Columns.LateType != "ORKStd_CounterSunkHoleFormat") return;
  const int mode = _Columns.Find("Mode");
  if (mode == 0) return;
  const int* m = std::get_if<int>(&cells[static_cast<std::size_t>(mode - 1)]);
  if (!m) return;
  const char* ungiven = *m == 0   ? "CounterSunkDiameter"
                        : *m == 1 ? "CounterSunkAngle"
                                  : "CounterSunkDepth";
  if (const int c = _Columns.Find(ungiven)) cells[static_cast<std::size_t>(c - 1)] = 0.0;
}

// A new hole size gets its diameter from the file: a hole of diameter 0 is no size at all.
void Planner::NeedDiameter(const StdCsvRecord& record) const {
  const std::string& diameter = _Columns.Columns.size() > 1 ? _Columns.Columns[1].Name : "";
  for (std::size_t f = 0; f < _File.size(); ++f)
    if (_File[f].Target == 2) {
      if (Trim(record.Fields[f].Text).empty())
        Fail(record.Line, static_cast<int>(f) + 1, diameter + ": a new row needs one");
      return;
    }
  if (_Columns.Columns.size() > 1) {
    std::string what =
        StdSafeText::Quote(record.Fields[static_cast<std::size_t>(_NameField - 1)].Text);
    what += " is a new row, and the file has no " + diameter + " column to give it one";
    Fail(record.Line, _NameField, what);
  }
}

// The row of the section a record updates (0: none), after checking its name.
int Planner::Match(const StdCsvRecord& record,
                   std::unordered_map<std::string_view, int>& names) const {
  const std::string& name = record.Fields[static_cast<std::size_t>(_NameField - 1)].Text;
  if (name.empty() && _Options.How == Mode::Merge)
    Fail(record.Line, _NameField, "a row without a name cannot be merged: name it");
  if (name.empty()) return 0;
  auto [it, fresh] = names.emplace(name, record.Line);
  if (!fresh)
    Fail(record.Line, _NameField,
         "the name " + StdSafeText::Quote(name) + " is given twice in the file (first on line " +
             std::to_string(it->second) + ")");
  return _Options.How != Mode::Append
             ? _Values.FindRowByName(_Columns.Section, ORKUnicodeString(name))
             : 0;
}

// Every column's value for a record, at the end of cells: the matched row's, or a new row's
// defaults, with what the file gives over them.
void Planner::Cells(const StdCsvRecord& record, int match,
                    std::vector<ORKStandardCellValue>& all) const {
  const std::size_t first = all.size();
  if (match)
    Existing(match, all);
  else
    Defaults(all);
  _Matched = match;
  ORKStandardCellValue* cells = all.data() + first;
  for (std::size_t f = 0; f < _File.size(); ++f)
    if (_File[f].Target != 0) Cell(record, record.Fields[f], _File[f], cells[_File[f].Target - 1]);
  if (match == 0) NeedDiameter(record);
  ZeroUngivenCountersink(cells);
}

StdImportPlan Planner::Make(const std::vector<StdCsvRecord>& records) {
  Header(records.front());
  StdImportPlan plan;
  plan.Section = _Columns.Section;
  plan.Path = _Columns.Path;
  plan.Replace = _Options.How == Mode::Replace;
  const int existing = _Values.RowCount(_Columns.Section);
  // name (in the records) -> line it was first given on
  std::unordered_map<std::string_view, int> names;
  names.reserve(records.size());
  plan.Columns = static_cast<int>(_Columns.Columns.size());
  plan.Targets.reserve(records.size() - 1);
  plan.Cells.reserve((records.size() - 1) * _Columns.Columns.size());
  for (std::size_t r = 1; r < records.size(); ++r) {
    const StdCsvRecord& record = records[r];
    if (record.Fields.size() != _File.size())
      Fail(record.Line, static_cast<int>(std::min(record.Fields.size(), _File.size())) + 1,
           std::to_string(record.Fields.size()) + " fields where the header has " +
               std::to_string(_File.size()));
    const int match = Match(record, names);
    Cells(record, match, plan.Cells);
    const int index = static_cast<int>(r);
    const int target = _Options.How == Mode::Merge     ? match
                       : _Options.How == Mode::Replace ? (index <= existing ? index : 0)
                                                       : 0;
    (target ? plan.Updated : plan.Added)++;
    plan.Targets.push_back(target);
  }
  // The management panel never removes the last hole size of a list; neither does an import.
  if (plan.Replace && plan.Targets.empty() && existing > 0)
    Fail(records.front().Line, 1,
         "no rows to replace the section's with: a section keeps at least one");
  if (plan.Replace) plan.Removed = std::max(0, existing - static_cast<int>(plan.RowCount()));
  return plan;
}

struct Snapshot {
  int Rows = 0;
  std::vector<std::vector<ORKStandardCellValue>> Cells;
};

void WriteRow(ORKStandardValue& values, int section, int row, const ORKStandardCellValue* cells,
              int columns) {
  for (int c = 0; c < columns; ++c)
    if (FAILED(values.WriteCell(section, c + 1, row, cells[c])))
      throw StdEditError(StdEditError::BadInput,
                         "row " + std::to_string(row) + " cannot be written");
}

void Restore(ORKStandardValue& values, const ORKUnicodeString& key, int section,
             const Snapshot& before) {
  while (values.RowCount(section) > before.Rows)
    if (FAILED(values.RemoveRow(key, values.RowCount(section)))) break;
  for (int r = 1; r <= before.Rows; ++r) {
    int row = r;
    if (r > values.RowCount(section) && FAILED(values.AddRow(key, row))) return;
    const std::vector<ORKStandardCellValue>& cells = before.Cells[static_cast<std::size_t>(r - 1)];
    WriteRow(values, section, row, cells.data(), static_cast<int>(cells.size()));
  }
}
}  // namespace

StdImportOptions::Mode StdImportOptions::ModeOf(const std::string& word) {
  if (word == "merge") return Mode::Merge;
  if (word == "replace") return Mode::Replace;
  if (word == "append") return Mode::Append;
  throw StdEditError(StdEditError::BadInput, "--mode " + StdSafeText::Quote(word) +
                                                 ": the modes are merge, replace and append");
}

void StdImportOptions::AddMap(const std::string& pairs, const std::string& where) {
  std::size_t start = 0;
  while (start <= pairs.size()) {
    std::size_t end = pairs.find(',', start);
    if (end == std::string::npos) end = pairs.size();
    const std::string pair = Trim(pairs.substr(start, end - start));
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size()) {
      std::string what = where;
      what += ": " + StdSafeText::Quote(pair) + " is not HEADER=COLUMN";
      throw StdEditError(StdEditError::BadInput, what);
    }
    Map.emplace_back(Trim(pair.substr(0, eq)), Trim(pair.substr(eq + 1)));
    start = end + 1;
  }
}

void StdImportOptions::AddMapFile(const std::string& text, const std::string& label) {
  int line = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string pair = Trim(text.substr(start, end - start));
    if (!pair.empty() && pair.back() == '\r') pair.pop_back();
    ++line;
    start = end + 1;
    if (pair.empty() || pair[0] == '#') continue;
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0)
      throw StdEditError::InFile(label, std::to_string(line),
                                 StdSafeText::Quote(pair) + " is not HEADER=COLUMN");
    const std::string to = Trim(pair.substr(eq + 1));
    // "HEADER=" leaves the header out.
    if (to.empty())
      Ignore.push_back(Trim(pair.substr(0, eq)));
    else
      Map.emplace_back(Trim(pair.substr(0, eq)), to);
  }
}

StdImportPlan StdCsvImport::Plan(const StdOpenStandard& open, const std::string& section,
                                 const std::string& csv, const std::string& label,
                                 const StdImportOptions& options) {
  if (open.Standard().ReadOnly())
    throw StdEditError(StdEditError::Refused,
                       open.Label() + " is read-only: nothing is imported into it");
  for (const auto& [unit, magnitude] :
       {std::pair{options.LengthUnit, "Length"}, std::pair{options.AngleUnit, "Angle"}})
    if (!unit.empty() && !ORKUnitTable::FindBySymbol(magnitude, unit))
      throw StdEditError(StdEditError::BadInput,
                         "no " + std::string(magnitude) + " unit " + StdSafeText::Quote(unit) +
                             "; there are " + StdNumberEntry::AcceptedUnits(magnitude, false));
  StdDataColumns columns = StdDataColumns::Of(open, section);
  const std::vector<StdCsvRecord> records = StdCsvReader::Read(csv, label);
  Planner planner(open, label, options, std::move(columns));
  if (StdCsvReader::Separator(csv) == ';') planner.DecimalComma = ',';
  return planner.Make(records);
}

void StdCsvImport::Apply(StdOpenStandard& open, const StdImportPlan& plan) {
  ORKStandardValue& values = *open.Standard().Values();
  const ORKUnicodeString key(plan.Path);
  Snapshot before;
  before.Rows = values.RowCount(plan.Section);
  before.Cells.reserve(static_cast<std::size_t>(before.Rows));
  const int columns = values.ColumnCount(plan.Section);
  for (int r = 1; r <= before.Rows; ++r) {
    std::vector<ORKStandardCellValue> cells(static_cast<std::size_t>(columns));
    for (int c = 1; c <= columns; ++c)
      values.ReadCell(plan.Section, c, r, cells[static_cast<std::size_t>(c - 1)]);
    before.Cells.push_back(std::move(cells));
  }
  try {
    for (std::size_t i = 0; i < plan.RowCount(); ++i) {
      int target = plan.Targets[i];
      if (target == 0 && FAILED(values.AddRow(key, target)))
        throw StdEditError(StdEditError::BadInput, plan.Path + ": the host refused a new row");
      WriteRow(values, plan.Section, target,
               plan.Cells.data() + i * static_cast<std::size_t>(plan.Columns), plan.Columns);
    }
    if (plan.Replace)
      while (values.RowCount(plan.Section) > static_cast<int>(plan.RowCount()))
        if (FAILED(values.RemoveRow(key, values.RowCount(plan.Section))))
          throw StdEditError(StdEditError::BadInput,
                             plan.Path + ": the host refused to remove a row");
  } catch (...) {
    Restore(values, key, plan.Section, before);
    throw;
  }
}

std::string StdCsvImport::Summary(const StdImportPlan& plan) {
  return StdSafeText::Escape(plan.Path) + ": " + std::to_string(plan.Updated) +
         " row(s) updated, " + std::to_string(plan.Added) + " added, " +
         std::to_string(plan.Removed) + " removed";
}
