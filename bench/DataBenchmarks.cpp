// Export and import of one 100,000-row counterbored section as CSV, each against the least the
// work needs: for an export, every cell read in place and written as CSV text; for an import, the
// CSV split into its fields with every number read, and every cell written into the table.
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>

#include "BenchDocument.h"
#include "BenchPanels.h"
#include "BenchSuite.h"
#include "ORKStandard.h"
#include "StdCsvExport.h"
#include "StdCsvImport.h"
#include "StdCsvReader.h"
#include "StdOpenStandard.h"

namespace {
std::string gText;  // the one-section standard's file
std::string gCsv;   // its section exported

int Section(StdOpenStandard& open) {
  return open.Standard().Values()->FindSection(
      BenchDocument::SectionPath(BenchDocument::OneSection));
}

void ExportSection(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
  for (auto _ : state)
    benchmark::DoNotOptimize(StdCsvExport::Write(*open, BenchDocument::OneSection, ','));
}

void ExportFloor(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
  const ORKStandardValue& values = *open->Standard().Values();
  const int section = Section(*open);
  for (auto _ : state) {
    std::string out;
    out.reserve(gCsv.size());
    char number[32];
    for (int r = 1; r <= values.RowCount(section); ++r) {
      for (int c = 1; c <= values.ColumnCount(section); ++c) {
        ORKStandardCellView cell;
        values.ViewCell(section, c, r, cell);
        if (c > 1) out += ',';
        if (const auto* t = std::get_if<std::string_view>(&cell)) {
          out.append(*t);
          continue;
        }
        const auto end =
            std::holds_alternative<int>(cell)
                ? std::to_chars(number, number + sizeof number, std::get<int>(cell)).ptr
                : std::to_chars(number, number + sizeof number, std::get<double>(cell)).ptr;
        out.append(number, end);
      }
      out += '\n';
    }
    benchmark::DoNotOptimize(out);
  }
}

// Every row read, checked, converted and rounded, then written over the rows of the same name.
void ImportSection(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
  StdImportOptions options;
  options.How = StdImportOptions::Mode::Replace;
  for (auto _ : state) {
    StdImportPlan plan =
        StdCsvImport::Plan(*open, BenchDocument::OneSection, gCsv, "bench.csv", options);
    StdCsvImport::Apply(*open, plan);
  }
}

// The CSV's fields found (the header line skipped), numbers read, and each cell written.
void ImportFloor(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
  ORKStandardValue& values = *open->Standard().Values();
  const int section = Section(*open);
  const int columns = values.ColumnCount(section);
  for (auto _ : state) {
    const char* p = gCsv.data();
    const char* end = p + gCsv.size();
    while (p < end && *p++ != '\n') {
    }
    int row = 1, column = 1;
    while (p < end && row <= values.RowCount(section)) {
      const char* field = p;
      while (p < end && *p != ',' && *p != '\n') ++p;
      const int type = column <= columns ? values.ColumnType(section, column) : 0;
      if (type == ORKStdValueType_Text) {
        values.WriteCell(section, column, row, ORKUnicodeString(std::string(field, p)));
      } else if (type != 0) {
        double v = 0;
        std::from_chars(field, p, v);
        if (type == ORKStdValueType_Integer)
          values.WriteCell(section, column, row, static_cast<int>(v));
        else
          values.WriteCell(section, column, row, v);
      }
      const bool lineEnd = p >= end || *p == '\n';
      ++p;
      if (lineEnd) {
        ++row;
        column = 1;
      } else {
        ++column;
      }
    }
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
    benchmark::DoNotOptimize(
        StdCsvImport::Plan(*open, BenchDocument::OneSection, gCsv, "bench.csv", options));
}
}  // namespace

void RegisterDataBenchmarks() {
  gText = BenchDocument::OneSectionText(kBenchFileRows);
  gCsv = StdCsvExport::Write(*StdOpenStandard::OpenText(gText, "bench.json"),
                             BenchDocument::OneSection, ',');
  using Figure = void (*)(benchmark::State&);
  const std::pair<const char*, Figure> figures[] = {
      {"ExportSection", ExportSection},   {"ExportFloor", ExportFloor},
      {"ImportSection", ImportSection},   {"ImportFloor", ImportFloor},
      {"ReadSectionCsv", ReadSectionCsv}, {"PlanSection", PlanSection}};
  for (const auto& [name, fn] : figures)
    benchmark::RegisterBenchmark(name, fn)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(kBenchWaitRepetitions);
}
