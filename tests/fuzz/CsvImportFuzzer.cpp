// Any bytes as a map file and a CSV (split at the first empty line) imported into the bundled
// standard's counterbores in each mode: refused with an error naming one of the two files, or
// imported; what was imported exports as CSV that imports back without a change.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "StdCsvExport.h"
#include "StdCsvImport.h"
#include "StdEditError.h"
#include "StdOpenStandard.h"

namespace {
const char* const kSection = "CounterBoredHoleValues";

bool Named(const StdEditError& e) {
  const std::string what = e.what();
  return what.rfind("fuzz.csv:", 0) == 0 || what.rfind("fuzz.map:", 0) == 0 ||
         what.rfind("--", 0) == 0;
}

void Import(const std::string& map, const std::string& csv, StdImportOptions::Mode mode) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenBundled();
  StdImportOptions options;
  options.How = mode;
  try {
    options.AddMapFile(map, "fuzz.map");
    StdImportPlan plan = StdCsvImport::Plan(*open, kSection, csv, "fuzz.csv", options);
    StdCsvImport::Apply(*open, plan);
  } catch (const StdEditError& e) {
    if (!Named(e)) std::abort();
    return;
  }
  const std::string exported = StdCsvExport::Write(*open, kSection, ',');
  StdImportOptions back;
  back.How = StdImportOptions::Mode::Replace;
  StdImportPlan again = StdCsvImport::Plan(*open, kSection, exported, "fuzz.csv", back);
  if (again.Report.Changes() != 0) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t split = text.find("\n\n");
  const std::string map = split == std::string::npos ? std::string() : text.substr(0, split);
  const std::string csv = split == std::string::npos ? text : text.substr(split + 2);
  for (auto mode : {StdImportOptions::Mode::Merge, StdImportOptions::Mode::Replace,
                    StdImportOptions::Mode::Append})
    Import(map, csv, mode);
  return 0;
}
