// The benchmark suite: every figure with its floor, then the targets as PASS / FAIL lines; the
// exit status is 1 when any target failed (a figure that errored or did not run fails its
// target). Google Benchmark's flags work as usual (--benchmark_filter=Open/ runs the open figures
// only; targets whose figures it left out are listed as not run). --skip-file leaves out the
// generated file: memory, load and save (for profiling the panels alone); --million also
// measures the memory of a standard of 1,000,000 rows a section.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchDocument.h"
#include "BenchMemory.h"
#include "BenchPanels.h"
#include "BenchRecorder.h"
#include "BenchStandard.h"
#include "BenchSuite.h"
#include "BenchTargets.h"
#include "StdCsvExport.h"
#include "StdOpenStandard.h"

namespace {
// Divides as doubles, so a fraction survives: 250 bytes over 100 rows give 2.5.
double PerRow(const BenchMemory::Figures& f) {
  return static_cast<double>(f.HeapBytes) / static_cast<double>(f.Rows);
}

// The same content as text, compact: in the editor's member order and with sorted keys.
struct Reordered {
  std::string Compact, Sorted;
  // Bytes, with -1 until a measurement fills them in; JudgeFiles reads a negative base as not
  // measured. Unused only takes the third figure of OfFreshProcess, which no target reads.
  long long CompactPeak = -1, SortedPeak = -1, Unused = -1, CompactBase = -1, SortedBase = -1;
};

// Parses the text twice: ordered_json keeps the members as they stand in it, while json keeps them
// sorted by key. dump() without an indent writes no whitespace between tokens, so the two results
// differ in member order and not in layout. Text that is not JSON throws out of parse.
Reordered Reorder(const std::string& text) {
  Reordered r;
  r.Compact = nlohmann::ordered_json::parse(text).dump();
  r.Sorted = nlohmann::json::parse(text).dump();
  const std::string compact = BenchMemory::WriteTemporary("compact.json", r.Compact);
  const std::string sorted = BenchMemory::WriteTemporary("sorted.json", r.Sorted);
  // Each file is loaded in a process of its own, so what one load allocates cannot count in the
  // other's peak. The files must stay until both calls are back.
  BenchMemory::OfFreshProcess(compact, r.CompactBase, r.CompactPeak, r.Unused);
  BenchMemory::OfFreshProcess(sorted, r.SortedBase, r.SortedPeak, r.Unused);
  std::filesystem::remove(compact);
  std::filesystem::remove(sorted);
  std::printf(
      "the same content compact, %.1f MB: a process's peak %.1f MB in the editor's member "
      "order, %.1f MB in sorted order\n",
      static_cast<double>(r.Compact.size()) / 1048576.0,
      static_cast<double>(r.CompactPeak) / 1048576.0,
      static_cast<double>(r.SortedPeak) / 1048576.0);
  return r;
}

// Gives -1.0, the mark for no figure, when a is negative or b is not above zero, so nothing is
// divided by zero. An a of 0 counts as measured: Ratio(0, 50) is 0, Ratio(150, 50) is 3, Ratio(-1,
// 50) is -1.
double Ratio(long long a, long long b) {
  return a < 0 || b <= 0 ? -1.0 : static_cast<double>(a) / static_cast<double>(b);
}

// Every target of the suite; bench/README.md lists them with their floors.
void JudgePanels(BenchTargets& t) {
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
  t.CheckRatio("undo of a cell edit at " + large + " rows", "UndoCommit/" + large,
               "UndoCommitFloor/" + large, 3.0);
  t.CheckRatio("redo of a cell edit at " + large + " rows", "RedoCommit/" + large,
               "UndoCommitFloor/" + large, 3.0);
  // The floor is the same benchmark at 10 rows, so this limits growth with size: a 2 ms undo at 10
  // rows allows 3 ms at the large size.
  t.CheckRatio("undo of a cell edit at " + large + " rows, against 10 rows", "UndoCommit/" + large,
               "UndoCommit/10", 1.5);
  t.CheckRatio("undo of a remove at " + large + " rows", "UndoRemove/" + large,
               "UndoRemoveFloor/" + large, 2.0);
}

void JudgeWindow(BenchTargets& t) {
  const std::string large = std::to_string(kBenchSizes.back());
  for (const char* what : {"WindowEdit", "WindowUndo", "WindowRedo"}) {
    // "Window" takes the indexes 0 to 5, so what[6] is the first letter after it: E for an edit, U
    // for an undo, and whatever is left is the redo.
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
}

// Hands -1.0 to CheckValue wherever a measurement is lacking, instead of a ratio worked out from
// unset figures.
void JudgeFiles(BenchTargets& t, const BenchMemory::Figures& memory,
                const BenchMemory::Figures& small, const Reordered& reordered, double append) {
  t.CheckRatio("load", "Load", "LoadFloor", 3.0);
  t.CheckRatio("load of the same content in sorted member order", "LoadReordered", "LoadCompact",
               1.3);
  t.CheckRatio("save", "Save", "SaveFloor", 3.0);
  t.CheckRatio("export of a section", "ExportSection", "ExportFloor", 2.0);
  t.CheckRatio("import of a section", "ImportSection", "ImportFloor", 2.0);
  t.CheckRatio("import of a section's own export", "ImportUnchanged", "ImportFloor", 2.0);
  // Ten times the headers may take up to 15 times as long: linear growth gives about 10 and
  // passes, quadratic growth about 100 and fails.
  t.CheckRatio("import under 10000 headers left out against 1000", "ImportHeaders/10000",
               "ImportHeaders/1000", 15.0);
  t.CheckValue("peak of an append of 1000000 rows within 3x what the rows take", append, 3.0,
               "times");
  t.CheckValue("the standard's heap within 3x the cells' raw size",
               Ratio(memory.HeapBytes, memory.RawBytes), 3.0, "times raw");
  // A negative RssBase means the resident figures were not taken, so Peak and Resident are not
  // asked for.
  const bool measured = memory.RssBase >= 0;
  t.CheckValue("peak resident a process's load adds within 2.5x the file",
               measured ? BenchMemory::Peak(memory) : -1.0, 2.5, "times the file");
  t.CheckValue("resident a process's load leaves within 2x the file",
               measured ? BenchMemory::Resident(memory) : -1.0, 2.0, "times the file");
  // Each process's base is taken off its peak first, so the ratio compares what the loads add.
  // With bases of 10 MB and peaks of 36 and 30 MB it is 26 / 20 = 1.3, where the raw peaks would
  // give 1.2.
  t.CheckValue("peak of a load in sorted member order within 1.3x the editor's order",
               reordered.SortedBase < 0 || reordered.CompactBase < 0
                   ? -1.0
                   : Ratio(reordered.SortedPeak - reordered.SortedBase,
                           reordered.CompactPeak - reordered.CompactBase),
               1.3, "times");
  t.CheckValue("heap a row at " + std::to_string(memory.Rows) + " rows within 1.5x of " +
                   std::to_string(small.Rows),
               PerRow(small) > 0 ? PerRow(memory) / PerRow(small) : -1.0, 1.5, "times");
}

// Prints the plain ratios first, then the judged targets, and leaves the number of failures in the
// last argument. The three pointers are null together when the run skipped the generated file.
void Judge(const BenchRecorder& recorder, bool filtered, const BenchMemory::Figures* memory,
           const BenchMemory::Figures* small, const Reordered* reordered, double append,
           int& failures) {
  BenchTargets t(recorder, filtered);
  std::printf("\nfigures against their floors:\n");
  for (const BenchHoleKind& k : kBenchHoleKinds)
    for (int rows : kBenchSizes) {
      const std::string suffix = std::string("/") + k.Name + "/" + std::to_string(rows);
      t.Ratio("Open" + suffix, "OpenFloor" + suffix);
      t.Ratio("Commit" + suffix, "CommitFloor" + suffix);
      t.Ratio("OpenManagement" + suffix, "OpenManagementFloor" + suffix);
    }
  for (int rows : kBenchSizes) {
    t.Ratio("Add/" + std::to_string(rows), "AddFloor/" + std::to_string(rows));
    t.Ratio("Remove/" + std::to_string(rows), "RemoveFloor/" + std::to_string(rows));
  }
  for (const char* rows : {"/10", "/100000"}) {
    t.Ratio(std::string("UndoCommit") + rows, std::string("UndoCommitFloor") + rows);
    t.Ratio(std::string("UndoRemove") + rows, std::string("UndoRemoveFloor") + rows);
  }
  // The first element names std::pair so that the list's type can be deduced; the plain braces
  // after it are converted to that type.
  for (const auto& [figure, floor] : {std::pair{"Load", "LoadFloor"},
                                      {"LoadReordered", "LoadCompact"},
                                      {"Save", "SaveFloor"},
                                      {"ExportSection", "ExportFloor"},
                                      {"ImportSection", "ImportFloor"},
                                      {"ImportUnchanged", "ImportFloor"}})
    t.Ratio(figure, floor);

  t.Ratio("WindowOpen/" + std::to_string(kBenchFileRows),
          "CheckFile/" + std::to_string(kBenchFileRows));

  std::printf("\ntargets:\n");
  JudgePanels(t);
  JudgeWindow(t);
  // With a null pointer the file targets are left out entirely, rather than checked and failed.
  if (memory && small && reordered) JudgeFiles(t, *memory, *small, *reordered, append);
  t.Summary();
  failures = t.Failures();
}
}  // namespace

// Special modes come first, matched on both the first argument and the argument count, and return
// before the benchmark library is set up. With the wrong count such a flag falls through and ends
// the run at ReportUnrecognizedArguments. An ordinary run returns 1 for failed targets and 2 for
// arguments it does not know.
int main(int argc, char** argv) {
  // For bench/whole-process.sh: --write-standard ROWS PATH writes the generated standard;
  // --write-section ROWS PATH CSV the one-section standard and its section as CSV.
  if (argc == 4 && std::string(argv[1]) == "--write-standard") {
    long long cells = 0, raw = 0;
    const std::string text = BenchDocument::Text(std::atoi(argv[2]), cells, raw);
    std::ofstream out(argv[3], std::ios::binary);
    out << text;
    return out.good() ? 0 : 2;
  }
  if (argc == 5 && std::string(argv[1]) == "--write-section") {
    const std::string text = BenchDocument::OneSectionText(std::atoi(argv[2]));
    std::ofstream out(argv[3], std::ios::binary), csv(argv[4], std::ios::binary);
    out << text;
    csv << StdCsvExport::Write(*StdOpenStandard::OpenText(text, "bench.json"),
                               BenchDocument::OneSection, ',');
    return out.good() && csv.good() ? 0 : 2;
  }
  // --reorder IN COMPACT SORTED: the same content compact, in the editor's order and sorted.
  if (argc == 5 && std::string(argv[1]) == "--reorder") {
    std::ifstream in(argv[2], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream compact(argv[3], std::ios::binary);
    compact << nlohmann::ordered_json::parse(text).dump();
    std::ofstream sorted(argv[4], std::ios::binary);
    sorted << nlohmann::json::parse(text).dump();
    return compact.good() && sorted.good() ? 0 : 2;
  }
  // The fresh process whose memory a load is judged by.
  if (argc == 3 && std::string(argv[1]) == "--load-memory")
    return BenchMemory::LoadAndReport(argv[2]);
  // --open-window PATH: only opens the file in the window (for bench/whole-process.sh).
  if (argc == 3 && std::string(argv[1]) == "--open-window") return OpenWindowOnce(argv[2]);
  // Started after the special modes and before the memory measurements, so the total at the end
  // includes those.
  const auto start = std::chrono::steady_clock::now();
  bool withFile = true;
  int million = 0;
  // Takes out this program's own two flags, which the benchmark library does not know and
  // ReportUnrecognizedArguments would reject.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg != "--skip-file" && arg != "--million") continue;
    if (arg == "--skip-file")
      withFile = false;
    else
      million = 1000000;
    // Shifts the rest down one place and steps i back, so the argument that moved into this slot
    // is looked at too. For --skip-file --million, the second moves to index 1 as the first goes,
    // and would be missed without the step back.
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    --i;
  }
  // Repetitions interleaved with the other benchmarks, unless asked otherwise.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  bool asked = false, filtered = false;
  // Only the beginnings are compared, so the interleaving flag counts as asked for with either
  // value, true or false.
  for (char* a : args) {
    asked = asked || std::string(a).rfind("--benchmark_enable_random", 0) == 0;
    filtered = filtered || std::string(a).rfind("--benchmark_filter", 0) == 0;
  }
  if (!asked) args.insert(args.begin() + 1, interleave);
  argc = static_cast<int>(args.size());
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows, so whatever remains beyond the program's name is a
  // mistake; it ends the run before the long measurements.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  std::printf("cores online: %ld\n", sysconf(_SC_NPROCESSORS_ONLN));

  std::string text;
  BenchMemory::Figures memory, small;
  Reordered reordered;
  double append = -1;
  if (withFile) {
    // Small first: the large text stays for the load and save benchmarks.
    small = BenchMemory::Measure(1000, text);
    BenchMemory::Print(small);
    if (million) {
      // Printed only: these figures reach no target, and the next Measure replaces the text.
      BenchMemory::Figures m = BenchMemory::Measure(million, text);
      BenchMemory::Print(m);
      std::printf("  heap a row at %d rows: x%.2f of that at %d rows\n", million,
                  PerRow(m) / PerRow(small), small.Rows);
    }
    memory = BenchMemory::Measure(kBenchFileRows, text);
    BenchMemory::Print(memory);
    reordered = Reorder(text);
    append = MeasureAppendMemory(1000000);
  }

  // Registration has to be finished before RunSpecifiedBenchmarks. The texts given to the file
  // benchmarks are locals of main and so outlast the run.
  RegisterPanelBenchmarks();
  RegisterManagementBenchmarks();
  RegisterTableBenchmarks();
  RegisterWindowBenchmarks();
  if (withFile) RegisterFileBenchmarks(text, reordered.Compact, reordered.Sorted);
  if (withFile) RegisterDataBenchmarks();
  RegisterImportBenchmarks();
  BenchRecorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  int failures = 0;
  Judge(recorder, filtered, withFile ? &memory : nullptr, withFile ? &small : nullptr,
        withFile ? &reordered : nullptr, append, failures);
  EndWindowBenchmarks();
  BenchStandard::ReleaseAll();
  benchmark::Shutdown();

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("whole run: %.1f s\n", seconds);
  return failures == 0 ? 0 : 1;
}
