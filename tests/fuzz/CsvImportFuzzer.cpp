// Any bytes as a CSV import with a header map into a section of the bundled metric standard. The
// first byte picks the section and the mode; the bytes up to the first NUL are a map file, the
// rest the CSV. An import is refused with a message, or it leaves a standard the program can
// write and read back (so every text it stored is UTF-8) and a section whose export imports back
// without a change; a refused import changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "StdCsvExport.h"
#include "StdCsvImport.h"
#include "StdEditError.h"
#include "StdOpenStandard.h"

namespace {
const char* const kSections[] = {
    "SimpleHoleValues",
    "CounterBoredHoleValues",
    "CounterSunkHoleValues",
    "CounterDrilledHoleValues",
    "TaperedHoleValues",
    "ClearanceHoles/SimpleHoleValues",
    "PlainCounterDrills/CounterDrilledHoleValues",
    "Shell",  // no hole section: always refused
};
constexpr std::size_t kSectionCount = sizeof kSections / sizeof kSections[0];
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const char* section = kSections[data[0] % kSectionCount];
  StdImportOptions options;
  options.How = static_cast<StdImportOptions::Mode>(data[0] / kSectionCount % 3);
  const std::size_t nul = bytes.find('\0');
  const std::string csv(nul == std::string_view::npos ? bytes : bytes.substr(nul + 1));
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenBundled();
  std::string before;
  try {
    before = StdCsvExport::Write(*open, section, ',');
  } catch (const StdEditError&) {
  }
  try {
    if (nul != std::string_view::npos) options.AddMapFile(std::string(bytes.substr(0, nul)), "map");
    StdImportPlan plan = StdCsvImport::Plan(*open, section, csv, "fuzz.csv", options);
    StdCsvImport::Apply(*open, plan);
  } catch (const StdEditError&) {
    std::string after;
    try {
      after = StdCsvExport::Write(*open, section, ',');
    } catch (const StdEditError&) {
    }
    if (after != before) std::abort();  // a refused import changed the section
    return 0;
  }
  try {
    StdOpenStandard::OpenText(open->CurrentText(), "fuzz-again");
  } catch (const StdEditError&) {
    std::abort();  // the import stored what the program cannot write or read back
  }
  StdImportOptions back;
  back.How = StdImportOptions::Mode::Replace;
  const StdImportPlan again =
      StdCsvImport::Plan(*open, section, StdCsvExport::Write(*open, section, ','), "back", back);
  if (again.Report.Changes() != 0) std::abort();  // its own export is a change
  return 0;
}
