// What every hole value panel does alike, run for each of the five kinds: numbering and placing
// every layout and carrying each value to and from its own column, a row of another size, a
// read-only row, titles, and host failures through the factory and the adapter. Each kind's own
// rules are tested beside its panel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FakeParm.h"
#include "HoleValueHarness.h"
#include "ORKCommand.h"
#include "ORKDictionary.h"
#include "ORKDlgCombo.h"
#include "ORKFaultInjection.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKLiveCounter.h"
#include "ORKMetaClass.h"
#include "StandardFixture.h"

namespace {
constexpr double kMm = 0.001, kDeg = M_PI / 180.0;

// An own column of a kind: its name, the control that shows it ("" for one outside the values
// frame), and for a mode or an anchor the cell the tests store in it (0 for a plain number).
struct OwnColumn {
  std::string Column;
  std::string Control;
  ORKStandardCellValue Cell;
};

struct Kind {
  std::string Name;
  std::string Key;
  std::string PanelClass;
  std::vector<OwnColumn> Own;
  std::set<std::string> ZeroedByMode;  // own spinners the stored mode shows and writes as 0
};

std::vector<Kind> Kinds() {
  return {
      {"simple", "SimpleHoleValues", "ORKPrtSimpleHoleValuePanelFormat", {}, {}},
      {"tapered",
       "TaperedHoleValues",
       "ORKPrtTaperedHoleValuePanelFormat",
       {{"TaperAngle", "TAngleSpinner", 0.0}, {"Anchor", "", 1.0}},
       {}},
      {"counterbored",
       "CounterBoredHoleValues",
       "ORKPrtCounterBoredHoleValuePanelFormat",
       {{"CounterBoreDiameter", "CBDiamSpinner", 0.0}, {"CounterBoreDepth", "CBDepthSpinner", 0.0}},
       {}},
      // Mode 1: depth and diameter given, the angle zeroed.
      {"countersunk",
       "CounterSunkHoleValues",
       "ORKPrtCounterSunkHoleValuePanelFormat",
       {{"Mode", "ComboMode", 1},
        {"CounterSunkDepth", "CSDepthSpinner", 0.0},
        {"CounterSunkAngle", "CSAngleSpinner", 0.0},
        {"CounterSunkDiameter", "CSDiamSpinner", 0.0}},
       {"CSAngleSpinner"}},
      // Mode 1: with a countersunk diameter.
      {"counterdrilled",
       "CounterDrilledHoleValues",
       "ORKPrtCounterDrilledHoleValuePanelFormat",
       {{"Mode", "ComboMode", 1},
        {"CounterDrillDiameter", "CDDiamSpinner", 0.0},
        {"CounterDrillDepth", "CDDepthSpinner", 0.0},
        {"CounterDrillAngle", "CDAngleSpinner", 0.0},
        {"CounterSunkDiameter", "CDSDiamSpinner", 0.0}},
       {}},
  };
}

std::string NameOf(const testing::TestParamInfo<Kind>& info) { return info.param.Name; }
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.Name; }

const std::map<std::string, std::string> kCommonControl = {{"Name", "DescEditor"},
                                                           {"Diameter", "DiamSpinner"},
                                                           {"MainDepth", "DepthSpinner"},
                                                           {"BottomAngle", "BAnglepinner"},
                                                           {"ThreadDiameter", "ThDiamSpinner"},
                                                           {"ThreadDepth", "ThDepthSpinner"},
                                                           {"Pitch", "PitchSpinner"},
                                                           {"ThreadDescription", "ThDescEditor"}};

bool IsAngle(const std::string& column) { return column.find("Angle") != std::string::npos; }
bool IsText(const std::string& column) { return column == "Name" || column == "ThreadDescription"; }

// A mode or an anchor: a cell the panel shows by its own rule and writes back unchanged.
bool IsFixed(const OwnColumn& own) {
  return std::holds_alternative<int>(own.Cell) || std::get<double>(own.Cell) != 0.0;
}

struct Flags {
  bool Depth, BottomAngle, Thread, ThreadDepth, ThreadDescription;
};

// Every layout a kind's row can have (thread depth and description only with the thread).
std::vector<Flags> EveryLayout() {
  std::vector<Flags> all;
  for (int depth = 0; depth < 2; ++depth)
    for (int angle = 0; angle < 2; ++angle) {
      all.push_back({depth != 0, angle != 0, false, false, false});
      for (int threadDepth = 0; threadDepth < 2; ++threadDepth)
        for (int description = 0; description < 2; ++description)
          all.push_back({depth != 0, angle != 0, true, threadDepth != 0, description != 0});
    }
  return all;
}

// The columns in the order the row stores them.
std::vector<std::string> ColumnsOf(const Kind& kind, const Flags& f) {
  std::vector<std::string> c = {"Name", "Diameter"};
  if (f.Depth) c.push_back("MainDepth");
  for (const OwnColumn& own : kind.Own) c.push_back(own.Column);
  if (f.BottomAngle) c.push_back("BottomAngle");
  if (f.Thread) {
    c.push_back("ThreadDiameter");
    if (f.ThreadDepth) c.push_back("ThreadDepth");
    c.push_back("Pitch");
    if (f.ThreadDescription) c.push_back("ThreadDescription");
  }
  return c;
}

// Each number holds its column number plus a quarter, so a value read from or written to the
// wrong column shows.
ORKStandardCellValue CellFor(const Kind& kind, const std::string& column, int position) {
  for (const OwnColumn& own : kind.Own)
    if (own.Column == column && IsFixed(own)) return own.Cell;
  if (IsText(column)) return ORKUnicodeString(column + " text");
  return position + 0.25;
}

StandardFixture::Options Layout(const Kind& kind, const Flags& f, bool readOnly = false) {
  const std::vector<std::string> columns = ColumnsOf(kind, f);
  std::vector<ORKStandardCellValue> row;
  for (std::size_t i = 0; i < columns.size(); ++i)
    row.push_back(CellFor(kind, columns[i], static_cast<int>(i) + 1));
  return StandardFixture::OneRow(kind.Key, columns, row, "mm", "deg", readOnly);
}

std::string ControlFor(const Kind& kind, const std::string& column) {
  const auto common = kCommonControl.find(column);
  if (common != kCommonControl.end()) return common->second;
  for (const OwnColumn& own : kind.Own)
    if (own.Column == column) return own.Control;
  return "";
}

// The grid row of the value in list position p (from 1): p - 1, except that a thread description
// stands above the thread diameter, which with the thread depth and the pitch moves one row down.
int ExpectedRow(const std::vector<std::string>& columns, std::size_t index) {
  const bool hasDescription =
      std::find(columns.begin(), columns.end(), "ThreadDescription") != columns.end();
  const std::string& column = columns[index];
  if (hasDescription) {
    if (column == "ThreadDescription") {
      const auto diameter = std::find(columns.begin(), columns.end(), "ThreadDiameter");
      return static_cast<int>(diameter - columns.begin());
    }
    if (column == "ThreadDiameter" || column == "ThreadDepth" || column == "Pitch")
      return static_cast<int>(index) + 1;
  }
  return static_cast<int>(index);
}

void WalkTree(ORKDialog* d, const std::function<void(ORKDialog*)>& f) {
  f(d);
  for (ORKDialog* c : d->GetChildren()) WalkTree(c, f);
}

// Each value of the row on the grid row its column gives and showing its own column's number;
// then a new number typed into each one a commit writes as shown. Gives the numbers typed, by
// column (lengths in mm, angles in degrees).
std::map<std::string, double> CheckShownAndType(const Kind& kind, const HoleValueHarness& h,
                                                const std::vector<std::string>& columns) {
  std::map<std::string, double> typed;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string& column = columns[i];
    const std::string control = ControlFor(kind, column);
    if (control.empty()) continue;
    SCOPED_TRACE(control);
    EXPECT_EQ(h.Row(control), ExpectedRow(columns, i));
    if (IsText(column)) {
      EXPECT_EQ(h.Text(control), column + " text");
      EXPECT_TRUE(ORKUserActions::Type(h.Editor(control), ORKUnicodeString(column + " new")));
      continue;
    }
    ORKDlgSpinner* spinner = h.Spinner(control);
    if (!spinner) continue;  // the mode selector
    const bool zeroed = kind.ZeroedByMode.count(control) > 0;
    const double unit = IsAngle(column) ? kDeg : kMm;
    EXPECT_NEAR(spinner->GetValue(), zeroed ? 0.0 : (static_cast<double>(i) + 1.25) * unit, 1e-12);
    if (zeroed) continue;
    typed[column] = static_cast<double>(i) + 1.5;
    EXPECT_TRUE(ORKUserActions::Set(spinner, typed[column]));
  }
  return typed;
}

// What the commit stored: each typed number in its own column, a zeroed value as 0, a mode or an
// anchor as it was, and the new description.
void CheckStored(const Kind& kind, const StandardFixture& f,
                 const std::map<std::string, double>& typed) {
  for (const auto& [column, value] : typed) EXPECT_NEAR(f.Real(column, 1), value, 1e-9) << column;
  for (const OwnColumn& own : kind.Own) {
    if (kind.ZeroedByMode.count(own.Control) > 0) {
      EXPECT_EQ(f.Real(own.Column, 1), 0.0) << own.Column;
    } else if (std::holds_alternative<int>(own.Cell)) {
      EXPECT_EQ(f.Integer(own.Column, 1), std::get<int>(own.Cell)) << own.Column;
    } else if (IsFixed(own)) {
      EXPECT_EQ(f.Real(own.Column, 1), std::get<double>(own.Cell)) << own.Column;
    }
  }
  EXPECT_EQ(f.Text("Name", 1), "Name new");
}

class HoleValuePanelKinds : public testing::TestWithParam<Kind> {};

// Every layout of the kind: the controls of exactly its columns, each value on the row its column
// gives and from its own column, and a commit of new values into each one's own column.
TEST_P(HoleValuePanelKinds, EveryLayoutCarriesEachValueToAndFromItsOwnColumn) {
  const Kind& kind = GetParam();
  for (const Flags& flags : EveryLayout()) {
    const std::vector<std::string> columns = ColumnsOf(kind, flags);
    std::string trace;
    for (const std::string& c : columns) trace += c + " ";
    SCOPED_TRACE(trace);
    StandardFixture f(Layout(kind, flags));
    auto ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ASSERT_NE(h.Panel(), nullptr);
    EXPECT_STREQ(h.Panel()->IsA(), kind.PanelClass.c_str());
    for (const auto& [column, control] : kCommonControl) {
      const bool present = std::find(columns.begin(), columns.end(), column) != columns.end();
      EXPECT_EQ(h.Find<ORKDialog>(control) != nullptr, present) << control;
    }
    const std::map<std::string, double> typed = CheckShownAndType(kind, h, columns);
    ASSERT_EQ(h.Commit(), S_OK);
    CheckStored(kind, f, typed);
  }
}

// A row whose size is not the layout's: nothing is loaded, and a commit fails writing nothing.
TEST_P(HoleValuePanelKinds, RowOfAnotherSizeIsNeitherLoadedNorWritten) {
  const Kind& kind = GetParam();
  const Flags none{false, false, false, false, false};
  StandardFixture f(Layout(kind, none));
  auto ui = f.UIForRow(1);
  const std::vector<std::string> columns = ColumnsOf(kind, none);
  std::vector<FakeParm*> cells;
  std::vector<ORKBaseUnknown*> entries;
  for (std::size_t i = 0; i <= columns.size(); ++i) {  // one more than the layout
    cells.push_back(i == 0 ? FakeParm::Create(ORKUnicodeString("X1"))
                           : FakeParm::CreateNumber(static_cast<double>(i)));
    entries.push_back(cells.back());
  }
  auto row = std::make_unique<ORKListValORKBaseUnknown_var>();
  for (ORKBaseUnknown* entry : entries) row->Append(ORKBaseUnknown_var::Adopt(entry));
  ui->ReplaceValues(std::move(row));
  HoleValueHarness h(ui.Get());
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_EQ(h.Text("DescEditor"), "");
  EXPECT_EQ(h.Value("DiamSpinner"), 0.0);
  for (const OwnColumn& own : kind.Own)
    if (ORKDlgSpinner* spinner = h.Spinner(own.Control)) {
      EXPECT_EQ(spinner->GetValue(), 0.0) << own.Control;
    }
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 7.0));
  EXPECT_EQ(h.Commit(), E_FAIL);
  for (FakeParm* cell : cells) EXPECT_TRUE(cell->Writes().empty());
}

// A read-only row is shown, but nothing of the panel takes an edit or listens for one, and a
// commit writes nothing.
TEST_P(HoleValuePanelKinds, ReadOnlyRowIsShownButNeverWritten) {
  const Kind& kind = GetParam();
  const Flags all{true, true, true, true, true};
  StandardFixture f(Layout(kind, all, true));
  auto ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(h.Panel(), nullptr);
  EXPECT_EQ(h.Panel()->GetSensitivity(), ORKDlgInsensitive);
  EXPECT_NEAR(h.Value("DiamSpinner"), 2.25 * kMm, 1e-12);
  EXPECT_EQ(h.Text("DescEditor"), "Name text");
  WalkTree(h.Panel(), [&](ORKDialog* d) {
    EXPECT_FALSE(d->IsEffectivelySensitive()) << d->GetName().Str();
    EXPECT_EQ(ORKCommand::CallbackCount(d, nullptr), 0) << d->GetName().Str();
  });
  EXPECT_FALSE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 9.0));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_NEAR(f.Real("Diameter", 1), 2.25, 1e-12);
}

// Every control of the fullest layout has a title from the panel's catalog.
TEST_P(HoleValuePanelKinds, EveryControlHasATitle) {
  const Kind& kind = GetParam();
  StandardFixture f(Layout(kind, {true, true, true, true, true}));
  auto ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_NE(h.Panel(), nullptr);
  int controls = 0;
  WalkTree(h.Panel(), [&](ORKDialog* d) {
    if (d == h.Panel()) return;
    ++controls;
    EXPECT_FALSE(d->GetTitle().ConvertToUTF8().empty()) << d->GetName().Str() << " has no title";
  });
  // Two frames, the picture, eight common values with their labels, and the kind's own.
  EXPECT_GE(controls, 3 + 16 + static_cast<int>(kind.Own.size()));
}

// Every fallible host call of building through the factory, an edit and a commit through the
// adapter, failing or throwing: the factory and the adapter answer by code, no exception leaves a
// callback, nothing stays alive, and the row holds the edit exactly when the commit says so.
TEST_P(HoleValuePanelKinds, SurvivesEveryHostFailure) {
  const Kind& kind = GetParam();
  const std::string lateType = "ORKStd_" + kind.Key.substr(0, kind.Key.size() - 6) + "ValueFormat";
  ORKMetaClass* cls =
      ORKDictionary::FindFactoryClass(lateType.c_str(), IID_ORKIStandardUserEditorFactory);
  ORKCreationFunction create =
      ORKDictionary::FindCreationFunction(cls, IID_ORKIStandardUserEditorFactory);
  ASSERT_NE(create, nullptr) << lateType;
  ORKBaseUnknown* made = create(nullptr, nullptr);
  ORKVar<ORKIStandardUserEditorFactory> factory(made);
  made->Release();
  ASSERT_TRUE(factory);

  long calls = 0;
  int committed = 0;
  for (auto mode : {ORKFaultInjection::Mode::Fail, ORKFaultInjection::Mode::Throw}) {
    for (long k = 0; k == 0 || k <= calls; ++k) {
      SCOPED_TRACE(testing::Message()
                   << "call " << k
                   << (mode == ORKFaultInjection::Mode::Throw ? " throws" : " fails"));
      const long live = ORKLiveCounter::Live();
      const int escaped = ORKCommand::EscapedExceptions();
      {
        StandardFixture f(Layout(kind, {true, true, true, true, true}));
        ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
        auto* editor = new ORKDlgFrame(nullptr, "StandardEditor", 1);
        ORKDlgFrame* panel = nullptr;
        HRESULT hr = S_FALSE;
        ORKFaultInjection::Arm(k, mode);
        EXPECT_NO_THROW(factory->CreateEditor(ui.Get(), editor, &panel));
        if (panel) {
          auto* diameter = dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(panel, "DiamSpinner"));
          if (diameter && ORKUserActions::Set(diameter, 7.25)) {
            ORKVar<ORKIStandardUserFrame> frame;
            {
              ORKFaultInjection::Suspend host;  // the host's own query of the adapter
              frame = ORKVar<ORKIStandardUserFrame>(static_cast<ORKBaseUnknown*>(panel));
            }
            if (frame) {
              EXPECT_NO_THROW(hr = frame->CommitModification());
            }
          }
        }
        if (k == 0) calls = ORKFaultInjection::Count();
        ORKFaultInjection::Disarm();
        if (hr == S_OK) {
          ++committed;
          EXPECT_NEAR(f.Real("Diameter", 1), 7.25, 1e-9);
        } else {
          EXPECT_NEAR(f.Real("Diameter", 1), 2.25, 1e-9);
        }
        editor->RequestDelayedDestruction();
        ORKDialog::ProcessDelayedDestructions();
        EXPECT_EQ(ui->RefCount(), 1u);
      }
      EXPECT_EQ(ORKCommand::EscapedExceptions(), escaped);
      EXPECT_EQ(ORKLiveCounter::Live(), live);
    }
  }
  EXPECT_GT(calls, 10);
  EXPECT_GT(committed, 0);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, HoleValuePanelKinds, testing::ValuesIn(Kinds()), NameOf);

// A row of parameters no store makes, for a kind's layout without optional columns: the mode cell
// is given, the name a text, every other cell a number.
struct FakeRow {
  FakeRow(const StandardFixture& f, const std::vector<std::string>& columns, FakeParm* mode)
      : Ui(f.UIForRow(1)) {
    auto row = std::make_unique<ORKListValORKBaseUnknown_var>();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      FakeParm* cell = columns[i] == "Name"   ? FakeParm::Create(ORKUnicodeString("M6"))
                       : columns[i] == "Mode" ? mode
                                              : FakeParm::CreateNumber(static_cast<double>(i));
      Cells[columns[i]] = cell;
      row->Append(ORKBaseUnknown_var::Adopt(cell));
    }
    Ui->ReplaceValues(std::move(row));
  }
  bool NothingWritten() const {
    for (const auto& [column, cell] : Cells)
      if (!cell->Writes().empty()) return false;
    return true;
  }
  ORKVar<ORKStandardUIObject> Ui;
  std::map<std::string, FakeParm*> Cells;
};

// Both mode panels read the mode by one rule. The picture follows the stored mode even when the
// standard's value table cannot be reached. A mode cell without a value is mode 0: line 0 shows
// and the next commit writes it, so what the combo shows is what is written, but only into a
// cell that is still empty (one that holds a mode by then was misread, and is not overwritten).
// A value that is no line (7, a fraction, a text) shows no line and stays as stored, and a value
// depending on the mode cannot be committed until the user picks a line.
TEST(HoleValueModePanels, ReadTheStoredModeAlike) {
  const struct {
    const char* kind;
    const char* picture;  // mode 1 drawn, no optional column
    const char* dependent;
    const char* zeroedByModeZero;  // own column mode 0 shows and writes as 0
  } cases[] = {
      {"countersunk", "F_Hole300001Std00", "CSDepthSpinner", "CounterSunkDiameter"},
      {"counterdrilled", "F_Hole400001Std00", "CDSDiamSpinner", "CounterSunkDiameter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Kind kind;
    for (const Kind& k : Kinds())
      if (k.Name == c.kind) kind = k;
    const std::string lateType =
        "ORKStd_" + kind.Key.substr(0, kind.Key.size() - 6) + "ValueFormat";
    {
      // No standard behind the UI object: the row still holds mode 1 in its third column.
      ORKVar<ORKStandardUIObject> ui =
          ORKVar<ORKStandardUIObject>::Adopt(ORKStandardUIObject::Create(nullptr, nullptr));
      ui->ReplaceValues(MakeRow({FakeParm::Create(ORKUnicodeString("D6")),
                                 FakeParm::CreateNumber(6.4), FakeParm::CreateNumber(1.0)}));
      HoleValueHarness h(ui.Get(), lateType);
      ASSERT_NE(h.Panel(), nullptr);
      EXPECT_EQ(h.Find<ORKDlgLabel>("PictureLabel")->GetIconName(1).Str(), c.picture);
    }
    const Flags none{false, false, false, false, false};
    StandardFixture f(Layout(kind, none));
    const std::vector<std::string> columns = ColumnsOf(kind, none);
    {
      SCOPED_TRACE("a mode without a value");
      FakeRow row(f, columns, FakeParm::Create());
      HoleValueHarness h(row.Ui.Get());
      auto* combo = h.Find<ORKDlgCombo>("ComboMode");
      ASSERT_NE(combo, nullptr);
      EXPECT_EQ(combo->GetSelect(), 0);
      ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 6.6));
      EXPECT_EQ(h.Commit(), S_OK);
      EXPECT_EQ(row.Cells["Mode"]->Writes(), std::vector<std::string>{"0"});
      EXPECT_EQ(row.Cells[c.zeroedByModeZero]->Writes(), std::vector<std::string>{"0"});
    }
    {
      SCOPED_TRACE("a mode without a value when loaded, with one when committed");
      FakeParm* mode = FakeParm::Create();
      FakeRow row(f, columns, mode);
      HoleValueHarness h(row.Ui.Get());
      auto* combo = h.Find<ORKDlgCombo>("ComboMode");
      ASSERT_NE(combo, nullptr);
      EXPECT_EQ(combo->GetSelect(), 0);
      mode->Hold(1.0);
      ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 6.6));
      EXPECT_EQ(h.Commit(), E_FAIL);
      EXPECT_TRUE(row.NothingWritten());
      // Line 0 picked by the user is the user's mode: it is written.
      ASSERT_TRUE(ORKUserActions::Choose(combo, 0));
      EXPECT_EQ(h.Commit(), S_OK);
      EXPECT_EQ(mode->Writes(), std::vector<std::string>{"0"});
    }
    for (FakeParm* stored : {FakeParm::CreateNumber(7.0), FakeParm::CreateNumber(1.5),
                             FakeParm::Create(ORKUnicodeString("1"))}) {
      SCOPED_TRACE(stored->Value()->AsString().ConvertToUTF8());
      FakeRow row(f, columns, stored);
      HoleValueHarness h(row.Ui.Get());
      auto* combo = h.Find<ORKDlgCombo>("ComboMode");
      ASSERT_NE(combo, nullptr);
      EXPECT_EQ(combo->GetSelect(), -1);
      ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 6.6));
      EXPECT_EQ(h.Commit(), S_OK);
      EXPECT_TRUE(stored->Writes().empty());
      EXPECT_TRUE(row.Cells[c.zeroedByModeZero]->Writes().empty());
      ASSERT_TRUE(ORKUserActions::Set(h.Spinner(c.dependent), 2.0));
      EXPECT_EQ(h.Commit(), E_FAIL);
      EXPECT_TRUE(stored->Writes().empty());
      ASSERT_TRUE(ORKUserActions::Choose(combo, 1));
      EXPECT_EQ(h.Commit(), S_OK);
      EXPECT_EQ(stored->Writes(), std::vector<std::string>{"1"});
    }
  }
}
}  // namespace
