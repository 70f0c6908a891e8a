// Loading and saving a standards file of five hole sections of 100,000 rows each, against what
// nlohmann-json alone takes to parse the same text and to dump it again.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "BenchSuite.h"
#include "ORKStandard.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdFileWriter.h"
#include "StdStoreBuilder.h"
#include "StdStoreReader.h"

namespace {
const std::string* gText = nullptr;

// Text to standard: the editor's loader (parse, check, document) and builder (the host's standard).
void Load(benchmark::State& state) {
  for (auto _ : state) {
    StdLoadedFile file = StdFileLoader::LoadText(*gText, "bench.json");
    ORKStandard* s = StdStoreBuilder::Build(file.Document, file.Label);
    benchmark::DoNotOptimize(s);
    s->Release();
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
  StdLoadedFile file = StdFileLoader::LoadText(*gText, "bench.json");
  ORKStandard* s = StdStoreBuilder::Build(file.Document, file.Label);
  for (auto _ : state)
    benchmark::DoNotOptimize(StdFileWriter::Write(StdStoreReader::Read(file.Document, *s)));
  s->Release();
}

// As Save, and written to disk the way the editor saves (temporary file, flush, rename).
void SaveToFile(benchmark::State& state) {
  StdLoadedFile file = StdFileLoader::LoadText(*gText, "bench.json");
  ORKStandard* s = StdStoreBuilder::Build(file.Document, file.Label);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "torvex-bench";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "bench.json").string();
  for (auto _ : state)
    StdFileSaver::Save(path, StdFileWriter::Write(StdStoreReader::Read(file.Document, *s)));
  s->Release();
  std::filesystem::remove_all(dir);
}

void Dump(benchmark::State& state) {
  const nlohmann::json parsed = nlohmann::json::parse(*gText);
  for (auto _ : state) benchmark::DoNotOptimize(parsed.dump());
}

void Register(const char* name, void (*fn)(benchmark::State&)) {
  benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->Iterations(3);
}
}  // namespace

void RegisterFileBenchmarks(const std::string& text) {
  gText = &text;
  Register("Load", Load);
  Register("Parse", Parse);
  Register("ParseOrdered", ParseOrdered);
  Register("Save", Save);
  Register("SaveToFile", SaveToFile);
  Register("Dump", Dump);
}
