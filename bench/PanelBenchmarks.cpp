// What a person waits for on a click in the standards tree (open) and on OK (commit), and the
// floor of each: the same cells read or written straight through the parameters and
// ORKIStandardValue, with no panel.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "BenchEditor.h"
#include "BenchPanels.h"
#include "BenchStandard.h"
#include "BenchSuite.h"
#include "ORKDlgSpinner.h"
#include "ORKIStandardValue.h"
#include "ORKLvxParm.h"
#include "ORKStandard.h"
#include "ORKStandardUIObject.h"
#include "ORKUserActions.h"

namespace {
std::string Name(const char* figure, const char* panel, int rows) {
  return std::string(figure) + "/" + panel + "/" + std::to_string(rows);
}

// Everything a panel shows, read through the host interfaces: the node by its path, the row's
// parameters and their values, the two unit entries.
void ReadLikeAPanel(ORKStandard& s, const ORKUnicodeString& path) {
  ORKIStandardObject* found = nullptr;
  s.FindObject(path, found);
  auto ui = ORKVar<ORKStandardUIObject>::Adopt(
      ORKStandardUIObject::Create(&s, static_cast<ORKStandardObject*>(found)));
  if (ORKListValORKBaseUnknown_var* values = ui->GetValues()) {
    for (int i = 1; i <= values->Size(); ++i) {
      ORKILvxParm_var parm((*values)[i]);
      ORKILvxValue_var v = parm->Value();
      if (v->IsText())
        benchmark::DoNotOptimize(v->AsString());
      else
        benchmark::DoNotOptimize(v->AsReal());
    }
  }
  static const ORKUnicodeString length =
      ORKUnicodeString(BenchStandard::SurfacePath("Units/Length"));
  static const ORKUnicodeString angle = ORKUnicodeString(BenchStandard::SurfacePath("Units/Angle"));
  ORKVar<ORKIStandardValue> table(static_cast<ORKIStandard*>(&s));
  ORKUnicodeString symbol;
  table->GetStringValue(length, 1, symbol);
  table->GetStringValue(angle, 1, symbol);
  benchmark::DoNotOptimize(symbol);
}

void Open(benchmark::State& state, ORKUnicodeString path, int rows) {
  BenchEditor editor(BenchStandard::For(rows));
  if (!editor.Open(path)) return state.SkipWithError("the panel could not be opened");
  for (auto _ : state) benchmark::DoNotOptimize(editor.Open(path));  // closes the one before
}

void OpenFloor(benchmark::State& state, ORKUnicodeString path, int rows) {
  ORKStandard& s = BenchStandard::For(rows);
  for (auto _ : state) ReadLikeAPanel(s, path);
}

// The management panel reads the name of every row; its floor reads them through the table.
void ManagementOpenFloor(benchmark::State& state, ORKUnicodeString section, int rows) {
  ORKStandard& s = BenchStandard::For(rows);
  ORKVar<ORKIStandardValue> table(static_cast<ORKIStandard*>(&s));
  const ORKUnicodeString key = section + ".Name";
  for (auto _ : state) {
    int count = 0;
    table->GetRowCount(section, count);
    ORKUnicodeString name;
    for (int r = 1; r <= count; ++r) table->GetStringValue(key, r, name);
    benchmark::DoNotOptimize(name);
  }
}

// One spinner changed, as a person types a value, then OK.
void Commit(benchmark::State& state, BenchHoleKind kind, int rows) {
  BenchEditor editor(BenchStandard::For(rows));
  if (!editor.Open(BenchStandard::LastRowPath(kind.Key, rows)))
    return state.SkipWithError("no panel");
  auto* spinner = dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(editor.Panel(), kind.Spinner));
  if (!spinner) return state.SkipWithError("no spinner to change");
  const double shown = spinner->GetValue() * 1000.0;  // the standard is in millimetres
  if (!ORKUserActions::Set(spinner, shown + 0.5, "mm") || FAILED(editor.Commit()))
    return state.SkipWithError("the commit was refused");
  bool flip = false;
  for (auto _ : state) {
    ORKUserActions::Set(spinner, flip ? shown + 0.5 : shown, "mm");
    flip = !flip;
    benchmark::DoNotOptimize(editor.Commit());
  }
  // Put the row back as it was.
  ORKUserActions::Set(spinner, shown, "mm");
  editor.Commit();
}

// Every cell of the row written through its parameter, one of them changed.
void CommitFloor(benchmark::State& state, BenchHoleKind kind, int rows) {
  ORKStandard& s = BenchStandard::For(rows);
  ORKIStandardObject* found = nullptr;
  s.FindObject(BenchStandard::LastRowPath(kind.Key, rows), found);
  auto ui = ORKVar<ORKStandardUIObject>::Adopt(
      ORKStandardUIObject::Create(&s, static_cast<ORKStandardObject*>(found)));
  ORKListValORKBaseUnknown_var* values = ui->GetValues();
  if (!values) return state.SkipWithError("no parameters");
  struct Cell {
    ORKILvxParm_var Parm;
    bool Text;
    ORKUnicodeString String;
    double Real;
  };
  std::vector<Cell> cells;
  for (int i = 1; i <= values->Size(); ++i) {
    ORKILvxParm_var parm((*values)[i]);
    ORKILvxValue_var v = parm->Value();
    cells.push_back({parm, v->IsText() != 0, v->AsString(), v->AsReal()});
  }
  bool flip = false;
  for (auto _ : state) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      Cell& c = cells[i];
      if (c.Text)
        c.Parm->Valuate(c.String);
      else
        c.Parm->Valuate(i == 1 && flip ? c.Real + 0.0005 : c.Real);
    }
    flip = !flip;
  }
  cells[1].Parm->Valuate(cells[1].Real);
}

// The whole cycle of a person going down the list: select the row, change a value, OK.
void EditCycle(benchmark::State& state, BenchHoleKind kind, int rows) {
  BenchEditor editor(BenchStandard::For(rows));
  const ORKUnicodeString path = BenchStandard::LastRowPath(kind.Key, rows);
  if (!editor.Open(path)) return state.SkipWithError("no panel");
  for (auto _ : state) {
    editor.Open(path);
    auto* spinner =
        dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(editor.Panel(), kind.Spinner));
    ORKUserActions::Set(spinner, spinner->GetValue() * 1000.0, "mm");
    benchmark::DoNotOptimize(editor.Commit());
  }
}

void Add(const std::string& name, void (*fn)(benchmark::State&, ORKUnicodeString, int),
         ORKUnicodeString path, int rows, int repetitions = 1) {
  benchmark::RegisterBenchmark(name.c_str(), fn, path, rows)
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(0.1)
      ->Repetitions(repetitions);
}
void Add(const std::string& name, void (*fn)(benchmark::State&, BenchHoleKind, int),
         BenchHoleKind kind, int rows, int repetitions = 1) {
  benchmark::RegisterBenchmark(name.c_str(), fn, kind, rows)
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(0.1)
      ->Repetitions(repetitions);
}

// A commit and its floor are a few microseconds: judged by the median of repetitions that the
// suite interleaves with the other benchmarks, so a moment of a busy machine does not decide.
constexpr int kCommitRepetitions = 5;

std::string RowLateType(const BenchHoleKind& k) {
  std::string s = k.LateType;
  return s.substr(0, s.size() - std::string("Format").size()) + "ValueFormat";
}
}  // namespace

void RegisterPanelBenchmarks() {
  for (const BenchHoleKind& k : kBenchHoleKinds) {
    if (!BenchEditor::HasFactory(RowLateType(k))) {
      std::printf("SKIP value panel %s: no editor factory in the dictionary for %s\n", k.Name,
                  RowLateType(k).c_str());
      continue;
    }
    for (int rows : kBenchSizes) {
      Add(Name("Open", k.Name, rows), Open, BenchStandard::LastRowPath(k.Key, rows), rows,
          kBenchWaitRepetitions);
      Add(Name("OpenFloor", k.Name, rows), OpenFloor, BenchStandard::LastRowPath(k.Key, rows), rows,
          kBenchWaitRepetitions);
      Add(Name("Commit", k.Name, rows), Commit, k, rows, kCommitRepetitions);
      Add(Name("CommitFloor", k.Name, rows), CommitFloor, k, rows, kCommitRepetitions);
      Add(Name("EditCycle", k.Name, rows), EditCycle, k, rows);
    }
  }
  for (const BenchHoleKind& k : kBenchHoleKinds) {
    if (!BenchEditor::HasFactory(k.LateType)) {
      std::printf("SKIP management panel %s: no editor factory in the dictionary for %s\n", k.Name,
                  k.LateType);
      continue;
    }
    for (int rows : kBenchSizes) {
      Add(Name("OpenManagement", k.Name, rows), Open, BenchStandard::SectionPath(k.Key), rows,
          kBenchWaitRepetitions);
      Add(Name("OpenManagementFloor", k.Name, rows), ManagementOpenFloor,
          BenchStandard::SectionPath(k.Key), rows, kBenchWaitRepetitions);
    }
  }
  for (const BenchSurface& s : kBenchSurfaces) {
    if (!BenchEditor::HasFactory(s.LateType)) {
      std::printf("SKIP surface panel %s: no editor factory in the dictionary for %s\n", s.Name,
                  s.LateType);
      continue;
    }
    for (int rows : kBenchSizes) {
      Add(Name("Open", s.Name, rows), Open, BenchStandard::SurfacePath(s.Name), rows);
      Add(Name("OpenFloor", s.Name, rows), OpenFloor, BenchStandard::SurfacePath(s.Name), rows);
    }
  }
}
