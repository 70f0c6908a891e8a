// Loading and saving a standards file of five hole sections of 100,000 rows each, against the
// least that work needs: simdjson's parse of the same text with a walk reading every value (the
// fastest parse there is), and simdjson's writing of the parsed text. The same content with its
// members in another order (sorted keys: the nodes before the section types, a section's rows
// before its section type) loads against that content in the editor's own order, both compact.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <memory>

#include "BenchPanels.h"
#include "BenchSuite.h"
#include "FloorWalk.h"
#include "StdOpenStandard.h"

namespace {
const std::string* gText = nullptr;
const std::string* gCompact = nullptr;
const std::string* gSorted = nullptr;

// Text to standard as the editor opens a file: checked, parsed and built into the host's
// standard (the copy of the text, which stands for reading the file, is not timed).
void LoadText(benchmark::State& state, const std::string* const* text) {
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = **text;
    state.ResumeTiming();
    std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(std::move(copy), "bench");
    benchmark::DoNotOptimize(open.get());
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}

// The floor of a load: simdjson's DOM parse of the same text and a walk reading every value.
void LoadFloor(benchmark::State& state) {
  const simdjson::padded_string padded(*gText);
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) != simdjson::SUCCESS)
      return state.SkipWithError("simdjson refused the text");
    double sum = 0;
    std::size_t bytes = 0;
    FloorWalk::Walk(root, sum, bytes);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(bytes);
  }
}

// Standard to text: the rows read back from the value table and written in the file's form.
void Save(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(*gText, "bench.json");
  for (auto _ : state) benchmark::DoNotOptimize(open->CurrentText());
}

// The floor of a save: simdjson's writing of the parsed text.
void SaveFloor(benchmark::State& state) {
  const simdjson::padded_string padded(*gText);
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(padded).get(root) != simdjson::SUCCESS)
    return state.SkipWithError("simdjson refused the text");
  for (auto _ : state) benchmark::DoNotOptimize(simdjson::to_string(root));
}

void Register(const char* name, void (*fn)(benchmark::State&)) {
  benchmark::RegisterBenchmark(name, fn)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->Repetitions(kBenchWaitRepetitions);
}
}  // namespace

void RegisterFileBenchmarks(const std::string& text, const std::string& compact,
                            const std::string& sorted) {
  gText = &text;
  gCompact = &compact;
  gSorted = &sorted;
  for (const auto& [name, source] :
       {std::pair{"Load", &gText}, {"LoadCompact", &gCompact}, {"LoadReordered", &gSorted}})
    benchmark::RegisterBenchmark(name, LoadText, source)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(kBenchWaitRepetitions);
  Register("LoadFloor", LoadFloor);
  Register("Save", Save);
  Register("SaveFloor", SaveFloor);
}
