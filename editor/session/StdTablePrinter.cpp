/*
 * Prints a section's rows, or the fit classes of a folder, as aligned text, CSV or JSON. The
 * address is resolved first, and the kind of node found picks the path. Text and CSV share lines
 * of ready-made strings whose first line is the header; JSON is built from the stored values, so
 * its numbers are not rounded for display. Cells and columns are matched by index throughout, and
 * row numbers count from 1 while positions in the vectors count from 0.
 */
#include "StdTablePrinter.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ORKStandard.h"
#include "StdCsvWriter.h"
#include "StdEditError.h"
#include "StdFitClasses.h"
#include "StdMessages.h"
#include "StdNodeResolver.h"
#include "StdSafeText.h"
#include "StdSectionColumns.h"
#include "StdShownNumber.h"
#include "StdSizeOrder.h"

namespace {
using Kind = StdSectionColumn::Kind;

std::string Header(const StdSectionColumn& c) {
  return c.Unit.empty() ? c.Title : c.Title + " (" + c.Unit + ")";
}

// Text is returned as it is; an int is widened so that both number types take the same formatting.
// Whatever is neither text nor int is read as a double, and std::get throws if it is not one.
std::string Cell(const StdSectionColumn& c, const ORKStandardCellValue& v) {
  if (const auto* text = std::get_if<ORKUnicodeString>(&v)) return text->ConvertToUTF8();
  const double number = std::holds_alternative<int>(v) ? std::get<int>(v) : std::get<double>(v);
  return StdShownNumber::Of(c, number);
}

// Display width: UTF-8 continuation bytes take no column.
std::size_t Width(const std::string& s) {
  // "Ø8" is three bytes but counts as two. The mask leaves only the top two bits of the byte, so
  // the test also holds where char is signed.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}
}  // namespace

// The match is exact, so "CSV" is refused just like an unknown word.
StdTablePrinter::Format StdTablePrinter::ParseFormat(const std::string& name) {
  if (name == "text") return Format::Text;
  if (name == "csv") return Format::Csv;
  if (name == "json") return Format::Json;
  throw StdEditError(
      StdEditError::BadInput,
      StdMessages::Text("show.unknownFormat",
                        "unknown table format \"/p1\" (formats: text, csv, json)", {name}));
}

namespace {
struct Section {
  std::string Address;
  int Number = -1;
  std::vector<StdSectionColumn> Columns;
  std::vector<int> Order;  // the rows to print, from 1
};

// Positions 0 .. n-1, in size order of their names when asked, else as they are.
std::vector<std::size_t> Positions(const std::vector<std::string>& names, bool bySize) {
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  // The sort is stable: rows whose names compare equal, such as duplicates, keep their stored
  // order among themselves.
  if (bySize)
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return StdSizeOrder::Less(names[a], names[b]);
    });
  return order;
}

std::vector<int> RowOrder(ORKStandardValue& values, int section, bool bySize) {
  const int rows = values.RowCount(section);
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(rows));
  // Names are read only when they decide the order; in stored order the loop ends at once and no
  // cell is touched.
  for (int r = 1; r <= rows && bySize; ++r) {
    ORKStandardCellValue v;
    // A first cell that can't be read or isn't text gives an empty name instead of being skipped,
    // so that names[i] stays the name of row i + 1.
    names.push_back(SUCCEEDED(values.ReadCell(section, 1, r, v)) &&
                            std::holds_alternative<ORKUnicodeString>(v)
                        ? std::get<ORKUnicodeString>(v).ConvertToUTF8()
                        : std::string());
  }
  // Only the count matters here: Positions takes its length from the names.
  if (!bySize) names.resize(static_cast<std::size_t>(rows));
  std::vector<int> order;
  // Back from a position to a row number: positions 2, 0, 1 become rows 3, 1, 2.
  for (std::size_t p : Positions(names, bySize)) order.push_back(static_cast<int>(p) + 1);
  return order;
}

// Choice and Anchor columns are written as the text a person sees, even though a number is stored;
// other numbers keep their type and full precision.
nlohmann::ordered_json JsonCell(const StdSectionColumn& c, const ORKStandardCellValue& v) {
  if (const auto* text = std::get_if<ORKUnicodeString>(&v)) return text->ConvertToUTF8();
  if (c.What == Kind::Choice || c.What == Kind::Anchor) return Cell(c, v);
  if (const auto* integer = std::get_if<int>(&v)) return *integer;
  return std::get<double>(v);
}

void PrintJson(std::ostream& out, ORKStandardValue& values, const Section& s) {
  // The ordered kind keeps keys as they are added: section, columns, rows.
  nlohmann::ordered_json j;
  j["section"] = s.Address;
  j["columns"] = nlohmann::ordered_json::array();
  for (const StdSectionColumn& c : s.Columns) {
    // A list of pairs that each start with a string becomes a JSON object. Unit and lines are
    // added only when there are any, so a reader must expect them to be absent.
    nlohmann::ordered_json col = {{"name", c.Name}, {"title", c.Title}};
    if (!c.Unit.empty()) col["unit"] = c.Unit;
    if (!c.Lines.empty()) col["lines"] = c.Lines;
    j["columns"].push_back(std::move(col));
  }
  j["rows"] = nlohmann::ordered_json::array();
  for (int r : s.Order) {
    nlohmann::ordered_json line = nlohmann::ordered_json::array();
    const std::vector<ORKStandardCellValue> cells = values.ReadRow(s.Number, r);
    // Relies on a row having no more cells than the section has columns.
    for (std::size_t i = 0; i < cells.size(); ++i) line.push_back(JsonCell(s.Columns[i], cells[i]));
    j["rows"].push_back(std::move(line));
  }
  out << j.dump(2) << '\n';
}

// Choice and Anchor are left out because they print as words and so line up on the left like text.
bool IsNumber(const StdSectionColumn& c) {
  return c.What == Kind::Length || c.What == Kind::Angle || c.What == Kind::Other;
}

void PrintAligned(std::ostream& out, const std::vector<std::vector<std::string>>& lines,
                  const std::vector<StdSectionColumn>& columns) {
  // One width per column, so no line may hold more cells than there are columns. The header is
  // measured with the rest.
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
    // Cuts the padding after the last cell. A line of nothing but spaces finds npos, and npos + 1
    // is 0, so all of it goes.
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << '\n';
  }
}

void Emit(std::ostream& out, const std::vector<std::vector<std::string>>& lines,
          const std::vector<StdSectionColumn>& columns, StdTablePrinter::Format format) {
  if (format == StdTablePrinter::Format::Text) return PrintAligned(out, lines, columns);
  // Quoted as export quotes, so that import reads it back.
  std::string text;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    text.clear();
    for (std::size_t i = 0; i < lines[l].size(); ++i) {
      if (i) text += ',';
      // The flag is true for just one field, the very first of the output.
      StdCsvWriter::Field(lines[l][i], l == 0 && i == 0, text);
    }
    out << text << '\n';
  }
}

// The classes side by side: one line per size, in the order the classes first give it (or size
// order), and per class the hole's diameter (the section's second column); empty where a class
// lacks it.
struct ClassTable {
  std::vector<StdSectionColumn> Columns;  // Name, then the diameter of each class
  std::vector<std::string> Names;
  // Runs parallel to Names, and each line has one slot per class. Slot k belongs to Columns[k +
  // 1], as column 0 is the name.
  std::vector<std::vector<std::optional<ORKStandardCellValue>>> Cells;  // by size, by class
};

// Merges the classes by row name. If the first class has M3 and M4 and the second M4 and M5, the
// lines are M3 with only the first slot filled, M4 with both, and M5 with only the second.
ClassTable Gather(ORKStandard& standard, const std::vector<StdFitClass>& classes) {
  ORKStandardValue& values = *standard.Values();
  ClassTable t;
  t.Columns.resize(1);
  t.Columns[0].Name = t.Columns[0].Title = "Name";
  t.Columns[0].What = Kind::Text;
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t k = 0; k < classes.size(); ++k) {
    const std::vector<StdSectionColumn> own = StdSectionColumns::Of(standard, classes[k].Section);
    // A section with fewer than two columns still gets a blank column, or the later classes would
    // slip out of step with Columns[k + 1].
    StdSectionColumn diameter = own.size() > 1 ? own[1] : StdSectionColumn();
    // Only the name is replaced by the class's; title, unit and kind stay those of the section's
    // column, and the cells are formatted by them.
    diameter.Name = classes[k].Name;
    t.Columns.push_back(diameter);
    for (int r = 1; r <= values.RowCount(classes[k].Section); ++r) {
      const std::vector<ORKStandardCellValue> row = values.ReadRow(classes[k].Section, r);
      if (row.size() < 2 || !std::holds_alternative<ORKUnicodeString>(row[0])) continue;
      // The map holds each name's line. Names.size() is the index the new line is about to get;
      // for a name already there, emplace changes nothing and returns the old index.
      const auto [at, fresh] =
          index.emplace(std::get<ORKUnicodeString>(row[0]).ConvertToUTF8(), t.Names.size());
      if (fresh) {
        t.Names.push_back(at->first);
        t.Cells.emplace_back(classes.size());
      }
      auto& cell = t.Cells[at->second][k];
      // When a class repeats a name, its first row counts.
      if (!cell) cell = row[1];
    }
  }
  return t;
}

void PrintClassesJson(std::ostream& out, const std::string& address,
                      const std::vector<StdFitClass>& classes, const ClassTable& t,
                      const std::vector<std::size_t>& order) {
  nlohmann::ordered_json j;
  j["classes"] = address;
  // The explicit array() makes this a list holding one object, to which the classes' columns are
  // appended.
  j["columns"] = nlohmann::ordered_json::array({{{"name", "Name"}, {"title", "Name"}}});
  for (std::size_t k = 0; k < classes.size(); ++k) {
    nlohmann::ordered_json col = {
        {"name", classes[k].Name}, {"title", t.Columns[k + 1].Title}, {"section", classes[k].Path}};
    if (!t.Columns[k + 1].Unit.empty()) col["unit"] = t.Columns[k + 1].Unit;
    j["columns"].push_back(std::move(col));
  }
  j["rows"] = nlohmann::ordered_json::array();
  for (std::size_t r : order) {
    // A size that a class lacks becomes null, so each line keeps one entry per column.
    nlohmann::ordered_json line = nlohmann::ordered_json::array({t.Names[r]});
    for (std::size_t k = 0; k < classes.size(); ++k)
      line.push_back(t.Cells[r][k] ? JsonCell(t.Columns[k + 1], *t.Cells[r][k])
                                   : nlohmann::ordered_json());
    j["rows"].push_back(std::move(line));
  }
  out << j.dump(2) << '\n';
}

void PrintClasses(std::ostream& out, ORKStandard& standard, const std::string& address,
                  const std::vector<StdFitClass>& classes, StdTablePrinter::Format format,
                  bool bySize) {
  const ClassTable t = Gather(standard, classes);
  // Holds positions in t.Names, not row numbers: one line may gather rows that stand at different
  // places in their sections.
  const std::vector<std::size_t> order = Positions(t.Names, bySize);
  if (format == StdTablePrinter::Format::Json)
    return PrintClassesJson(out, address, classes, t, order);
  std::vector<std::vector<std::string>> lines(1, {"Name"});
  for (std::size_t k = 0; k < classes.size(); ++k) {
    const StdSectionColumn& c = t.Columns[k + 1];
    // Headed by the class's name, unlike a section's table, which uses the title: the title may be
    // the same for several classes.
    const std::string head = c.Unit.empty() ? c.Name : c.Name + " (" + c.Unit + ")";
    lines[0].push_back(format == StdTablePrinter::Format::Text ? StdSafeText::Escape(head) : head);
  }
  for (std::size_t r : order) {
    // Aligned as shown: a name's escapes take room on the line.
    std::vector<std::string> line = {
        format == StdTablePrinter::Format::Text ? StdSafeText::Escape(t.Names[r]) : t.Names[r]};
    for (std::size_t k = 0; k < classes.size(); ++k)
      line.push_back(t.Cells[r][k] ? Cell(t.Columns[k + 1], *t.Cells[r][k]) : std::string());
    lines.push_back(std::move(line));
  }
  Emit(out, lines, t.Columns, format);
}
}  // namespace

void StdTablePrinter::Print(std::ostream& out, ORKStandard& standard, const std::string& address,
                            Format format, bool bySize) {
  StdNodeRef ref = StdNodeResolver::Resolve(standard, address);
  // Only a Plain node is tried as a folder of classes. One without any falls through to the
  // refusal below, as does an address that gives no node.
  if (ref.Node && ref.Node->GetKind() == ORKStandardObject::Kind::Plain) {
    const std::vector<StdFitClass> classes = StdFitClasses::Of(*ref.Node);
    if (!classes.empty()) return PrintClasses(out, standard, ref.Address, classes, format, bySize);
  }
  if (!ref.Node || ref.Node->GetKind() != ORKStandardObject::Kind::Section)
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("show.notASection",
                                         "/p1 is not a section: a table shows a section's rows, or "
                                         "the fit classes of a folder that holds one folder per "
                                         "class",
                                         {ref.Address}));
  ORKStandardValue& values = *standard.Values();
  Section s;
  s.Address = ref.Address;
  s.Number = ref.Node->Section();
  s.Columns = StdSectionColumns::Of(standard, s.Number);
  s.Order = RowOrder(values, s.Number, bySize);
  // Leaves before any cell is turned into text, since PrintJson reads the rows itself.
  if (format == Format::Json) return PrintJson(out, values, s);

  std::vector<std::vector<std::string>> lines;
  lines.reserve(s.Order.size() + 1);
  // Aligned as shown: a name's escapes take room on the line.
  const auto shown = [format](const std::string& text) {
    // CSV takes the text unescaped, because its quoting is done field by field in Emit.
    return format == Format::Text ? StdSafeText::Escape(text) : text;
  };
  std::vector<std::string> head;
  head.reserve(s.Columns.size());
  for (const StdSectionColumn& c : s.Columns) head.push_back(shown(Header(c)));
  lines.push_back(std::move(head));
  for (int r : s.Order) {
    const std::vector<ORKStandardCellValue> cells = values.ReadRow(s.Number, r);
    std::vector<std::string> line;
    line.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
      line.push_back(shown(Cell(s.Columns[i], cells[i])));
    lines.push_back(std::move(line));
  }
  Emit(out, lines, s.Columns, format);
}
