// An import's costs beyond its rows: a header of many columns left out through --ignore and a map
// file (linear in headers: ten times the headers, about ten times the time), and the memory of
// appending a million rows against the memory those rows take in the result.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <memory>

#include "BenchMemory.h"
#include "BenchPanels.h"
#include "BenchSuite.h"
#include "ORKStandard.h"
#include "StdCsvImport.h"
#include "StdOpenStandard.h"

namespace {
const char* const kSection = "CounterBoredHoleValues";

// Ten rows under a header of Name, Diameter and `extra` other headers: half of them left out by
// --ignore, half by a map file, which also maps as many headers the file does not have.
void ImportHeaders(benchmark::State& state, int extra) {
  std::string csv = "Name,Diameter";
  for (int i = 0; i < extra; ++i) csv += ",X" + std::to_string(i);
  csv += '\n';
  for (int r = 0; r < 10; ++r) {
    csv += "M" + std::to_string(r + 3) + ",3.4";
    csv.append(static_cast<std::size_t>(extra), ',');
    csv += '\n';
  }
  StdImportOptions options;
  std::string map;
  for (int i = 0; i < extra; ++i) {
    if (i % 2)
      map += "X" + std::to_string(i) + "=\n";
    else
      options.Ignore.push_back("X" + std::to_string(i));
    map += "Y" + std::to_string(i) + "=Diameter\n";
  }
  options.AddMapFile(map, "bench.map");
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenBundled();
  for (auto _ : state)
    benchmark::DoNotOptimize(StdCsvImport::Plan(*open, kSection, csv, "bench.csv", options));
}
}  // namespace

void RegisterImportBenchmarks() {
  for (int extra : {1000, 10000})
    benchmark::RegisterBenchmark(("ImportHeaders/" + std::to_string(extra)).c_str(), ImportHeaders,
                                 extra)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kBenchWaitRepetitions);
}

double MeasureAppendMemory(int rows) {
  std::string csv = "Name,Diameter [mm],CounterBoreDiameter,CounterBoreDepth\n";
  csv.reserve(static_cast<std::size_t>(rows) * 24);
  for (int r = 0; r < rows; ++r)
    csv += "A" + std::to_string(r) + "," + std::to_string(2 + r % 97) + ".5,9." +
           std::to_string(r % 10) + ",4\n";
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenBundled();
  ORKStandardValue& values = *open->Standard().Values();
  malloc_trim(0);
  const long long heapBefore = BenchMemory::HeapInUse();
  const long long cellsBefore = static_cast<long long>(values.CellBytes());
  const long long rssBefore = BenchMemory::StatusField("VmRSS");
  BenchMemory::ResetPeak();
  StdImportOptions options;
  options.How = StdImportOptions::Mode::Append;
  StdImportPlan plan = StdCsvImport::Plan(*open, kSection, csv, "bench.csv", options);
  StdCsvImport::Apply(*open, plan);
  const long long peak = BenchMemory::StatusField("VmHWM") - rssBefore;
  const long long result = static_cast<long long>(values.CellBytes()) - cellsBefore;
  const long long held = BenchMemory::HeapInUse() - heapBefore;
  const double mb = 1024.0 * 1024.0;
  std::printf(
      "append of %d rows from a CSV of %.1f MB: the rows take %.1f MB in the table (%.1f MB held "
      "in all), the import's peak %.1f MB over the CSV already read (x%.2f)\n",
      rows, static_cast<double>(csv.size()) / mb, static_cast<double>(result) / mb,
      static_cast<double>(held) / mb, static_cast<double>(peak) / mb,
      static_cast<double>(peak) / static_cast<double>(result));
  return static_cast<double>(peak) / static_cast<double>(result);
}
