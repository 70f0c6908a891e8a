/*
 * Merges three standards: what THEIRS changed since BASE is brought into OURS, row by row and cell
 * by cell. Run first requires OURS and THEIRS to have the same structure, then merges the unit
 * entries and after them the sections, whose numbers are compared and stored in the merged units.
 * It only collects entry texts, import plans and conflicts; Apply writes them as one history step,
 * and only if each conflict has a choice. Conflicts are numbered in the order they are found, and
 * the choices given one by one rely on that order.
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
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"
#include "StdSectionColumns.h"
#include "StdStandardDiff.h"
#include "StdUnitConverter.h"

namespace {
using Take = StdStandardMerge::Take;
using Cells = std::vector<ORKStandardCellValue>;
// A row's name and how many rows before it bear the same one.
using Key = std::pair<std::string, std::size_t>;
using NumberColumns = std::vector<std::pair<int, const char*>>;

// One of the three standards. Paths in this code leave out the standard's name and Full puts the
// side's own in front, so a BASE of another name can still be read.
struct Side {
  const StdOpenStandard& Open;
  const char* Name;  // as the messages call it
  std::string Full(const std::string& path) const { return Open.Document().Name + "/" + path; }
  ORKStandardValue& Values() const { return *Open.Standard().Values(); }
};

// One side's rows of a section, as that side stores them, and its units.
struct Rows {
  // The units the numbers in ByKey are stored in; nothing is converted while reading.
  StdUnits Units;
  // Keys in row order. Rows named A, B, A have the keys (A,0), (B,0), (A,1), so repeated names are
  // matched by their turn.
  std::vector<Key> Order;
  std::map<Key, Cells> ByKey;
  std::map<Key, int> Number;  // from 1
  const Cells* Find(const Key& key) const {
    auto it = ByKey.find(key);
    return it == ByKey.end() ? nullptr : &it->second;
  }
};

// True when both are absent or both are present with equal cells. Numbers are compared exactly, so
// both must be in the same units.
bool Same(const std::optional<Cells>& a, const Cells* b) {
  return a ? b && *a == *b : b == nullptr;
}

// What each node is, by path: kind, late type and a section's columns with their types.
void Describe(const Side& s, const std::vector<StdNode>& nodes, const std::string& parent,
              std::map<std::string, std::string>& out) {
  for (const StdNode& n : nodes) {
    const std::string path = parent.empty() ? n.Name : parent + "/" + n.Name;
    std::string what = std::to_string(static_cast<int>(n.NodeKind)) + " " + n.LateType;
    if (n.NodeKind == StdNode::Kind::Section || n.NodeKind == StdNode::Kind::Surface) {
      ORKStandardValue& v = s.Values();
      // FindSection is used for surfaces as well as sections; columns are counted from 1.
      const int section = v.FindSection(s.Full(path));
      for (int c = 1; c <= v.ColumnCount(section); ++c)
        what += " " + v.ColumnName(section, c).ConvertToUTF8() + ":" +
                std::to_string(v.ColumnType(section, c));
    }
    out[path] = what;
    Describe(s, n.Children, path, out);
  }
}

// Starts from the children of the root, which keeps the standard's name out of the paths and lets
// maps of different standards be compared.
std::map<std::string, std::string> Describe(const Side& s) {
  std::map<std::string, std::string> out;
  Describe(s, s.Open.Document().Children, "", out);
  return out;
}

// The one thing OURS and THEIRS must agree on for a merge by rows and cells.
void RequireSameStructure(const Side& ours, const Side& theirs,
                          const std::map<std::string, std::string>& a) {
  // Always throws, which the code below counts on: past a call to refuse the checked condition
  // holds.
  auto refuse = [](const std::string& what) {
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("merge.structure",
                                         "cannot merge: OURS and THEIRS differ in /p1; merge takes "
                                         "rows, values and units only, so make them agree first "
                                         "(nothing was written)",
                                         {what}));
  };
  const StdDocument& da = ours.Open.Document();
  const StdDocument& db = theirs.Open.Document();
  if (da.Name != db.Name)
    refuse(StdMessages::Text("merge.inName", "the standard's name (/p1, /p2)",
                             {StdSafeText::Quote(da.Name), StdSafeText::Quote(db.Name)}));
  if (da.ReadOnly != db.ReadOnly)
    refuse(StdMessages::Text("merge.inReadOnly", "the read-only flag"));
  if (da.Notes != db.Notes) refuse(StdMessages::Text("merge.inNotes", "the notes"));
  const std::map<std::string, std::string> b = Describe(theirs);
  // The iterator may be used after the first test because refuse does not return. The second loop
  // is needed for the paths that only THEIRS has, which this one cannot see.
  for (const auto& [path, what] : a) {
    auto it = b.find(path);
    if (it == b.end())
      refuse(StdMessages::Text("merge.inTreeOurs", "the tree: /p1 is only in OURS",
                               {StdSafeText::Escape(path)}));
    if (it->second != what)
      refuse(StdMessages::Text("merge.inColumns", "the late type or the columns of /p1",
                               {StdSafeText::Escape(path)}));
  }
  for (const auto& [path, what] : b)
    if (!a.count(path))
      refuse(StdMessages::Text("merge.inTreeTheirs", "the tree: /p1 is only in THEIRS",
                               {StdSafeText::Escape(path)}));
}

std::string UnitsText(const StdUnits& u) { return u.Length + ", " + u.Angle; }

// Holds the state of one merge. The constructor takes OURS for reading; Apply is handed the same
// object again to change it, and it must not have changed since Run, because the plans were made
// from it.
class Merger {
 public:
  Merger(const StdOpenStandard& base, StdOpenStandard& ours, const StdOpenStandard& theirs,
         Take take, std::vector<Take> each)
      : _Base{base, "BASE"},
        _Ours{ours, "OURS"},
        _Theirs{theirs, "THEIRS"},
        _Take(take),
        _Each(std::move(each)) {}
  void Run();
  void Apply(StdOpenStandard& ours);
  StdMergeResult Result;

 private:
  void Walk(const std::vector<StdNode>& nodes, const std::string& parent, bool units);
  void Entry(const std::string& path);
  void Section(const std::string& path, bool surface, const std::string& lateType);
  int Columns(const std::string& path, bool surface, const std::string& lateType);
  void Plan(int section, const std::string& path, const Rows& ours, const std::vector<Key>& order,
            const std::map<Key, Cells>& kept);
  std::optional<Rows> Read(const Side& s, const std::string& path, bool surface);
  // A side's cells in other units; none stays none.
  std::optional<Cells> In(const Cells* cells, const StdUnits& from, const StdUnits& to) const;
  std::optional<Cells> Row(const std::string& label, const Key& key, const Rows& base,
                           const Rows& ours, const Rows& theirs);
  Cells Merge(const std::string& label, const Key& key, const Rows& base, const Rows& ours,
              const Rows& theirs);
  void Conflict(const std::string& label, std::size_t column, const std::optional<Cells>& b,
                const std::optional<Cells>& o, const std::optional<Cells>& t,
                const std::string& gone);
  std::vector<Key> Order(const Rows& ours, const Rows& theirs,
                         const std::map<Key, Cells>& kept) const;
  StdUnits MergedUnits(const std::string& path, bool surface) const;

  Side _Base, _Ours, _Theirs;
  Take _Take;
  std::vector<Take> _Each;  // by conflict, in the order they are found
  // How conflict i is resolved: its own choice, else the one for all.
  Take For(std::size_t i) const {
    // Choices beyond the last conflict are never asked for, and a list shorter than the conflicts
    // leaves the rest to the general choice.
    return i < _Each.size() && _Each[i] != Take::None ? _Each[i] : _Take;
  }
  // Valid only right after a conflict was added; on an empty list the index would wrap around.
  Take Last() const { return For(Result.Conflicts.size() - 1); }
  std::map<std::string, std::string> _Structure, _BaseStructure;
  std::map<std::string, std::string> _Entries;  // full path in OURS -> merged text
  std::vector<StdImportPlan> _Plans;
  // A set, so a line that comes up again is reported once and the report is sorted.
  std::set<std::string> _Conversions;
  // The section being merged: its columns' names and the unit each number is shown in.
  std::vector<std::string> _ColumnNames;
  std::map<int, std::string> _ColumnUnits;  // column from 1
  NumberColumns _Numbers;
  // The units the current section is merged into. Columns sets this and the three members above,
  // so it has to run before Read, Merge or Conflict deals with a section.
  StdUnits _Merged;
};

std::string EntryText(const Side& s, const std::string& path) {
  ORKUnicodeString text;
  s.Values().GetStringValue(s.Full(path), 1, text);
  return text.ConvertToUTF8();
}

// Three-way choice for one unit entry. With BASE mm, OURS mm and THEIRS in, the result is in; with
// BASE mm, OURS cm and THEIRS in, it is a conflict.
void Merger::Entry(const std::string& path) {
  const std::string o = EntryText(_Ours, path);
  const std::string t = EntryText(_Theirs, path);
  const bool inBase = _BaseStructure.count(path) != 0;
  const std::string b = inBase ? EntryText(_Base, path) : std::string();
  std::string merged = o;
  // Equal sides need no base. An entry that BASE lacks cannot count as unchanged, so differing
  // texts then fall through to a conflict.
  if (o == t || (inBase && t == b)) {
    // nothing of THEIRS to take
  } else if (inBase && o == b) {
    merged = t;
  } else {
    Result.Conflicts.push_back(
        {path, "", inBase ? b : StdMessages::Text("merge.none", "(none)"), o, t});
    // Without a choice OURS' text stands for now, so that the sections can still be compared in
    // some unit; Apply writes nothing in that case.
    if (Last() == Take::Theirs) merged = t;
  }
  // Stored even when unchanged, under the full path, as MergedUnits and Apply look entries up that
  // way.
  _Entries[_Ours.Full(path)] = merged;
  if (merged != o) ++Result.Entries;
}

// Starts from the units OURS uses now and replaces them with the merged entries of the folder that
// holds the section. The entries must therefore have been merged before any section is.
StdUnits Merger::MergedUnits(const std::string& path, bool surface) const {
  StdUnits u = StdUnitConverter::UnitsOf(_Ours.Open, _Ours.Full(path), surface);
  const std::string full = _Ours.Full(path);
  // For "Shop/ClearanceHoles/Fine/SimpleHoleValues" this is "Shop/ClearanceHoles/Fine", so its
  // entry is ".../Fine/Units/Length". A surface takes the Units folder at the root of the
  // standard.
  const std::string folder = surface ? _Ours.Open.Document().Name : full.substr(0, full.rfind('/'));
  if (auto it = _Entries.find(folder + "/Units/Length"); it != _Entries.end())
    u.Length = it->second;
  if (auto it = _Entries.find(folder + "/Units/Angle"); it != _Entries.end()) u.Angle = it->second;
  return u;
}

// Reads one side's section in its own units, giving each row its key, or gives none if that side
// lacks the section. It also notes a conversion when those units are not the merged ones.
std::optional<Rows> Merger::Read(const Side& s, const std::string& path, bool surface) {
  ORKStandardValue& v = s.Values();
  const int section = v.FindSection(s.Full(path));
  if (section < 0) return std::nullopt;
  Rows rows;
  rows.Units = StdUnitConverter::UnitsOf(s.Open, s.Full(path), surface);
  if (!(rows.Units == _Merged))
    _Conversions.insert(std::string(s.Name) + ": " + path + ": " + UnitsText(rows.Units) +
                        " \xE2\x86\x92 " + UnitsText(_Merged));
  // Counts the rows seen per name. The post-increment below gives the first row of a name 0 and
  // the next 1.
  std::map<std::string, std::size_t> counts;
  for (int r = 1; r <= v.RowCount(section); ++r) {
    Cells cells(static_cast<std::size_t>(v.ColumnCount(section)));
    for (int c = 1; c <= v.ColumnCount(section); ++c)
      v.ReadCell(section, c, r, cells[static_cast<std::size_t>(c - 1)]);
    // Surface rows are not asked for a name; they are keyed by an empty name and their position.
    std::string name = surface ? std::string() : v.RowName(section, r).ConvertToUTF8();
    const Key key{name, counts[name]++};
    rows.Order.push_back(key);
    rows.Number[key] = r;
    rows.ByKey.emplace(key, std::move(cells));
  }
  return rows;
}

// Converts the number columns only. Texts, and cells in those columns that hold no double, pass
// through unchanged.
std::optional<Cells> Merger::In(const Cells* cells, const StdUnits& from,
                                const StdUnits& to) const {
  if (!cells) return std::nullopt;
  Cells out = *cells;
  // Equal units skip the arithmetic, so the numbers stay bit for bit the same and exact comparison
  // keeps working.
  if (from == to) return out;
  for (const auto& [column, magnitude] : _Numbers) {
    auto* d = std::get_if<double>(&out[static_cast<std::size_t>(column - 1)]);
    const bool angle = std::string(magnitude) == "Angle";
    if (d)
      *d = StdUnitConverter::Value(magnitude, *d, angle ? from.Angle : from.Length,
                                   angle ? to.Angle : to.Length);
  }
  return out;
}

// The cells passed in must already be in the merged units, because the unit printed after a value
// is the merged one. The text in gone stands for a side that no longer has the row; an absent base
// shows as (none).
void Merger::Conflict(const std::string& label, std::size_t c, const std::optional<Cells>& b,
                      const std::optional<Cells>& o, const std::optional<Cells>& t,
                      const std::string& gone) {
  // c counts from 0, while _ColumnUnits is keyed by column numbers from 1. Text columns have no
  // entry and are shown without a unit.
  auto unit = _ColumnUnits.find(static_cast<int>(c) + 1);
  auto show = [&](const std::optional<Cells>& cells, const std::string& absent) {
    if (!cells) return absent;
    return StdStandardDiff::Show((*cells)[c]) +
           (unit == _ColumnUnits.end() ? std::string() : " " + unit->second);
  };
  Result.Conflicts.push_back({label, _ColumnNames[c],
                              show(b, StdMessages::Text("merge.none", "(none)")), show(o, gone),
                              show(t, gone)});
}

// Both sides changed the row: cell by cell, each side's change judged in its own units.
Cells Merger::Merge(const std::string& label, const Key& key, const Rows& base, const Rows& ours,
                    const Rows& theirs) {
  // Row calls this only when both sides hold the row, so o and t may be dereferenced; b is null
  // when both added a row with the same key.
  const Cells* b = base.Find(key);
  const Cells& o = *ours.Find(key);
  const Cells& t = *theirs.Find(key);
  // BASE is converted into each side's units before comparing. A side that merely went from mm to
  // in then counts as unchanged, where comparing raw numbers would mark each length as edited.
  const std::optional<Cells> bo = In(b, base.Units, ours.Units);
  const std::optional<Cells> bt = In(b, base.Units, theirs.Units);
  const std::optional<Cells> bm = In(b, base.Units, _Merged);
  const Cells mo = *In(&o, ours.Units, _Merged);
  const Cells mt = *In(&t, theirs.Units, _Merged);
  // OURS is the starting value, which covers the case without a branch below: only OURS changed,
  // or both came to the same value.
  Cells out = mo;
  for (std::size_t c = 0; c < o.size(); ++c) {
    const bool oursChanged = !b || o[c] != (*bo)[c];
    const bool theirsChanged = !b || t[c] != (*bt)[c];
    // Neither side touched the cell, so BASE is converted once instead of taking a number that was
    // already converted on its way into OURS. bm has a value here, since without b both flags are
    // true.
    if (!oursChanged && !theirsChanged)
      out[c] = (*bm)[c];
    else if (!oursChanged)
      out[c] = mt[c];
    else if (theirsChanged && mo[c] != mt[c]) {
      // Both sides changed the cell to different values. Until a choice is known, out keeps OURS'
      // value.
      Conflict(label, c, bm, mo, mt, "");
      if (Last() == Take::Theirs) out[c] = mt[c];
    }
  }
  return out;
}

// The merged row in the merged units, or none when it goes.
std::optional<Cells> Merger::Row(const std::string& label, const Key& key, const Rows& base,
                                 const Rows& ours, const Rows& theirs) {
  // A null pointer means the side lacks the row: added elsewhere if BASE lacks it too, removed if
  // BASE has it. Absence on both BASE and a side therefore counts as that side having changed
  // nothing.
  const Cells* b = base.Find(key);
  const Cells* o = ours.Find(key);
  const Cells* t = theirs.Find(key);
  // A side whose row is base's, converted into its units, did not change it.
  const std::optional<Cells> bo = In(b, base.Units, ours.Units);
  const std::optional<Cells> bt = In(b, base.Units, theirs.Units);
  const bool oursSame = Same(bo, o);
  const bool theirsSame = Same(bt, t);
  if (oursSame && theirsSame) return In(b, base.Units, _Merged);
  // Only one side changed, so its version is taken whole, including its absence: a row that THEIRS
  // removed and OURS left alone comes out as none. A row that only one side added is handled here
  // too.
  if (theirsSame) return In(o, ours.Units, _Merged);
  if (oursSame) return In(t, theirs.Units, _Merged);
  if (o && t) return Merge(label, key, base, ours, theirs);
  // Both sides removed the row, so there is nothing to disagree on.
  if (!o && !t) return std::nullopt;
  // Changed on one side, removed on the other: every changed cell is a conflict.
  const Cells& kept = o ? *o : *t;
  // The BASE row in the units of the side that still has it, so that only real edits are listed as
  // conflicts.
  const std::optional<Cells>& was = o ? bo : bt;
  const std::optional<Cells> bm = In(b, base.Units, _Merged);
  const std::optional<Cells> mo = In(o, ours.Units, _Merged);
  const std::optional<Cells> mt = In(t, theirs.Units, _Merged);
  // The row goes one way whole: as its first conflict is resolved.
  const std::size_t first = Result.Conflicts.size();
  for (std::size_t c = 0; c < kept.size(); ++c)
    if (!was || kept[c] != (*was)[c])
      Conflict(label, c, bm, mo, mt, StdMessages::Text("merge.removed", "(removed)"));
  // A row cannot be half removed, so later conflicts of the row do not change the outcome, though
  // Apply still wants a choice for each. Without one OURS' version is returned, which may be none.
  return For(first) == Take::Theirs ? mt : mo;
}

// OURS' order, with the rows THEIRS added after the row they follow there.
std::vector<Key> Merger::Order(const Rows& ours, const Rows& theirs,
                               const std::map<Key, Cells>& kept) const {
  // OURS [A, B] and THEIRS [A, X, B] give [A, X, B]. If THEIRS merely moved rows, the order of
  // OURS stays.
  std::vector<Key> order;
  for (const Key& k : ours.Order)
    if (kept.count(k)) order.push_back(k);
  std::optional<Key> previous;
  for (const Key& k : theirs.Order) {
    if (!kept.count(k)) continue;
    if (std::find(order.begin(), order.end(), k) == order.end()) {
      // No previous row means that X comes first in THEIRS, so it goes to the front. The position
      // is searched anew on each turn because insert invalidates iterators.
      auto at = previous ? std::find(order.begin(), order.end(), *previous) : order.end();
      order.insert(at == order.end() ? (previous ? order.end() : order.begin()) : at + 1, k);
    }
    // Moves on for each kept row, also those OURS already has, so several added rows in a run stay
    // in THEIRS' order.
    previous = k;
  }
  return order;
}

// The columns of a section of OURS and the merged unit of each number.
int Merger::Columns(const std::string& path, bool surface, const std::string& lateType) {
  // Sets up the members that the other methods read for this section and returns its number in
  // OURS.
  _Merged = MergedUnits(path, surface);
  _Numbers = StdUnitConverter::NumberColumns(_Ours.Open, _Ours.Full(path), surface);
  ORKStandardValue& values = _Ours.Values();
  const int section = values.FindSection(_Ours.Full(path));
  _ColumnNames.clear();
  _ColumnUnits.clear();
  // Conflicts name a column in the words its panel shows.
  const std::string panel = StdSectionColumns::PanelOf(lateType);
  for (int c = 1; c <= values.ColumnCount(section); ++c)
    _ColumnNames.push_back(
        StdSectionColumns::Label(panel, values.ColumnName(section, c).ConvertToUTF8()));
  // A number column has either the Angle magnitude or is treated as a length.
  for (const auto& [column, magnitude] : _Numbers)
    _ColumnUnits[column] = std::string(magnitude) == "Angle" ? _Merged.Angle : _Merged.Length;
  return section;
}

// How a conflict names a row: by name when it is the first of its name, else by number.
std::string Label(const std::string& path, bool surface, const Key& key, const Rows& named) {
  if (surface) return path;
  // named must be a side that holds the key, as at throws otherwise. The second row called M5,
  // being the fourth of its section, is shown as "path#4".
  return !key.first.empty() && key.second == 0 ? path + "/" + key.first
                                               : path + "#" + std::to_string(named.Number.at(key));
}

void Merger::Section(const std::string& path, bool surface, const std::string& lateType) {
  const int section = Columns(path, surface, lateType);
  // Both reads give a value because RequireSameStructure has shown that the path exists on both
  // sides.
  const Rows ours = *Read(_Ours, path, surface);
  const Rows theirs = *Read(_Theirs, path, surface);
  // A base of other columns (both sides changed them alike) counts as no rows at all.
  auto b = _BaseStructure.find(path);
  // The description must be equal to the letter, so BASE rows have as many cells as the others and
  // can be indexed by the same column. With no rows in BASE, each row counts as added.
  const std::optional<Rows> base = b != _BaseStructure.end() && b->second == _Structure[path]
                                       ? Read(_Base, path, surface)
                                       : Rows{_Merged, {}, {}, {}};
  // The set visits the rows sorted by name and then by turn, not in row order. That fixes the
  // order of the conflicts in a section, and so the position each choice in the list refers to.
  std::set<Key> keys;
  for (const Rows* r : {&*base, &ours, &theirs})
    for (const Key& k : r->Order) keys.insert(k);
  std::map<Key, Cells> kept;
  for (const Key& k : keys) {
    // Picks a side that has the row, OURS first, because Label may need its row number there.
    const Rows& named = ours.Find(k) ? ours : theirs.Find(k) ? theirs : *base;
    std::optional<Cells> row = Row(Label(path, surface, k, named), k, *base, ours, theirs);
    if (row) kept.emplace(k, std::move(*row));
  }
  const std::vector<Key> order = Order(ours, theirs, kept);
  // Nothing to write when rows, order and numbers are as OURS stores them. The kept cells are in
  // the merged units, so a change of unit alone makes numbers differ and the section is written.
  if (order == ours.Order && std::all_of(order.begin(), order.end(),
                                         [&](const Key& k) { return kept.at(k) == *ours.Find(k); }))
    return;
  Plan(section, path, ours, order, kept);
}

// The section becomes exactly the merged rows, in their order.
void Merger::Plan(int section, const std::string& path, const Rows& ours,
                  const std::vector<Key>& order, const std::map<Key, Cells>& kept) {
  // The cells of all rows in one flat list, row after row, which is the form OfRows is given.
  Cells all;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Cells& cells = kept.at(order[i]);
    all.insert(all.end(), cells.begin(), cells.end());
    // OURS' cells are compared as stored, so a row whose numbers were only converted to new units
    // counts as changed.
    const Cells* was = ours.Find(order[i]);
    if (!was)
      ++Result.Added;
    else if (*was != cells)
      ++Result.Changed;
  }
  for (const Key& k : ours.Order) Result.Removed += kept.count(k) ? 0 : 1;
  _Plans.push_back(StdCsvImport::OfRows(_Ours.Open, section, _Ours.Full(path), all));
}

// Unit entries (units true) or sections and surfaces, depth first.
void Merger::Walk(const std::vector<StdNode>& nodes, const std::string& parent, bool units) {
  // Walks OURS' tree alone, as THEIRS has the same paths. Conflicts are thus numbered in the order
  // of the tree, those of the unit entries before those of the sections.
  for (const StdNode& n : nodes) {
    const std::string path = parent.empty() ? n.Name : parent + "/" + n.Name;
    if (units && n.NodeKind == StdNode::Kind::Entry) Entry(path);
    if (!units && (n.NodeKind == StdNode::Kind::Section || n.NodeKind == StdNode::Kind::Surface))
      Section(path, n.NodeKind == StdNode::Kind::Surface, n.LateType);
    Walk(n.Children, path, units);
  }
}

void Merger::Run() {
  // The structure is described first because the check uses it, and Section later compares it with
  // BASE's. BASE itself may differ in structure.
  _Structure = Describe(_Ours);
  RequireSameStructure(_Ours, _Theirs, _Structure);
  _BaseStructure = Describe(_Base);
  // Units first: every section's numbers are compared in its merged units.
  Walk(_Ours.Open.Document().Children, "", true);
  Walk(_Ours.Open.Document().Children, "", false);
  Result.Conversions.assign(_Conversions.begin(), _Conversions.end());
}
void Merger::Apply(StdOpenStandard& ours) {
  // One conflict without a choice of its own or a general one leaves the whole merge unwritten;
  // there is no partial result.
  for (std::size_t i = 0; i < Result.Conflicts.size(); ++i)
    if (For(i) == Take::None) Result.Resolved = false;
  if (!Result.Resolved) return;
  std::vector<std::pair<std::string, std::string>> entries;
  // Only the entries whose text really differs are written, so an unchanged unit does not make a
  // step in the history.
  for (const auto& [path, text] : _Entries) {
    ORKUnicodeString now;
    ours.Standard().Values()->GetStringValue(path, 1, now);
    if (now.ConvertToUTF8() != text) entries.emplace_back(path, text);
  }
  // Comes before the read-only test, so a merge that brings nothing new succeeds on a read-only
  // standard as well.
  if (_Plans.empty() && entries.empty()) return;
  if (ours.Standard().ReadOnly())
    throw StdEditError(
        StdEditError::Refused,
        StdMessages::Text("merge.readOnly",
                          "/p1 is read-only: THEIRS' changes cannot be merged into it",
                          {ours.Label()}));
  StdHistory& history = ours.History();
  // From here on either Commit or Abort must follow; the catch below covers whatever is thrown in
  // between.
  history.Begin(StdMessages::Text("merge.stepName", "merge of /p1", {_Theirs.Open.Label()}));
  try {
    // The numbers in the plans are already in the merged units, so the unit entries have to change
    // in the same step, or the rows would be read in the wrong unit.
    for (StdImportPlan& plan : _Plans) StdCsvImport::Apply(ours, plan);
    for (const auto& [path, text] : entries)
      if (!ours.SetEntryText(path, text))
        throw StdEditError(StdEditError::BadInput,
                           StdMessages::Text("unit.entryUnwritable",
                                             "/p1: the unit entry cannot be written", {path}));
  } catch (...) {
    // Ends the step begun above before the error goes on to the caller, so a failure halfway does
    // not leave the step open.
    history.Abort();
    throw;
  }
  history.Commit();
  Result.Written = true;
}
}  // namespace

// Unresolved conflicts are not thrown but returned in the result with nothing written, whereas a
// different structure, a read-only OURS or a failed write throws StdEditError. Of the three
// standards only ours is changed.
StdMergeResult StdStandardMerge::Merge(const StdOpenStandard& base, StdOpenStandard& ours,
                                       const StdOpenStandard& theirs, Take take,
                                       const std::vector<Take>& each) {
  Merger merger(base, ours, theirs, take, each);
  merger.Run();
  merger.Apply(ours);
  return merger.Result;
}

// One line per conflict, one per conversion, then a summary line. Names and values come from the
// standards, so they are escaped before they are printed.
std::string StdStandardMerge::Text(const StdMergeResult& r, Take take) {
  std::string out;
  for (const StdMergeConflict& c : r.Conflicts)
    out += StdMessages::Text(
               "merge.conflict", "conflict: /p1: base /p2, ours /p3, theirs /p4",
               {StdSafeText::Escape(c.Node) +
                    (c.Column.empty() ? std::string() : ": " + StdSafeText::Escape(c.Column)),
                StdSafeText::Escape(c.Base), StdSafeText::Escape(c.Ours),
                StdSafeText::Escape(c.Theirs)}) +
           "\n";
  for (const std::string& c : r.Conversions)
    out += StdMessages::Text("merge.converted", "converted: /p1", {StdSafeText::Escape(c)}) + "\n";
  const std::string entries = std::to_string(r.Entries);
  out += StdMessages::Text(
      "merge.summary", "merged from THEIRS: /p1 row(s) changed, /p2 added, /p3 removed, /p4",
      {std::to_string(r.Changed), std::to_string(r.Added), std::to_string(r.Removed),
       r.Entries == 1 ? StdMessages::Text("merge.unitEntry", "/p1 unit entry", {entries})
                      : StdMessages::Text("merge.unitEntries", "/p1 unit entries", {entries})});
  if (!r.Conflicts.empty()) {
    const std::string n = std::to_string(r.Conflicts.size());
    out += "; ";
    // A resolved merge with no general choice means that each conflict had its own, hence "one by
    // one". With a general choice the text names that one, even if single conflicts were decided
    // otherwise.
    out += !r.Resolved
               ? StdMessages::Text("merge.unresolved", "/p1 conflict(s), left unresolved", {n})
           : take == Take::None
               ? StdMessages::Text("merge.resolvedEach", "/p1 conflict(s) resolved one by one", {n})
           : take == Take::Ours
               ? StdMessages::Text("merge.resolvedOurs",
                                   "/p1 conflict(s) resolved as OURS has them", {n})
               : StdMessages::Text("merge.resolvedTheirs",
                                   "/p1 conflict(s) resolved as THEIRS has them", {n});
  }
  return out + "\n";
}

// Reads a comma-separated list in which the position is the number of the conflict. Words must
// match exactly, without spaces; "ours,,theirs" gives OURS, no choice, THEIRS.
std::vector<StdStandardMerge::Take> StdStandardMerge::Choices(const std::string& list) {
  std::vector<Take> each;
  std::size_t start = 0;
  // start may equal the size once more, so a trailing comma yields one last empty word: "ours,"
  // gives two choices, the second none. An empty list gives no choices at all.
  while (start <= list.size() && !list.empty()) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    const std::string word = list.substr(start, end - start);
    if (word == "ours")
      each.push_back(Take::Ours);
    else if (word == "theirs")
      each.push_back(Take::Theirs);
    else if (word == "-" || word.empty())
      each.push_back(Take::None);
    else
      throw StdEditError(
          StdEditError::BadInput,
          StdMessages::Text("merge.badChoice",
                            "--resolve: /p1 is not ours, theirs or - (conflict /p2)",
                            {StdSafeText::Quote(word), std::to_string(each.size() + 1)}));
    // After the last word end is the list's size, so start goes past it and the loop stops.
    start = end + 1;
  }
  return each;
}
