/*
 * Turns the header row of a CSV into one StdImportField per field and an index from section column
 * back to field. The constructor does the whole job: it hashes the options into a Lookup, sends
 * the trimmed fields left to right through Resolve, which uses Find for the column and UnitOf for
 * the unit, and refuses a column given twice or a missing name column. Refusals leave through
 * Fail, which throws, so a constructed object has passed these checks. The columns, titles,
 * options and label are held by reference and must outlive the object; Assumed still reads the
 * columns afterwards.
 */
#include "StdImportHeader.h"

#include <unordered_map>
#include <unordered_set>

#include "ORKUnitTable.h"
#include "StdCsvReader.h"
#include "StdEditError.h"
#include "StdMessages.h"
#include "StdNumberEntry.h"
#include "StdSafeText.h"

namespace {
std::string Trim(std::string_view s) {
  const std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(" \t") - b + 1));
}

// "Diameter [mm]" -> "Diameter", "mm" (open '[', close ']'); no unit: the text, "".
std::pair<std::string, std::string> SplitUnit(const std::string& text, char open, char close) {
  // The last opening bracket counts, so "Depth [max] [mm]" gives "Depth [max]" and "mm". The
  // length leaves out both brackets: in "Diameter [mm]" the bracket is at 9 of 13 characters, and
  // 13 - 9 - 2 = 2.
  const std::size_t at = text.rfind(open);
  if (text.empty() || text.back() != close || at == std::string::npos) return {text, {}};
  return {Trim(std::string_view(text).substr(0, at)),
          Trim(std::string_view(text).substr(at + 1, text.size() - at - 2))};
}
}  // namespace

// What the options say of the headers, by hash: the map's last word for each header wins.
struct StdImportHeader::Lookup {
  // Resolve tests this before Mapped, so a header both mapped and ignored is left out.
  std::unordered_set<std::string> Ignored;
  std::unordered_map<std::string, std::size_t> Mapped;  // header -> its last pair in the map
  explicit Lookup(const StdImportOptions& o) : Ignored(o.Ignore.begin(), o.Ignore.end()) {
    Mapped.reserve(o.Map.size());
    for (std::size_t i = 0; i < o.Map.size(); ++i) Mapped[o.Map[i].first] = i;
  }
};

void StdImportHeader::Fail(int line, int field, const std::string& what) const {
  throw StdEditError::InFile(_Label, std::to_string(line) + ":" + std::to_string(field), what);
}

int StdImportHeader::FindTitle(const std::string& title) const {
  return StdSectionColumns::ByTitle(_Shown, title);
}

int StdImportHeader::Find(const std::string& text, std::string& unit) const {
  // A column's own name whole first: names may hold brackets of their own.
  if (const int c = _Columns.Find(text)) return c;
  for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'(', ')'}}) {
    auto [name, given] = SplitUnit(text, open, close);
    // Missing or empty brackets give no unit to take; the whole text can still match as a title at
    // the end.
    if (given.empty()) continue;
    if (const int c = _Columns.Find(name)) {
      unit = given;
      return c;
    }
    if (const int c = FindTitle(name)) {
      unit = given;
      return c;
    }
  }
  return FindTitle(text);
}

StdImportField StdImportHeader::Resolve(int line, int field, const std::string& header,
                                        const Lookup& lookup) const {
  // The header as it stands and without its unit: either may be what the options name.
  const std::string bare = SplitUnit(header, '[', ']').first;
  const std::string titled = SplitUnit(header, '(', ')').first;
  StdImportField f;
  // For a header without a unit the three keys are equal and find the same pair, which does no
  // harm.
  const std::string* keys[] = {&header, &bare, &titled};
  for (const std::string* key : keys)
    if (lookup.Ignored.count(*key)) return f;
  const std::string* target = &header;
  std::size_t last = 0;
  for (const std::string* key : keys) {
    auto it = lookup.Mapped.find(*key);
    // The pair that stands later in the map wins, not the more exact key. With "Bore [mm]=A" at 0
    // and "Bore=B" at 1, the header "Bore [mm]" first takes A, then B, since 1 is not less than 0;
    // in the other order the bare key's 0 is less than 1 and is skipped.
    if (it == lookup.Mapped.end() || (target != &header && it->second < last)) continue;
    last = it->second;
    target = &_Options.Map[last].second;
  }
  std::string unit;
  f.Target = Find(*target, unit);
  // A map that names a column and no unit leaves the header's own unit as it is.
  if (f.Target != 0 && unit.empty() && target != &header) {
    // The header "Bore [mm]" mapped to "Diameter" gets its "mm" here. Square brackets count for
    // every kind, so UnitOf can refuse them on a text column; parentheses count for lengths and
    // angles alone, so a remark in them does not block a mapped text column.
    unit = SplitUnit(header, '[', ']').second;
    const StdDataKind kind = _Columns.Columns[static_cast<std::size_t>(f.Target - 1)].Kind;
    if (unit.empty() && (kind == StdDataKind::Length || kind == StdDataKind::Angle))
      unit = SplitUnit(header, '(', ')').second;
  }
  // Both branches throw, so UnitOf below can index the columns with Target - 1.
  if (f.Target == 0) {
    // A header the map sends to no column is a mistake in the map, not in the file.
    if (target == &header)
      Fail(line, field,
           StdMessages::Text(
               "import.unknownColumn",
               "unknown column /p1; the section's columns are /p2 (map it with "
               "--map /p3 or leave it out with --ignore /p4)",
               {StdSafeText::Quote(header), _Columns.Names(),
                StdSafeText::Quote(bare + "=" + StdMessages::Text("import.columnWord", "COLUMN")),
                StdSafeText::Quote(bare)}));
    Fail(line, field,
         StdMessages::Text("import.mapToNoColumn",
                           "the header map sends /p1 to /p2, which is no column of /p3; its "
                           "columns are /p4",
                           {StdSafeText::Quote(header), StdSafeText::Quote(*target),
                            StdSafeText::Escape(_Columns.Path), _Columns.Names()}));
  }
  UnitOf(line, field, unit, f);
  return f;
}

void StdImportHeader::UnitOf(int line, int field, const std::string& given,
                             StdImportField& f) const {
  const StdDataColumn& c = _Columns.Columns[static_cast<std::size_t>(f.Target - 1)];
  if (c.Kind == StdDataKind::Text || c.Kind == StdDataKind::Integer) {
    if (!given.empty())
      Fail(line, field,
           StdMessages::Text("import.noUnitHere", "/p1 holds no number with a unit", {c.Name}));
    return;
  }
  const std::string& option =
      c.Kind == StdDataKind::Angle ? _Options.AngleUnit : _Options.LengthUnit;
  // The header's unit comes first, then the option's, then the standard's. "Diameter" with "in" as
  // the length option gives "in" and is not assumed; with no option it gets the standard's unit
  // and is. Whichever wins is checked against the column's magnitude below.
  f.Assumed = given.empty() && option.empty();
  f.Unit = !given.empty() ? given : !option.empty() ? option : _Columns.UnitOf(c);
  const char* magnitude = StdDataColumns::MagnitudeOf(c.Kind);
  if (!ORKUnitTable::FindBySymbol(magnitude, f.Unit)) {
    Fail(line, field, c.Name + " " + StdNumberEntry::UnknownUnit(magnitude, f.Unit, false));
  }
}

StdImportHeader::StdImportHeader(const StdDataColumns& columns,
                                 const std::vector<StdSectionColumn>& shown,
                                 const StdImportOptions& options, const StdCsvRow& header,
                                 const std::string& label)
    : _Columns(columns),
      _Shown(shown),
      _Options(options),
      _Label(label),
      _FieldOf(columns.Columns.size() + 1, -1) {
  const Lookup lookup(options);
  _Fields.reserve(header.Fields.size());
  for (std::size_t i = 0; i < header.Fields.size(); ++i) {
    const int field = static_cast<int>(i) + 1;
    StdImportField f = Resolve(header.Line, field, Trim(header.Fields[i]), lookup);
    if (f.Target != 0) {
      // Holds the field from 0, or -1 while the column is free. If the second and fifth fields
      // both give one column, the slot holds 1 when the fifth arrives, and the message names field
      // 2.
      int& by = _FieldOf[static_cast<std::size_t>(f.Target)];
      if (by >= 0)
        Fail(
            header.Line, field,
            StdMessages::Text("import.columnTwice", "column /p1 is given twice (also by field /p2)",
                              {columns.Columns[static_cast<std::size_t>(f.Target - 1)].Name,
                               std::to_string(by + 1)}));
      by = static_cast<int>(i);
    }
    // Left-out fields are stored too, with Target 0, so that _Fields[i] stays the i-th field of
    // the header row.
    _Fields.push_back(std::move(f));
  }
  // Column 1 is the name column. The section must have at least one column, or this slot does not
  // exist.
  if (_FieldOf[1] < 0) {
    const std::string& name = columns.Columns[0].Name;
    Fail(header.Line, 1,
         StdMessages::Text("import.noNameColumn",
                           "no /p1 column: rows are paired and made by name (map a column to it "
                           "with --map HEADER=/p1)",
                           {name}));
  }
}

std::string StdImportHeader::Assumed() const {
  std::string out;
  for (const char* magnitude : {"Length", "Angle"}) {
    std::string names;
    std::string unit;
    for (const StdImportField& f : _Fields) {
      if (!f.Assumed) continue;
      // A left-out field returns from Resolve before UnitOf can set Assumed, so Target is at least
      // 1 here.
      const StdDataColumn& c = _Columns.Columns[static_cast<std::size_t>(f.Target - 1)];
      // The std::string makes this compare the characters; two char pointers would compare
      // addresses.
      if (StdDataColumns::MagnitudeOf(c.Kind) != std::string(magnitude)) continue;
      names += (names.empty() ? "" : ", ") + c.Name;
      // One unit is printed for the whole group: that of its last assumed field.
      unit = f.Unit;
    }
    if (names.empty()) continue;
    if (!out.empty()) out += "; ";
    out += StdMessages::Text("import.assumedFor", "/p1 for /p2", {unit, names});
  }
  return out;
}
