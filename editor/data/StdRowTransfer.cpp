/*
 * Carries rows or a block of cells from one section to another, possibly in another standard with
 * other units. Rows, Address and Block read the cells into a StdTransfer together with their
 * columns, units and source name, so a later step no longer needs the source. Plan matches the
 * columns by name, chooses a target row for each carried row and converts the values, all without
 * changing the target. Into makes that plan and applies it as one history step, which is aborted
 * if applying it throws. Rows and columns count from 1 in the sections, but from 0 in the vectors
 * here.
 */
#include "StdRowTransfer.h"

#include <algorithm>

#include "ORKStandard.h"
#include "ORKStandardObject.h"
#include "StdCsvImport.h"
#include "StdEditError.h"
#include "StdHistory.h"
#include "StdMessages.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"

namespace {
using Cells = std::vector<ORKStandardCellValue>;

// Callers count on this not returning: the code after a refused check uses the indexes and rows
// that the check has just vouched for.
[[noreturn]] void Refuse(int code, const std::string& what) { throw StdEditError(code, what); }

std::string RowsText(std::size_t n) {
  const std::string s = std::to_string(n);
  return n == 1 ? StdMessages::Text("copy.row", "/p1 row", {s})
                : StdMessages::Text("copy.rows", "/p1 rows", {s});
}

std::string CellsText(std::size_t n) {
  const std::string s = std::to_string(n);
  return n == 1 ? StdMessages::Text("copy.cell", "/p1 cell", {s})
                : StdMessages::Text("copy.cells", "/p1 cells", {s});
}

// "a/b" gives "b"; a label without a slash is returned whole.
std::string BaseName(const std::string& label) {
  const std::size_t slash = label.rfind('/');
  return slash == std::string::npos ? label : label.substr(slash + 1);
}

// Integer leaves the switch for the return at the end, which also gives the function a result for
// a value outside the enumerators. With no default, a compiler can warn when a new kind is not
// handled.
std::string KindName(StdDataKind kind) {
  switch (kind) {
    case StdDataKind::Text:
      return StdMessages::Text("copy.kindText", "a text");
    case StdDataKind::Length:
      return StdMessages::Text("copy.kindLength", "a length");
    case StdDataKind::Angle:
      return StdMessages::Text("copy.kindAngle", "an angle");
    case StdDataKind::Integer:
      break;
  }
  return StdMessages::Text("copy.kindInteger", "an integer");
}

// The transfer's frame: source, section and units of a section's columns.
StdTransfer Start(const StdOpenStandard& open, const StdDataColumns& columns) {
  StdTransfer t;
  t.Source = BaseName(open.Label());
  const std::string& root = open.Document().Name;
  // The slash is part of the comparison, so with the root "A" the path "A/B" becomes "B", while
  // "AB/C" stays as it is. A path shorter than the root simply compares unequal. The caller still
  // has to fill in Columns, Rows and WholeRows.
  t.Section = columns.Path.compare(0, root.size() + 1, root + "/") == 0
                  ? columns.Path.substr(root.size() + 1)
                  : columns.Path;
  t.Units = {columns.LengthUnit, columns.AngleUnit};
  return t;
}

Cells ReadRow(const StdOpenStandard& open, const StdDataColumns& columns, int row, int left,
              int right) {
  // left and right are both included, so the cell of column c ends up at index c - left. One
  // unreadable cell refuses the whole row, so a transfer never holds a row with gaps.
  ORKStandardValue& values = *open.Standard().Values();
  if (row < 1 || row > values.RowCount(columns.Section))
    Refuse(StdEditError::BadInput,
           StdMessages::Text("copy.noRow", "/p1 has no row /p2 (it has /p3)",
                             {columns.Path, std::to_string(row),
                              std::to_string(values.RowCount(columns.Section))}));
  Cells cells;
  for (int c = left; c <= right; ++c) {
    cells.emplace_back();
    if (FAILED(values.ReadCell(columns.Section, c, row, cells.back())))
      Refuse(StdEditError::BadInput,
             StdMessages::Text("import.rowUnreadable", "/p1: row /p2 cannot be read",
                               {columns.Path, std::to_string(row)}));
  }
  return cells;
}

// Where each column of the target takes its value from among the carried ones (-1: none).
std::vector<int> MatchColumns(const StdDataColumns& target, const StdTransfer& t,
                              const std::string& where) {
  // The result is indexed by target column and holds indexes of carried columns. Carrying Name and
  // Dia into a target of Name, Depth and Dia gives {0, -1, 1}: a block leaves Depth alone, while
  // whole rows are refused for lacking it.
  std::vector<int> from(target.Columns.size(), -1);
  std::string missing;
  for (std::size_t i = 0; i < t.Columns.size(); ++i) {
    const StdDataColumn& c = t.Columns[i];
    const int j = target.Find(c.Name);
    if (j == 0) {
      // Missing names are gathered so that one message lists them all. A difference in kind is
      // refused at once, so it is reported ahead of any names gathered before it.
      missing += (missing.empty() ? "" : ", ") + c.Name;
      continue;
    }
    // Find counts from 1, with 0 for no such column, hence the - 1 here and below.
    const StdDataColumn& there = target.Columns[static_cast<std::size_t>(j - 1)];
    if (there.Kind != c.Kind)
      Refuse(StdEditError::BadInput,
             StdMessages::Text("copy.kindsDiffer",
                               "the columns do not match: /p1 holds /p2 in /p3 and /p4 in /p5",
                               {c.Name, KindName(c.Kind), t.Source, KindName(there.Kind), where}));
    from[static_cast<std::size_t>(j - 1)] = static_cast<int>(i);
  }
  if (!missing.empty())
    Refuse(StdEditError::BadInput,
           StdMessages::Text("copy.targetLacks",
                             "the columns do not match: /p1 has no /p2 (its columns are /p3)",
                             {where, missing, target.Names()}));
  // Whole rows may become new rows, where an uncovered column would have no value to keep, so each
  // target column needs a carried one. After this check no entry of from is -1 for whole rows, and
  // PlanRow uses from[0] without testing it.
  if (t.WholeRows) {
    std::string extra;
    for (std::size_t j = 0; j < from.size(); ++j)
      if (from[j] < 0) extra += (extra.empty() ? "" : ", ") + target.Columns[j].Name;
    if (!extra.empty())
      Refuse(StdEditError::BadInput,
             StdMessages::Text("copy.sourceLacks",
                               "the columns do not match: the rows of /p1 have no /p2, which /p3 "
                               "has",
                               {t.Source, extra, where}));
  }
  return from;
}

// One carried value as the target column stores it.
ORKStandardCellValue Stored(const ORKStandardCellValue& v, const StdDataColumn& column,
                            const StdUnits& from, const StdUnits& to, const std::string& where) {
  // MatchColumns has made sure that both columns are of the same kind, so the target column's kind
  // also tells which of the source's units the number is in. A length of 0.25 carried from in to
  // mm is stored as 6.35.
  if (const auto* d = std::get_if<double>(&v)) {
    const bool angle = column.Kind == StdDataKind::Angle;
    return StdUnitConverter::Value(StdDataColumns::MagnitudeOf(column.Kind), *d,
                                   angle ? from.Angle : from.Length, angle ? to.Angle : to.Length);
  }
  // In a column with Lines above 0 the integer is an index from 0: with 3 lines, 0 to 2 pass and 3
  // is refused. Other integers, and texts, go over unchanged.
  if (const auto* i = std::get_if<int>(&v); i && column.Lines > 0 && (*i < 0 || *i >= column.Lines))
    Refuse(
        StdEditError::BadInput,
        StdMessages::Text("copy.noSuchLine", "/p1 /p2 is not one of the /p3 lines it has in /p4",
                          {column.Name, std::to_string(*i), std::to_string(column.Lines), where}));
  return v;
}

// The row a whole carried row goes to: 0 for a new one, or the row of its name with Replace.
int TargetRow(const StdOpenStandard& to, const StdDataColumns& target, const std::string& name,
              const StdTransferOptions& options, const std::string& where) {
  ORKStandardValue& values = *to.Standard().Values();
  const int existing = values.FindRowByName(target.Section, ORKUnicodeString(name));
  // A row with an empty name is always a new one, even with Replace, because an empty name does
  // not single out a row to overwrite.
  if (existing == 0 || name.empty()) return 0;
  if (!options.Replace)
    Refuse(StdEditError::Refused,
           StdMessages::Text("copy.nameTaken",
                             "/p1 has a row /p2 (row /p3): --replace overwrites it, --as NAME "
                             "gives another name",
                             {where, StdSafeText::Quote(name), std::to_string(existing)}));
  return existing;
}
}  // namespace

StdTransfer StdRowTransfer::Rows(const StdOpenStandard& open, const std::string& section,
                                 const std::vector<int>& rows) {
  const StdDataColumns columns = StdDataColumns::Of(open, section);
  StdTransfer t = Start(open, columns);
  t.Columns = columns.Columns;
  t.WholeRows = true;
  const int right = static_cast<int>(columns.Columns.size());
  std::vector<int> which = rows;
  // An empty list stands for all rows of the section. If the section has none, the transfer stays
  // empty here, and it is Plan that refuses it. Listed rows keep their order and any repeats.
  if (which.empty())
    for (int r = 1; r <= open.Standard().Values()->RowCount(columns.Section); ++r)
      which.push_back(r);
  for (int r : which) t.Rows.push_back(ReadRow(open, columns, r, 1, right));
  return t;
}

StdTransfer StdRowTransfer::Address(const StdOpenStandard& open, const std::string& address) {
  const StdNodeRef ref = StdNodeResolver::Resolve(open.Standard(), address);
  // The address of anything but a row is handed on as a section's address. For a row, the
  // section's name is looked up from the node, and the transfer holds that single row.
  if (ref.Node->GetKind() != ORKStandardObject::Kind::Row) return Rows(open, address);
  const std::string section =
      open.Standard().Values()->SectionName(ref.Node->Section()).ConvertToUTF8();
  return Rows(open, section, {ref.Node->Row()});
}

StdTransfer StdRowTransfer::Block(const StdOpenStandard& open, const std::string& section,
                                  const std::vector<int>& rows, int left, int right) {
  const StdDataColumns columns = StdDataColumns::Of(open, section);
  const int width = static_cast<int>(columns.Columns.size());
  // This has to come before the columns are copied below, since left and right become iterator
  // offsets there.
  if (left < 1 || right > width || left > right || rows.empty())
    Refuse(StdEditError::BadInput,
           StdMessages::Text("copy.noBlock", "/p1: columns /p2 to /p3 of /p4 of /p5 make no block",
                             {columns.Path, std::to_string(left), std::to_string(right),
                              std::to_string(width), RowsText(rows.size())}));
  StdTransfer t = Start(open, columns);
  // The end offset is not included, so left 2 and right 3 copy from offset 1 up to offset 3, which
  // are columns 2 and 3.
  t.Columns.assign(columns.Columns.begin() + (left - 1), columns.Columns.begin() + right);
  // A block as wide as the section counts as whole rows. Plan then places it by row name, adding
  // rows where a name is new, instead of writing it over rows by position.
  t.WholeRows = left == 1 && right == width;
  for (int r : rows) t.Rows.push_back(ReadRow(open, columns, r, left, right));
  return t;
}

namespace {
// What the carried row i becomes in the target: its row there (0: a new one) and its cells.
struct PlannedRow {
  int Row = 0;
  // One cell for each target column, in the target's order, whether or not the transfer carries
  // that column.
  Cells Values;
};

PlannedRow PlanRow(const StdOpenStandard& to, const StdDataColumns& target, const StdTransfer& t,
                   std::size_t i, const std::vector<int>& from, const StdTransferOptions& options) {
  ORKStandardValue& values = *to.Standard().Values();
  const StdUnits units{target.LengthUnit, target.AngleUnit};
  // The row by position, which is what a block uses: the listed row, or FirstRow plus the index,
  // so FirstRow 5 puts the third carried row on row 7. For whole rows TargetRow replaces it below.
  PlannedRow p{options.Rows.empty() ? options.FirstRow + static_cast<int>(i) : options.Rows[i],
               Cells(target.Columns.size())};
  const bool renamed = !options.As.empty();
  // Whole rows are found by the name in the first column, or by the new name given in As. With As,
  // it is the new name that is checked against the target, so a carried name already in use there
  // does not matter.
  if (t.WholeRows) {
    if (renamed) p.Values[0] = ORKUnicodeString(options.As);
    const auto& name = std::get<ORKUnicodeString>(t.Rows[i][static_cast<std::size_t>(from[0])]);
    p.Row =
        TargetRow(to, target, renamed ? options.As : name.ConvertToUTF8(), options, target.Path);
  } else {
    // A block keeps the cells it does not cover.
    for (std::size_t c = 0; c < p.Values.size(); ++c)
      values.ReadCell(target.Section, static_cast<int>(c) + 1, p.Row, p.Values[c]);
  }
  // Renaming starts at 1, as cell 0 already holds the new name and must not be overwritten by the
  // carried one. In a block, columns with -1 are passed over and keep what was just read from the
  // target row.
  for (std::size_t c = renamed ? 1 : 0; c < p.Values.size(); ++c)
    if (from[c] >= 0)
      p.Values[c] = Stored(t.Rows[i][static_cast<std::size_t>(from[c])], target.Columns[c], t.Units,
                           units, target.Path);
  return p;
}

// Runs before anything is matched or read. PlanRow relies on it: a block's target rows must exist
// before their cells are read, and As must come with a single whole row.
void RefuseWhatCannotGo(const StdOpenStandard& to, const StdDataColumns& target,
                        const StdTransfer& t, const StdTransferOptions& options) {
  if (to.Standard().ReadOnly())
    Refuse(StdEditError::Refused,
           StdMessages::Text("copy.readOnly", "/p1 is read-only: nothing is copied into it",
                             {to.Label()}));
  if (t.Rows.empty())
    Refuse(StdEditError::BadInput,
           StdMessages::Text("copy.noRows", "no rows to copy from /p1", {t.Source}));
  // One name cannot serve several rows, and a block that is not whole rows has no row name to
  // replace.
  if (!options.As.empty() && (t.Rows.size() != 1 || !t.WholeRows))
    Refuse(StdEditError::BadInput,
           StdMessages::Text("copy.asOneRow", "--as names one row; /p1 are carried",
                             {RowsText(t.Rows.size())}));
  const int existing = to.Standard().Values()->RowCount(target.Section);
  // Whole rows are placed by name and may be added, so the checks of position below are for blocks
  // alone.
  if (t.WholeRows) return;
  if (!options.Rows.empty()) {
    // Listed rows pair one to one with the carried rows, so the counts must agree. The size is
    // compared first, and each listed row must already exist.
    const bool fit = options.Rows.size() == t.Rows.size() &&
                     std::all_of(options.Rows.begin(), options.Rows.end(),
                                 [existing](int r) { return r >= 1 && r <= existing; });
    if (!fit)
      Refuse(StdEditError::BadInput,
             StdMessages::Text("paste.blockMisfits",
                               "the block of /p1 does not fit the rows of /p2 it is pasted on",
                               {RowsText(t.Rows.size()), target.Path}));
    return;
  }
  // A block never adds rows, so its last row must exist too: 3 rows from row 4 end at 4 + 3 - 1 =
  // 6, which fits a section of 6 rows but not one of 5.
  if (options.FirstRow < 1 || options.FirstRow + static_cast<int>(t.Rows.size()) - 1 > existing)
    Refuse(StdEditError::BadInput,
           StdMessages::Text("paste.blockFromRow",
                             "the block of /p1 does not fit from row /p2 of /p3, which has /p4",
                             {RowsText(t.Rows.size()), std::to_string(options.FirstRow),
                              target.Path, std::to_string(existing)}));
}
}  // namespace

StdImportPlan StdRowTransfer::Plan(const StdOpenStandard& to, const std::string& section,
                                   const StdTransfer& t, const StdTransferOptions& options) {
  const StdDataColumns target = StdDataColumns::Of(to, section);
  // The checks come first because the steps after them depend on what they establish. Row names
  // are looked up in the target as it stands, before any carried row is written.
  RefuseWhatCannotGo(to, target, t, options);
  const std::vector<int> from = MatchColumns(target, t, target.Path);
  std::vector<int> targets;
  std::vector<ORKStandardCellValue> cells;
  for (std::size_t i = 0; i < t.Rows.size(); ++i) {
    PlannedRow p = PlanRow(to, target, t, i, from, options);
    targets.push_back(p.Row);
    // The cells of all rows lie in one flat list, row after row, each as wide as the target. With
    // 4 columns, row i starts at index 4 × i and belongs to targets[i].
    cells.insert(cells.end(), p.Values.begin(), p.Values.end());
  }
  return StdCsvImport::OfRows(to, target.Section, target.Path, targets, cells);
}

std::string StdRowTransfer::UnitChange(const StdTransfer& t, const StdOpenStandard& to,
                                       const std::string& section) {
  const StdDataColumns target = StdDataColumns::Of(to, section);
  std::string units;
  // A unit counts only when a carried column uses it: copying texts and lengths says nothing of
  // differing angle units. The result is empty when no carried value changes its unit.
  auto uses = [&t](StdDataKind kind) {
    return std::any_of(t.Columns.begin(), t.Columns.end(),
                       [kind](const StdDataColumn& c) { return c.Kind == kind; });
  };
  const char* const arrow = " \xE2\x86\x92 ";
  if (uses(StdDataKind::Length) && t.Units.Length != target.LengthUnit)
    units = t.Units.Length + arrow + target.LengthUnit;
  if (uses(StdDataKind::Angle) && t.Units.Angle != target.AngleUnit)
    units += (units.empty() ? "" : ", ") + t.Units.Angle + arrow + target.AngleUnit;
  return units;
}

std::string StdRowTransfer::Describe(const StdTransfer& t, const StdOpenStandard& to,
                                     const std::string& section) {
  // Whole rows are counted as rows and a block as cells, so 2 rows of 3 columns read as "6 cells".
  // A change of unit follows in brackets.
  const std::string what = StdMessages::Text(
      "copy.from", "/p1 from /p2",
      {t.WholeRows ? RowsText(t.Rows.size()) : CellsText(t.Rows.size() * t.Columns.size()),
       t.Source});
  const std::string units = UnitChange(t, to, section);
  return units.empty() ? what : what + " (" + units + ")";
}

std::string StdRowTransfer::Into(StdOpenStandard& to, const std::string& section,
                                 const StdTransfer& t, const StdTransferOptions& options,
                                 const std::string& verb) {
  // The plan and its description are made before the history step begins, so a refusal leaves both
  // the target and its history untouched.
  StdImportPlan plan = Plan(to, section, t, options);
  const std::string what = Describe(t, to, section);
  // Only "paste" and "copy" have messages of their own; another verb is put in front as it stands,
  // so "move" gives "move of ...".
  std::string text = verb == "paste"  ? StdMessages::Text("paste.stepName", "paste of /p1", {what})
                     : verb == "copy" ? StdMessages::Text("copy.stepName", "copy of /p1", {what})
                                      : verb + " of " + what;
  StdHistory& history = to.History();
  history.Begin(text);
  try {
    StdCsvImport::Apply(to, plan);
  } catch (...) {
    // The step must be closed before the error goes on to the caller, or it would stay open with
    // part of the rows written. Catching everything covers errors of other types than StdEditError
    // as well.
    history.Abort();
    throw;
  }
  history.Commit(text);
  return text;
}
