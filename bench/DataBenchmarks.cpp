// Export and import of one 100,000-row counterbored section as CSV, each against the least the
// work needs: for an export, every cell read in place and written as CSV text; for an import, the
// CSV split into its fields with every number read, and every cell written into the table.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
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
std::string gText;    // the one-section standard's file
std::string gCsv;     // its section exported
std::string gNewCsv;  // the same section with every number changed, as an import brings them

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

// Every row read, checked, converted and rounded, then written over the rows of the same name:
// every number of the CSV differs from the row's, so each row is changed and written, and each
// round starts from the standard as opened.
void ImportSection(benchmark::State& state) {
  StdImportOptions options;
  options.How = StdImportOptions::Mode::Replace;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
    state.ResumeTiming();
    StdImportPlan plan =
        StdCsvImport::Plan(*open, BenchDocument::OneSection, gNewCsv, "bench.csv", options);
    const int changed = plan.Report.Changed;
    StdCsvImport::Apply(*open, plan);
    state.PauseTiming();
    if (changed != open->Standard().Values()->RowCount(plan.Section))
      state.SkipWithError("the import did not change every row");
    open.reset();
    state.ResumeTiming();
  }
}

// The section's own export brought back: every cell read and compared, nothing written.
void ImportUnchanged(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
  StdImportOptions options;
  options.How = StdImportOptions::Mode::Replace;
  for (auto _ : state) {
    StdImportPlan plan =
        StdCsvImport::Plan(*open, BenchDocument::OneSection, gCsv, "bench.csv", options);
    if (plan.Report.Changes() != 0) state.SkipWithError("the section's own export changed it");
    StdCsvImport::Apply(*open, plan);
  }
}

// The CSV's fields found (the header line skipped), numbers read, each cell put into rows of the
// section's columns, and those rows put in the section's place at once, as a replacing import
// puts them.
void ImportFloor(benchmark::State& state) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
  ORKStandardValue& values = *open->Standard().Values();
  const int section = Section(*open);
  for (auto _ : state) {
    ORKStandardSectionRows rows = values.NoRows(section);
    const int columns = rows.Columns();
    rows.Reserve(values.RowCount(section), gNewCsv.size());
    const char* p = gNewCsv.data();
    const char* end = p + gNewCsv.size();
    while (p < end && *p++ != '\n') {
    }
    int row = 0, column = 1;
    while (p < end) {
      if (column == 1) row = rows.AppendRow();
      const char* field = p;
      while (p < end && *p != ',' && *p != '\n') ++p;
      const int type = column <= columns ? rows.ColumnType(column) : 0;
      if (type == ORKStdValueType_Text) {
        rows.SetText(row, column, std::string_view(field, static_cast<std::size_t>(p - field)));
      } else if (type != 0) {
        double v = 0;
        std::from_chars(field, p, v);
        if (type == ORKStdValueType_Integer)
          rows.SetInteger(row, column, static_cast<int>(v));
        else
          rows.SetReal(row, column, v);
      }
      const bool lineEnd = p >= end || *p == '\n';
      ++p;
      column = lineEnd ? 1 : column + 1;
    }
    if (FAILED(values.ReplaceRows(section, rows))) state.SkipWithError("rows refused");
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
// The section exported after every real number was moved by 0.1 (kept to three places), as a
// table revised elsewhere comes back.
std::string ChangedSectionCsv() {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(gText, "bench.json");
  ORKStandardValue& values = *open->Standard().Values();
  const int section = Section(*open);
  for (int c = 1; c <= values.ColumnCount(section); ++c) {
    if (values.ColumnType(section, c) != ORKStdValueType_Real) continue;
    for (int r = 1; r <= values.RowCount(section); ++r) {
      ORKStandardCellView cell;
      values.ViewCell(section, c, r, cell);
      if (const auto* v = std::get_if<double>(&cell))
        values.WriteCell(section, c, r, std::round((*v + 0.1) * 1000) / 1000);
    }
  }
  return StdCsvExport::Write(*open, BenchDocument::OneSection, ',');
}
}  // namespace

void RegisterDataBenchmarks() {
  gText = BenchDocument::OneSectionText(kBenchFileRows);
  gCsv = StdCsvExport::Write(*StdOpenStandard::OpenText(gText, "bench.json"),
                             BenchDocument::OneSection, ',');
  gNewCsv = ChangedSectionCsv();
  using Figure = void (*)(benchmark::State&);
  const std::pair<const char*, Figure> figures[] = {
      {"ExportSection", ExportSection},     {"ExportFloor", ExportFloor},
      {"ImportSection", ImportSection},     {"ImportFloor", ImportFloor},
      {"ImportUnchanged", ImportUnchanged}, {"ReadSectionCsv", ReadSectionCsv},
      {"PlanSection", PlanSection}};
  for (const auto& [name, fn] : figures)
    benchmark::RegisterBenchmark(name, fn)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(kBenchWaitRepetitions);
}
