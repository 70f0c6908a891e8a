/*
 * Checks the rows of a standard's hole sections for names and values that do not fit together. It
 * walks the node tree with the units in force at each level, turns each known section into a Plan
 * of column numbers and units, and runs the name rules and then the value rules on every row that
 * has cells. Rows come from the document or, when a standard is given, from its value table, with
 * the document supplying the tree and the section types. The value rules report through a
 * callback, so a whole run and the check of a single row share them. Units must be taken before a
 * Plan is made, because the Plan copies them.
 */
#include "StdStandardChecker.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>

#include "ORKStandard.h"
#include "ORKUnitTable.h"
#include "StdFileWriter.h"
#include "StdLateTypes.h"
#include "StdMessages.h"
#include "StdSectionColumns.h"
#include "StdThreadName.h"

namespace {
// Column numbers (from 0) by name; -1 when absent.
struct Columns {
  // A reference, so the section type must outlive this helper.
  const StdSectionType& Type;
  int operator()(const char* name) const {
    for (std::size_t i = 0; i < Type.Columns.size(); ++i)
      if (Type.Columns[i].Name == name) return static_cast<int>(i);
    return -1;
  }
};

// Reads a cell as a number, whether stored as a double or as an integer. A column of -1, a short
// row and a text cell all give false and leave value as it was, which is how a rule drops out for
// a section that lacks its column.
bool Number(const StdRow& row, int column, double& value) {
  if (column < 0 || column >= static_cast<int>(row.size())) return false;
  if (auto* d = std::get_if<double>(&row[static_cast<std::size_t>(column)]))
    value = *d;
  else if (auto* n = std::get_if<long long>(&row[static_cast<std::size_t>(column)]))
    value = static_cast<double>(*n);
  else
    return false;
  return true;
}

std::string Show(double v) { return StdFileWriter::Number(v); }

// A right angle in the angle unit of that symbol; in degrees for a symbol the table lacks.
double RightAngleIn(const std::string& symbol) {
  const ORKUnitDefinition* deg = ORKUnitTable::FindBySymbol("Angle", "deg");
  const ORKUnitDefinition* unit = ORKUnitTable::FindBySymbol("Angle", symbol);
  // Without both definitions no ratio can be formed, so 90 is assumed.
  if (!deg || !unit) return 90;
  // Both factors measure against the same base, so their ratio converts: a unit twice the size of
  // a degree gives 45, and radians give about 1.5708.
  return static_cast<double>(90 * deg->ExactFactor / unit->ExactFactor);
}

// One length unit of that symbol in another; 0 for a symbol the table lacks.
long double OneIn(const char* symbol, const ORKUnitDefinition& in) {
  const ORKUnitDefinition* unit = ORKUnitTable::FindBySymbol("Length", symbol);
  // An inch in millimetres gives 25.4, a millimetre in inches about 0.03937.
  return unit ? unit->ExactFactor / in.ExactFactor : 0;
}

// The row has numbers and every one of them is 0.
bool AllZero(const StdRow& row) {
  bool anyNumber = false;
  // Column 0 holds the name and is left out. Texts in other columns are passed over, so a row with
  // no numbers at all does not count as zero.
  for (std::size_t c = 1; c < row.size(); ++c) {
    double v = 0;
    if (!Number(row, static_cast<int>(c), v)) continue;
    if (v != 0) return false;
    anyNumber = true;
  }
  return anyNumber;
}

// The first row (from 0) of each row's name. The rows are sorted by the hash of their names and
// each run of one hash split by name, so memory is read in order however many rows a section has.
std::vector<int> FirstRowsOf(const std::vector<std::string_view>& names) {
  // For the names M3, M4, M3 the result is 0, 1, 0: each row is given the number of the first row
  // with its name.
  std::vector<std::pair<std::size_t, int>> keyed(names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    keyed[i] = {std::hash<std::string_view>()(names[i]), static_cast<int>(i)};
  // Pairs sort by hash and then by row number, so within a run the rows come in ascending order
  // and the first one met with a name is its first row in the section.
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> first(names.size());
  std::vector<int> leaders;  // the first row of each name within one run of a hash
  for (std::size_t a = 0; a < keyed.size();) {
    std::size_t b = a;
    leaders.clear();
    for (; b < keyed.size() && keyed[b].first == keyed[a].first; ++b) {
      const int row = keyed[b].second;
      // Equal hashes do not prove equal names, so the names themselves are compared with each
      // leader of the run.
      auto same = std::find_if(leaders.begin(), leaders.end(), [&](int leader) {
        return names[static_cast<std::size_t>(leader)] == names[static_cast<std::size_t>(row)];
      });
      const bool fresh = same == leaders.end();
      first[static_cast<std::size_t>(row)] = fresh ? row : *same;
      if (fresh) leaders.push_back(row);
    }
    // The next run starts where this one stopped; a run holds at least one row, so the loop always
    // moves on.
    a = b;
  }
  return first;
}

// Row r (from 0) of a section as the table holds it, in the document's form.
void ReadRow(const ORKStandardValue& values, int section, int r, StdRow& row) {
  const int columns = values.ColumnCount(section);
  // The caller passes the same row again and again, so its storage is reused; every cell is then
  // overwritten.
  row.resize(static_cast<std::size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    ORKStandardCellView cell;
    StdCell& out = row[static_cast<std::size_t>(c)];
    // The table counts rows and columns from 1. A cell that cannot be read becomes an empty text,
    // which the number rules pass over.
    if (FAILED(values.ViewCell(section, c + 1, r + 1, cell)))
      out = std::string();
    else if (auto* s = std::get_if<std::string_view>(&cell))
      out = std::string(*s);
    else if (auto* n = std::get_if<int>(&cell))
      out = static_cast<long long>(*n);
    else
      out = std::get<double>(cell);
  }
}
}  // namespace

StdStandardChecker StdStandardChecker::Run(const StdDocument& document,
                                           const ORKStandard* standard) {
  StdStandardChecker checker(document, standard);
  // The top level's units must be known before the first node is visited, since Node takes only
  // those of the levels below.
  checker.TakeUnits(document.Children);
  for (const StdNode& n : document.Children) checker.Node(document.Name, n);
  return checker;
}

std::vector<std::string> StdStandardChecker::Check(const StdDocument& document) {
  // Each run gathers warnings and notes together; Check and Notes each make a full run and keep
  // one of the two lists.
  return Run(document, nullptr)._Warnings;
}

// The skeleton gives the tree, late types and section types, while the names and cells are read
// from the standard's table.
std::vector<std::string> StdStandardChecker::Check(const StdDocument& skeleton,
                                                   const ORKStandard& standard) {
  return Run(skeleton, &standard)._Warnings;
}

std::vector<std::string> StdStandardChecker::Notes(const StdDocument& document) {
  return Run(document, nullptr)._Notes;
}

std::vector<std::string> StdStandardChecker::Notes(const StdDocument& skeleton,
                                                   const ORKStandard& standard) {
  return Run(skeleton, &standard)._Notes;
}

// Reads the units from the entries of a child named "Units". A unit with no entry there keeps the
// value of the outer level.
void StdStandardChecker::TakeUnits(const std::vector<StdNode>& children) {
  for (const StdNode& c : children)
    if (c.Name == "Units")
      for (const StdNode& e : c.Children) {
        if (e.NodeKind != StdNode::Kind::Entry) continue;
        if (e.Name.find("Angle") != std::string::npos) _Angle = e.Text;
        if (e.Name.find("Length") != std::string::npos) _Length = e.Text;
      }
}

void StdStandardChecker::Node(const std::string& parentPath, const StdNode& node) {
  std::string path = parentPath + "/" + node.Name;
  // The section is checked before its own children's units are taken: the units for its rows stand
  // beside it, not below it.
  if (node.NodeKind == StdNode::Kind::Section) Section(path, node);
  const std::string outerAngle = _Angle, outerLength = _Length;
  TakeUnits(node.Children);
  for (const StdNode& c : node.Children) Node(path, c);
  // Put back so that a folder's units do not reach the siblings visited after it.
  _Angle = outerAngle;
  _Length = outerLength;
}

// What the checks of a section's rows need to know of its type, found once.
struct StdStandardChecker::Plan {
  // Points into the document or the caller's type, which must outlive the plan; Value reads the
  // column names through it.
  const StdSectionType* Type = nullptr;
  std::string Path;
  std::string Panel;  // the rows' panel, whose titles name the columns
  std::string Kind;   // "counterbored holes"
  std::string Length, Angle;
  // Column numbers count from 0, as the cells of a row do, and -1 marks a column the type lacks.
  int Diameter = -1, Depth = -1, ThreadDepth = -1, Mode = -1, Anchor = -1;
  int CounterBore = -1, CounterDrill = -1, CounterSunk = -1;
  // The sizes that must be above 0.
  int CounterBoreDepth = -1, CounterSunkDepth = -1, CounterSunkAngle = -1;
  int CounterDrillDepth = -1, CounterDrillAngle = -1, Pitch = -1, ThreadDiameter = -1;
  int TaperAngle = -1;
  // The highest mode number of the kind, or -1 for a kind whose mode is not checked.
  int LastMode = -1;
  double RightAngle = 90;  // in the angle unit of the section's rows
  // A millimetre and an inch in the length unit of the section's rows; 0 when it is unknown.
  double Millimetre = 0, Inch = 0;
  bool Bored = false, Drilled = false, Sunk = false, Tapered = false;
};

StdStandardChecker::Plan StdStandardChecker::PlanOf(const std::string& path,
                                                    const std::string& kind,
                                                    const StdSectionType& type,
                                                    const std::string& angleUnit,
                                                    const std::string& lengthUnit) {
  // Looking columns up by name here once per section spares a search through the names for every
  // row.
  Columns col{type};
  Plan plan;
  plan.Type = &type;
  plan.Path = path;
  plan.Panel = StdSectionColumns::PanelOf(kind);
  plan.Kind = StdSectionColumns::KindWords(kind);
  plan.Length = lengthUnit;
  plan.Angle = angleUnit;
  // The hole diameter is taken by position, as the column right after the name, whatever it is
  // called. A type with the name alone has none.
  plan.Diameter = type.Columns.size() > 1 ? 1 : -1;
  plan.Depth = col("MainDepth");
  plan.ThreadDepth = col("ThreadDepth");
  plan.Mode = col("Mode");
  plan.Anchor = col("Anchor");
  plan.CounterBore = col("CounterBoreDiameter");
  plan.CounterDrill = col("CounterDrillDiameter");
  plan.CounterSunk = col("CounterSunkDiameter");
  plan.CounterBoreDepth = col("CounterBoreDepth");
  plan.CounterSunkDepth = col("CounterSunkDepth");
  plan.CounterSunkAngle = col("CounterSunkAngle");
  plan.CounterDrillDepth = col("CounterDrillDepth");
  plan.CounterDrillAngle = col("CounterDrillAngle");
  plan.Pitch = col("Pitch");
  plan.ThreadDiameter = col("ThreadDiameter");
  plan.TaperAngle = col("TaperAngle");
  plan.RightAngle = RightAngleIn(angleUnit);
  // With an unknown length unit both stay 0, which switches the clearance rule off.
  if (const ORKUnitDefinition* unit = ORKUnitTable::FindBySymbol("Length", lengthUnit)) {
    plan.Millimetre = static_cast<double>(OneIn("mm", *unit));
    plan.Inch = static_cast<double>(OneIn("in", *unit));
  }
  plan.Bored = kind == "ORKStd_CounterBoredHoleFormat";
  plan.Drilled = kind == "ORKStd_CounterDrilledHoleFormat";
  plan.Sunk = kind == "ORKStd_CounterSunkHoleFormat";
  plan.Tapered = kind == "ORKStd_TaperedHoleFormat";
  // Three countersunk lines give 0 to 2 and two counterdrilled lines give 0 to 1, in step with the
  // choice lines of StdSectionColumns.
  plan.LastMode = plan.Sunk ? 2 : plan.Drilled ? 1 : -1;
  return plan;
}

// Fails for a late type not in the table or a section type the document does not define; the
// caller then leaves the section unchecked. The units in force at the time of the call go into the
// plan.
bool StdStandardChecker::MakePlan(const std::string& path, const StdNode& node, Plan& plan) const {
  const StdSectionType* type = _Doc.FindSectionType(node.SectionType);
  if (!StdLateTypes::Find(node.LateType) || !type) return false;
  plan = PlanOf(path, node.LateType, *type, _Angle, _Length);
  return true;
}

void StdStandardChecker::Section(const std::string& path, const StdNode& node) {
  const StdLateType* late = StdLateTypes::Find(node.LateType);
  Plan plan;
  if (!late || !MakePlan(path, node, plan)) return;
  SectionWarnings(path, node, *late);

  // Null means that the rows are taken from the document's node instead.
  const ORKStandardValue* values = _Standard ? _Standard->Values() : nullptr;
  const int section = values ? values->FindSection(path) : -1;
  const std::size_t rows =
      values ? static_cast<std::size_t>(values->RowCount(section)) : node.Rows.size();
  // Names in place (in the table's arena or the document's rows), which stay put while checked.
  std::vector<std::string_view> names(rows);
  // All names are gathered before any row is checked, because a repeat can be told only with the
  // whole section in hand. A name cell that is not a text leaves an empty name.
  for (std::size_t r = 0; r < rows; ++r) {
    ORKStandardCellView view;
    if (values && SUCCEEDED(values->ViewCell(section, 1, static_cast<int>(r) + 1, view)) &&
        std::holds_alternative<std::string_view>(view))
      names[r] = std::get<std::string_view>(view);
    else if (!values && !node.Rows[r].empty() &&
             std::holds_alternative<std::string>(node.Rows[r][0]))
      names[r] = std::get<std::string>(node.Rows[r][0]);
  }
  const std::vector<int> firstRows = FirstRowsOf(names);
  // One buffer serves all rows of the table, so a row read from it is good until the next turn of
  // the loop.
  StdRow scratch;
  for (std::size_t r = 0; r < rows; ++r) {
    if (values) ReadRow(*values, section, static_cast<int>(r), scratch);
    const StdRow& row = values ? scratch : node.Rows[r];
    if (row.empty()) continue;
    // People count rows from 1, so both this number and the first row of the name are moved up by
    // one.
    const int number = static_cast<int>(r + 1);
    NameWarnings(plan, number, names[r], firstRows[r] + 1);
    ValueWarnings(plan, number, names[r], row);
  }
}

void StdStandardChecker::SectionWarnings(const std::string& path, const StdNode& node,
                                         const StdLateType& late) {
  const std::string key = late.LayoutKey;
  const std::size_t at = path.find(key);
  // A name without the key gets this warning alone; the place of the key in the path matters only
  // when the name does hold it.
  if (node.Name.find(key) == std::string::npos)
    Warn(path, StdMessages::Text("check.nameLacksKey",
                                 "the section's name does not hold \"/p1\": its rows' panels find "
                                 "no layout and show no values",
                                 {key}));
  else if (at != std::string::npos && at < path.size() - node.Name.size())
    Warn(path, StdMessages::Text("check.keyTooEarly",
                                 "\"/p1\" occurs in the path before the section's own name: its "
                                 "rows' panels look in the wrong place",
                                 {key}));
  // A section that states no late type for its rows is passed over.
  if (!node.RowLateType.empty() && node.RowLateType != late.RowLateType)
    Warn(path, StdMessages::Text("check.otherLateType",
                                 "its rows have the late type /p1, not /p2: they open another "
                                 "kind's panel",
                                 {node.RowLateType, late.RowLateType}));
}

// Made only for a warning: a standard holds a great many rows. The row as the panel names it,
// and what its section holds; its number where the name does not find it.
std::string StdStandardChecker::Where(const Plan& plan, int row, std::string_view name,
                                      bool byNumber) {
  // An empty name is replaced by the row number, whatever byNumber says, so that the row can still
  // be found.
  const std::string number = std::to_string(row);
  const std::string where = name.empty() ? StdMessages::Text("check.row", "row /p1", {number})
                            : byNumber   ? StdMessages::Text("check.nameAndRow", "/p1, row /p2",
                                                             {std::string(name), number})
                                         : std::string(name);
  // A section in a folder is told by the folder: a standard may hold two of a kind.
  const std::size_t first = plan.Path.find('/'), last = plan.Path.rfind('/');
  // The folder is what lies between the first and the last slash:
  // "Std/TaperPins/TaperedHoleValues" gives "TaperPins". A section directly under the standard has
  // one slash and so no folder.
  const std::string folder = first != std::string::npos && last > first
                                 ? plan.Path.substr(first + 1, last - first - 1)
                                 : std::string();
  if (folder.empty() || plan.Kind.empty())
    return StdMessages::Text("check.where", "/p1 (/p2)",
                             {where, plan.Kind.empty() ? plan.Path : plan.Kind});
  return StdMessages::Text("check.whereIn", "/p1 (/p2 in /p3)", {where, plan.Kind, folder});
}

// "Counterbore diameter 2 mm": a column's value as its panel labels it, in the section's unit.
std::string StdStandardChecker::Value(const Plan& plan, int column, double value) {
  // The column must be one the type has. The rules keep to this by calling here after Number has
  // read that same column.
  const std::string& name = plan.Type->Columns[static_cast<std::size_t>(column)].Name;
  std::string unit;
  // Modes and anchors are plain numbers without a unit. Of the rest, a name ending in "Angle"
  // takes the angle unit and all others the length unit, so a new column of another measure would
  // need its own case.
  if (name != "Mode" && name != "Anchor")
    unit = name.size() >= 5 && name.compare(name.size() - 5, 5, "Angle") == 0 ? plan.Angle
                                                                              : plan.Length;
  return StdSectionColumns::Label(plan.Panel, name) + " " + Show(value) +
         (unit.empty() ? "" : " " + unit);
}

// "the hole diameter 3.4 mm", for the value a rule compares with.
std::string StdStandardChecker::Other(const Plan& plan, int column, double value) {
  std::string said = Value(plan, column, value);
  // English writes a title after "the" in lower case; a language whose nouns keep their capital
  // translates the form.
  const std::string form = StdMessages::Text("check.other", "the /p1");
  // The first letter is made small only when the form is still the English one, so a translated
  // form leaves the title as it is.
  if (form == "the /p1" && !said.empty())
    said[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(said[0])));
  // The form has already been looked up, so just the value is put in.
  return StdMessages::Substitute(form, {said});
}

void StdStandardChecker::NameWarnings(const Plan& plan, int row, std::string_view name,
                                      int firstOfName) {
  // Empty names are told as empty and not also as repeats of one another.
  if (name.empty())
    Warn(Where(plan, row, name, false), StdMessages::Text("check.emptyName", "the name is empty"));
  else if (firstOfName != row)
    Warn(Where(plan, row, name, true),
         StdMessages::Text("check.repeatedName",
                           "the name repeats row /p1; only the first is found by name",
                           {std::to_string(firstOfName)}));
  // A slash is a path separator, so a name holding one cannot be used as a path step. This goes to
  // the notes, and it may come in addition to a warning above.
  if (name.find('/') != std::string::npos)
    Note(Where(plan, row, name, false),
         StdMessages::Text("check.slashInName", "the name holds \"/\"; reach the row as /p1#/p2",
                           {plan.Path, std::to_string(row)}));
}

// Runs every value rule on one row and hands each finding to emit as a column number from 0 and a
// text; -1 stands for the row as a whole. The callback decides where findings go, so a new rule
// added here reaches both the full run and the check of a single row.
template <class Emit>
void StdStandardChecker::RowRules(const Plan& plan, const StdRow& row, Emit&& emit) {
  // A row of zeros is told once; the flag keeps the size rule below from naming each zero again.
  const bool allZero = AllZero(row);
  if (allZero) emit(-1, StdMessages::Text("check.allZero", "all its values are zero"));

  double d = 0, m = 0;
  const bool hasDiameter = Number(row, plan.Diameter, d);
  const bool hasMode = Number(row, plan.Mode, m);
  // A row whose mode cannot be read is treated as if every mode applied, so its values are still
  // checked.
  auto modeIs = [&](double a, double b) { return !hasMode || m == a || m == b; };
  // The sizes the hole's shape is made of. A zero diameter of a counterbore, counterdrill or
  // countersink is told below as not larger than the hole's.
  auto positive = [&](int c, bool applies) {
    double v = 0;
    // Written as not above 0 so that a NaN is caught as well as zero and negative numbers.
    if (applies && !allZero && Number(row, c, v) && !(v > 0))
      emit(c, StdMessages::Text("check.notASize", "/p1 is not a size: it must be above 0",
                                {Value(plan, c, v)}));
  };
  positive(plan.Diameter, true);
  positive(plan.CounterBoreDepth, plan.Bored);
  // The countersunk mode names the two values a row gives: 0 depth and angle, 1 depth and
  // diameter, 2 angle and diameter.
  positive(plan.CounterSunkDepth, plan.Sunk && modeIs(0, 1));
  // In mode 1 the row gives depth and diameter, so an angle of 0 there is no finding; in modes 0
  // and 2 it is.
  positive(plan.CounterSunkAngle, plan.Sunk && modeIs(0, 2));
  positive(plan.CounterDrillDepth, plan.Drilled);
  positive(plan.CounterDrillAngle, plan.Drilled);
  double thread = 0;
  // The pitch matters for a threaded row alone: with a thread diameter of 0 a pitch of 0 is
  // accepted.
  positive(plan.Pitch, Number(row, plan.ThreadDiameter, thread) && thread > 0);

  auto larger = [&](int c, bool applies) {
    double v = 0;
    // Equal sizes count as a finding, since a counterbore of 10 on a hole of 10 leaves no step.
    if (applies && hasDiameter && Number(row, c, v) && v <= d)
      emit(c, StdMessages::Text("check.notLarger", "/p1 is not larger than /p2",
                                {Value(plan, c, v), Other(plan, plan.Diameter, d)}));
  };
  larger(plan.CounterBore, plan.Bored);
  larger(plan.CounterDrill, plan.Drilled);
  // The countersunk diameter counts only where the mode says it is given.
  larger(plan.CounterSunk, (plan.Sunk && modeIs(1, 2)) || (plan.Drilled && modeIs(1, 1)));

  double td = 0, md = 0;
  if (Number(row, plan.ThreadDepth, td) && Number(row, plan.Depth, md) && td > md)
    emit(plan.ThreadDepth,
         StdMessages::Text("check.deeper", "/p1 is deeper than /p2",
                           {Value(plan, plan.ThreadDepth, td), Other(plan, plan.Depth, md)}));
  if (plan.LastMode >= 0 && hasMode && (m < 0 || m > plan.LastMode))
    emit(plan.Mode, StdMessages::Text("check.modeOutside", "/p1 is outside the mode lines 0 to /p2",
                                      {Value(plan, plan.Mode, m), std::to_string(plan.LastMode)}));
  double a = 0;
  // The comparison is exact, so 0.5 is told as well as 2.
  if (plan.Tapered && Number(row, plan.Anchor, a) && a != 0 && a != 1)
    emit(plan.Anchor, StdMessages::Text("check.anchor", "/p1 is neither 0 (bottom) nor 1 (top)",
                                        {Value(plan, plan.Anchor, a)}));
  ExtentRules(plan, row, emit);
  ClearanceRule(plan, row, emit);
}

// Compares a plain hole with the screw size read from its row's name. It needs a text name and a
// diameter above 0; a row with a thread diameter is left to ExtentRules, because a tapped hole is
// rightly narrower than its thread.
template <class Emit>
void StdStandardChecker::ClearanceRule(const Plan& plan, const StdRow& row, Emit& emit) {
  double d = 0, thread = 0;
  const std::string* name = row.empty() ? nullptr : std::get_if<std::string>(&row[0]);
  if (!name || !Number(row, plan.Diameter, d) || !(d > 0) ||
      (Number(row, plan.ThreadDiameter, thread) && thread != 0))
    return;
  const std::optional<StdThreadSize> size = StdThreadName::Of(*name);
  // A name that is not read as a thread says nothing about the size, so the rule ends here.
  if (!size) return;
  // The size comes in its own unit and is brought into the section's. A thread of 3 mm stays 3 in
  // a section in millimetres and becomes about 0.118 in one in inches.
  const double one = std::string(size->Unit) == "in" ? plan.Inch : plan.Millimetre;
  const double nominal = size->Diameter * one;
  // Reached with 0 when the section's length unit is unknown; without this test any hole would
  // look more than twice too wide.
  if (!(nominal > 0)) return;
  const std::string named =
      StdMessages::Text("check.namedThread", "the thread its name names (/p1 /p2)",
                        {Show(size->Diameter), size->Unit});
  // From the nominal size up to twice it, both ends included, nothing is said: for 3 mm that is 3
  // to 6.
  if (d < nominal)
    emit(plan.Diameter, StdMessages::Text("check.narrower",
                                          "/p1 is narrower than /p2: a clearance hole is wider "
                                          "than its screw",
                                          {Show(d), named}));
  else if (d > 2 * nominal)
    emit(
        plan.Diameter,
        StdMessages::Text("check.twice", "/p1 is more than twice /p2: is it in the section's unit?",
                          {Show(d), named}));
}

// Compares the hole's sizes with the limits set by its thread, its depth and a right angle. For a
// thread of 10 a hole of 8.5 passes, while one of 10 is told.
template <class Emit>
void StdStandardChecker::ExtentRules(const Plan& plan, const StdRow& row, Emit& emit) {
  double d = 0, thread = 0;
  // A threaded hole is drilled at the tap-drill size, below the thread's diameter.
  if (Number(row, plan.Diameter, d) && Number(row, plan.ThreadDiameter, thread) && thread > 0 &&
      d >= thread)
    emit(plan.Diameter,
         StdMessages::Text(
             "check.notSmaller",
             "/p1 is not smaller than /p2: a threaded hole takes the tap-drill "
             "diameter",
             {Value(plan, plan.Diameter, d), Other(plan, plan.ThreadDiameter, thread)}));
  double depth = 0;
  // A depth of 0, or one that is missing, sets no limit for the counterbore and counterdrill
  // depths.
  const bool hasDepth = Number(row, plan.Depth, depth) && depth > 0;
  auto shallower = [&](int c, bool applies) {
    double v = 0;
    // A depth equal to the hole's passes; with a hole 20 deep, 20 is accepted and 20.5 is told.
    if (applies && hasDepth && Number(row, c, v) && v > depth)
      emit(c, StdMessages::Text("check.deeper", "/p1 is deeper than /p2",
                                {Value(plan, c, v), Other(plan, plan.Depth, depth)}));
  };
  shallower(plan.CounterBoreDepth, plan.Bored);
  shallower(plan.CounterDrillDepth, plan.Drilled);
  double taper = 0;
  // Both ends are excluded, and the negated form catches a NaN too. The limit is in the section's
  // own angle unit, so a taper given in radians is compared with about 1.5708 and not with 90.
  if (plan.Tapered && Number(row, plan.TaperAngle, taper) &&
      !(taper > 0 && taper < plan.RightAngle))
    emit(plan.TaperAngle,
         StdMessages::Text("check.taperOutside",
                           "/p1 is outside the taper angles above 0 and below /p2",
                           {Value(plan, plan.TaperAngle, taper),
                            Show(plan.RightAngle) + (plan.Angle.empty() ? "" : " " + plan.Angle)}));
}

void StdStandardChecker::ValueWarnings(const Plan& plan, int number, std::string_view name,
                                       const StdRow& row) {
  // The column number is dropped, since a warning of the full run is text alone.
  RowRules(plan, row,
           [&](int, const std::string& what) { Warn(Where(plan, number, name, false), what); });
}

std::vector<StdStandardChecker::RowWarning> StdStandardChecker::CheckRow(
    const std::string& sectionPath, int rowNumber, const std::string& sectionLateType,
    const StdSectionType& type, const StdRow& row, const std::string& angleUnit,
    const std::string& lengthUnit) {
  // The caller gives the units, as there is no tree here to take them from. Only the value rules
  // run: a single row cannot tell whether its name repeats another.
  const Plan plan = PlanOf(sectionPath, sectionLateType, type, angleUnit, lengthUnit);
  const std::string_view name = !row.empty() && std::holds_alternative<std::string>(row[0])
                                    ? std::string_view(std::get<std::string>(row[0]))
                                    : std::string_view();
  std::vector<RowWarning> warnings;
  RowRules(plan, row, [&](int c, const std::string& what) {
    // The column goes along with the text so that the caller can tell which cell is meant; -1
    // means the whole row.
    warnings.push_back({c, Where(plan, rowNumber, name, false) + ": " + what});
  });
  return warnings;
}

std::vector<std::string> StdStandardChecker::CheckRow(const StdDocument& document,
                                                      const std::string& sectionPath,
                                                      const StdRow& row, int number) {
  // No standard is given because the row to check comes from the caller.
  StdStandardChecker checker(document, nullptr);
  // Down the path to the section, taking the units met on the way.
  const std::vector<StdNode>* level = &document.Children;
  checker.TakeUnits(*level);
  std::string path = document.Name;
  const StdNode* section = nullptr;
  while (!section) {
    const StdNode* next = nullptr;
    for (const StdNode& n : *level) {
      // The slash added in the comparison below keeps a node from being taken for a parent of one
      // whose name merely starts alike: "Std/Tap" does not lead to "Std/Taper/Holes".
      const std::string p = path + "/" + n.Name;
      if (p == sectionPath)
        section = &n;
      else if (sectionPath.compare(0, p.size() + 1, p + "/") == 0)
        next = &n;
    }
    // Stops at the section, or where no child leads further; in the second case the result is
    // empty.
    if (section || !next) break;
    path += "/" + next->Name;
    level = &next->Children;
    // Each level's units replace those of the level above, ending with the ones beside the
    // section, just as Node applies them.
    checker.TakeUnits(*level);
  }
  Plan plan;
  // The plan is made last in this test, after the walk has set the units and the node is known to
  // be a section.
  if (!section || section->NodeKind != StdNode::Kind::Section || row.empty() ||
      !checker.MakePlan(sectionPath, *section, plan))
    return {};
  const std::string* name = std::get_if<std::string>(&row[0]);
  const std::string_view shown = name ? std::string_view(*name) : std::string_view();
  // The row's own number is passed as the first of its name, so no repeat is reported; an empty
  // name still is.
  checker.NameWarnings(plan, number, shown, number);
  checker.ValueWarnings(plan, number, shown, row);
  return checker._Warnings;
}
