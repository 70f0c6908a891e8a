/*
 * Loads a bundled CSV table into a header and rows of text, and finds values by column name or a
 * row by thread diameter. Numbers stay text until Of compares them.
 */
#include "StdHoleTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "StdBundledStandard.h"
#include "StdCsvReader.h"
#include "StdSizeOrder.h"

StdHoleTable StdHoleTable::Load(const std::string& file) {
  StdHoleTable t;
  t.File = file;
  const std::string text(StdBundledStandard::Text(file));
  for (std::size_t at = 0; at < text.size() && text[at] == '#';) {
    // A last line without a line break ends at the end of the text.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string line = text.substr(at + 1, end - at - 1);
    line.erase(0, line.find_first_not_of(' '));
    t.Sources += (t.Sources.empty() ? "" : "; ") + line;
    at = end + 1;
  }
  // The unit comes from the start of the first comment line: "mm" there means millimetres,
  // anything else inches.
  t.Unit = t.Sources.rfind("mm", 0) == 0 ? "mm" : "in";
  // Notes carry the sources; the one-pass loader takes no escaped quotes.
  std::replace(t.Sources.begin(), t.Sources.end(), '"', '\'');
  const std::vector<StdCsvRecord> records = StdCsvReader::Read(text, file);
  for (std::size_t r = 0; r < records.size(); ++r) {
    std::vector<std::string> fields;
    for (const StdCsvField& f : records[r].Fields) fields.push_back(f.Text);
    if (r == 0)
      t.Header = std::move(fields);
    else
      t.Rows.push_back(std::move(fields));
  }
  return t;
}

int StdHoleTable::Column(const std::string& name) const {
  auto at = std::find(Header.begin(), Header.end(), name);
  return at == Header.end() ? -1 : static_cast<int>(at - Header.begin());
}

const std::string& StdHoleTable::At(const std::vector<std::string>& row,
                                    const std::string& name) const {
  static const std::string none;
  const int c = Column(name);
  return c < 0 || c >= static_cast<int>(row.size()) ? none : row[static_cast<std::size_t>(c)];
}

// Compares in millimetres: 0.25 in an inch table becomes 6.35. Without a thread_diameter column
// the size is read from the name, and rows with an unreadable name are skipped. The pointer refers
// into Rows and is null when nothing matches.
const std::vector<std::string>* StdHoleTable::Of(double millimetres) const {
  const double scale = Unit == "in" ? 25.4 : 1;
  for (const auto& row : Rows) {
    double d = 0;
    if (Column("thread_diameter") >= 0)
      d = std::strtod(At(row, "thread_diameter").c_str(), nullptr) * scale;
    else if (!StdSizeOrder::Diameter(At(row, "name"), d))
      continue;
    if (std::fabs(d - millimetres) < 1e-6) return &row;
  }
  return nullptr;
}
