/*
 * Prints the rows of one section as aligned text, CSV or JSON. Print resolves the address, refuses
 * anything that isn't a section, and fetches the columns that say how each cell is shown. JSON is
 * built directly from the cell values and returns early; CSV and text share one grid of strings
 * whose first line is the header. The grid is filled before either is written, because text needs
 * the widest cell of each column first.
 */
#include "StdTablePrinter.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdNodeResolver.h"
#include "StdSectionColumns.h"

namespace {
using Kind = StdSectionColumn::Kind;

std::string Header(const StdSectionColumn& c) {
  return c.Unit.empty() ? c.Title : c.Title + " (" + c.Unit + ")";
}

// Text is passed on as it stands. An int is widened to double, so both kinds of number go through
// the column's own format.
std::string Cell(const StdSectionColumn& c, const ORKStandardCellValue& v) {
  if (const auto* text = std::get_if<ORKUnicodeString>(&v)) return text->ConvertToUTF8();
  const double number = std::holds_alternative<int>(v) ? std::get<int>(v) : std::get<double>(v);
  return StdSectionColumns::Format(c, number);
}

// Quotes go around a field only when it holds a comma, a quote or a line break, and inner quotes
// are doubled: a"b becomes "a""b".
std::string Csv(const std::string& field) {
  if (field.find_first_of(",\"\n\r") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char ch : field) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

// Display width: UTF-8 continuation bytes take no column.
std::size_t Width(const std::string& s) {
  // "é" is the two bytes C3 A9; A9 masked with C0 gives 80 and isn't counted, so the width is 1.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}
}  // namespace

// The match is exact, so "CSV" is refused with the list of known names.
StdTablePrinter::Format StdTablePrinter::ParseFormat(const std::string& name) {
  if (name == "text") return Format::Text;
  if (name == "csv") return Format::Csv;
  if (name == "json") return Format::Json;
  throw StdEditError(StdEditError::BadInput,
                     "unknown table format \"" + name + "\" (formats: text, csv, json)");
}

void StdTablePrinter::Print(std::ostream& out, ORKStandard& standard, const std::string& address,
                            Format format) {
  StdNodeRef ref = StdNodeResolver::Resolve(standard, address);
  // The node is tested for null first, since an address may resolve to none.
  if (!ref.Node || ref.Node->GetKind() != ORKStandardObject::Kind::Section)
    throw StdEditError(StdEditError::BadInput,
                       ref.Address + " is not a section: a table shows a section's rows");
  ORKStandardValue& values = *standard.Values();
  const int section = ref.Node->Section();
  const std::vector<StdSectionColumn> columns = StdSectionColumns::Of(standard, section);
  const int rows = values.RowCount(section);

  if (format == Format::Json) {
    // The ordered variant keeps keys in the order they are set; the plain json type would sort
    // them by name.
    nlohmann::ordered_json j;
    j["section"] = ref.Address;
    j["columns"] = nlohmann::ordered_json::array();
    for (const StdSectionColumn& c : columns) {
      nlohmann::ordered_json col = {{"name", c.Name}, {"title", c.Title}};
      // Unit and lines are left out when empty, so a reader must treat both keys as optional.
      if (!c.Unit.empty()) col["unit"] = c.Unit;
      if (!c.Lines.empty()) col["lines"] = c.Lines;
      j["columns"].push_back(std::move(col));
    }
    j["rows"] = nlohmann::ordered_json::array();
    for (int r = 1; r <= rows; ++r) {
      nlohmann::ordered_json line = nlohmann::ordered_json::array();
      const std::vector<ORKStandardCellValue> cells = values.ReadRow(section, r);
      for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells pair with columns by position, which requires that a row has no more cells than
        // the section has columns.
        const StdSectionColumn& c = columns[i];
        if (const auto* text = std::get_if<ORKUnicodeString>(&cells[i]))
          line.push_back(text->ConvertToUTF8());
        else if (c.What == Kind::Choice || c.What == Kind::Anchor)
          line.push_back(Cell(c, cells[i]));
        else if (const auto* integer = std::get_if<int>(&cells[i]))
          line.push_back(*integer);
        else
          line.push_back(std::get<double>(cells[i]));
      }
      j["rows"].push_back(std::move(line));
    }
    out << j.dump(2) << '\n';
    return;
  }

  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> head;
  for (const StdSectionColumn& c : columns) head.push_back(Header(c));
  // With the header as an ordinary first line, its titles count towards the widths and get the
  // same CSV quoting as the cells.
  lines.push_back(std::move(head));
  for (int r = 1; r <= rows; ++r) {
    const std::vector<ORKStandardCellValue> cells = values.ReadRow(section, r);
    std::vector<std::string> line;
    for (std::size_t i = 0; i < cells.size(); ++i) line.push_back(Cell(columns[i], cells[i]));
    lines.push_back(std::move(line));
  }
  if (format == Format::Csv) {
    for (const auto& line : lines) {
      for (std::size_t i = 0; i < line.size(); ++i) out << (i ? "," : "") << Csv(line[i]);
      out << '\n';
    }
    return;
  }
  std::vector<std::size_t> width(columns.size(), 0);
  for (const auto& line : lines)
    for (std::size_t i = 0; i < line.size(); ++i) width[i] = std::max(width[i], Width(line[i]));
  for (const auto& line : lines) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Numbers line up on the right, texts on the left.
      const bool number = i < columns.size() &&
                          (columns[i].What == Kind::Length || columns[i].What == Kind::Angle ||
                           columns[i].What == Kind::Other) &&
                          &line != &lines.front();
      // The width is the largest in the column, so this subtraction can't go below zero. With
      // width 4, the number 7 gets three spaces before it, while a text of one letter gets them
      // after it.
      const std::string pad(width[i] - Width(line[i]), ' ');
      text += (i ? "  " : "") + (number ? pad + line[i] : line[i] + pad);
    }
    // Drops the padding after the last cell. For a line of spaces only, the search gives npos, and
    // npos + 1 wraps to 0, so the whole line is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << '\n';
  }
}
