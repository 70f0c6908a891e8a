/*
 * Compares two open standards, A and B, and lists their differences as node, kind and detail. Each
 * side's tree is flattened into a map from path to node, with the standard's own name left out so
 * that renamed standards still line up. Run walks A's map, where shared nodes go on to entry,
 * section or surface comparison, then B's map for nodes A lacks. Within a section, columns are
 * matched by name and rows by name and occurrence; in-place views decide whether a row differs
 * before text is built for it. Text and Json then render the finished list.
 */
#include "StdStandardDiff.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>
#include <unordered_map>

#include "ORKStandard.h"
#include "StdDataColumns.h"
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdRowPairing.h"
#include "StdSafeText.h"
#include "StdSectionColumns.h"

namespace {
const char* const kArrow = " \xE2\x86\x92 ";  // →

std::string Shortest(double v) {
  if (v == 0) v = 0;
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string Show(const ORKStandardCellValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return Shortest(*d);
  if (const auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  return StdSafeText::Quote(std::get<ORKUnicodeString>(v).ConvertToUTF8());
}

// The map points at nodes inside the open document, so the standard must stay open and unchanged
// while a Side is in use.
struct Side {
  const StdOpenStandard& Open;
  std::map<std::string, const StdNode*> Nodes;  // by path without the standard's name
  void Collect(const std::vector<StdNode>& nodes, const std::string& parent) {
    for (const StdNode& n : nodes) {
      const std::string path = parent.empty() ? n.Name : parent + "/" + n.Name;
      Nodes[path] = &n;
      Collect(n.Children, path);
    }
  }
  // The value store is addressed with the standard's name in front: path "Holes/Metric" in "Ansi"
  // becomes "Ansi/Holes/Metric".
  std::string Full(const std::string& path) const { return Open.Document().Name + "/" + path; }
  ORKStandardValue& Values() const { return *Open.Standard().Values(); }
};

struct SectionUnits {
  std::string LengthA, AngleA, LengthB, AngleB;
  std::string Panel;  // the rows' panel, whose titles name the columns
};

// The constructor fills _A and _B, and _Out grows as Run goes, so one Comparer serves one Run; a
// second would append the whole list again.
class Comparer {
 public:
  Comparer(const StdOpenStandard& a, const StdOpenStandard& b) : _A{a, {}}, _B{b, {}} {
    _A.Collect(a.Document().Children, "");
    _B.Collect(b.Document().Children, "");
  }
  std::vector<StdDifference> Run();

 private:
  void Add(const std::string& node, const std::string& what, const std::string& detail) {
    _Out.push_back({node, what, detail});
  }
  void Rows(const std::string& path, bool surface);
  void MatchRows(const std::string& path, int sa, int sb, const SectionUnits& units);
  bool SameCells(int sa, int ra, int sb, int rb) const;
  // A surface arrives without a SameCells check, so an empty text here means its shared cells are
  // equal.
  void Changed(const std::string& path, const std::string& row, const std::string& changes) {
    if (!changes.empty()) Add(path + row, "changed", changes);
  }
  void Columns(const std::string& path, int sa, int sb, const std::string& panel);
  void Node(const std::string& path, const StdNode& node);
  std::string RowCells(int sa, int ra, int sb, int rb, const SectionUnits& units);
  static std::string RowValues(const Side& side, int section, int row, const std::string& length,
                               const std::string& angle, const std::string& panel);
  Side _A, _B;
  std::vector<StdDifference> _Out;
  // Refilled by MatchRows for each section; SameCells reads it and must not be called before that.
  std::vector<std::pair<int, int>> _Pairs;  // the section's columns both have: A's, B's
};

std::string UnitEntry(const Side& s, const std::string& path, const char* which) {
  // Units is a sibling of the section: in "Ansi", "Holes/Metric" reads "Ansi/Holes/Units/Length",
  // and a path without a slash has an empty parent and reads "Ansi/Units/Length".
  const std::string parent =
      path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
  const std::string key =
      s.Open.Document().Name + (parent.empty() ? "" : "/" + parent) + "/Units/" + which;
  ORKUnicodeString text;
  s.Values().GetStringValue(key, 1, text);
  return text.ConvertToUTF8();
}

// A number's unit by its column's name, as the panels show it.
std::string UnitOf(const std::string& column, const std::string& length, const std::string& angle) {
  return column.find("Angle") != std::string::npos ? angle : length;
}

// "Hole diameter 6.6 mm, Counterbore diameter 11 mm": what a row added or removed holds.
std::string Comparer::RowValues(const Side& side, int section, int row, const std::string& length,
                                const std::string& angle, const std::string& panel) {
  ORKStandardValue& v = side.Values();
  std::string values;
  // Column 1 is the row's name, which the caller already shows through RowLabel.
  for (int c = 2; c <= v.ColumnCount(section); ++c) {
    ORKStandardCellValue x;
    v.ReadCell(section, c, row, x);
    const std::string name = v.ColumnName(section, c).ConvertToUTF8();
    const std::string unit =
        std::holds_alternative<double>(x) ? UnitOf(name, length, angle) : std::string();
    values += (values.empty() ? "" : ", ") + StdSectionColumns::Label(panel, name) + " " + Show(x) +
              (unit.empty() ? "" : " " + unit);
  }
  return values;
}

std::string Comparer::RowCells(int sa, int ra, int sb, int rb, const SectionUnits& u) {
  std::string changes;
  ORKStandardValue& va = _A.Values();
  ORKStandardValue& vb = _B.Values();
  for (int ca = 1; ca <= va.ColumnCount(sa); ++ca) {
    const ORKUnicodeString& name = va.ColumnName(sa, ca);
    // B's column is found by name, so a different column order is not a difference.
    const int cb = vb.FindColumn(sb, name);
    if (cb == 0) continue;  // reported once for the section
    ORKStandardCellValue x, y;
    va.ReadCell(sa, ca, ra, x);
    vb.ReadCell(sb, cb, rb, y);
    // Numbers are compared as stored, with no unit conversion: 25.4 in mm against 1 in inches
    // counts as a change.
    if (x == y) continue;
    std::string unitA, unitB;
    if (std::holds_alternative<double>(x)) {
      unitA = UnitOf(name.ConvertToUTF8(), u.LengthA, u.AngleA);
      unitB = UnitOf(name.ConvertToUTF8(), u.LengthB, u.AngleB);
    }
    if (!changes.empty()) changes += "; ";
    // The first unit is written only when the two differ: "6.6 → 6.7 mm", but "6.6 mm → 0.26 in".
    changes += StdSectionColumns::Label(u.Panel, name.ConvertToUTF8()) + " " + Show(x) +
               (unitA != unitB ? " " + unitA : std::string()) + kArrow + Show(y) +
               (unitB.empty() ? std::string() : " " + unitB);
  }
  return changes;
}

// Called once for a section, so a column missing on one side gives one line rather than one for
// each row.
void Comparer::Columns(const std::string& path, int sa, int sb, const std::string& panel) {
  ORKStandardValue& va = _A.Values();
  ORKStandardValue& vb = _B.Values();
  for (int c = 1; c <= va.ColumnCount(sa); ++c)
    if (vb.FindColumn(sb, va.ColumnName(sa, c)) == 0)
      Add(path, "only in A",
          StdMessages::Text(
              "diff.column", "column /p1",
              {StdSectionColumns::Label(panel, va.ColumnName(sa, c).ConvertToUTF8())}));
  for (int c = 1; c <= vb.ColumnCount(sb); ++c)
    if (va.FindColumn(sa, vb.ColumnName(sb, c)) == 0)
      Add(path, "only in B",
          StdMessages::Text(
              "diff.column", "column /p1",
              {StdSectionColumns::Label(panel, vb.ColumnName(sb, c).ConvertToUTF8())}));
}

// Each row's name in place in the table (valid while neither standard changes).
std::vector<std::string_view> Names(const ORKStandardValue& v, int section) {
  std::vector<std::string_view> names(static_cast<std::size_t>(v.RowCount(section)));
  for (std::size_t r = 0; r < names.size(); ++r) {
    // A name that cannot be viewed, or is not text, stays empty and is then matched like the other
    // nameless rows.
    ORKStandardCellView cell;
    if (SUCCEEDED(v.ViewCell(section, 1, static_cast<int>(r) + 1, cell)))
      if (const auto* t = std::get_if<std::string_view>(&cell)) names[r] = *t;
  }
  return names;
}

// How many rows bear each name.
std::unordered_map<std::string_view, int> Counts(const std::vector<std::string_view>& names) {
  std::unordered_map<std::string_view, int> counts;
  counts.reserve(names.size());
  for (std::string_view n : names) ++counts[n];
  return counts;
}

// A unique name is enough to find the row; a repeated or empty one needs its row number as well,
// as in "M6" (row 3).
std::string RowLabel(const std::string& name, int row, int count) {
  return count == 1 && !name.empty()
             ? StdSafeText::Quote(name)
             : StdMessages::Text("diff.rowNumbered", "/p1 (row /p2)",
                                 {StdSafeText::Quote(name), std::to_string(row)});
}

void Comparer::Rows(const std::string& path, bool surface) {
  const int sa = _A.Values().FindSection(_A.Full(path));
  const int sb = _B.Values().FindSection(_B.Full(path));
  if (sa < 0 || sb < 0) return;
  // The path comes from the walk over A's map, so operator[] finds it and does not insert a null.
  const std::string panel = StdSectionColumns::PanelOf(_A.Nodes[path]->LateType);
  Columns(path, sa, sb, panel);
  // A surface reads the root's units.
  const std::string where = surface ? "x" : path;
  // "x" is just a path without a slash, which makes UnitEntry read the root's Units.
  const SectionUnits units{UnitEntry(_A, where, "Length"), UnitEntry(_A, where, "Angle"),
                           UnitEntry(_B, where, "Length"), UnitEntry(_B, where, "Angle"), panel};
  // Row 1 of each side is compared directly, and the difference is reported on the surface itself,
  // with no row suffix.
  if (surface) {
    Changed(path, "", RowCells(sa, 1, sb, 1, units));
    return;
  }
  MatchRows(path, sa, sb, units);
}

// Compared in place, without making a value: most rows of two versions of a standard are equal.
bool Comparer::SameCells(int sa, int ra, int sb, int rb) const {
  const ORKStandardValue& va = _A.Values();
  const ORKStandardValue& vb = _B.Values();
  // Only the columns in _Pairs are looked at; one that a single side has was already reported by
  // Columns.
  for (const auto& [ca, cb] : _Pairs) {
    ORKStandardCellView x, y;
    va.ViewCell(sa, ca, ra, x);
    vb.ViewCell(sb, cb, rb, y);
    if (x != y) return false;
  }
  return true;
}

// Rows of one name pair up in order: a unique name by name, repeated or empty ones by position.
// When both list the same names in the same order that is every row with the one at its place.
void Comparer::MatchRows(const std::string& path, int sa, int sb, const SectionUnits& units) {
  _Pairs.clear();
  for (int ca = 1; ca <= _A.Values().ColumnCount(sa); ++ca)
    if (const int cb = _B.Values().FindColumn(sb, _A.Values().ColumnName(sa, ca)))
      _Pairs.emplace_back(ca, cb);
  const std::vector<std::string_view> namesA = Names(_A.Values(), sa);
  const std::vector<std::string_view> namesB = Names(_B.Values(), sb);
  std::unordered_map<std::string_view, int> countA;  // made when first needed
  // The suffix for the node: "/M6" when the name is unique in A, else the row's number as "#3".
  // The counts are made on the first call, so equal tables never pay for them.
  const auto label = [&](std::string_view name, int r) {
    if (countA.empty()) countA = Counts(namesA);
    return countA[name] == 1 && !name.empty() ? "/" + std::string(name) : "#" + std::to_string(r);
  };
  if (namesA == namesB) {
    for (int r = 1; r <= static_cast<int>(namesA.size()); ++r)
      if (!SameCells(sa, r, sb, r))
        Changed(path, label(namesA[static_cast<std::size_t>(r) - 1], r),
                RowCells(sa, r, sb, r, units));
    return;
  }
  // Built outright here, because RowLabel's arguments below read countA without going through
  // label.
  countA = Counts(namesA);
  const std::unordered_map<std::string_view, int> countB = Counts(namesB);
  // A's k-th row of a name meets B's k-th, as an import pairs them.
  StdRowPairing pairing(namesB);
  for (std::size_t i = 0; i < namesA.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    const std::string_view name = namesA[i];
    // With two "M6" in A and one in B, the first takes B's row and the second gets a negative
    // index, so it is only in A.
    const int taken = pairing.Take(name);
    if (taken < 0) {
      Add(path, "only in A",
          StdMessages::Text("diff.row", "row /p1: /p2",
                            {RowLabel(std::string(name), r, countA[name]),
                             RowValues(_A, sa, r, units.LengthA, units.AngleA, units.Panel)}));
      continue;
    }
    const int rb = taken + 1;
    // A row that merely stands elsewhere in B gives no line, since its place is not compared.
    if (!SameCells(sa, r, sb, rb)) Changed(path, label(name, r), RowCells(sa, r, sb, rb, units));
  }
  // Must follow the loop over A: what no row of A took by then is only in B.
  for (std::size_t i = 0; i < namesB.size(); ++i) {
    if (pairing.Taken(static_cast<int>(i))) continue;
    const int r = static_cast<int>(i) + 1;
    Add(path, "only in B",
        StdMessages::Text("diff.row", "row /p1: /p2",
                          {RowLabel(std::string(namesB[i]), r, countB.at(namesB[i])),
                           RowValues(_B, sb, r, units.LengthB, units.AngleB, units.Panel)}));
  }
}

void Comparer::Node(const std::string& path, const StdNode& node) {
  auto it = _B.Nodes.find(path);
  if (it == _B.Nodes.end()) {
    // Children of a node only in A go with it.
    const std::size_t slash = path.rfind('/');
    // Reported only at the top of a missing branch: if "Holes/New" is absent from B,
    // "Holes/New/Units" finds no parent there and stays silent.
    if (slash == std::string::npos || _B.Nodes.count(path.substr(0, slash)))
      Add(path, "only in A", StdMessages::Text("diff.node", "node"));
    return;
  }
  const StdNode& other = *it->second;
  // Nodes of different kinds or types are not compared further, so this one line stands for the
  // node; its children are still visited by Run.
  if (node.NodeKind != other.NodeKind || node.LateType != other.LateType) {
    Add(path, "changed",
        StdMessages::Text("diff.lateType", "late type /p1",
                          {node.LateType + kArrow + other.LateType}));
    return;
  }
  if (node.NodeKind == StdNode::Kind::Entry) {
    ORKUnicodeString x, y;
    _A.Values().GetStringValue(_A.Full(path), 1, x);
    _B.Values().GetStringValue(_B.Full(path), 1, y);
    if (x != y) Add(path, "changed", x.ConvertToUTF8() + kArrow + y.ConvertToUTF8());
  }
  if (node.NodeKind == StdNode::Kind::Section) Rows(path, false);
  if (node.NodeKind == StdNode::Kind::Surface) Rows(path, true);
}

std::vector<StdDifference> Comparer::Run() {
  const StdDocument& a = _A.Open.Document();
  const StdDocument& b = _B.Open.Document();
  if (a.Name != b.Name)
    Add("", "changed",
        StdMessages::Text("diff.name", "name /p1",
                          {StdSafeText::Quote(a.Name) + kArrow + StdSafeText::Quote(b.Name)}));
  if (a.ReadOnly != b.ReadOnly)
    Add("", "changed",
        std::string("readOnly ") + (a.ReadOnly ? "true" : "false") + kArrow +
            (b.ReadOnly ? "true" : "false"));
  if (a.Notes != b.Notes) Add("", "changed", StdMessages::Text("diff.notes", "notes"));
  // Both maps are sorted by path, so the list comes in path order, not the document's: first what
  // A holds, then what only B has.
  for (const auto& [path, node] : _A.Nodes) Node(path, *node);
  for (const auto& [path, node] : _B.Nodes) {
    const std::size_t slash = path.rfind('/');
    if (!_A.Nodes.count(path) &&
        (slash == std::string::npos || _A.Nodes.count(path.substr(0, slash))))
      Add(path, "only in B", StdMessages::Text("diff.node", "node"));
  }
  return _Out;
}
}  // namespace

std::vector<StdDifference> StdStandardDiff::Compare(const StdOpenStandard& a,
                                                    const StdOpenStandard& b) {
  return Comparer(a, b).Run();
}

std::string StdStandardDiff::Text(const std::vector<StdDifference>& differences,
                                  const std::string& a, const std::string& b) {
  std::string out;
  // What holds fixed English words, which are matched here and replaced by message texts with the
  // side's name; an unknown one passes through as it is.
  for (const StdDifference& d : differences) {
    // A person is told which file holds it, as diff names its files.
    const std::string what =
        d.What == "only in A"   ? StdMessages::Text("diff.onlyIn", "only in /p1", {a})
        : d.What == "only in B" ? StdMessages::Text("diff.onlyIn", "only in /p1", {b})
        : d.What == "changed"   ? StdMessages::Text("diff.changed", "changed")
                                : d.What;
    out += (d.Node.empty() ? StdMessages::Text("diff.standard", "(standard)")
                           : StdSafeText::Escape(d.Node)) +
           ": " + StdSafeText::Escape(what) + ": " + StdSafeText::Escape(d.Detail) + "\n";
  }
  return out;
}

nlohmann::ordered_json StdStandardDiff::Json(const std::vector<StdDifference>& differences,
                                             const std::string& a, const std::string& b) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // The kinds keep their fixed words here ("only in A"), and the a and b fields say what those
  // letters stand for.
  for (const StdDifference& d : differences)
    list.push_back({{"node", d.Node}, {"what", d.What}, {"detail", d.Detail}});
  return {{"a", a}, {"b", b}, {"equal", differences.empty()}, {"differences", list}};
}

// The leading :: picks the function above; a plain Show would find this member and call itself
// without end.
std::string StdStandardDiff::Show(const ORKStandardCellValue& v) { return ::Show(v); }
