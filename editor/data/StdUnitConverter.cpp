/*
 * Converts the stored lengths and angles of an open standard to other units, and supplies the
 * conversion rule, unit lookup and column lookup for single values and sections. A conversion
 * walks the node tree, rewriting number cells section by section while it only queues the new unit
 * symbols. The symbols are written after the walk, because the walk reads the old ones from the
 * same standard to know what each number is in. All writes sit between the history's Begin and
 * Commit, and any exception aborts the step.
 */
#include "StdUnitConverter.h"

#include <vector>

#include "ORKStandard.h"
#include "ORKUnitTable.h"
#include "StdDataColumns.h"
#include "StdEditError.h"
#include "StdHistory.h"
#include "StdMessages.h"
#include "StdNumberEntry.h"
#include "StdOpenStandard.h"
#include "StdPanelNumber.h"

namespace {
using Units = StdUnits;

// A unit entry's full path and the symbol to store there once the walk is over.
struct Entry {
  std::string Path, Text;
};

// Carries one conversion through the tree. An empty unit in _To means that magnitude keeps its
// unit, so neither its cells nor its entries are touched.
class Converter {
 public:
  Converter(StdOpenStandard& open, Units to) : _Open(open), _To(std::move(to)) {}
  // Recurses through plain nodes. The inherited units apply until a folder has its own Units node,
  // while root stays empty on the first call and is then fixed to the units found at the top
  // level.
  void Walk(const std::vector<StdNode>& nodes, const std::string& parent, const Units& inherited,
            const Units& root);
  std::size_t Converted = 0;
  std::vector<Entry> Entries;

 private:
  void Rows(const std::string& path, const Units& from, bool surface);
  Units UnitsAmong(const std::vector<StdNode>& nodes, const std::string& parent,
                   const Units& inherited);
  std::string Text(const std::string& path) const {
    ORKUnicodeString text;
    _Open.Standard().Values()->GetStringValue(path, 1, text);
    return text.ConvertToUTF8();
  }
  StdOpenStandard& _Open;
  Units _To;
};

// One column's numbers from one unit into another; the host's units are looked up once.
class Conversion {
 public:
  // The two panel numbers are set up in opposite units: _There in the target, _Back in the source.
  // Members are initialised in declaration order, so from and to are moved only after both have
  // read them.
  Conversion(const std::string& magnitude, std::string from, std::string to)
      : _There(magnitude, to),
        _Back(magnitude, from),
        _ThereRounding(StdPanelNumber::RoundingOf(_There.Resolution())),
        _BackRounding(StdPanelNumber::RoundingOf(_Back.Resolution())),
        _From(std::move(from)),
        _To(std::move(to)) {}
  // Converts v and tries the rounded result first. For example, 25.4 mm gives 1 in, and 1 in
  // converts back to 25.4, so 1 is stored; if the way back gave another number, the unrounded y
  // would be.
  double operator()(double v) const {
    std::string why;
    double y = 0, again = 0;
    if (!_There.Convert(v, _From, y, why, false))
      throw StdEditError(
          StdEditError::BadInput,
          StdMessages::Text("unit.cannotConvert", "cannot convert /p1 /p2 into /p3: /p4",
                            {std::to_string(v), _From, _To, why}));
    const double rounded = StdPanelNumber::Round(y, _ThereRounding);
    // Rounding is kept when it loses nothing: the rounded number converts back to v as it is,
    // or as a commit in the old unit would round it.
    if (_Back.Convert(rounded, _To, again, why, false) &&
        (again == v || StdPanelNumber::Round(again, _BackRounding) == v))
      return rounded;
    return y;
  }

 private:
  StdPanelNumber _There, _Back;
  StdPanelNumber::Rounding _ThereRounding, _BackRounding;
  std::string _From, _To;
};

// Rewrites the number cells of one section in place, with from being the units its numbers are in
// now.
void Converter::Rows(const std::string& path, const Units& from, bool surface) {
  ORKStandardValue& values = *_Open.Standard().Values();
  const int section = values.FindSection(path);
  if (section < 0) return;
  for (const auto& [column, magnitude] : StdUnitConverter::NumberColumns(_Open, path, surface)) {
    // The magnitude is a const char*, so it is made a string to compare the text and not the
    // pointers.
    const bool angle = std::string(magnitude) == "Angle";
    const std::string& to = angle ? _To.Angle : _To.Length;
    const std::string& was = angle ? from.Angle : from.Length;
    // With equal units the column is left alone, so its values are neither rounded nor counted.
    if (to.empty() || to == was) continue;
    const Conversion convert(magnitude, was, to);
    // Written as converted, column by column: the history keeps each column's old values once,
    // and the step is taken back whole when a value cannot be converted.
    for (int r = 1; r <= values.RowCount(section); ++r) {
      ORKStandardCellView cell;
      // Cells that cannot be viewed or hold something other than a double are passed over
      // unchanged.
      if (FAILED(values.ViewCell(section, column, r, cell)) ||
          !std::holds_alternative<double>(cell))
        continue;
      if (FAILED(values.WriteCell(section, column, r, convert(std::get<double>(cell)))))
        throw StdEditError(
            StdEditError::BadInput,
            StdMessages::Text("unit.valueUnwritable", "a converted value cannot be written"));
      ++Converted;
    }
  }
}

// The units a Units node among the nodes gives, and its entries queued for the new symbols.
Units Converter::UnitsAmong(const std::vector<StdNode>& nodes, const std::string& parent,
                            const Units& inherited) {
  for (const StdNode& n : nodes) {
    if (n.Name != "Units" || n.NodeKind != StdNode::Kind::Plain) continue;
    const std::string base = parent + "/Units/";
    for (const StdNode& e : n.Children) {
      if (e.NodeKind != StdNode::Kind::Entry) continue;
      // An entry with "Length" in its name gets the length symbol, and the others get the angle
      // symbol.
      const std::string& to = e.Name.find("Length") != std::string::npos ? _To.Length : _To.Angle;
      if (!to.empty()) Entries.push_back({base + e.Name, to});
    }
    // These are still the old symbols, since the entries above are only queued. Writing them at
    // once would make source and target look equal, and Rows would skip the columns.
    return {Text(base + "Length"), Text(base + "Angle")};
  }
  return inherited;
}

void Converter::Walk(const std::vector<StdNode>& nodes, const std::string& parent,
                     const Units& inherited, const Units& root) {
  // Found before any child is visited, so a Units node may stand anywhere among its siblings.
  const Units units = UnitsAmong(nodes, parent, inherited);
  // Surfaces read the root's units wherever they are.
  const Units& top = root.Length.empty() ? units : root;
  for (const StdNode& n : nodes) {
    const std::string path = parent + "/" + n.Name;
    if (n.NodeKind == StdNode::Kind::Plain && n.Name != "Units") Walk(n.Children, path, units, top);
    if (n.NodeKind == StdNode::Kind::Section) Rows(path, units, false);
    if (n.NodeKind == StdNode::Kind::Surface) Rows(path, top, true);
  }
}
}  // namespace

double StdUnitConverter::Value(const std::string& magnitude, double v, const std::string& from,
                               const std::string& to) {
  // Returned as it is, without the rounding a conversion may apply.
  if (from == to) return v;
  return Conversion(magnitude, from, to)(v);
}

StdUnits StdUnitConverter::UnitsOf(const StdOpenStandard& open, const std::string& path,
                                   bool surface) {
  const std::string& root = open.Document().Name;
  // For a section the last path part is cut off: "A/B/C" reads its units from "A/B/Units/".
  const std::string folder = surface ? root : path.substr(0, path.rfind('/'));
  auto entry = [&open, &folder](const char* which) {
    ORKUnicodeString text;
    open.Standard().Values()->GetStringValue(folder + "/Units/" + which, 1, text);
    return text.ConvertToUTF8();
  };
  return {entry("Length"), entry("Angle")};
}

std::vector<std::pair<int, const char*>> StdUnitConverter::NumberColumns(
    const StdOpenStandard& open, const std::string& path, bool surface) {
  ORKStandardValue& values = *open.Standard().Values();
  const int section = values.FindSection(path);
  std::vector<std::pair<int, const char*>> numbers;
  if (surface) {
    // Starts at column 2, so the first column is never reported; every real column after it counts
    // as a length.
    for (int c = 2; c <= values.ColumnCount(section); ++c)
      if (values.ColumnType(section, c) == ORKStdValueType_Real) numbers.emplace_back(c, "Length");
    return numbers;
  }
  // The column list counts from 0 and the standard from 1, so index 0 is reported as column 1.
  const StdDataColumns columns = StdDataColumns::Of(open, path);
  for (std::size_t c = 0; c < columns.Columns.size(); ++c) {
    const StdDataKind kind = columns.Columns[c].Kind;
    if (kind == StdDataKind::Length || kind == StdDataKind::Angle)
      numbers.emplace_back(static_cast<int>(c) + 1, StdDataColumns::MagnitudeOf(kind));
  }
  return numbers;
}

std::string StdUnitConverter::Convert(StdOpenStandard& open, const std::string& length,
                                      const std::string& angle) {
  // This check and the unit check below come before Begin, so a refusal leaves no open step in the
  // history.
  if (open.Standard().ReadOnly())
    throw StdEditError(
        StdEditError::Refused,
        StdMessages::Text("unit.readOnly", "/p1 is read-only: its units cannot be converted",
                          {open.Label()}));
  for (const auto& [unit, magnitude] : {std::pair{length, "Length"}, std::pair{angle, "Angle"}})
    if (!unit.empty() && !ORKUnitTable::FindBySymbol(magnitude, unit))
      throw StdEditError(StdEditError::BadInput, StdNumberEntry::NoSuchUnit(magnitude, unit));
  // One step, all or nothing: a value that cannot be converted takes back what was written.
  StdHistory& history = open.History();
  Converter converter(open, {length, angle});
  history.Begin();
  try {
    // Must finish before the loop below writes the symbols that it reads.
    converter.Walk(open.Document().Children, open.Document().Name, {}, {});
    for (const Entry& e : converter.Entries)
      if (!open.SetEntryText(e.Path, e.Text))
        throw StdEditError(StdEditError::BadInput,
                           StdMessages::Text("unit.entryUnwritable",
                                             "/p1: the unit entry cannot be written", {e.Path}));
  } catch (...) {
    // Catches every exception type, so the step is closed whatever failed, and the caller still
    // gets the original exception.
    history.Abort();
    throw;
  }
  history.Commit();
  // Counts cells written, lengths and angles together. With both units empty each column is
  // skipped and the count is 0.
  const std::string n = std::to_string(converter.Converted);
  if (length.empty() && angle.empty())
    return StdMessages::Text("unit.converted", "/p1: /p2 value(s) converted", {open.Label(), n});
  if (angle.empty())
    return StdMessages::Text("unit.convertedLengths", "/p1: /p2 value(s) converted, lengths in /p3",
                             {open.Label(), n, length});
  if (length.empty())
    return StdMessages::Text("unit.convertedAngles", "/p1: /p2 value(s) converted, angles in /p3",
                             {open.Label(), n, angle});
  return StdMessages::Text("unit.convertedBoth",
                           "/p1: /p2 value(s) converted, lengths in /p3, angles in /p4",
                           {open.Label(), n, length, angle});
}
