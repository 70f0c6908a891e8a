// The benchmark suite: every figure with its floor, then the targets as PASS / FAIL lines.
// Google Benchmark's flags work as usual (--benchmark_filter=Open/ runs the open figures only;
// targets whose figures were not run are then listed as not measured). --skip-file leaves out
// the generated file: memory, load and save (for profiling the panels alone); --million also
// measures the memory of a standard of 1,000,000 rows a section.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BenchDocument.h"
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

double PerRow(const BenchMemory::Figures& f) {
  return static_cast<double>(f.HeapBytes) / static_cast<double>(f.Rows);
}

void Judge(const BenchRecorder& recorder, const BenchMemory::Figures* memory,
           const BenchMemory::Figures* small) {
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
  t.Ratio("Load", "SimdjsonParse");
  t.Ratio("TableOpen/" + std::to_string(kBenchSizes.back()), "TableOpen/10");
  t.Ratio("Load", "Parse");
  t.Ratio("Save", "Dump");
  t.Ratio("WindowOpen/" + std::to_string(kBenchFileRows),
          "CheckFile/" + std::to_string(kBenchFileRows));

  std::printf("\ntargets:\n");
  for (const BenchHoleKind& k : kBenchHoleKinds) {
    t.CheckPanel(std::string("open ") + k.Name, std::string("Open/") + k.Name,
                 std::string("OpenFloor/") + k.Name);
    t.CheckPanel(std::string("commit ") + k.Name, std::string("Commit/") + k.Name,
                 std::string("CommitFloor/") + k.Name);
  }
  const std::string large = std::to_string(kBenchSizes.back());
  t.CheckUnder("add at " + large + " rows", "Add/" + large, 8.0);
  t.CheckUnder("remove at " + large + " rows", "Remove/" + large, 6.0);
  for (const BenchHoleKind& k : kBenchHoleKinds)
    t.CheckUnder(std::string("open management ") + k.Name + " at " + large + " rows",
                 std::string("OpenManagement/") + k.Name + "/" + large, 3.0);
  t.CheckPerRow("one names walk at " + large + " rows", "NamesList/" + large, kBenchSizes.back(),
                25.0);
  t.CheckRatio("load", "Load", "SimdjsonParse", 3.0);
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
  for (const char* what : {"WindowEdit", "WindowUndo", "WindowRedo"}) {
    const std::string label = std::string("window ") +
                              (what[6] == 'E'   ? "cell edit"
                               : what[6] == 'U' ? "undo"
                                                : "redo") +
                              " at " + large + " rows";
    t.CheckUnder(label + " to the next paint", std::string(what) + "/" + large, 5.0);
    t.CheckRatio(label + " against 1000 rows", std::string(what) + "/" + large,
                 std::string(what) + "/1000", 1.5);
  }
  t.CheckRatio("window open at " + large + " rows to its first paint against check",
               "WindowOpen/" + large, "CheckFile/" + large, 2.0);
  t.CheckRatio("load", "Load", "Parse", 2.0);
  t.CheckRatio("save", "Save", "Dump", 2.0);
  t.CheckRatio("export of a section", "ExportSection", "LoadSection", 2.0);
  t.CheckRatio("import of a section", "ImportSection", "LoadSection", 2.0);
  if (memory) {
    t.CheckValue("the standard's heap within 3x the cells' raw size",
                 static_cast<double>(memory->HeapBytes) / static_cast<double>(memory->RawBytes),
                 3.0, "times raw");
    t.CheckValue("peak resident of a load within 2.5x the file", BenchMemory::Peak(*memory), 2.5,
                 "times the file");
    t.CheckValue("resident after a load within 2x the file", BenchMemory::Resident(*memory), 2.0,
                 "times the file");
  }
  if (memory && small)
    t.CheckValue("heap a row at " + std::to_string(memory->Rows) + " rows within 1.5x of " +
                     std::to_string(small->Rows),
                 PerRow(*memory) / PerRow(*small), 1.5, "times");
  t.Summary();
}
}  // namespace

int main(int argc, char** argv) {
  // --write-standard ROWS PATH: only writes the generated standard (for bench/whole-process.sh).
  if (argc == 4 && std::string(argv[1]) == "--write-standard") {
    long long cells = 0, raw = 0;
    const std::string text = BenchDocument::Text(std::atoi(argv[2]), cells, raw);
    std::ofstream out(argv[3], std::ios::binary);
    out << text;
    return out.good() ? 0 : 2;
  }
  // --open-window PATH: only opens the file in the window (for bench/whole-process.sh).
  if (argc == 3 && std::string(argv[1]) == "--open-window") return OpenWindowOnce(argv[2]);
  const auto start = std::chrono::steady_clock::now();
  bool withFile = true;
  int million = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg != "--skip-file" && arg != "--million") continue;
    if (arg == "--skip-file")
      withFile = false;
    else
      million = 1000000;
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    --i;
  }
  // Repetitions interleaved with the other benchmarks, unless asked otherwise.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  bool asked = false;
  for (char* a : args) asked = asked || std::string(a).rfind("--benchmark_enable_random", 0) == 0;
  if (!asked) args.insert(args.begin() + 1, interleave);
  argc = static_cast<int>(args.size());
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  std::printf("cores online: %ld\n", sysconf(_SC_NPROCESSORS_ONLN));

  std::string text;
  BenchMemory::Figures memory, small;
  if (withFile) {
    // Small first: the large text stays for the load and save benchmarks.
    small = BenchMemory::Measure(1000, text);
    BenchMemory::Print(small);
    if (million) {
      BenchMemory::Figures m = BenchMemory::Measure(million, text);
      BenchMemory::Print(m);
      std::printf("  heap a row at %d rows: x%.2f of that at %d rows\n", million,
                  PerRow(m) / PerRow(small), small.Rows);
    }
    memory = BenchMemory::Measure(kBenchFileRows, text);
    BenchMemory::Print(memory);
  }

  RegisterPanelBenchmarks();
  RegisterManagementBenchmarks();
  RegisterTableBenchmarks();
  RegisterWindowBenchmarks();
  if (withFile) RegisterFileBenchmarks(text);
  if (withFile) RegisterDataBenchmarks();
  BenchRecorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  Judge(recorder, withFile ? &memory : nullptr, withFile ? &small : nullptr);
  EndWindowBenchmarks();
  BenchStandard::ReleaseAll();
  benchmark::Shutdown();

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("whole run: %.1f s\n", seconds);
  return 0;
}
