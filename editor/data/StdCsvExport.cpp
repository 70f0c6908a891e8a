#include "StdCsvExport.h"

#include <charconv>
#include <cmath>

#include "ORKStandard.h"
#include "StdCsvWriter.h"
#include "StdDataColumns.h"
#include "StdDrillSizes.h"
#include "StdEditError.h"
#include "StdOpenStandard.h"
#include "StdShownNumber.h"

namespace {
// Whether the column's numbers may be written as drills: a hole's inch diameters, not pitches
// (threads per inch would not read back to a pitch's six places).
bool Drill(const StdDataColumns& columns, int c) {
  const StdDataColumn& column = columns.Columns[static_cast<std::size_t>(c)];
  return column.Kind == StdDataKind::Length && columns.UnitOf(column) == "in" &&
         StdShownNumber::ForColumn(column.Name, c + 1) == StdShownNumber::Name::Drill;
}

std::string Shortest(double v, bool drill) {
  if (drill)
    if (const std::optional<std::string> name =
            StdDrillSizes::Designation(v, StdShownNumber::Within))
      return *name;
  if (v == 0) v = 0;  // no "-0"
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace

std::string StdCsvExport::Write(const StdOpenStandard& open, const std::string& section,
                                char separator, bool designations) {
  const StdDataColumns columns = StdDataColumns::Of(open, section);
  const ORKStandardValue& values = *open.Standard().Values();
  StdCsvWriter csv(separator);
  std::vector<std::string> fields;
  for (const StdDataColumn& c : columns.Columns) fields.push_back(columns.Header(c));
  csv.Record(fields);
  const int rows = values.RowCount(columns.Section);
  const int count = static_cast<int>(columns.Columns.size());
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= count; ++c) {
      ORKStandardCellView cell;
      std::string& field = fields[static_cast<std::size_t>(c - 1)];
      if (FAILED(values.ViewCell(columns.Section, c, r, cell)))
        throw StdEditError(StdEditError::BadInput,
                           columns.Path + ": row " + std::to_string(r) + " cannot be read");
      if (const auto* text = std::get_if<std::string_view>(&cell))
        field.assign(text->data(), text->size());
      else if (const auto* real = std::get_if<double>(&cell))
        field = Shortest(*real, designations ? Drill(columns, c - 1) : false);
      else
        field = std::to_string(std::get<int>(cell));
    }
    csv.Record(fields);
  }
  return csv.Text();
}
