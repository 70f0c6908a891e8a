// The section's table and the history behind it: opening the table to its first screen (cells
// read and their editability worked out; the same 10 rows at every size, and the 40 rows of the
// window's first screen at 100,000) and one cell edit through the row's panel, shown as figures
// (the window's own benchmarks judge what a person waits for there); undo and redo of a commit
// against the cell written back, and the undo of a remove against the row put back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

#include "BenchDocument.h"
#include "BenchEditor.h"
#include "BenchPanels.h"
#include "BenchSuite.h"
#include "ORKDlgDialog.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKStandard.h"
#include "ORKStandardValueJournal.h"
#include "ORKUserActions.h"
#include "StdFileWriter.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "StdSectionTable.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kScreen = 40;       // rows the window's first screen of the table shows
constexpr int kSmallScreen = 10;  // the same screen on both sides of the 10-row comparison
constexpr const char* kKey = "CounterBoredHoleValues";

StdOpenStandard& OpenFor(int rows) {
  static std::map<int, std::unique_ptr<StdOpenStandard>> cache;
  auto& open = cache[rows];
  if (!open)
    open = StdOpenStandard::OpenText(StdFileWriter::Write(BenchDocument::Make(rows)), "bench");
  return *open;
}

int ColumnNamed(const StdSectionTable& t, const char* name) {
  for (std::size_t c = 0; c < t.Columns().size(); ++c)
    if (t.Columns()[c].Name == name) return static_cast<int>(c);
  return -1;
}

void TableOpen(benchmark::State& state, int rows, int screen) {
  StdOpenStandard& open = OpenFor(rows);
  for (auto _ : state) {
    StdSectionTable table(open, BenchDocument::SectionPath(kKey));
    const int shown = std::min(screen, table.RowCount());
    const int columns = static_cast<int>(table.Columns().size());
    for (int r = 0; r < shown; ++r)
      for (int c = 0; c < columns; ++c) {
        benchmark::DoNotOptimize(table.Text(r, c));
        benchmark::DoNotOptimize(table.Editable(r, c));
      }
  }
}

// Enter on a cell of the last row (the row the panel's edit cycle uses) to the value stored.
void TableEdit(benchmark::State& state, int rows) {
  StdOpenStandard& open = OpenFor(rows);
  StdSectionTable table(open, BenchDocument::SectionPath(kKey));
  const int column = ColumnNamed(table, "CounterBoreDiameter");
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    if (!table.Edit(table.RowCount() - 1, column, flip ? "10.5" : "11").Ok)
      return state.SkipWithError("the edit was refused");
  }
  open.History().Clear();
}

void UndoCommit(benchmark::State& state, int rows, bool redo) {
  StdOpenStandard& open = OpenFor(rows);
  StdSectionTable table(open, BenchDocument::SectionPath(kKey));
  const int column = ColumnNamed(table, "CounterBoreDiameter");
  if (!table.Edit(table.RowCount() - 1, column, "12.25").Ok)
    return state.SkipWithError("the edit was refused");
  StdHistory& history = open.History();
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool undone = history.Undo();
    const auto mid = Clock::now();
    const bool redone = history.Redo();
    const auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(redo ? end - mid : mid - start).count());
    if (!undone || !redone) return state.SkipWithError("nothing to undo");
  }
  history.Undo();
  history.Clear();
}

// The least an undo of a cell edit needs: the cell written back (the table's journal detached).
void UndoCommitFloor(benchmark::State& state, int rows) {
  StdOpenStandard& open = OpenFor(rows);
  ORKStandardValue& values = *open.Standard().Values();
  const int section = values.FindSection(BenchDocument::SectionPath(kKey));
  const int column = values.FindColumn(section, "CounterBoreDiameter");
  const int row = values.RowCount(section);
  ORKStandardCellValue was;
  values.ReadCell(section, column, row, was);
  ORKStandardValueJournal* journal = values.Journal();
  values.SetJournal(nullptr);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const auto start = Clock::now();
    const HRESULT hr =
        values.WriteCell(section, column, row, flip ? ORKStandardCellValue(12.25) : was);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (FAILED(hr)) return state.SkipWithError("the cell was not written");
  }
  values.WriteCell(section, column, row, was);
  values.SetJournal(journal);
}

// The first row removed through the management panel as the window does it (one step), then
// that step undone: the row put back at its place. Each figure times its own half; the floor of
// the undo puts the row back straight into the table instead (the journal detached), right
// after the same remove, so the table is as the undo finds it.
enum class Half { Remove, Undo, UndoFloor };

void RemoveAndUndo(benchmark::State& state, int rows, Half timed) {
  StdOpenStandard& open = OpenFor(rows);
  BenchEditor editor(open.Standard());
  if (!editor.Open(BenchDocument::SectionPath(kKey).c_str()))
    return state.SkipWithError("no management panel");
  auto* del = dynamic_cast<ORKDlgPushButton*>(ORKUserActions::Find(editor.Panel(), "DeleteButton"));
  StdHistory& history = open.History();
  ORKStandardValue& values = *open.Standard().Values();
  const int section = values.FindSection(BenchDocument::SectionPath(kKey).c_str());
  const int before = values.RowCount(section);
  for (auto _ : state) {
    const std::vector<ORKStandardCellValue> first =
        timed == Half::UndoFloor ? values.ReadRow(section, 1) : std::vector<ORKStandardCellValue>();
    const auto start = Clock::now();
    history.Begin();
    const bool removed =
        ORKUserActions::Click(del) &&
        ORKUserActions::Pick(
            dynamic_cast<ORKDlgSelectorList*>(ORKUserActions::Find(editor.Panel(), "ListStd")),
            0) &&
        ORKUserActions::PressOK(
            dynamic_cast<ORKDlgDialog*>(ORKUserActions::Find(editor.Panel(), "StyleDialog")));
    history.Commit();
    bool undone = false;
    ORKStandardValueJournal* journal = values.Journal();
    if (timed == Half::UndoFloor) values.SetJournal(nullptr);
    const auto mid = Clock::now();
    if (timed == Half::UndoFloor)
      undone = SUCCEEDED(values.InsertRow(section, 1, first));
    else
      undone = history.Undo();
    const auto end = Clock::now();
    if (timed == Half::UndoFloor) {
      values.SetJournal(journal);
      history.Clear();
    }
    state.SetIterationTime(
        std::chrono::duration<double>(timed == Half::Remove ? mid - start : end - mid).count());
    if (!removed || !undone) return state.SkipWithError("the remove or its undo did not happen");
  }
  history.Clear();
  if (values.RowCount(section) != before)
    state.SkipWithError("the section did not come back whole");
}

void Add(const std::string& name, auto fn, auto... args) {
  auto* b = benchmark::RegisterBenchmark(name.c_str(), fn, args...);
  b->Unit(benchmark::kMicrosecond)->MinTime(0.1);
}
}  // namespace

void RegisterTableBenchmarks() {
  if (!BenchEditor::HasFactory("ORKStd_CounterBoredHoleValueFormat")) {
    std::printf("SKIP table: no editor factory for the counterbored rows\n");
    return;
  }
  for (int rows : {10, kBenchSizes.back()}) {
    const std::string n = "/" + std::to_string(rows);
    Add("TableOpen" + n, TableOpen, rows, kSmallScreen);
    if (rows > kScreen) Add("TableOpenScreen" + n, TableOpen, rows, kScreen);
    Add("TableEdit" + n, TableEdit, rows);
    auto manual = [&](const std::string& name, auto fn, auto which) {
      benchmark::RegisterBenchmark(name.c_str(), fn, rows, which)
          ->Unit(benchmark::kMicrosecond)
          ->MinTime(0.1)
          ->UseManualTime();
    };
    manual("UndoCommit" + n, UndoCommit, false);
    benchmark::RegisterBenchmark(("UndoCommitFloor" + n).c_str(), UndoCommitFloor, rows)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.1)
        ->UseManualTime();

    manual("RedoCommit" + n, UndoCommit, true);
    manual("TableRemove" + n, RemoveAndUndo, Half::Remove);
    manual("UndoRemove" + n, RemoveAndUndo, Half::Undo);
    manual("UndoRemoveFloor" + n, RemoveAndUndo, Half::UndoFloor);
  }
}
