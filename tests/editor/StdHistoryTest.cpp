// The history as the value table's journal: every kind of change undone to the exact cells
// before and redone to the exact cells after, steps grouped and taken back, the save point.
#include <gtest/gtest.h>

#include <functional>

#include "MiniStandard.h"
#include "ORKStandard.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "StdUnitConverter.h"

namespace {
using Cells = std::vector<std::vector<ORKStandardCellValue>>;

// Gives the tests a standard with one section of four rows, M3 to M6, each with Diameter 3.0 and
// Depth 1.5, and a history on its value table. Paths call the section "S/Holes"; by number it is
// section 0. Rows count from 1, but the cells in what ReadRow returns count from 0, so [1] is the
// Diameter.
class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _Std = ORKStandard::Create("S");
    ORKStandardValue& v = *_Std->Values();
    v.DeclareSectionType("T", {{"Name", ORKStdValueType_Text}, {"Diameter"}, {"Depth"}});
    _Std->AddSection("S", "Holes", "ORKStd_CounterBoredHoleFormat", "T");
    for (const char* n : {"M3", "M4", "M5", "M6"}) v.AppendRow("S/Holes", {n, 3.0, 1.5});
    _Std->SetUnits("mm", "deg");
    // Made last, so the rows and units set up above are not steps that could be undone.
    _History = std::make_unique<StdHistory>(v);
  }
  void TearDown() override {
    // The history works on the standard's value table, so it goes before the standard is released.
    _History.reset();
    _Std->Release();
  }
  Cells All() const {
    Cells rows;
    for (int r = 1; r <= V().RowCount(0); ++r) rows.push_back(V().ReadRow(0, r));
    return rows;
  }
  ORKStandardValue& V() const { return *_Std->Values(); }

  ORKStandard* _Std = nullptr;
  std::unique_ptr<StdHistory> _History;
};

TEST_F(HistoryTest, EachKindOfChangeIsUndoneAndRedoneExactly) {
  struct Case {
    const char* What;
    std::function<void(ORKStandardValue&)> Change;
  };
  // The cases share one standard. Each ends undone, so the next starts from the same four rows.
  const Case cases[] = {
      {"a cell", [](ORKStandardValue& v) { v.SetDoubleValue("S/Holes.Diameter", 2, 4.5); }},
      {"a name", [](ORKStandardValue& v) { v.SetStringValue("S/Holes.Name", 3, "M5x"); }},
      {"an add with values",
       [](ORKStandardValue& v) {
         int row = 0;
         v.AddRow("S/Holes", row);
         v.SetStringValue("S/Holes.Name", row, "M8");
         v.SetDoubleValue("S/Holes.Depth", row, 8.25);
       }},
      {"a removal in the middle", [](ORKStandardValue& v) { v.RemoveRow("S/Holes", 2); }},
      {"the first row removed", [](ORKStandardValue& v) { v.RemoveRow("S/Holes", 1); }},
      {"a row put in",
       [](ORKStandardValue& v) {
         v.InsertRow(0, 1, {"M1", 1.0, 0.5});
       }},
      {"a column written row after row, then one of its cells again",
       [](ORKStandardValue& v) {
         // Row 3 of the Diameter is written twice, 4.0 in this loop and 1.1 at the end. Undoing
         // newest first gives 4.0 and then 3.0; however the history joins neighbouring writes, the
         // value left at the end must be the 3.0.
         for (int r = 1; r <= 4; ++r) v.SetDoubleValue("S/Holes.Diameter", r, 3.0 + r / 3.0);
         v.SetDoubleValue("S/Holes.Diameter", 2, 9.9);
         v.SetDoubleValue("S/Holes.Depth", 3, 0.7);
         v.SetDoubleValue("S/Holes.Diameter", 3, 1.1);  // follows row 2, but not its change
        }},
      {"the rows replaced whole by fewer",
       [](ORKStandardValue& v) {
         ORKStandardSectionRows rows = v.NoRows(0);
         rows.SetText(rows.AppendRow(), 1, "M9");
         v.ReplaceRows(0, rows);
       }},
      {"the rows replaced whole by more",
       [](ORKStandardValue& v) {
         ORKStandardSectionRows rows = v.CopyRows(0);
         rows.SetReal(2, 2, 4.5);
         rows.SetText(rows.AppendRow(), 1, "M12");
         v.ReplaceRows(0, rows);
       }},
      {"several at once",
       [](ORKStandardValue& v) {
         // Removing row 1 renumbers the rest, so both Depth writes hit M6, first as row 4 and then
         // as row 3. Undo has to go from the newest change to the oldest: 9.0 back into row 3, M3
         // back in at row 1, then 1.5 into row 4.
         v.SetDoubleValue("S/Holes.Depth", 4, 9.0);
         v.RemoveRow("S/Holes", 1);
         v.SetDoubleValue("S/Holes.Depth", 3, 7.0);  // the row that was 4
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const Cells before = All();
    _History->Begin("step");
    c.Change(V());
    ASSERT_TRUE(_History->Commit());
    const Cells after = All();
    ASSERT_NE(before, after);
    ASSERT_TRUE(_History->Undo());
    EXPECT_EQ(All(), before);
    ASSERT_TRUE(_History->Redo());
    EXPECT_EQ(All(), after);
    ASSERT_TRUE(_History->Undo());
    EXPECT_EQ(All(), before);
  }
  EXPECT_EQ(_History->Texts().size(), 1u);  // each new step ended the redo of the last
  EXPECT_EQ(_History->Done(), 0u);
}

TEST_F(HistoryTest, AnEntryChangeIsUndoneToItsOldText) {
  _History->Begin();
  // Units are entries outside the rows of a section, yet their changes reach the same history
  // through the value table.
  _Std->SetUnits("in", "deg");
  _History->Commit();
  ORKUnicodeString unit;
  ASSERT_TRUE(_History->Undo());
  V().GetStringValue("S/Units/Length", 1, unit);
  EXPECT_EQ(unit.ConvertToUTF8(), "mm");
  ASSERT_TRUE(_History->Redo());
  V().GetStringValue("S/Units/Length", 1, unit);
  EXPECT_EQ(unit.ConvertToUTF8(), "in");
}

TEST_F(HistoryTest, AbortTakesBackOnlyItsOwnPartAndAnEmptyStepIsNotRecorded) {
  const Cells before = All();
  _History->Begin("paste");
  V().SetDoubleValue("S/Holes.Diameter", 1, 3.2);
  _History->Begin("row 2");
  V().SetDoubleValue("S/Holes.Diameter", 2, 4.2);
  V().RemoveRow("S/Holes", 3);
  // Takes back the removal of row 3 and the 4.2 in row 2, but not the 3.2 the outer step wrote
  // before it. The outer step stays open until its own Abort.
  _History->Abort();
  EXPECT_EQ(V().RowCount(0), 4);
  EXPECT_EQ(std::get<double>(V().ReadRow(0, 2)[1]), 3.0);
  EXPECT_EQ(std::get<double>(V().ReadRow(0, 1)[1]), 3.2);
  _History->Abort();
  EXPECT_EQ(All(), before);
  EXPECT_FALSE(_History->CanUndo());

  _History->Begin("same value");
  V().SetDoubleValue("S/Holes.Diameter", 1, 3.0);  // writes what is there
  EXPECT_FALSE(_History->Commit());
  EXPECT_TRUE(_History->Texts().empty());
}

// A command names the step a script line opens without a text; a part taken back names nothing.
TEST_F(HistoryTest, TheFirstTextGivenNamesTheStep) {
  _History->Begin();
  _History->Begin("import of 1 change into Holes");
  V().SetDoubleValue("S/Holes.Diameter", 1, 3.2);
  // Closes only the inner part. The outer step is still open and is recorded by the Commit checked
  // below, under the inner text because the outer Begin gave none.
  _History->Commit();
  _History->Begin("lost");
  _History->Abort();
  ASSERT_TRUE(_History->Commit());
  EXPECT_EQ(_History->UndoText(), "import of 1 change into Holes");

  _History->Begin();
  _History->Begin("taken back");
  V().SetDoubleValue("S/Holes.Diameter", 1, 3.3);
  _History->Abort();
  V().SetDoubleValue("S/Holes.Depth", 1, 2.0);
  ASSERT_TRUE(_History->Commit());
  EXPECT_NE(_History->UndoText(), "taken back");
}

TEST_F(HistoryTest, ChangesOutsideAStepBecomeOneBeforeTheNext) {
  V().SetDoubleValue("S/Holes.Diameter", 1, 3.3);
  V().SetDoubleValue("S/Holes.Depth", 1, 2.0);
  // Begin first closes the two loose writes into a step of their own, which is why Texts() holds
  // two and two undos reach the starting values.
  _History->Begin("named");
  V().SetDoubleValue("S/Holes.Diameter", 2, 4.4);
  _History->Commit();
  ASSERT_EQ(_History->Texts().size(), 2u);
  EXPECT_EQ(_History->Texts()[1], "named");
  _History->Undo();
  _History->Undo();
  EXPECT_EQ(std::get<double>(V().ReadRow(0, 1)[1]), 3.0);
  EXPECT_EQ(std::get<double>(V().ReadRow(0, 1)[2]), 1.5);
}

TEST_F(HistoryTest, UndoPastTheSaveIsAChangeAndANewStepMakesTheSaveUnreachable) {
  _History->Begin("a");
  V().SetDoubleValue("S/Holes.Diameter", 1, 3.3);
  _History->Commit();
  _History->MarkSaved();
  EXPECT_FALSE(_History->ChangedSinceSave());
  _History->Undo();
  EXPECT_TRUE(_History->ChangedSinceSave());
  _History->Redo();
  EXPECT_FALSE(_History->ChangedSinceSave());
  _History->Undo();
  // b takes the place of a, so one step is done again, as at the save, though with other cells. A
  // bare count of steps would take that for the saved state.
  _History->Begin("b");
  V().SetDoubleValue("S/Holes.Depth", 1, 2.0);
  _History->Commit();
  EXPECT_FALSE(_History->CanRedo());
  _History->Undo();
  EXPECT_TRUE(_History->ChangedSinceSave()) << "the saved state is gone with the redo of a";
  EXPECT_EQ(_History->UndoText(), "");
}

TEST_F(HistoryTest, RowNodesFollowARemovalUndone) {
  ORKStandardObject* m5 = nullptr;
  ASSERT_EQ(_Std->GetRowNode(0, 3, m5), S_OK);
  // The test keeps its own reference while rows come and go, and gives it back at the end. The
  // node stays with M5 as it moves from row 3 to 2 and back, and is not tied to a row number.
  m5->AddRef();
  _History->Begin("remove M4");
  V().RemoveRow("S/Holes", 2);
  _History->Commit();
  EXPECT_EQ(m5->Row(), 2);
  _History->Undo();
  EXPECT_EQ(m5->Row(), 3);
  EXPECT_EQ(V().RowName(0, m5->Row()).ConvertToUTF8(), "M5");
  EXPECT_EQ(V().FindRowByName(0, "M4"), 2);
  m5->Release();
}
}  // namespace

// A conversion is recorded as each column's old values once, not a change a cell; undone, every
// number comes back to its bits, and redone, to the converted ones.
TEST(HistoryOfAConversion, KeepsAColumnOnceAndUndoesToTheBits) {
  nlohmann::ordered_json j = MiniStandard::Json();
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  const int count = 500;
  // Most sevenths and thirds have no exact double, so converting to inches and back could leave a
  // last bit changed. Putting the old values back is what returns the same numbers.
  for (int r = 1; r <= count; ++r)
    rows.push_back({"M" + std::to_string(r), 1.0 + r / 7.0, 2.0 + r / 3.0, 0.1 * r});
  j["children"][1]["rows"] = rows;
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(j.dump(), "t.json");
  const std::string before = open->CurrentText();
  StdHistory& history = open->History();
  history.Begin("outer");  // keeps the conversion's changes in view
  StdUnitConverter::Convert(*open, "in", "");
  std::size_t columns = 0, cells = 0;
  for (const StdHistoryChange& c : history.Pending()) {
    // Three columns of 500 rows are 1500 numbers, kept as three changes that each span rows 1 to
    // 500.
    if (c.What == StdHistoryChange::Kind::Column) {
      ++columns;
      EXPECT_EQ(c.Row, 1);
      EXPECT_EQ(c.LastRow(), count);
    }
    cells += c.What == StdHistoryChange::Kind::Cell;
  }
  EXPECT_EQ(columns, 3u);  // the section's three lengths
  EXPECT_EQ(cells, 1u);    // the shell's thickness
  ASSERT_TRUE(history.Commit());
  const std::string after = open->CurrentText();
  ASSERT_NE(after, before);
  // The second round shows that undoing and redoing leave the recorded values whole.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(open->CurrentText(), before);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(open->CurrentText(), after);
  }
  EXPECT_EQ(history.UndoText(), "outer");
}
