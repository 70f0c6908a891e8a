/*
 * Merges the changes THEIRS made since BASE into OURS, row by row and cell by cell. Merger::Run
 * first demands that OURS and THEIRS have the same structure, then merges the unit entries, and
 * then every section and surface with its numbers converted to the merged units. It writes
 * nothing: merged entries, import plans, counts and conflicts are gathered in the Merger. Apply
 * then writes them as one history step, or leaves OURS alone when conflicts exist and no side was
 * chosen to win. Text words the outcome.
 */
#include "StdStandardMerge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "ORKStandard.h"
#include "StdCsvImport.h"
#include "StdEditError.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"
#include "StdStandardDiff.h"
#include "StdUnitConverter.h"

namespace {
using Take = StdStandardMerge::Take;
using Cells = std::vector<ORKStandardCellValue>;
// A row's name and how many rows before it bear the same one.
using Key = std::pair<std::string, std::size_t>;
using NumberColumns = std::vector<std::pair<int, const char*>>;

// Paths are kept without the standard's name, which Full puts in front. BASE may therefore bear
// another name and still be matched path by path.
struct Side {
  const StdOpenStandard& Open;
  const char* Name;  // as the messages call it
  std::string Full(const std::string& path) const { return Open.Document().Name + "/" + path; }
  ORKStandardValue& Values() const { return *Open.Standard().Values(); }
};

// One side's rows of a section, its numbers in the merged units.
struct Rows {
  std::vector<Key> Order;
  std::map<Key, Cells> ByKey;
  std::map<Key, int> Number;  // from 1
  const Cells* Find(const Key& key) const {
    auto it = ByKey.find(key);
    return it == ByKey.end() ? nullptr : &it->second;
  }
};

// Two absent rows are the same; an absent and a present one are not. Row relies on this to treat
// additions and removals like changes.
bool Same(const Cells* a, const Cells* b) { return a == b || (a && b && *a == *b); }

// What each node is, by path: kind, late type and a section's columns with their types.
void Describe(const Side& s, const std::vector<StdNode>& nodes, const std::string& parent,
              std::map<std::string, std::string>& out) {
  for (const StdNode& n : nodes) {
    const std::string path = parent.empty() ? n.Name : parent + "/" + n.Name;
    std::string what = std::to_string(static_cast<int>(n.NodeKind)) + " " + n.LateType;
    if (n.NodeKind == StdNode::Kind::Section || n.NodeKind == StdNode::Kind::Surface) {
      ORKStandardValue& v = s.Values();
      const int section = v.FindSection(s.Full(path));
      for (int c = 1; c <= v.ColumnCount(section); ++c)
        what += " " + v.ColumnName(section, c).ConvertToUTF8() + ":" +
                std::to_string(v.ColumnType(section, c));
    }
    // The text is compared as a whole, so a renamed, retyped or moved column makes another
    // structure. The order of the nodes does not matter, as the map goes by path.
    out[path] = what;
    Describe(s, n.Children, path, out);
  }
}

std::map<std::string, std::string> Describe(const Side& s) {
  std::map<std::string, std::string> out;
  Describe(s, s.Open.Document().Children, "", out);
  return out;
}

// The one thing OURS and THEIRS must agree on for a merge by rows and cells.
void RequireSameStructure(const Side& ours, const Side& theirs,
                          const std::map<std::string, std::string>& a) {
  // Throws every time, so the code after a call may rely on the condition having been false;
  // below, the iterator is not used when the path was not found.
  auto refuse = [](const std::string& what) {
    throw StdEditError(StdEditError::BadInput,
                       "cannot merge: OURS and THEIRS differ in " + what +
                           "; merge takes rows, values and units only, so make them agree first "
                           "(nothing was written)");
  };
  const StdDocument& da = ours.Open.Document();
  const StdDocument& db = theirs.Open.Document();
  if (da.Name != db.Name)
    refuse("the standard's name (" + StdSafeText::Quote(da.Name) + ", " +
           StdSafeText::Quote(db.Name) + ")");
  // The flag and the notes are not merged, so a difference is refused instead of being dropped
  // unnoticed.
  if (da.ReadOnly != db.ReadOnly) refuse("the read-only flag");
  if (da.Notes != db.Notes) refuse("the notes");
  const std::map<std::string, std::string> b = Describe(theirs);
  for (const auto& [path, what] : a) {
    auto it = b.find(path);
    if (it == b.end()) refuse("the tree: " + StdSafeText::Escape(path) + " is only in OURS");
    if (it->second != what) refuse("the late type or the columns of " + StdSafeText::Escape(path));
  }
  // Paths found on both sides were compared above; this direction only has to find those OURS
  // lacks.
  for (const auto& [path, what] : b)
    if (!a.count(path)) refuse("the tree: " + StdSafeText::Escape(path) + " is only in THEIRS");
}

std::string UnitsText(const StdUnits& u) { return u.Length + ", " + u.Angle; }

// Does one merge: Run once, then Apply. It refers to the three standards, which must outlive it.
class Merger {
 public:
  Merger(const StdOpenStandard& base, StdOpenStandard& ours, const StdOpenStandard& theirs,
         Take take)
      : _Base{base, "BASE"}, _Ours{ours, "OURS"}, _Theirs{theirs, "THEIRS"}, _Take(take) {}
  void Run();
  // Takes OURS again because Side holds it as const; it has to be the same standard the
  // constructor got, since the plans carry its section numbers.
  void Apply(StdOpenStandard& ours);
  StdMergeResult Result;

 private:
  void Walk(const std::vector<StdNode>& nodes, const std::string& parent, bool units);
  void Entry(const std::string& path);
  void Section(const std::string& path, bool surface);
  std::optional<Rows> Read(const Side& s, const std::string& path, bool surface, const StdUnits& to,
                           const NumberColumns& numbers);
  std::optional<Cells> Row(const std::string& label, const Cells* b, const Cells* o,
                           const Cells* t);
  Cells Merge(const std::string& label, const Cells* b, const Cells& o, const Cells& t);
  void Conflict(const std::string& label, int column, const Cells* b, const Cells* o,
                const Cells* t, const char* gone);
  std::vector<Key> Order(const Rows& ours, const Rows& theirs,
                         const std::map<Key, Cells>& kept) const;
  StdUnits MergedUnits(const std::string& path, bool surface) const;

  Side _Base, _Ours, _Theirs;
  Take _Take;
  std::map<std::string, std::string> _Structure, _BaseStructure;
  std::map<std::string, std::string> _Entries;  // full path in OURS -> merged text
  std::vector<StdImportPlan> _Plans;
  // A set, so that a conversion is reported once and the list comes out sorted.
  std::set<std::string> _Conversions;
  // The section being merged: its columns' names and the unit each number is shown in.
  std::vector<std::string> _ColumnNames;
  std::map<int, std::string> _ColumnUnits;  // column from 1
};

std::string EntryText(const Side& s, const std::string& path) {
  ORKUnicodeString text;
  s.Values().GetStringValue(s.Full(path), 1, text);
  return text.ConvertToUTF8();
}

// Merges one unit entry. With base mm, ours mm and theirs inch the result is inch; with base mm,
// ours cm and theirs inch it is a conflict, which keeps cm unless THEIRS wins. An entry BASE lacks
// is a conflict as soon as the two sides differ.
void Merger::Entry(const std::string& path) {
  const std::string o = EntryText(_Ours, path);
  const std::string t = EntryText(_Theirs, path);
  const bool inBase = _BaseStructure.count(path) != 0;
  const std::string b = inBase ? EntryText(_Base, path) : std::string();
  std::string merged = o;
  if (o == t || (inBase && t == b)) {
    // nothing of THEIRS to take
  } else if (inBase && o == b) {
    merged = t;
  } else {
    Result.Conflicts.push_back({path, "", inBase ? b : "(none)", o, t});
    if (_Take == Take::Theirs) merged = t;
  }
  // Stored even when nothing changed. MergedUnits looks here, and Apply leaves out the entries
  // that already have this text.
  _Entries[_Ours.Full(path)] = merged;
  if (merged != o) ++Result.Entries;
}

// Needs the unit entries merged beforehand; a unit without an entry stays as OURS has it.
StdUnits Merger::MergedUnits(const std::string& path, bool surface) const {
  StdUnits u = StdUnitConverter::UnitsOf(_Ours.Open, _Ours.Full(path), surface);
  const std::string full = _Ours.Full(path);
  // A section takes the units beside it, a surface those of the whole standard: Std/Holes/Drill
  // looks in Std/Holes/Units, a surface of Std in Std/Units.
  const std::string folder = surface ? _Ours.Open.Document().Name : full.substr(0, full.rfind('/'));
  if (auto it = _Entries.find(folder + "/Units/Length"); it != _Entries.end())
    u.Length = it->second;
  if (auto it = _Entries.find(folder + "/Units/Angle"); it != _Entries.end()) u.Angle = it->second;
  return u;
}

// Reads one side's rows with their numbers converted to the units in to, so that the sides can be
// compared cell by cell. Gives nothing when this side has no such section.
std::optional<Rows> Merger::Read(const Side& s, const std::string& path, bool surface,
                                 const StdUnits& to, const NumberColumns& numbers) {
  ORKStandardValue& v = s.Values();
  const int section = v.FindSection(s.Full(path));
  if (section < 0) return std::nullopt;
  const StdUnits from = StdUnitConverter::UnitsOf(s.Open, s.Full(path), surface);
  if (!(from == to))
    _Conversions.insert(std::string(s.Name) + ": " + path + ": " + UnitsText(from) +
                        " \xE2\x86\x92 " + UnitsText(to));
  Rows rows;
  std::map<std::string, std::size_t> counts;
  for (int r = 1; r <= v.RowCount(section); ++r) {
    Cells cells(static_cast<std::size_t>(v.ColumnCount(section)));
    for (int c = 1; c <= v.ColumnCount(section); ++c)
      v.ReadCell(section, c, r, cells[static_cast<std::size_t>(c - 1)]);
    // The list of number columns comes from OURS and fits the other sides because their columns
    // are the same. Columns count from 1, cells from 0, and a cell that holds no real number is
    // left alone.
    for (const auto& [column, magnitude] : numbers) {
      auto* d = std::get_if<double>(&cells[static_cast<std::size_t>(column - 1)]);
      const bool angle = std::string(magnitude) == "Angle";
      if (d)
        *d = StdUnitConverter::Value(magnitude, *d, angle ? from.Angle : from.Length,
                                     angle ? to.Angle : to.Length);
    }
    // Surface rows get an empty name, so their keys differ only in the count and they are matched
    // by position.
    std::string name = surface ? std::string() : v.RowName(section, r).ConvertToUTF8();
    // Rows named A, B, A get the keys (A, 0), (B, 0), (A, 1), so repeated names are matched in the
    // order they occur.
    const Key key{name, counts[name]++};
    rows.Order.push_back(key);
    rows.Number[key] = r;
    rows.ByKey.emplace(key, std::move(cells));
  }
  return rows;
}

// Records one cell's three values. The word in gone stands for a row that OURS or THEIRS no longer
// has, while a row missing in BASE shows as (none). Only number columns have a unit to add.
void Merger::Conflict(const std::string& label, int column, const Cells* b, const Cells* o,
                      const Cells* t, const char* gone) {
  const auto c = static_cast<std::size_t>(column - 1);
  auto unit = _ColumnUnits.find(column);
  auto show = [&](const Cells* cells, const char* absent) {
    if (!cells) return std::string(absent);
    return StdStandardDiff::Show((*cells)[c]) +
           (unit == _ColumnUnits.end() ? std::string() : " " + unit->second);
  };
  Result.Conflicts.push_back(
      {label, _ColumnNames[c], show(b, "(none)"), show(o, gone), show(t, gone)});
}

// Starts from OURS and takes a cell of THEIRS where only THEIRS changed it. With base 10, ours 10
// and theirs 12 the cell becomes 12; with ours 11 it is a conflict and stays 11 unless THEIRS
// wins. When both sides added the row there is no base, and every differing cell is a conflict.
Cells Merger::Merge(const std::string& label, const Cells* b, const Cells& o, const Cells& t) {
  Cells out = o;
  for (std::size_t c = 0; c < o.size(); ++c) {
    if (o[c] == t[c] || (b && t[c] == (*b)[c])) continue;
    if (b && o[c] == (*b)[c]) {
      out[c] = t[c];
      continue;
    }
    Conflict(label, static_cast<int>(c) + 1, b, &o, &t, "");
    if (_Take == Take::Theirs) out[c] = t[c];
  }
  return out;
}

// The merged row, or none when it goes.
std::optional<Cells> Merger::Row(const std::string& label, const Cells* b, const Cells* o,
                                 const Cells* t) {
  auto some = [](const Cells* cells) {
    return cells ? std::optional<Cells>(*cells) : std::optional<Cells>();
  };
  // An absent row travels through these cases as null, so a row removed on one side and untouched
  // on the other is removed in the result.
  if (Same(o, t) || Same(t, b)) return some(o);
  if (Same(o, b)) return some(t);
  if (o && t) return Merge(label, b, *o, *t);
  // Changed on one side, removed on the other: every changed cell is a conflict.
  const Cells& kept = o ? *o : *t;
  for (std::size_t c = 0; c < kept.size(); ++c)
    if (!b || kept[c] != (*b)[c]) Conflict(label, static_cast<int>(c) + 1, b, o, t, "(removed)");
  // The winning side may be the one that removed the row, and then the row goes.
  return some(_Take == Take::Theirs ? t : o);
}

// OURS' order, with the rows THEIRS added after the row they follow there.
std::vector<Key> Merger::Order(const Rows& ours, const Rows& theirs,
                               const std::map<Key, Cells>& kept) const {
  // With A, B, C in OURS and A, X, Y, B, C in THEIRS, X goes after A and Y after X, since previous
  // moves along with each row. Rows that OURS has keep their places.
  std::vector<Key> order;
  for (const Key& k : ours.Order)
    if (kept.count(k)) order.push_back(k);
  std::optional<Key> previous;
  for (const Key& k : theirs.Order) {
    if (!kept.count(k)) continue;
    // Also true for a row that OURS removed and that came back because THEIRS wins.
    if (std::find(order.begin(), order.end(), k) == order.end()) {
      auto at = previous ? std::find(order.begin(), order.end(), *previous) : order.end();
      // No previous row means the new one comes first in THEIRS, so it goes to the front.
      order.insert(at == order.end() ? (previous ? order.end() : order.begin()) : at + 1, k);
    }
    previous = k;
  }
  return order;
}

// Merges one section or surface and, if the result differs from OURS, adds a plan for Apply. Names
// and units of the columns are set up first because Conflict reads them.
void Merger::Section(const std::string& path, bool surface) {
  const StdUnits to = MergedUnits(path, surface);
  const NumberColumns numbers =
      StdUnitConverter::NumberColumns(_Ours.Open, _Ours.Full(path), surface);
  ORKStandardValue& values = _Ours.Values();
  const int section = values.FindSection(_Ours.Full(path));
  _ColumnNames.clear();
  _ColumnUnits.clear();
  for (int c = 1; c <= values.ColumnCount(section); ++c)
    _ColumnNames.push_back(values.ColumnName(section, c).ConvertToUTF8());
  for (const auto& [column, magnitude] : numbers)
    _ColumnUnits[column] = std::string(magnitude) == "Angle" ? to.Angle : to.Length;
  // Both reads can be dereferenced because the structure check found this path on both sides.
  const Rows ours = *Read(_Ours, path, surface, to, numbers);
  const Rows theirs = *Read(_Theirs, path, surface, to, numbers);
  // A base of other columns (both sides changed them alike) counts as no rows at all.
  auto b = _BaseStructure.find(path);
  const std::optional<Rows> base = b != _BaseStructure.end() && b->second == _Structure[path]
                                       ? Read(_Base, path, surface, to, numbers)
                                       : Rows();
  std::set<Key> keys;
  for (const Rows* r : {&*base, &ours, &theirs})
    for (const Key& k : r->Order) keys.insert(k);
  std::map<Key, Cells> kept;
  for (const Key& k : keys) {
    // The row number in a label is the one in OURS if it has the row, otherwise in THEIRS,
    // otherwise in BASE.
    const Rows& named = ours.Find(k) ? ours : theirs.Find(k) ? theirs : *base;
    // The first row of a name is called by it, as Holes/Drill/M6; nameless and repeated ones go by
    // number, as Holes/Drill#5.
    const std::string label = surface ? path
                              : !k.first.empty() && k.second == 0
                                  ? path + "/" + k.first
                                  : path + "#" + std::to_string(named.Number.at(k));
    std::optional<Cells> row = Row(label, base->Find(k), ours.Find(k), theirs.Find(k));
    if (row) kept.emplace(k, std::move(*row));
  }
  const std::vector<Key> order = Order(ours, theirs, kept);
  // OURS was read in the merged units too, so a change of units alone makes no plan.
  if (order == ours.Order && std::all_of(order.begin(), order.end(),
                                         [&](const Key& k) { return kept.at(k) == *ours.Find(k); }))
    return;
  StdImportPlan plan;
  plan.Section = section;
  plan.Path = _Ours.Full(path);
  plan.Columns = values.ColumnCount(section);
  plan.Replace = true;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int existing = values.RowCount(section);
    // Rows are placed by position, not by key. If OURS has 3 rows and the result 4, the targets
    // are 1, 2, 3 and 0, where 0 says that no row exists there yet.
    plan.Targets.push_back(static_cast<int>(i) < existing ? static_cast<int>(i) + 1 : 0);
    const Cells& cells = kept.at(order[i]);
    // The cells of all rows lie one after another, plan.Columns to a row.
    plan.Cells.insert(plan.Cells.end(), cells.begin(), cells.end());
    const Cells* was = ours.Find(order[i]);
    if (!was)
      ++Result.Added;
    else if (*was != cells)
      ++Result.Changed;
  }
  for (const Key& k : ours.Order) Result.Removed += kept.count(k) ? 0 : 1;
  _Plans.push_back(std::move(plan));
}

// Unit entries (units true) or sections and surfaces, depth first.
void Merger::Walk(const std::vector<StdNode>& nodes, const std::string& parent, bool units) {
  for (const StdNode& n : nodes) {
    const std::string path = parent.empty() ? n.Name : parent + "/" + n.Name;
    if (units && n.NodeKind == StdNode::Kind::Entry) Entry(path);
    if (!units && (n.NodeKind == StdNode::Kind::Section || n.NodeKind == StdNode::Kind::Surface))
      Section(path, n.NodeKind == StdNode::Kind::Surface);
    Walk(n.Children, path, units);
  }
}

void Merger::Run() {
  _Structure = Describe(_Ours);
  RequireSameStructure(_Ours, _Theirs, _Structure);
  // BASE need not match the others; its structure tells which entries and sections can serve as a
  // base.
  _BaseStructure = Describe(_Base);
  // Units first: every section's numbers are compared in its merged units.
  Walk(_Ours.Open.Document().Children, "", true);
  Walk(_Ours.Open.Document().Children, "", false);
  Result.Conversions.assign(_Conversions.begin(), _Conversions.end());
}
void Merger::Apply(StdOpenStandard& ours) {
  // Unresolved conflicts hold back the whole merge, including changes that are not in dispute. The
  // counts in Result still tell what would have been taken.
  if (!Result.Conflicts.empty() && _Take == Take::None) return;
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [path, text] : _Entries) {
    ORKUnicodeString now;
    ours.Standard().Values()->GetStringValue(path, 1, now);
    if (now.ConvertToUTF8() != text) entries.emplace_back(path, text);
  }
  // Stands before the read-only test, so a merge that brings nothing succeeds on a read-only
  // standard and leaves no step in the history.
  if (_Plans.empty() && entries.empty()) return;
  if (ours.Standard().ReadOnly())
    throw StdEditError(StdEditError::Refused,
                       ours.Label() + " is read-only: THEIRS' changes cannot be merged into it");
  StdHistory& history = ours.History();
  // Everything up to Commit is one step. Any exception aborts it and is passed on, so OURS is not
  // left with only some of the sections written.
  history.Begin("merge of " + _Theirs.Open.Label());
  try {
    for (const StdImportPlan& plan : _Plans) StdCsvImport::Apply(ours, plan);
    for (const auto& [path, text] : entries)
      if (!ours.SetEntryText(path, text))
        throw StdEditError(StdEditError::BadInput, path + ": the unit entry cannot be written");
  } catch (...) {
    history.Abort();
    throw;
  }
  history.Commit();
  // Reached only after Commit.
  Result.Written = true;
}
}  // namespace

// A refused structure throws out of Run, before Apply has touched OURS.
StdMergeResult StdStandardMerge::Merge(const StdOpenStandard& base, StdOpenStandard& ours,
                                       const StdOpenStandard& theirs, Take take) {
  Merger merger(base, ours, theirs, take);
  merger.Run();
  merger.Apply(ours);
  return merger.Result;
}

// Conflicts come first, then conversions, then one line of totals such as "merged from THEIRS: 2
// row(s) changed, 1 added, 0 removed, 1 unit entry". Names and values from the standards are
// escaped. A conflict without a column is about a unit entry.
std::string StdStandardMerge::Text(const StdMergeResult& r, Take take) {
  std::string out;
  for (const StdMergeConflict& c : r.Conflicts)
    out += "conflict: " + StdSafeText::Escape(c.Node) +
           (c.Column.empty() ? std::string() : ": " + StdSafeText::Escape(c.Column)) + ": base " +
           StdSafeText::Escape(c.Base) + ", ours " + StdSafeText::Escape(c.Ours) + ", theirs " +
           StdSafeText::Escape(c.Theirs) + "\n";
  for (const std::string& c : r.Conversions) out += "converted: " + StdSafeText::Escape(c) + "\n";
  out += "merged from THEIRS: " + std::to_string(r.Changed) + " row(s) changed, " +
         std::to_string(r.Added) + " added, " + std::to_string(r.Removed) + " removed, " +
         std::to_string(r.Entries) + " unit entr" + (r.Entries == 1 ? "y" : "ies");
  if (!r.Conflicts.empty())
    out += "; " + std::to_string(r.Conflicts.size()) + " conflict(s)" +
           (take == Take::None   ? std::string(", left unresolved")
            : take == Take::Ours ? std::string(" resolved as OURS has them")
                                 : std::string(" resolved as THEIRS has them"));
  return out + "\n";
}
