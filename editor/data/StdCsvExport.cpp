/*
 * Writes a hole section as delimited text. Write puts out the header from the section's columns
 * and then each stored row, with numbers going through Shortest, which prefers a drill name where
 * asked and otherwise prints the fewest digits that read back exactly. DecimalOf picks the decimal
 * sign for a locale.
 */
#include "StdCsvExport.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

#include "ORKStandard.h"
#include "StdCsvWriter.h"
#include "StdDataColumns.h"
#include "StdDrillSizes.h"
#include "StdEditError.h"
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdShownNumber.h"

namespace {
// Whether the column's numbers may be written as drills: a hole's inch diameters, not pitches
// (threads per inch would not read back to a pitch's six places).
bool Drill(const StdDataColumns& columns, int c) {
  // c counts from 0 here, while ForColumn takes the column number from 1.
  const StdDataColumn& column = columns.Columns[static_cast<std::size_t>(c)];
  return column.Kind == StdDataKind::Length && columns.UnitOf(column) == "in" &&
         StdShownNumber::ForColumn(column.Name, c + 1) == StdShownNumber::Name::Drill;
}

std::string Shortest(double v, bool drill, char decimal) {
  // A value with no drill name close enough falls through to the plain number.
  if (drill)
    if (const std::optional<std::string> name =
            StdDrillSizes::Designation(v, StdShownNumber::Within))
      return *name;
  // Negative zero compares equal to 0, so the assignment drops its sign.
  if (v == 0) v = 0;  // no "-0"
  char buffer[64];
  // to_chars ignores the process locale and writes a point, which is replaced below when a comma
  // is wanted.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  if (ec != std::errc()) return std::string();
  std::string text(buffer, end);
  for (char& c : text)
    if (c == '.') c = decimal;
  return text;
}

// The languages whose locales write a decimal comma (CLDR), by language code.
const std::set<std::string>& CommaLanguages() {
  // Built on the first call and shared by later ones.
  static const std::set<std::string> languages = {
      "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et",
      "eu", "fi", "fo", "fr", "gl", "hr", "hu", "hy", "id", "is", "it", "ka",
      "kk", "ky", "lt", "lv", "mk", "mn", "nb", "nl", "nn", "no", "pl", "pt",
      "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi"};
  return languages;
}
}  // namespace

// Only the language part counts, in lower case: "de_DE.UTF-8" is cut at the underscore to "de" and
// gives a comma. "C" becomes "c", which is not listed, and gives a point, as does an empty locale.
char StdCsvExport::DecimalOf(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return CommaLanguages().count(code) ? ',' : '.';
}

std::string StdCsvExport::Write(const StdOpenStandard& open, const std::string& section,
                                char separator, bool designations, char decimal) {
  const StdDataColumns columns = StdDataColumns::Of(open, section);
  const ORKStandardValue& values = *open.Standard().Values();
  StdCsvWriter csv(separator);
  // Reused for the header and all rows. The header loop gives it one entry per column, which the
  // row loop then overwrites by index.
  std::vector<std::string> fields;
  for (const StdDataColumn& c : columns.Columns) fields.push_back(columns.Header(c));
  csv.Record(fields);
  const int rows = values.RowCount(columns.Section);
  const int count = static_cast<int>(columns.Columns.size());
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= count; ++c) {
      // Text comes as a view, so it is copied into the field before the next cell is read.
      ORKStandardCellView cell;
      std::string& field = fields[static_cast<std::size_t>(c - 1)];
      // One unreadable cell ends the export with an error; the caller never gets a partial text.
      if (FAILED(values.ViewCell(columns.Section, c, r, cell)))
        throw StdEditError(StdEditError::BadInput,
                           StdMessages::Text("export.rowUnreadable", "/p1: row /p2 cannot be read",
                                             {columns.Path, std::to_string(r)}));
      if (const auto* text = std::get_if<std::string_view>(&cell))
        field.assign(text->data(), text->size());
      else if (const auto* real = std::get_if<double>(&cell))
        field = Shortest(*real, designations ? Drill(columns, c - 1) : false, decimal);
      else
        field = std::to_string(std::get<int>(cell));
    }
    csv.Record(fields);
  }
  return csv.Text();
}
