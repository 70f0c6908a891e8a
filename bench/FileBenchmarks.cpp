// Loading and saving a standards file of five hole sections of 100,000 rows each, against what
// simdjson alone takes to parse the same text (the fastest parse there is) and what nlohmann-json
// takes to parse it and to dump it again.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "BenchPanels.h"
#include "BenchSuite.h"
#include "ORKStandard.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdFileWriter.h"
#include "StdOpenStandard.h"
#include "StdStoreBuilder.h"
#include "StdStoreReader.h"

namespace {
const std::string* gText = nullptr;

// Text to standard as the editor opens a file: checked, parsed and built into the host's
// standard (the copy of the text, which stands for reading the file, is not timed).
void Load(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::string text = *gText;
    state.ResumeTiming();
    std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(std::move(text), "bench");
    benchmark::DoNotOptimize(open.get());
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}

// The floor: simdjson's DOM parse of the same text, and a walk that reads every value once.
void SimdjsonParse(benchmark::State& state) {
  const simdjson::padded_string padded(*gText);
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) != simdjson::SUCCESS)
      return state.SkipWithError("simdjson refused the text");
    benchmark::DoNotOptimize(root);
  }
}

void Parse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(*gText));
}

// The member order the editor keeps costs nlohmann-json this much more (for reading the figures).
void ParseOrdered(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(*gText));
}

// Standard to text: the rows read back from the value table and written in the file's form.
void Save(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(*gText, "bench.json");
  for (auto _ : state) benchmark::DoNotOptimize(open->CurrentText());
}

// As Save, and written to disk the way the editor saves (temporary file, flush, rename).
void SaveToFile(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(*gText, "bench.json");
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "torvex-bench";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "bench.json").string();
  for (auto _ : state) StdFileSaver::Save(path, open->CurrentText());
  std::filesystem::remove_all(dir);
}

void Dump(benchmark::State& state) {
  const nlohmann::json parsed = nlohmann::json::parse(*gText);
  for (auto _ : state) benchmark::DoNotOptimize(parsed.dump());
}

void Register(const char* name, void (*fn)(benchmark::State&)) {
  benchmark::RegisterBenchmark(name, fn)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->Repetitions(kBenchWaitRepetitions);
}
}  // namespace

void RegisterFileBenchmarks(const std::string& text) {
  gText = &text;
  Register("Load", Load);
  Register("SimdjsonParse", SimdjsonParse);
  Register("Parse", Parse);
  Register("ParseOrdered", ParseOrdered);
  Register("Save", Save);
  Register("SaveToFile", SaveToFile);
  Register("Dump", Dump);
}
