// What a person waits for when adding a hole size (as a copy of another) or removing one through
// the management panel: the dialog opening with the names list, OK with the duplicate check, the
// operation, the redraw and the Delete button update. Each iteration leaves the section as it
// found it; the untimed half of the iteration puts it back.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchEditor.h"
#include "BenchPanels.h"
#include "BenchStandard.h"
#include "BenchSuite.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKIStandardValue.h"
#include "ORKPrtHoleAddRemoveManagementPanel.h"
#include "ORKStandard.h"
#include "ORKStandardUIObject.h"
#include "ORKUserActions.h"

namespace {
using Clock = std::chrono::steady_clock;

// The management panel works on the counterbored section, the widest of the five.
constexpr const BenchHoleKind& kKind = kBenchHoleKinds[0];

// The checked cast gives null when the control of that name is not a T.
template <class T>
T* Find(ORKDialog* root, const char* name) {
  return dynamic_cast<T*>(ORKUserActions::Find(root, name));
}

double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// What a benchmark needs of one section: the shared standard of that size, the path and the table
// interface. Members are initialised in declaration order, so Standard must stay ahead of Table,
// which is made from it.
struct Section {
  explicit Section(int rows)
      : Standard(BenchStandard::For(rows)),
        Path(BenchStandard::SectionPath(kKind.Key)),
        Table(static_cast<ORKIStandard*>(&Standard)) {}
  int Rows() {
    int count = 0;
    Table->GetRowCount(Path, count);
    return count;
  }
  ORKStandard& Standard;
  ORKUnicodeString Path;
  ORKVar<ORKIStandardValue> Table;
};

// Times the user actions by hand, which keeps the check and the clean-up out of the figure. The
// actions are chained with &&, so the first one that fails stops the rest.
void AddThroughPanel(benchmark::State& state, int rows) {
  Section s(rows);
  BenchEditor editor(s.Standard);
  if (!editor.Open(s.Path)) return state.SkipWithError("no management panel");
  auto* create = Find<ORKDlgPushButton>(editor.Panel(), "CreateButton");
  long serial = 0;
  for (auto _ : state) {
    // The serial gives each iteration a name of its own: Added 1, Added 2 and so on.
    const ORKUnicodeString name("Added " + std::to_string(++serial));
    // The dialog's controls are looked up after the click on Create, inside the timed span, so
    // finding them is part of the figure.
    const auto start = Clock::now();
    bool done =
        ORKUserActions::Click(create) &&
        ORKUserActions::Type(Find<ORKDlgEditor>(editor.Panel(), "Editor"), name) &&
        ORKUserActions::Pick(Find<ORKDlgSelectorList>(editor.Panel(), "ListStd"), rows / 2) &&
        ORKUserActions::PressOK(Find<ORKDlgDialog>(editor.Panel(), "StyleDialog"));
    state.SetIterationTime(Seconds(start, Clock::now()));
    // Successful clicks are not enough: with 1000 rows the table must now hold 1001, or the run
    // ends in an error and gives no figure.
    if (!done || s.Rows() != rows + 1) return state.SkipWithError("the add did not happen");
    // Rows count from 1, so the added one is rows + 1; removing it keeps the shared standard at
    // its size for later benchmarks.
    s.Table->RemoveRow(s.Path, rows + 1);
  }
}

void RemoveThroughPanel(benchmark::State& state, int rows) {
  Section s(rows);
  BenchEditor editor(s.Standard);
  if (!editor.Open(s.Path)) return state.SkipWithError("no management panel");
  auto* del = Find<ORKDlgPushButton>(editor.Panel(), "DeleteButton");
  for (auto _ : state) {
    // Untimed: gives the panel a row to remove, so the generated rows stay.
    s.Standard.Values()->AppendRow(s.Path, {ORKUnicodeString("To remove"), 3.0});
    const auto start = Clock::now();
    // List entries count from 0, so entry rows is the row just appended: with 10 rows, entry 10 is
    // the eleventh.
    bool done = ORKUserActions::Click(del) &&
                ORKUserActions::Pick(Find<ORKDlgSelectorList>(editor.Panel(), "ListStd"), rows) &&
                ORKUserActions::PressOK(Find<ORKDlgDialog>(editor.Panel(), "StyleDialog"));
    state.SetIterationTime(Seconds(start, Clock::now()));
    if (!done || s.Rows() != rows) return state.SkipWithError("the remove did not happen");
  }
}

// The floor of an add: the new row and its cells copied through the table.
void AddFloor(benchmark::State& state, int rows) {
  // Column paths and value types are gathered before the loop, so the timed part holds only the
  // table calls of the copy.
  Section s(rows);
  ORKListVal<ORKUnicodeString> columns;
  ORKUnicodeString type;
  s.Table->GetSectionType(s.Path, type);
  s.Table->GetColumnNames(type, columns);
  std::vector<ORKUnicodeString> keys;
  std::vector<int> types;
  // The column list counts from 1 but keys and types from 0, so keys[0] is the first column, the
  // name.
  for (int i = 1; i <= columns.Size(); ++i) {
    keys.push_back(s.Path + "." + columns[i]);
    int t = 0;
    s.Table->GetValueType(keys.back(), t);
    types.push_back(t);
  }
  // Table rows count from 1: with 1000 rows this is row 501, the one AddThroughPanel picks as list
  // entry 500.
  const int source = rows / 2 + 1;
  for (auto _ : state) {
    const auto start = Clock::now();
    int row = 0;
    s.Table->AddRow(s.Path, row);
    // The new row gets its own name instead of the source's, which is why the copying loop starts
    // at 1.
    s.Table->SetStringValue(keys[0], row, ORKUnicodeString("Added"));
    for (std::size_t i = 1; i < keys.size(); ++i) {
      // Each value type has its own getter and setter; a column that is neither text nor integer
      // is copied as a real.
      if (types[i] == ORKStdValueType_Text) {
        ORKUnicodeString v;
        s.Table->GetStringValue(keys[i], source, v);
        s.Table->SetStringValue(keys[i], row, v);
      } else if (types[i] == ORKStdValueType_Integer) {
        int v = 0;
        s.Table->GetIntValue(keys[i], source, v);
        s.Table->SetIntValue(keys[i], row, v);
      } else {
        double v = 0;
        s.Table->GetDoubleValue(keys[i], source, v);
        s.Table->SetDoubleValue(keys[i], row, v);
      }
    }
    state.SetIterationTime(Seconds(start, Clock::now()));
    s.Table->RemoveRow(s.Path, row);
  }
}

// The floor of a remove: the row count and one RemoveRow, with no panel. The row appended before
// the clock starts is the last, so its number equals the count.
void RemoveFloor(benchmark::State& state, int rows) {
  Section s(rows);
  for (auto _ : state) {
    s.Standard.Values()->AppendRow(s.Path, {ORKUnicodeString("To remove"), 3.0});
    const auto start = Clock::now();
    int count = 0;
    s.Table->GetRowCount(s.Path, count);
    s.Table->RemoveRow(s.Path, count);
    state.SetIterationTime(Seconds(start, Clock::now()));
  }
}

// The names list alone, as the panel asks for it three times per add.
void NamesList(benchmark::State& state, int rows) {
  Section s(rows);
  // Adopt takes over the reference Create returns, so the UI object is released when the benchmark
  // ends.
  auto ui = ORKVar<ORKStandardUIObject>::Adopt(
      ORKStandardUIObject::Create(&s.Standard, s.Standard.FindNode(s.Path)));
  for (auto _ : state) {
    ORKListValORKUnicodeString names;
    ORKPrtHoleAddRemoveManagementPanel::GetHoleStandardNames(ui.Get(), names);
    benchmark::DoNotOptimize(names.Size());
  }
}

// Registers fn once per size, as in Add/10, Add/1000 and Add/100000. With manual set, the library
// goes by the times passed to SetIterationTime; NamesList passes none and has nothing to undo, so
// its whole loop is timed.
void Register(const char* figure, void (*fn)(benchmark::State&, int), bool manual) {
  for (int rows : kBenchSizes) {
    auto* b = benchmark::RegisterBenchmark(
        (std::string(figure) + "/" + std::to_string(rows)).c_str(), fn, rows);
    b->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(kBenchWaitRepetitions);
    if (manual) b->UseManualTime();
  }
}
}  // namespace

void RegisterManagementBenchmarks() {
  // Without the factory the floors are not registered either, so looking up these figures finds no
  // run.
  if (!BenchEditor::HasFactory(kKind.LateType)) {
    std::printf("SKIP add and remove: no editor factory in the dictionary for %s\n",
                kKind.LateType);
    return;
  }
  Register("Add", AddThroughPanel, true);
  Register("AddFloor", AddFloor, true);
  Register("Remove", RemoveThroughPanel, true);
  Register("RemoveFloor", RemoveFloor, true);
  Register("NamesList", NamesList, false);
}
