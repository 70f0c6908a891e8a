// Export and import of one 100,000-row counterbored section as CSV, against loading the same
// standard (that section, its units and the surfaces) from its file.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDocument.h"
#include "BenchPanels.h"
#include "BenchSuite.h"
#include "ORKStandard.h"
#include "StdCsvExport.h"
#include "StdCsvImport.h"
#include "StdCsvReader.h"
#include "StdFileLoader.h"
#include "StdFileWriter.h"
#include "StdOpenStandard.h"
#include "StdStoreBuilder.h"

namespace {
const char* const kSection = "CounterBoredHoleValues";
std::string gText;  // the one-section standard's file
std::string gCsv;   // its section exported

// The generated standard with only the counterbored section among the hole sections.
std::string OneSectionText(int rows) {
  StdDocument doc = BenchDocument::Make(rows);
  std::vector<StdNode> kept;
  for (StdNode& n : doc.Children)
    if (n.NodeKind != StdNode::Kind::Section || n.Name == kSection) kept.push_back(std::move(n));
  doc.Children = std::move(kept);
  return StdFileWriter::Write(doc);
}

void LoadSection(benchmark::State& state) {
  for (auto _ : state) {
    StdLoadedFile file = StdFileLoader::LoadText(gText, "bench.json");
    ORKStandard* s = StdStoreBuilder::Build(file.Document, file.Label);
    benchmark::DoNotOptimize(s);
    s->Release();
  }
}

void ExportSection(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
  for (auto _ : state) benchmark::DoNotOptimize(StdCsvExport::Write(*open, kSection, ','));
}

// Every row read, checked, converted and rounded, then written over the rows of the same name.
void ImportSection(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
  StdImportOptions options;
  options.How = StdImportOptions::Mode::Replace;
  for (auto _ : state) {
    StdImportPlan plan = StdCsvImport::Plan(*open, kSection, gCsv, "bench.csv", options);
    StdCsvImport::Apply(*open, plan);
  }
}
// The parts of an import: reading the CSV, and the whole check without the write.
void ReadSectionCsv(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(StdCsvReader::Read(gCsv, "bench.csv"));
}

void PlanSection(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
  StdImportOptions options;
  options.How = StdImportOptions::Mode::Replace;
  for (auto _ : state)
    benchmark::DoNotOptimize(StdCsvImport::Plan(*open, kSection, gCsv, "bench.csv", options));
}
}  // namespace

void RegisterDataBenchmarks() {
  gText = OneSectionText(kBenchFileRows);
  gCsv = StdCsvExport::Write(*StdOpenStandard::OpenText(gText, "bench.json"), kSection, ',');
  using Figure = void (*)(benchmark::State&);
  const std::pair<const char*, Figure> figures[] = {{"LoadSection", LoadSection},
                                                    {"ExportSection", ExportSection},
                                                    {"ImportSection", ImportSection},
                                                    {"ReadSectionCsv", ReadSectionCsv},
                                                    {"PlanSection", PlanSection}};
  for (const auto& [name, fn] : figures)
    benchmark::RegisterBenchmark(name, fn)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(kBenchWaitRepetitions);
}
