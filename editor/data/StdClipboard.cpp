/*
 * Turns copied cells into a JSON payload plus tab-separated text, and turns a payload back into
 * rows for a paste. Encode writes both forms from one StdTransfer. Decode checks the payload from
 * the outside in, first the format, then members, units, columns and each row, so that later steps
 * can index without asking again. Both Paste overloads only fill in options; PasteWith decodes,
 * hands the rows to StdRowTransfer and turns exceptions into a result.
 */
#include "StdClipboard.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdMessages.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"
#include "StdRowTransfer.h"
#include "StdSectionColumns.h"
#include "StdShownNumber.h"

namespace {
using json = nlohmann::ordered_json;
// Written by Encode and demanded by Decode; changing it makes payloads already on a clipboard
// unreadable.
constexpr const char* kFormat = "torvex-cells";

// Used in both directions, kind to name in Encode and name to kind in Column, so a new kind needs
// an entry here to survive a copy.
constexpr struct {
  StdDataKind Kind;
  const char* Name;
} kKinds[] = {{StdDataKind::Text, "text"},
              {StdDataKind::Length, "length"},
              {StdDataKind::Angle, "angle"},
              {StdDataKind::Integer, "integer"}};

// Being noreturn lets the checks below go straight on to use what they have checked, and lets
// Column end without a return.
[[noreturn]] void Bad(const std::string& what) {
  throw StdEditError(
      StdEditError::BadInput,
      StdMessages::Text("paste.unusable", "the clipboard's /p1 content is not usable: /p2",
                        {kFormat, what}));
}

// Keeps whole numbers as JSON integers, which Cell insists on for an integer column.
json Value(const ORKStandardCellValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<int>(&v)) return *i;
  return std::get<ORKUnicodeString>(v).ConvertToUTF8();
}

// The cell of row `row` (from 1) in `column`; the place is worded only when the cell is bad.
ORKStandardCellValue Cell(const json& v, const StdDataColumn& column, std::size_t row) {
  // The column's declared kind decides what JSON type is accepted; nothing is converted from text.
  switch (column.Kind) {
    case StdDataKind::Text:
      if (!v.is_string())
        Bad(StdMessages::Text("paste.notText", "row /p1, column /p2 is not a text",
                              {std::to_string(row), column.Name}));
      return ORKUnicodeString(v.get<std::string>());
    case StdDataKind::Integer:
      // The second test catches numbers an int cannot hold: 3000000000 changes when narrowed, so
      // the two differ. A value written as 2.0 is a JSON float and is refused too.
      if (!v.is_number_integer() || v.get<long long>() != v.get<int>())
        Bad(StdMessages::Text("paste.notWhole", "row /p1, column /p2 is not a whole number",
                              {std::to_string(row), column.Name}));
      return v.get<int>();
    case StdDataKind::Length:
    case StdDataKind::Angle:
      break;
  }
  // Lengths and angles share this check. A whole number is fine here, 5 being read as 5.0.
  if (!v.is_number() || !std::isfinite(v.get<double>()))
    Bad(StdMessages::Text("paste.notNumber", "row /p1, column /p2 is not a number",
                          {std::to_string(row), column.Name}));
  return v.get<double>();
}

StdDataColumn Column(const json& c, std::size_t i) {
  const std::string n = std::to_string(i + 1);
  // Presence is tested before the type, because operator[] on a const JSON object must not be
  // given a missing key.
  if (!c.is_object() || !c.contains("name") || !c["name"].is_string() || !c.contains("kind") ||
      !c["kind"].is_string())
    Bad(StdMessages::Text("paste.columnUnnamed", "column /p1 has no name and kind", {n}));
  StdDataColumn column;
  column.Name = c["name"].get<std::string>();
  const std::string kind = c["kind"].get<std::string>();
  for (const auto& k : kKinds)
    if (kind == k.Name) {
      column.Kind = k.Kind;
      return column;
    }
  Bad(StdMessages::Text("paste.unknownKind", "column /p1 has the unknown kind \"/p2\"", {n, kind}));
}

// A cell as the section's table shows it.
std::string Shown(const StdSectionColumn& column, const ORKStandardCellValue& v) {
  if (const auto* text = std::get_if<ORKUnicodeString>(&v)) return text->ConvertToUTF8();
  // Both branches meet as a double, so an integer cell goes through the same formatting.
  return StdShownNumber::Of(
      column, std::holds_alternative<int>(v) ? std::get<int>(v) : std::get<double>(v));
}

// Looks the section up by its path in the given standard, so the rows must have been taken from
// that same standard.
std::string Text(const StdOpenStandard& open, const StdTransfer& t) {
  const StdNodeRef ref = StdNodeResolver::Resolve(open.Standard(), t.Section);
  const std::vector<StdSectionColumn> all =
      StdSectionColumns::Of(open.Standard(), ref.Node->Section());
  // Pointers into all, which must stay unchanged while they are used.
  std::vector<const StdSectionColumn*> shown;
  for (const StdDataColumn& c : t.Columns)
    for (const StdSectionColumn& s : all)
      if (s.Name == c.Name) shown.push_back(&s);
  std::string text;
  for (const auto& row : t.Rows) {
    // Tabs stand between cells only, and each row, the last included, ends in a newline.
    for (std::size_t c = 0; c < row.size() && c < shown.size(); ++c)
      text += (c > 0 ? "\t" : "") + Shown(*shown[c], row[c]);
    text += '\n';
  }
  return text;
}
}  // namespace

StdClipboardContent StdClipboard::Encode(const StdOpenStandard& open, const StdTransfer& t) {
  json columns = json::array();
  // The columns keep the order of the cells in each row; Decode pairs them by position.
  for (const StdDataColumn& c : t.Columns)
    for (const auto& k : kKinds)
      if (k.Kind == c.Kind) columns.push_back({{"name", c.Name}, {"kind", k.Name}});
  json rows = json::array();
  for (const auto& row : t.Rows) {
    json cells = json::array();
    for (const ORKStandardCellValue& v : row) cells.push_back(Value(v));
    rows.push_back(std::move(cells));
  }
  // Braces whose entries are all pairs starting with a string become JSON objects, hence the
  // nesting.
  const json payload = {{"format", kFormat},
                        {"version", 1},
                        {"source", t.Source},
                        {"section", t.Section},
                        {"units", {{"length", t.Units.Length}, {"angle", t.Units.Angle}}},
                        {"wholeRows", t.WholeRows},
                        {"columns", columns},
                        {"rows", rows}};
  return {payload.dump(), Text(open, t)};
}

StdTransfer StdClipboard::Decode(const std::string& payload) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // turns into the usual message.
  const json j = json::parse(payload, nullptr, false);
  if (j.is_discarded() || !j.is_object())
    Bad(StdMessages::Text("paste.notObject", "it is not a JSON object"));
  if (j.value("format", "") != kFormat || j.value("version", 0) != 1)
    Bad(StdMessages::Text("paste.notFormat", "it is not of format /p1 version 1", {kFormat}));
  // All members are checked up front, since j is const and the lookups below need their keys to
  // exist.
  for (const char* member : {"source", "section", "units", "wholeRows", "columns", "rows"})
    if (!j.contains(member))
      Bad(StdMessages::Text("paste.noMember", "it has no \"/p1\"", {member}));
  StdTransfer t;
  // A source or section that is no string becomes empty instead of failing the paste.
  t.Source = j["source"].is_string() ? j["source"].get<std::string>() : "";
  t.Section = j["section"].is_string() ? j["section"].get<std::string>() : "";
  const json& units = j["units"];
  // A missing symbol falls back to a null value, which is no string, so one test covers both
  // absence and a wrong type.
  if (!units.is_object() || !units.value("length", json()).is_string() ||
      !units.value("angle", json()).is_string())
    Bad(StdMessages::Text("paste.badUnits", "its units are not a length and an angle symbol"));
  t.Units = {units["length"].get<std::string>(), units["angle"].get<std::string>()};
  t.WholeRows = j["wholeRows"].is_boolean() && j["wholeRows"].get<bool>();
  if (!j["columns"].is_array() || !j["rows"].is_array())
    Bad(StdMessages::Text("paste.noLists", "its columns or rows are no list"));
  for (std::size_t i = 0; i < j["columns"].size(); ++i)
    t.Columns.push_back(Column(j["columns"][i], i));
  for (std::size_t r = 0; r < j["rows"].size(); ++r) {
    const json& row = j["rows"][r];
    // Having exactly one value per column makes indexing t.Columns by cell valid in the loop
    // below.
    if (!row.is_array() || row.size() != t.Columns.size())
      Bad(StdMessages::Text("paste.rowWidth", "row /p1 does not have one value per column",
                            {std::to_string(r + 1)}));
    std::vector<ORKStandardCellValue> cells;
    for (std::size_t c = 0; c < row.size(); ++c) cells.push_back(Cell(row[c], t.Columns[c], r + 1));
    t.Rows.push_back(std::move(cells));
  }
  return t;
}

namespace {
// Decoding comes before the transfer is called, so a bad payload never reaches the target. Every
// standard exception ends as Ok = false with its text, and callers need no handler of their own.
StdPasteResult PasteWith(StdOpenStandard& to, const std::string& section,
                         const std::string& payload, const StdTransferOptions& options) {
  try {
    return {true,
            StdRowTransfer::Into(to, section, StdClipboard::Decode(payload), options, "paste")};
  } catch (const std::exception& e) {
    return {false, StdMessages::Text("paste.nothingPasted", "/p1; nothing was pasted", {e.what()})};
  }
}
}  // namespace

StdPasteResult StdClipboard::Paste(StdOpenStandard& to, const std::string& section,
                                   const std::string& payload, int firstRow, bool replace) {
  StdTransferOptions options;
  options.FirstRow = firstRow;
  options.Replace = replace;
  return PasteWith(to, section, payload, options);
}

StdPasteResult StdClipboard::Paste(StdOpenStandard& to, const std::string& section,
                                   const std::string& payload, const std::vector<int>& rows) {
  StdTransferOptions options;
  // One target row for each carried row, in place of a first row to count from.
  options.Rows = rows;
  return PasteWith(to, section, payload, options);
}
