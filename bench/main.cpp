// The benchmark suite: every figure with its floor, then the targets as PASS / FAIL lines.
// Google Benchmark's flags work as usual (--benchmark_filter=Open/ runs the open figures only;
// targets whose figures were not run are then listed as not measured). --skip-file leaves out
// the generated file: memory, load and save (for profiling the panels alone).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchMemory.h"
#include "BenchPanels.h"
#include "BenchRecorder.h"
#include "BenchStandard.h"
#include "BenchSuite.h"
#include "BenchTargets.h"

namespace {
void PanelRatios(const BenchTargets& t, const char* figure, const char* floor, const char* panel) {
  for (int rows : kBenchSizes) {
    const std::string suffix = std::string("/") + panel + "/" + std::to_string(rows);
    t.Ratio(figure + suffix, floor + suffix);
  }
}

void Judge(const BenchRecorder& recorder, const BenchMemory::Figures* memory) {
  BenchTargets t(recorder);
  std::printf("\nfigures against their floors:\n");
  for (const BenchHoleKind& k : kBenchHoleKinds) {
    PanelRatios(t, "Open", "OpenFloor", k.Name);
    PanelRatios(t, "Commit", "CommitFloor", k.Name);
    PanelRatios(t, "EditCycle", "OpenFloor", k.Name);
    PanelRatios(t, "OpenManagement", "OpenManagementFloor", k.Name);
  }
  for (const BenchSurface& s : kBenchSurfaces) PanelRatios(t, "Open", "OpenFloor", s.Name);
  for (int rows : kBenchSizes) {
    t.Ratio("Add/" + std::to_string(rows), "AddFloor/" + std::to_string(rows));
    t.Ratio("Remove/" + std::to_string(rows), "RemoveFloor/" + std::to_string(rows));
  }
  t.Ratio("TableOpen/" + std::to_string(kBenchSizes.back()), "TableOpen/10");
  t.Ratio("Load", "Parse");
  t.Ratio("Save", "Dump");

  std::printf("\ntargets:\n");
  for (const BenchHoleKind& k : kBenchHoleKinds) {
    t.CheckPanel(std::string("open ") + k.Name, std::string("Open/") + k.Name,
                 std::string("OpenFloor/") + k.Name);
    t.CheckPanel(std::string("commit ") + k.Name, std::string("Commit/") + k.Name,
                 std::string("CommitFloor/") + k.Name);
  }
  const std::string large = std::to_string(kBenchSizes.back());
  t.CheckUnder("add at " + large + " rows", "Add/" + large, 20.0);
  t.CheckUnder("remove at " + large + " rows", "Remove/" + large, 20.0);
  t.CheckUnder("table of " + large + " rows to its first screen", "TableOpenScreen/" + large,
               100.0);
  t.CheckRatio("table of " + large + " rows against 10 rows, same screen", "TableOpen/" + large,
               "TableOpen/10", 2.0);
  t.CheckRatio("cell edit at " + large + " rows against the panel's cycle", "TableEdit/" + large,
               "EditCycle/CounterBored/" + large, 2.0);
  t.CheckUnder("undo of a commit at " + large + " rows", "UndoCommit/" + large, 1.0);
  t.CheckUnder("redo of a commit at " + large + " rows", "RedoCommit/" + large, 1.0);
  t.CheckRatio("undo of a remove at " + large + " rows against the remove", "UndoRemove/" + large,
               "TableRemove/" + large, 1.0);
  t.CheckRatio("load", "Load", "Parse", 2.0);
  t.CheckRatio("save", "Save", "Dump", 2.0);
  t.CheckRatio("export of a section", "ExportSection", "LoadSection", 2.0);
  t.CheckRatio("import of a section", "ImportSection", "LoadSection", 2.0);
  if (memory)
    t.CheckValue("memory within 3x the cells' raw size",
                 static_cast<double>(memory->HeapBytes) / static_cast<double>(memory->RawBytes),
                 3.0, "times raw");
  t.Summary();
}
}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  bool withFile = true;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--skip-file") {
      withFile = false;
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      break;
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  std::printf("cores online: %ld\n", sysconf(_SC_NPROCESSORS_ONLN));

  std::string text;
  BenchMemory::Figures memory;
  if (withFile) {
    memory = BenchMemory::Measure(kBenchFileRows, text);
    BenchMemory::Print(memory);
  }

  RegisterPanelBenchmarks();
  RegisterManagementBenchmarks();
  RegisterTableBenchmarks();
  if (withFile) RegisterFileBenchmarks(text);
  if (withFile) RegisterDataBenchmarks();
  BenchRecorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  Judge(recorder, withFile ? &memory : nullptr);
  BenchStandard::ReleaseAll();
  benchmark::Shutdown();

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("whole run: %.1f s\n", seconds);
  return 0;
}
