// Adding and removing hole sizes through the panel: the copy, the refusals and the failures of
// the value table, each with what the user is shown and what the standard holds afterwards.
#include <gtest/gtest.h>

#include "FaultSweep.h"
#include "ORKFaultInjection.h"
#include "ORKPrtHoleStandardOperations.h"
#include "PanelScreen.h"
#include "ScriptedStandard.h"
#include "StandardFixture.h"

namespace {
// The columns mix text, real and integer cells, and the rows differ in every column, so a copy
// taken from the wrong row or a skipped cell is noticed. Mode 0 in the last row is a real value to
// copy as well.
StandardFixture::Options CounterBored() {
  StandardFixture::Options o;
  o.Columns = {"Name", "Diameter", "MainDepth", "Mode", "ThreadDescription"};
  o.Rows = {
      {"M3", 3.4, 3.3, 1, "M3x0.5"}, {"M4", 4.5, 4.4, 2, "M4x0.7"}, {"M5", 5.5, 5.4, 0, "M5x0.8"}};
  return o;
}

// Rows are counted from 1. The name is compared with the requested one and every other column with
// the source row; the numbers must be exactly equal, since a copy does no arithmetic.
void ExpectCopyOf(const StandardFixture& f, int copy, int source, const std::string& name) {
  EXPECT_EQ(f.Text("Name", copy), name);
  EXPECT_EQ(f.Real("Diameter", copy), f.Real("Diameter", source));
  EXPECT_EQ(f.Real("MainDepth", copy), f.Real("MainDepth", source));
  EXPECT_EQ(f.Integer("Mode", copy), f.Integer("Mode", source));
  EXPECT_EQ(f.Text("ThreadDescription", copy), f.Text("ThreadDescription", source));
}

TEST(AddHoleStandard, NewRowCopiesTheSelectedRow) {
  StandardFixture f(CounterBored());
  auto ui = f.UIForSection();
  PanelScreen s(ui.Get());
  s.Add("M4 fine", 1);
  ASSERT_EQ(f.Rows(), 4);
  ExpectCopyOf(f, 4, 2, "M4 fine");
  // The source keeps its own name: the new name goes into the copy only.
  EXPECT_EQ(f.Text("Name", 2), "M4");
  // One notification and one redraw for the whole add, however many cells were written.
  EXPECT_EQ(ui->NotifyCount(), 1);
  EXPECT_EQ(ui->RedrawCount(), 1);
  EXPECT_TRUE(ORKDlgNotify::Shown().empty());
  EXPECT_EQ(s.Dialogs(), 0);
  // The new name is listed the next time the dialog opens.
  ASSERT_TRUE(ORKUserActions::Click(s.CreateButton()));
  EXPECT_EQ(s.List()->GetLine(3).ConvertToUTF8(), "M4 fine");
}

// The stored type decides how a cell is copied; the column names decide only when the table
// cannot tell the type.
TEST(AddHoleStandard, CellsAreCopiedByTheirStoredType) {
  // The section is built by hand to get an integer column "Anchor" and a text column "Norm" beside
  // the usual ones, with the types declared for each column.
  ORKVar<ORKStandard> standard = ORKVar<ORKStandard>::Adopt(ORKStandard::Create("ISO"));
  ORKStandardValue* values = standard->Values();
  ASSERT_EQ(values->DeclareSectionType("TaperedType", {{"Name", ORKStdValueType_Text},
                                                       {"Diameter", ORKStdValueType_Real},
                                                       {"Anchor", ORKStdValueType_Integer},
                                                       {"Norm", ORKStdValueType_Text}}),
            S_OK);
  ASSERT_EQ(
      standard->AddSection("ISO", "TaperedHoleValues", "ORKStd_TaperedHoleFormat", "TaperedType"),
      S_OK);
  ASSERT_EQ(values->AppendRow("ISO/TaperedHoleValues", {"T1", 6.0, 3, "ISO 7-1"}), S_OK);
  auto ui = ORKVar<ORKStandardUIObject>::Adopt(
      ORKStandardUIObject::Create(standard.Get(), standard->FindNode("ISO/TaperedHoleValues")));
  PanelScreen s(ui.Get());
  s.Add("T2", 0);
  const int section = values->FindSection("ISO/TaperedHoleValues");
  ASSERT_EQ(values->RowCount(section), 2);
  ORKStandardCellValue anchor, norm;
  // The column comes before the row: column 3 is "Anchor" and column 4 "Norm", both read from the
  // new row 2.
  ASSERT_EQ(values->ReadCell(section, 3, 2, anchor), S_OK);
  ASSERT_EQ(values->ReadCell(section, 4, 2, norm), S_OK);
  // std::get throws if the cell holds another type, so this checks the stored type along with the
  // value.
  EXPECT_EQ(std::get<int>(anchor), 3);
  EXPECT_EQ(std::get<ORKUnicodeString>(norm).ConvertToUTF8(), "ISO 7-1");

  StandardFixture g(CounterBored());
  auto typeless = ScriptedUIObject::Make(g.UIForSection());
  // With the type query failing, the panel has to go by the column names; text, real and integer
  // cells must still arrive complete.
  typeless->Table().FailWith("GetValueType", E_FAIL);
  PanelScreen t(typeless.Get());
  t.Add("M5 coarse", 2);
  ASSERT_EQ(g.Rows(), 4);
  ExpectCopyOf(g, 4, 3, "M5 coarse");
}

// There is nothing to copy besides the name, yet a row must still be added. Going from one row to
// two also enables Delete, which shows that the panel updates its buttons after an add.
TEST(AddHoleStandard, SectionWithOnlyTheNameColumn) {
  StandardFixture f({.Columns = {"Name"}, .Rows = {{"A"}}});
  auto ui = f.UIForSection();
  PanelScreen s(ui.Get());
  s.Add("B", 0);
  ASSERT_EQ(f.Rows(), 2);
  EXPECT_EQ(f.Text("Name", 2), "B");
  EXPECT_EQ(ui->RedrawCount(), 1);
  EXPECT_TRUE(s.DeleteSensitive());
}

TEST(AddHoleStandard, RefusedNames) {
  // Names are compared exactly, so "m4" and "M4 " are new names beside "M4"; neither case nor a
  // trailing space is evened out.
  const struct {
    const char* Case;
    std::vector<std::string> Typed;  // in order; the last one stands
    const char* Message;             // null: accepted
  } cases[] = {
      {"a name already used", {"M4"}, "AddErrorMsg01"},
      {"the name cleared after typing", {"M9", ""}, "AddErrorMsgEmptyName"},
      {"a name that differs only in case", {"m4"}, nullptr},
      {"a name that differs by a space", {"M4 "}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    StandardFixture f(CounterBored());
    auto ui = f.UIForSection();
    PanelScreen s(ui.Get());
    const bool deleteBefore = s.DeleteSensitive();
    ASSERT_TRUE(ORKUserActions::Click(s.CreateButton()));
    // For the empty name something must be typed and then cleared, because OK cannot be pressed in
    // an untouched dialog.
    for (const std::string& text : c.Typed)
      ASSERT_TRUE(ORKUserActions::Type(s.Editor(), ORKUnicodeString(text)));
    ASSERT_TRUE(ORKUserActions::PressOK(s.Dialog()));
    // A refusal closes the dialog too; the user has to open it again to try another name.
    EXPECT_EQ(s.Dialogs(), 0);
    EXPECT_EQ(s.DeleteSensitive(), deleteBefore);
    if (!c.Message) {
      EXPECT_EQ(f.Rows(), 4);
      EXPECT_TRUE(ORKDlgNotify::Shown().empty());
      continue;
    }
    EXPECT_EQ(f.Rows(), 3);
    EXPECT_EQ(ui->NotifyCount(), 0);
    EXPECT_EQ(ui->RedrawCount(), 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{Expected("ErrorAddTitle", c.Message)});
  }
}

// The check for a used name goes by the listed names, placeholder included. "None" is therefore
// refused although no row of the table is called that.
TEST(AddHoleStandard, NameShownAsNoneIsTaken) {
  StandardFixture f(CounterBored());
  auto ui = ScriptedUIObject::Make(f.UIForSection(), {.ChildWithoutNavigation = true});
  PanelScreen s(ui.Get());
  s.Add("None", 0);
  EXPECT_EQ(f.Rows(), 3);
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{Expected("ErrorAddTitle", "AddErrorMsg01")});
}

// Whatever the value table refuses, the standard is left as it was and "AddErrorMsg" shows.
TEST(AddHoleStandard, FailuresLeaveTheStandardAsItWas) {
  // The expected calls show the order of work. A source cell that cannot be read means AddRow is
  // not called, so reading comes first; a cell that cannot be written comes after AddRow, so the
  // new row is taken back with one RemoveRow. If AddRow itself is refused there is nothing to take
  // back.
  const struct {
    const char* Case;
    ScriptedUIObject::Options Ui;
    const char* Method;
    const char* Column;
    int AddRows;     // AddRow calls expected
    int RemoveRows;  // RemoveRow calls expected (taking the new row back)
  } cases[] = {
      {"AddRow refuses", {}, "AddRow", "", 1, 0},
      {"the name cannot be written", {}, "SetStringValue", "Name", 1, 1},
      {"a number cannot be written", {}, "SetDoubleValue", "MainDepth", 1, 1},
      {"the mode cannot be written", {}, "SetIntValue", "Mode", 1, 1},
      {"the thread text cannot be written", {}, "SetStringValue", "ThreadDescription", 1, 1},
      {"a source cell cannot be read", {}, "GetDoubleValue", "Diameter", 0, 0},
      {"the columns cannot be listed", {}, "GetColumnNames", "", 0, 0},
      {"the rows cannot be counted", {}, "GetRowCount", "", 0, 0},
      {"no value table", {.WithTable = false}, "", "", 0, 0},
      {"no standard object", {.WithStandardObject = false}, "", "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    StandardFixture f(CounterBored());
    auto ui = ScriptedUIObject::Make(f.UIForSection(), c.Ui);
    // The last argument limits the failure to one column, so "MainDepth" fails only after AddRow
    // has succeeded. Cases with an empty method name rely on the UI object lacking its table or
    // standard object instead.
    if (*c.Method) ui->Table().FailWith(c.Method, E_ACCESSDENIED, c.Column);
    const long writesBefore = f.Values()->WriteCount();
    PanelScreen s(ui.Get());
    // The source is row 3, M5.
    s.Add("M6", 2);
    EXPECT_EQ(f.Rows(), 3);
    EXPECT_EQ(ui->Table().CallCount("AddRow"), c.AddRows);
    EXPECT_EQ(ui->Table().CallCount("RemoveRow"), c.RemoveRows);
    // The row calls must name the full path of this section, since the table serves the whole
    // standard.
    for (const auto& call : ui->Table().Calls()) {
      if (call.Method == "AddRow" || call.Method == "RemoveRow") {
        EXPECT_EQ(call.Key, "ISO/CounterBoredHoleValues");
      }
    }
    // Where a row was added and taken back, the write count has moved even though the rows are as
    // before, so it is compared only in the cases without a RemoveRow.
    if (c.RemoveRows == 0) {
      EXPECT_EQ(f.Values()->WriteCount(), writesBefore);
    }
    EXPECT_EQ(ui->Inner().NotifyCount(), 0);
    EXPECT_EQ(ui->Inner().RedrawCount(), 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{Expected("ErrorAddTitle", "AddErrorMsg")});
    EXPECT_EQ(s.Dialogs(), 0);
  }
}

// Calls the operation directly, past the dialog that would normally keep such input out. Valid
// source rows are 1 to 3, so 0, -1 and 4 lie just outside, and the refusals come back as negative
// results.
TEST(AddHoleStandard, SourceRowAndNameChecked) {
  StandardFixture f(CounterBored());
  auto ui = f.UIForSection();
  for (int row : {0, -1, 4}) {
    SCOPED_TRACE(row);
    EXPECT_LT(ORKPrtHoleStandardOperations::AddHoleStandard(ui.Get(), "M7", row), 0);
  }
  int row = 1;
  EXPECT_LT(ORKPrtHoleStandardOperations::AddHoleStandard(ui.Get(), "", row), 0);
  EXPECT_EQ(ORKPrtHoleStandardOperations::AddHoleStandard(nullptr, "M7", row), E_FAIL);
  EXPECT_EQ(f.Rows(), 3);
  EXPECT_EQ(ui->NotifyCount(), 0);
}

// A second OK after the first closed the dialog: nothing to act on.
TEST(AddHoleStandard, ConfirmationWithoutDialogDoesNothing) {
  StandardFixture f(CounterBored());
  auto ui = f.UIForSection();
  PanelScreen s(ui.Get());
  s.Add("M8", 0);
  ASSERT_EQ(f.Rows(), 4);
  // The handlers are called as a late notification would call them, with the dialog already gone.
  // The single notification counted below is that of the add.
  s.Panel->OnAddConfirmed(nullptr, nullptr, nullptr);
  s.Panel->OnRemoveConfirmed(nullptr, nullptr, nullptr);
  EXPECT_EQ(f.Rows(), 4);
  EXPECT_EQ(ui->NotifyCount(), 1);
  EXPECT_TRUE(ORKDlgNotify::Shown().empty());
}

TEST(RemoveHoleStandard, RemovingDownToOneRow) {
  StandardFixture f({.Columns = {"Name", "Diameter"}, .Rows = {{"M3", 3.4}, {"M4", 4.5}}});
  auto ui = f.UIForSection();
  PanelScreen s(ui.Get());
  ASSERT_TRUE(s.DeleteSensitive());
  s.Remove(0);
  ASSERT_EQ(f.Rows(), 1);
  EXPECT_EQ(f.Text("Name", 1), "M4");
  EXPECT_EQ(ui->NotifyCount(), 1);
  EXPECT_EQ(ui->RedrawCount(), 1);
  // The row count is looked at again after the removal: with one row left the button must go
  // insensitive without the panel being reopened.
  EXPECT_FALSE(s.DeleteSensitive());
  EXPECT_FALSE(ORKUserActions::Click(s.DeleteButton()));
  EXPECT_TRUE(ORKDlgNotify::Shown().empty());
}

// The list shows the names of the moment the dialog opened; a row gone since is not removed
// again, and nothing else is removed in its place.
TEST(RemoveHoleStandard, RowNoLongerThereRemovesNothing) {
  StandardFixture f(CounterBored());
  auto ui = f.UIForSection();
  PanelScreen s(ui.Get());
  ASSERT_TRUE(ORKUserActions::Click(s.DeleteButton()));
  ASSERT_TRUE(ORKUserActions::Pick(s.List(), 2));
  // The open dialog still lists three lines with the third one picked, so OK asks for row 3 of a
  // table that now has two.
  ASSERT_EQ(f.Values()->RemoveRow(f.Section(), 3), S_OK);  // another editor took row 3 away
  ASSERT_TRUE(ORKUserActions::PressOK(s.Dialog()));
  // Two rows remain from the other editor's removal; a third removal by the panel would leave one.
  // The missing redraw confirms that the panel did nothing.
  EXPECT_EQ(f.Rows(), 2);
  EXPECT_EQ(ui->RedrawCount(), 0);
  EXPECT_TRUE(ORKDlgNotify::Shown().empty());
  EXPECT_EQ(s.Dialogs(), 0);
}

// Rows 0, -1 and 3 of two lie outside the section and the only row of a section must stay. All of
// these are quiet successes, unlike the add operation, which reports a wrong row as a failure.
TEST(RemoveHoleStandard, RowsOutsideTheSectionAndTheLastRow) {
  const struct {
    int Rows;
    int Row;
    int RowsAfter;
  } cases[] = {{2, 0, 2}, {2, -1, 2}, {2, 3, 2}, {1, 1, 1}, {2, 2, 1}, {3, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Rows << " rows, row " << c.Row);
    StandardFixture::Options o = CounterBored();
    // Keeps the first rows of the three, so one helper serves sections of one, two and three rows.
    o.Rows.resize(static_cast<std::size_t>(c.Rows));
    StandardFixture f(o);
    auto ui = f.UIForSection();
    int row = c.Row;
    EXPECT_EQ(ORKPrtHoleStandardOperations::RemoveHoleStandard(ui.Get(), row), S_OK);
    EXPECT_EQ(f.Rows(), c.RowsAfter);
    // The difference is 1 when a row went and 0 otherwise, so the view is redrawn exactly when
    // something changed.
    EXPECT_EQ(ui->RedrawCount(), c.Rows - c.RowsAfter);
  }
  int row = 1;
  EXPECT_EQ(ORKPrtHoleStandardOperations::RemoveHoleStandard(nullptr, row), E_FAIL);
}

// A removal that was allowed but could not be carried out is reported, in contrast to a row that
// no longer exists. Without a table or standard object the failure comes before RemoveRow is
// reached.
TEST(RemoveHoleStandard, FailuresAreShown) {
  const struct {
    const char* Case;
    ScriptedUIObject::Options Ui;
    bool FailRemoveRow;
    int RemoveRows;
  } cases[] = {
      {"RemoveRow refuses", {}, true, 1},
      {"no value table", {.WithTable = false}, false, 0},
      {"no standard object", {.WithStandardObject = false}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    StandardFixture f(CounterBored());
    auto ui = ScriptedUIObject::Make(f.UIForSection(), c.Ui);
    if (c.FailRemoveRow) ui->Table().FailWith("RemoveRow", E_ACCESSDENIED);
    PanelScreen s(ui.Get());
    s.Remove(1);
    EXPECT_EQ(f.Rows(), 3);
    EXPECT_EQ(ui->Table().CallCount("RemoveRow"), c.RemoveRows);
    EXPECT_EQ(ui->Inner().RedrawCount(), 0);
    EXPECT_EQ(ShownMessages(),
              std::vector<std::string>{Expected("ErrorRemoveTitle", "RemoveErrorMsg")});
    // All three rows are still there, so the user can try again.
    EXPECT_TRUE(s.DeleteSensitive());
  }
}

// Every fallible host call of a whole add, failing in turn: the standard either holds the
// complete copy or is untouched, and no exception leaves the panel.
TEST(AddHoleStandard, FaultSweepIsAllOrNothing) {
  // FaultSweep calls the body with different k, and each run needs a fresh standard, since an
  // earlier run may have added its row. The locals are destroyed in reverse order: the panel
  // first, then the UI object, then the fixture.
  FaultSweep::Run("add a hole size", [](long k) {
    std::unique_ptr<StandardFixture> f;
    ORKVar<ORKStandardUIObject> ui;
    std::unique_ptr<PanelScreen> s;
    {
      // Faults are held off while the scene is built, so they can only hit the user's actions that
      // follow the block.
      ORKFaultInjection::Suspend setup;
      f = std::make_unique<StandardFixture>(CounterBored());
      ui = f->UIForSection();
      s = std::make_unique<PanelScreen>(ui.Get());
    }
    // The results are ignored on purpose: an injected fault may keep the dialog from opening, and
    // the steps after it then find no editor or list.
    ORKUserActions::Click(s->CreateButton());
    ORKUserActions::Type(s->Editor(), "M12");
    ORKUserActions::Pick(s->List(), 1);
    ORKUserActions::PressOK(s->Dialog());
    // The checks read the standard through calls that could fail as well, so faults are held off
    // again before the first of them.
    ORKFaultInjection::Suspend check;
    SCOPED_TRACE(k);
    // Both outcomes are allowed because a fault need not stop the add. A fourth row must then be a
    // full copy of row 2, M4; a partly filled one fails here.
    if (f->Rows() == 4) {
      ExpectCopyOf(*f, 4, 2, "M12");
    } else {
      EXPECT_EQ(f->Rows(), 3);
      // The last row is still the old one, so no new row was left behind in place of another.
      EXPECT_EQ(f->Text("Name", 3), "M5");
    }
    // At most one message: a fault may strike where nothing is reported, but one failed add must
    // not be announced twice.
    EXPECT_LE(ORKDlgNotify::Shown().size(), 1u);
    EXPECT_EQ(ORKCommand::EscapedExceptions(), 0);
  });
}
}  // namespace
