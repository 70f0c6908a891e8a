// Import messages name the real cause, not what it led to later, and quote input cut to a
// length a person reads; nothing is written either way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
}  // namespace

// Each case runs the import as its own process and saves to out.json. It must exit with 2, put the
// case's phrase on standard error, keep that stream short and leave no out.json behind. The run
// after the loop gives a folder where the CSV belongs.
TEST(ImportMessages, NameTheRealCauseAndCutWhatTheyQuote) {
  TempFolder dir;
  const std::string file =
      dir.Write("m.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  // Made before the table of cases, since the --map-file case passes this path and builds its
  // expected text from it.
  const std::string folder = dir.File("maps");
  std::filesystem::create_directory(folder);
  // 1 << 20 is 1,048,576 characters. The case that uses it expects an opening quote, exactly 200
  // of them, then the ellipsis and the closing quote, so a cut at any other length fails.
  const std::string longHeader(1 << 20, 'h');
  const struct {
    std::string Csv;
    std::vector<std::string> Options;
    std::string Says;
  } cases[] = {
      {"Name,Diameter\rM3,3\rM4,4\r",
       {},
       "in.csv: 1:2: the lines end with a carriage return alone"},
      {"Name,Diameter\nM3,3\r4\n", {}, "in.csv: 2:2: a carriage return alone inside a field"},
      {"Name,Normal\nM3,3\n",
       {"--map", "Normal=Nope"},
       "in.csv: 1:2: the header map sends \"Normal\" to \"Nope\", which is no column of "
       "TorvexMetric/CounterBoredHoleValues; its columns are Name, Diameter"},
      {"Name,Diameter\nM3,3\n", {"--map-file", folder}, folder + ": is a folder, not a map file"},
      {"Name,Dia x\nM3,3\n", {}, "or leave it out with --ignore \"Dia x\")"},
      {"Name," + longHeader + "\nM3,3\n", {}, "unknown column \"" + std::string(200, 'h') + "…\""},
      {"Name,Diameter\nM3,3\n", {"--mode", std::string(5000, 'm')}, "--mode \"mmmm"},
      {"Name,Diameter\nM3,1e305\n",
       {"--upper-limit", "1e299"},
       "Diameter: a length beyond the host's upper limit (1e+299 model units)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Says);
    dir.Write("in.csv", c.Csv);
    std::vector<std::string> args = {"import",           file,     "CounterBoredHoleValues",
                                     dir.File("in.csv"), "--save", dir.File("out.json")};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    const StdeditResult r = StdeditProcess::Run(args);
    // Only the first 400 bytes are printed on failure, so an uncut message can't flood the test
    // log.
    EXPECT_EQ(r.ExitCode, 2) << r.Err.substr(0, 400);
    EXPECT_TRUE(Has(r.Err, c.Says)) << r.Err.substr(0, 400);
    EXPECT_LT(r.Err.size(), 1000U) << r.Err.substr(0, 400);
    EXPECT_FALSE(TempFolder::Exists(dir.File("out.json")));
  }
  const StdeditResult csvFolder = StdeditProcess::Run(
      {"import", file, "CounterBoredHoleValues", folder, "--save", dir.File("out.json")});
  EXPECT_TRUE(Has(csvFolder.Err, folder + ": is a folder, not a CSV file")) << csvFolder.Err;
}
