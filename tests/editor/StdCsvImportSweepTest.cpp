// An import is all or nothing also when the host fails under it: every fallible host call of a
// planned and applied import is made to fail in turn, and each time the section holds either
// the whole import or exactly what it held before.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ORKFaultInjection.h"
#include "StdCsvExport.h"
#include "StdCsvImport.h"
#include "StdOpenStandard.h"

namespace {
const char* const kSection = "CounterBoredHoleValues";

// Updates M3, adds two sizes and, replacing, drops every other row.
std::string Import(StdImportOptions::Mode mode, ORKFaultInjection::Mode fault, long failAt,
                   std::string& before) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenBundled();
  before = StdCsvExport::Write(*open, kSection, ',');
  StdImportOptions options;
  options.How = mode;
  ORKFaultInjection::Arm(failAt, fault);
  try {
    StdImportPlan plan = StdCsvImport::Plan(
        *open, kSection, "Name,Diameter [in]\nM3,1/8\nM42,1 3/4\nM48,#7\n", "in.csv", options);
    StdCsvImport::Apply(*open, plan);
  } catch (const std::exception&) {
  }
  ORKFaultInjection::Disarm();
  return StdCsvExport::Write(*open, kSection, ',');
}
}  // namespace

TEST(CsvImportSweep, EveryHostFailureLeavesTheSectionWholeOrImported) {
  for (StdImportOptions::Mode mode :
       {StdImportOptions::Mode::Merge, StdImportOptions::Mode::Replace})
    for (ORKFaultInjection::Mode fault :
         {ORKFaultInjection::Mode::Fail, ORKFaultInjection::Mode::Throw}) {
      std::string before;
      const std::string imported = Import(mode, fault, 0, before);
      ASSERT_NE(imported, before);
      const long calls = ORKFaultInjection::Count();
      ASSERT_GT(calls, 0);
      for (long k = 1; k <= calls; ++k) {
        SCOPED_TRACE(k);
        const std::string after = Import(mode, fault, k, before);
        EXPECT_TRUE(after == before || after == imported) << after;
      }
    }
}
