#include "StdTablePrinter.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdNodeResolver.h"
#include "StdSafeText.h"
#include "StdSectionColumns.h"

namespace {
using Kind = StdSectionColumn::Kind;

std::string Header(const StdSectionColumn& c) {
  return c.Unit.empty() ? c.Title : c.Title + " (" + c.Unit + ")";
}

std::string Cell(const StdSectionColumn& c, const ORKStandardCellValue& v) {
  if (const auto* text = std::get_if<ORKUnicodeString>(&v)) return text->ConvertToUTF8();
  const double number = std::holds_alternative<int>(v) ? std::get<int>(v) : std::get<double>(v);
  return StdSectionColumns::Format(c, number);
}

std::string Csv(const std::string& field) {
  if (field.find_first_of(",\"\n\r") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char ch : field) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

// Display width: UTF-8 continuation bytes take no column.
std::size_t Width(const std::string& s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}
}  // namespace

StdTablePrinter::Format StdTablePrinter::ParseFormat(const std::string& name) {
  if (name == "text") return Format::Text;
  if (name == "csv") return Format::Csv;
  if (name == "json") return Format::Json;
  throw StdEditError(StdEditError::BadInput,
                     "unknown table format \"" + name + "\" (formats: text, csv, json)");
}

namespace {
struct Section {
  std::string Address;
  int Number = -1;
  std::vector<StdSectionColumn> Columns;
  int Rows = 0;
};

nlohmann::ordered_json JsonCell(const StdSectionColumn& c, const ORKStandardCellValue& v) {
  if (const auto* text = std::get_if<ORKUnicodeString>(&v)) return text->ConvertToUTF8();
  if (c.What == Kind::Choice || c.What == Kind::Anchor) return Cell(c, v);
  if (const auto* integer = std::get_if<int>(&v)) return *integer;
  return std::get<double>(v);
}

void PrintJson(std::ostream& out, ORKStandardValue& values, const Section& s) {
  nlohmann::ordered_json j;
  j["section"] = s.Address;
  j["columns"] = nlohmann::ordered_json::array();
  for (const StdSectionColumn& c : s.Columns) {
    nlohmann::ordered_json col = {{"name", c.Name}, {"title", c.Title}};
    if (!c.Unit.empty()) col["unit"] = c.Unit;
    if (!c.Lines.empty()) col["lines"] = c.Lines;
    j["columns"].push_back(std::move(col));
  }
  j["rows"] = nlohmann::ordered_json::array();
  for (int r = 1; r <= s.Rows; ++r) {
    nlohmann::ordered_json line = nlohmann::ordered_json::array();
    const std::vector<ORKStandardCellValue> cells = values.ReadRow(s.Number, r);
    for (std::size_t i = 0; i < cells.size(); ++i) line.push_back(JsonCell(s.Columns[i], cells[i]));
    j["rows"].push_back(std::move(line));
  }
  out << j.dump(2) << '\n';
}

bool IsNumber(const StdSectionColumn& c) {
  return c.What == Kind::Length || c.What == Kind::Angle || c.What == Kind::Other;
}

void PrintAligned(std::ostream& out, const std::vector<std::vector<std::string>>& lines,
                  const std::vector<StdSectionColumn>& columns) {
  std::vector<std::size_t> width(columns.size(), 0);
  for (const auto& line : lines)
    for (std::size_t i = 0; i < line.size(); ++i) width[i] = std::max(width[i], Width(line[i]));
  for (std::size_t l = 0; l < lines.size(); ++l) {
    std::string text;
    for (std::size_t i = 0; i < lines[l].size(); ++i) {
      // Numbers line up on the right under their header, texts on the left.
      const std::string& cell = lines[l][i];
      const std::string pad(width[i] - Width(cell), ' ');
      text += (i ? "  " : "") + (l > 0 && IsNumber(columns[i]) ? pad + cell : cell + pad);
    }
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << '\n';
  }
}
}  // namespace

void StdTablePrinter::Print(std::ostream& out, ORKStandard& standard, const std::string& address,
                            Format format) {
  StdNodeRef ref = StdNodeResolver::Resolve(standard, address);
  if (!ref.Node || ref.Node->GetKind() != ORKStandardObject::Kind::Section)
    throw StdEditError(StdEditError::BadInput,
                       ref.Address + " is not a section: a table shows a section's rows");
  ORKStandardValue& values = *standard.Values();
  Section s;
  s.Address = ref.Address;
  s.Number = ref.Node->Section();
  s.Columns = StdSectionColumns::Of(standard, s.Number);
  s.Rows = values.RowCount(s.Number);
  if (format == Format::Json) return PrintJson(out, values, s);

  std::vector<std::vector<std::string>> lines;
  lines.reserve(static_cast<std::size_t>(s.Rows) + 1);
  // Aligned as shown: a name's escapes take room on the line.
  const auto shown = [format](const std::string& text) {
    return format == Format::Text ? StdSafeText::Escape(text) : text;
  };
  std::vector<std::string> head;
  head.reserve(s.Columns.size());
  for (const StdSectionColumn& c : s.Columns) head.push_back(shown(Header(c)));
  lines.push_back(std::move(head));
  for (int r = 1; r <= s.Rows; ++r) {
    const std::vector<ORKStandardCellValue> cells = values.ReadRow(s.Number, r);
    std::vector<std::string> line;
    line.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
      line.push_back(shown(Cell(s.Columns[i], cells[i])));
    lines.push_back(std::move(line));
  }
  if (format == Format::Text) return PrintAligned(out, lines, s.Columns);
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) out << (i ? "," : "") << Csv(line[i]);
    out << '\n';
  }
}
