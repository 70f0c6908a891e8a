// The section's table driven as a person would: cells edited through the row's panel in the
// panel's units and rounding, refused edits changing nothing, sort and filter leaving the stored
// order, blocks copied and pasted all or nothing, undo and redo of every kind of step, a remove
// that asks, and the tree's filter.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "GuiTestSupport.h"
#include "ORKDlgFrame.h"
#include "ORKDlgSpinner.h"
#include "ORKStandard.h"
#include "ORKUserActions.h"
#include "StdEditorSession.h"
#include "StdGuiDialogBox.h"
#include "StdGuiSpinBox.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTableModel.h"
#include "StdGuiTableView.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "StdSectionTable.h"
#include "WindowFixture.h"

namespace {
using Button = QMessageBox::StandardButton;
using Cells = std::vector<std::vector<ORKStandardCellValue>>;

// Reads the whole section from the stored values, past the table and its view, so that comparing
// two snapshots finds a change in any cell. Element 0 is stored row 1. It takes the section's
// number, which stays usable when the table widget is replaced.
Cells SectionCells(StdGuiMainWindow& w, int section) {
  ORKStandardValue& v = *w.Standard().Standard().Values();
  Cells rows;
  for (int r = 1; r <= v.RowCount(section); ++r) rows.push_back(v.ReadRow(section, r));
  return rows;
}

// Throws when there is no table, since a googletest ASSERT cannot be used in a function that
// returns a value. The reference is good while that table is the window's; a test whose steps may
// replace it asks the window for it again.
StdGuiTableView& TableOf(WindowFixture& f, const std::string& section) {
  f.Select(section);
  StdGuiTableView* table = f.Window().Table();
  if (!table) throw std::runtime_error("no table beside " + section);
  return *table;
}

// The index counts from 0, as the model's columns and the vectors of SectionCells do. ReadCell
// counts columns from 1, which is why ThroughPanel is given column + 1.
int ColumnNamed(StdGuiTableView& t, const std::string& name) {
  const auto& columns = t.Table().Columns();
  for (std::size_t c = 0; c < columns.size(); ++c)
    if (columns[c].Name == name) return static_cast<int>(c);
  throw std::runtime_error("no column " + name);
}

// Makes the cell current and edits it: F2, or typing straight into it, then Enter.
void EditCell(StdGuiTableView& t, int viewRow, int column, const QString& text, bool f2 = true) {
  // viewRow is a row as the view shows it, after sorting and filtering, so a caller that needs the
  // stored row has to ask SourceRow. A failed ASSERT in here leaves this helper alone: the caller
  // runs on with the cell unedited.
  QTableView& view = *t.View();
  const QModelIndex at = view.model()->index(viewRow, column);
  // A message box answered before may have taken the window's focus with it.
  view.window()->activateWindow();
  GuiTest::Settle();
  view.setFocus();
  view.scrollTo(at);
  view.setCurrentIndex(at);
  if (f2) {
    QTest::keyClick(&view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor) << "F2 opens an editor on the cell";
    // F2 opens the editor on the present value, so it is selected for the typed text to replace it
    // and not be added to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
  } else {
    // The first key goes to the view, which opens the editor with it; the rest must go to that
    // editor. For "1.5" the view gets "1" and the editor ".5".
    QTest::keyClicks(&view, text.left(1));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor) << "typing opens an editor on the cell";
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
  }
  GuiTest::Settle();
}

// What the row's own panel stores for the same typed value: a second copy of the file, edited
// through the session's select, set and commit.
ORKStandardCellValue ThroughPanel(const std::string& file, const std::string& row,
                                  const std::string& spinner, double shown, int column) {
  // Works on a standard of its own, so the window under test is not touched. The row's address is
  // split at "#": "TorvexMetric/SimpleHoleValues#3" gives the section's node and row 3. The value
  // is read back from the standard in memory after the commit.
  auto open = StdOpenStandard::OpenFile(file);
  StdEditorSession session(*open);
  session.Select(row);
  auto* control = dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(session.Editor(), spinner));
  // EXPECT and not ASSERT, as this function returns a value. The dynamic_cast gives null when the
  // control is missing or no spinner, and then Set is not called.
  EXPECT_TRUE(control && ORKUserActions::Set(control, shown));
  EXPECT_EQ(session.Commit().Code, S_OK);
  ORKStandardCellValue v;
  const ORKStandardObject* node = open->Standard().FindNode(row.substr(0, row.find('#')).c_str());
  open->Standard().Values()->ReadCell(node->Section(), column,
                                      std::stoi(row.substr(row.find('#') + 1)), v);
  session.Close();
  return v;
}
}  // namespace

TEST(StdGuiTable, EditsACellOfEachKindInItsUnitAsThePanelStoresIt) {
  // No expected value stands here: each comes from the row's panel, so the table is held to the
  // panel's rounding and units whatever these are. The cases mix metric and inch files, lengths
  // and an angle, and both ways of opening the editor.
  const struct {
    const char* File;
    const char* Section;
    const char* Column;
    const char* Spinner;
    const char* Typed;
    int Row;  // from 0
    bool F2;
  } cases[] = {
      {"metric.json", "TorvexMetric/SimpleHoleValues", "Diameter", "DiamSpinner", "3.7512345", 2,
       true},
      {"metric.json", "TorvexMetric/TaperedHoleValues", "TaperAngle", "TAngleSpinner", "1.5", 1,
       false},
      {"inch.json", "TorvexInch/CounterBoredHoleValues", "CounterBoreDiameter", "CBDiamSpinner",
       "0.40123", 3, true},
      {"metric.json", "TorvexMetric/CounterSunkHoleValues", "CounterSunkDiameter", "CSDiamSpinner",
       "6.9", 0, true},
      {"metric.json", "TorvexMetric/CounterDrilledHoleValues", "CounterDrillDepth",
       "CDDepthSpinner", "4.8", 1, false},
  };
  GuiTest::MessageBoxes boxes({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Section);
    WindowFixture f(c.File);
    StdGuiTableView& t = TableOf(f, c.Section);
    const int column = ColumnNamed(t, c.Column);
    // Turns the row counted from 0 into the address that counts from 1: row 2 is "#3".
    const std::string rowAddress = t.Table().RowAddress(c.Row);
    // Worked out before the edit from the file the window has open. The edit is never saved here,
    // so both start from the same stored row.
    const ORKStandardCellValue expected =
        ThroughPanel(f.Path(), rowAddress, c.Spinner, std::stod(c.Typed), column + 1);
    const Cells before = SectionCells(f.Window(), t.Table().Section());
    EditCell(t, c.Row, column, c.Typed, c.F2);
    const Cells after = SectionCells(f.Window(), t.Table().Section());
    EXPECT_EQ(after[static_cast<std::size_t>(c.Row)][static_cast<std::size_t>(column)], expected);
    // The snapshot from before with the one cell replaced is what the section must now be. A
    // neighbour changed along with it would show up here.
    Cells only = before;
    only[static_cast<std::size_t>(c.Row)][static_cast<std::size_t>(column)] = expected;
    EXPECT_EQ(after, only) << "no other cell changes";
    EXPECT_EQ(t.View()->model()->index(c.Row, column).data().toString().toStdString(),
              t.Table().Text(c.Row, column));
    EXPECT_NE(f.Window().findChild<QAction*>("actionUndo")->text().indexOf("change of"), -1);
    // An edit starts from the number as the row's panel shows it in its spin box; the cell
    // shows it rounded for reading (3.7512 mm, 0.4012 in).
    const QString editText = t.View()->model()->index(c.Row, column).data(Qt::EditRole).toString();
    EXPECT_LE(t.View()->model()->index(c.Row, column).data().toString().size(), editText.size());
    // Selecting the row puts its panel in the table's place, so this comes after the last use of
    // the table.
    f.Select(rowAddress);
    EXPECT_EQ(f.Control<StdGuiSpinBox>(c.Spinner).cleanText(), editText);
  }
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST(StdGuiTable, ModesAndAnchorsAreEditedAsTheirLinesAndDisabledCellsAreNot) {
  GuiTest::MessageBoxes boxes({Button::Ok});
  WindowFixture f("metric.json");
  StdGuiTableView& cs = TableOf(f, "TorvexMetric/CounterSunkHoleValues");
  const int mode = ColumnNamed(cs, "Mode");
  const int depth = ColumnNamed(cs, "CounterSunkDepth");
  ASSERT_EQ(cs.Table().Text(0, mode), "Angle & Diameter");
  // The depth this mode leaves out: greyed, not editable, and a tooltip that says why.
  const QModelIndex cell = cs.View()->model()->index(0, depth);
  EXPECT_FALSE(cell.flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains("disabled"))
      << cell.data(Qt::ToolTipRole).toString().toStdString();
  const Cells before = SectionCells(f.Window(), cs.Table().Section());
  // Calls setData on the model although the flags say the cell is not editable: a view would not
  // get this far, but the model has to refuse by itself and say why in the one box answered with
  // Ok.
  EXPECT_FALSE(cs.View()->model()->setData(cell, "4", Qt::EditRole));
  EXPECT_EQ(SectionCells(f.Window(), cs.Table().Section()), before);
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].startsWith("M3, Countersink depth"))
      << boxes.Texts()[0].toStdString();

  // A mode is typed as the text of its line, not as its number. Changing it also changes which
  // cells of the row can be edited, checked below on the depth that was refused above.
  EditCell(cs, 0, mode, "Depth & Angle");
  EXPECT_EQ(cs.Table().Text(0, mode), "Depth & Angle");
  EXPECT_TRUE(cs.View()->model()->index(0, depth).flags() & Qt::ItemIsEditable)
      << "the new mode enables the depth";

  // A number with a unit is taken in that unit, as the panel's spinner takes it.
  const int diameter = ColumnNamed(cs, "Diameter");
  // 0.25 in times 25.4 is 6.35 mm, which the cell shows in the section's own unit without the
  // unit's name.
  ASSERT_TRUE(cs.Table().Edit(1, diameter, "0.25 in").Ok);
  EXPECT_EQ(cs.Table().Text(1, diameter), "6.35");

  StdGuiTableView& tp = TableOf(f, "TorvexMetric/TaperedHoleValues");
  const int anchor = ColumnNamed(tp, "Anchor");
  const std::string was = tp.Table().Text(0, anchor);
  // Chosen from the stored anchor, so that the edit is a real change whichever one the file holds.
  const std::string other = was == "Top" ? "Bottom" : "Top";
  EditCell(tp, 0, anchor, QString::fromStdString(other));
  EXPECT_EQ(tp.Table().Text(0, anchor), other);
}

TEST(StdGuiTable, AReadOnlyStandardShowsItsTableAndTakesNoEdit) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("readonly.json");
  // The root's name is taken from the file that was opened instead of being written out here.
  const std::string section =
      f.Window().Standard().Standard().Root()->Path().ConvertToUTF8() + "/CounterBoredHoleValues";
  StdGuiTableView& t = TableOf(f, section);
  const QModelIndex cell = t.View()->model()->index(0, 1);
  EXPECT_FALSE(cell.flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains("read-only"));
  EXPECT_TRUE(cell.data(Qt::ForegroundRole).isValid()) << "greyed";
  const Cells before = SectionCells(f.Window(), t.Table().Section());
  QTableView& view = *t.View();
  view.setFocus();
  view.setCurrentIndex(cell);
  QTest::keyClick(&view, Qt::Key_F2);
  // The keys go to whatever has the focus. Should F2 have opened an editor after all, they would
  // land in it and Return would commit the 9, and the comparison below would fail.
  QTest::keyClicks(QApplication::focusWidget(), "9");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(SectionCells(f.Window(), t.Table().Section()), before);
  // The same edit without the view: the table refuses it too, so the protection does not hang on
  // the cell's flags.
  EXPECT_FALSE(t.Table().Edit(0, 1, "9").Ok);
  EXPECT_EQ(SectionCells(f.Window(), t.Table().Section()), before);
  EXPECT_FALSE(f.Window().Standard().History().CanUndo());
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST(StdGuiTable, SortAndFilterChangeTheViewOnly) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  StdGuiTableView& t = TableOf(f, "TorvexMetric/SimpleHoleValues");
  // The stored rows as they were opened. Sorting and filtering must leave them alone, and at the
  // end they may differ in the one edited cell.
  const Cells stored = SectionCells(f.Window(), t.Table().Section());
  ASSERT_EQ(t.Proxy()->index(0, 0).data().toString(), "M2") << "opens in stored order";
  const int diameter = ColumnNamed(t, "Diameter");
  t.View()->sortByColumn(diameter, Qt::DescendingOrder);
  EXPECT_EQ(t.Proxy()->index(0, 0).data().toString(), "M24");
  // Row 12 is the last of the thirteen, so the descending order is checked at both ends.
  EXPECT_EQ(t.Proxy()->index(12, 0).data().toString(), "M2");
  // Numbers sort as numbers: 9 before 11 ascending, though "11" < "9" as text.
  t.View()->sortByColumn(diameter, Qt::AscendingOrder);
  EXPECT_EQ(t.Proxy()->index(6, 0).data().toString(), "M8");
  EXPECT_EQ(t.Proxy()->index(7, 0).data().toString(), "M10");

  // Names sort by size, not as text ("M10" < "M2"): M8 < M10.
  t.View()->sortByColumn(0, Qt::DescendingOrder);
  t.View()->sortByColumn(0, Qt::AscendingOrder);
  EXPECT_EQ(t.Proxy()->index(1, 0).data().toString(), "M2.5");
  EXPECT_EQ(t.Proxy()->index(7, 0).data().toString(), "M10");
  EXPECT_EQ(t.Proxy()->index(12, 0).data().toString(), "M24");
  t.View()->sortByColumn(diameter, Qt::AscendingOrder);

  f.Window().findChild<QAction*>("actionTableFilter")->trigger();
  EXPECT_EQ(QApplication::focusWidget(), t.Filter()) << "Ctrl+F goes to the filter";
  GuiTest::TypeInto(*t.Filter(), "m1");
  ASSERT_EQ(t.Proxy()->rowCount(), 4);  // M10 M12 M14 M16
  for (int r = 0; r < 4; ++r)
    EXPECT_TRUE(t.Proxy()->index(r, 0).data().toString().startsWith("M1"));
  // An edit in the filtered, sorted view reaches the row it shows.
  EditCell(t, 1, diameter, "10.5");
  EXPECT_EQ(t.Table().Text(t.SourceRow(1), diameter), "10.5");
  EXPECT_EQ(t.Table().RowName(t.SourceRow(1)), "M12");
  Cells expected = stored;
  // Written with the stored index, not through SourceRow, so a wrong mapping cannot hide itself.
  expected[8][static_cast<std::size_t>(diameter)] = 10.5;
  EXPECT_EQ(SectionCells(f.Window(), t.Table().Section()), expected) << "stored order kept";
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST(StdGuiTable, BlocksAreCopiedAndPastedAllOrNothing) {
  GuiTest::MessageBoxes boxes({Button::Ok});
  WindowFixture f("metric.json");
  StdGuiTableView& t = TableOf(f, "TorvexMetric/CounterBoredHoleValues");
  const int cbDiam = ColumnNamed(t, "CounterBoreDiameter");
  QTableView& view = *t.View();
  // M5 and M6, counterbore diameter and depth.
  view.selectionModel()->select(
      QItemSelection(t.Proxy()->index(4, cbDiam), t.Proxy()->index(5, cbDiam + 1)),
      QItemSelectionModel::ClearAndSelect);
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  // Cells are parted by tabs, and each row ends with a newline, the last one too. The numbers are
  // in the panel's unit with no unit name behind them.
  EXPECT_EQ(QApplication::clipboard()->text(), "10\t5.4\n11\t6.4\n");

  const Cells before = SectionCells(f.Window(), t.Table().Section());
  // The current cell is the upper left corner of the paste: two rows of two values starting at M2
  // fill the diameter and depth of M2 and M2.5.
  view.setCurrentIndex(t.Proxy()->index(0, cbDiam));  // M2, M2.5
  QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
  GuiTest::Settle();
  Cells pasted = before;
  // Columns 2 and 3 are the counterbore's diameter and depth, counted from 0 with the name as
  // column 0.
  pasted[0][2] = 10.0;
  pasted[0][3] = 5.4;
  pasted[1][2] = 11.0;
  pasted[1][3] = 6.4;
  EXPECT_EQ(SectionCells(f.Window(), t.Table().Section()), pasted);
  // A paste over several rows is a single step, named by its first and last row.
  EXPECT_EQ(f.Window().Standard().History().UndoText(), "paste into M2 \u2026 M2.5");

  // A block whose second row cannot be taken: none of its rows stays changed.
  QApplication::clipboard()->setText("20\t9\nwide\t9\n");
  view.setCurrentIndex(t.Proxy()->index(2, cbDiam));  // M3, M4
  QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
  GuiTest::Settle();
  // The first row, "20" and "9", could have been stored in M3. It must be gone as well, so the
  // section is compared with the state after the good paste.
  EXPECT_EQ(SectionCells(f.Window(), t.Table().Section()), pasted);
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].contains("M4, Counterbore diameter: \"wide\" is not a number"))
      << boxes.Texts()[0].toStdString();
  EXPECT_EQ(f.Window().Standard().History().Texts().size(), 1u) << "the refused paste is no step";
  // A block that does not fit is refused before anything is written.
  QApplication::clipboard()->setText("1\t2\t3\t4\n");
  view.setCurrentIndex(t.Proxy()->index(0, cbDiam));
  // Called directly for its result: four values starting at this column need more columns than are
  // left.
  EXPECT_FALSE(t.PasteText(QApplication::clipboard()->text()));
  EXPECT_EQ(SectionCells(f.Window(), t.Table().Section()), pasted);
}

TEST(StdGuiTable, UndoAndRedoGiveBackTheCellsOfEachKindOfStep) {
  GuiTest::MessageBoxes boxes({Button::Yes});
  WindowFixture f("metric.json");
  StdGuiMainWindow& w = f.Window();
  StdGuiTableView* t = &TableOf(f, "TorvexMetric/CounterBoredHoleValues");
  // The number is kept because the steps can replace the table widget. The pointer t is used up to
  // here and for the column; later code asks the window for its table.
  const int section = t->Table().Section();
  const int cbDiam = ColumnNamed(*t, "CounterBoreDiameter");
  // The standard's whole text as opened, held for the end of the test, when all steps have been
  // undone.
  const std::string opened = w.Standard().CurrentText();
  QAction& undo = *w.findChild<QAction*>("actionUndo");
  QAction& redo = *w.findChild<QAction*>("actionRedo");
  EXPECT_FALSE(undo.isEnabled());

  // Text is the step's name as the Undo and Redo actions must show it behind their own word; Do
  // makes the change.
  struct Step {
    const char* Text;
    std::function<void()> Do;
  };
  // The steps build on each other, as each is left redone. "M5 long" goes to the end, so the row
  // numbers of the sizes before it stay good, and RemoveRow(2) still meets M3. M2 stands first
  // throughout, so the paste finds it at view row 0.
  const Step steps[] = {
      {"change of M5 \u2014 Counterbore diameter",
       [&] { EditCell(*f.Window().Table(), 4, cbDiam, "10.5"); }},
      {"add of M5 long",
       [&] {
         // Opens the add dialog for a copy of row 4, counted from 0, which is M5. The row is added
         // when the dialog's OK is clicked, not by this call.
         ASSERT_TRUE(w.NewSizeFrom(4));
         StdGuiDialogBox* box = w.Editor()->OpenDialogBox();
         ASSERT_TRUE(box);
         GuiTest::TypeInto(*box->findChild<QLineEdit*>("Editor"), "M5 long");
         GuiTest::Click(*box->findChild<QPushButton*>("DialogOK"));
         // A copy of the row the menu was opened on.
         const Cells rows = SectionCells(w, section);
         // Taken from the snapshot after the add, so the copy is expected to hold the 10.5 of the
         // step before. Just the name differs.
         std::vector<ORKStandardCellValue> copy = rows[4];
         copy[0] = ORKUnicodeString("M5 long");
         EXPECT_EQ(rows.back(), copy);
         // The current cell is on the new row, not the first.
         StdGuiTableView& table = *w.Table();
         // currentIndex belongs to the view, so its row has to go through SourceRow before it is
         // compared with the stored place.
         EXPECT_EQ(table.SourceRow(table.View()->currentIndex().row()),
                   static_cast<int>(rows.size()) - 1);
       }},
      {"removal of M3", [&] { ASSERT_TRUE(w.RemoveRow(2)); }},
      {"paste into M2",
       [&] {
         // One row of two values: the step's name then gives the one size, "paste into M2", and no
         // range.
         QApplication::clipboard()->setText("7\t3\n");
         StdGuiTableView& table = *f.Window().Table();
         table.View()->setCurrentIndex(table.Proxy()->index(0, cbDiam));
         ASSERT_TRUE(table.PasteText(QApplication::clipboard()->text()));
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.Text);
    const Cells before = SectionCells(w, section);
    s.Do();
    const Cells after = SectionCells(w, section);
    // A step that changed nothing would make the undo and redo checks pass without showing
    // anything, so the test stops there.
    ASSERT_NE(before, after);
    EXPECT_EQ(undo.text(), QString("&Undo: ") + s.Text);
    undo.trigger();
    // Compares the complete section, so an undo has to restore a removed row at its old place and
    // take an added one away, not just reset a value.
    EXPECT_EQ(SectionCells(w, section), before);
    EXPECT_EQ(redo.text(), QString("&Redo: ") + s.Text);
    ASSERT_NE(w.Table(), nullptr) << "the section's table stays";
    // The model must follow the undo too: a row count that stays behind would show rows the
    // section no longer has, or leave some out.
    EXPECT_EQ(w.Table()->Model().rowCount(), static_cast<int>(before.size()));
    redo.trigger();
    EXPECT_EQ(SectionCells(w, section), after);
  }
  // The removed row came back at its old place with its old values, and went again.
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].contains("Remove the size M3"));
  // Undoing everything gives back the file as read, and past the last save marks it changed.
  ASSERT_TRUE(w.Save());
  EXPECT_FALSE(w.Unsaved());
  // The work is done in the condition: Undo returns false once there is nothing left to take back.
  while (w.Undo()) {
  }
  EXPECT_TRUE(w.Unsaved());
  EXPECT_EQ(w.Standard().CurrentText(), opened);
  // Texts counts the undone steps as well: all four are still there for a redo, though the
  // standard is back at its start.
  EXPECT_EQ(w.Standard().History().Texts().size(), 4u) << "saving keeps the history";
  EXPECT_EQ(boxes.Unexpected(), 0);
}

// With Cancel as the answer, RemoveRow must return false and leave no trace: no changed cell, no
// open dialog box and no step to undo.
TEST(StdGuiTable, ARemoveAsksAndCanBeCancelled) {
  GuiTest::MessageBoxes boxes({Button::Cancel});
  WindowFixture f("metric.json");
  StdGuiTableView& t = TableOf(f, "TorvexMetric/SimpleHoleValues");
  const Cells before = SectionCells(f.Window(), t.Table().Section());
  EXPECT_FALSE(f.Window().RemoveRow(4));
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].contains("Remove the size M5")) << boxes.Texts()[0].toStdString();
  EXPECT_EQ(SectionCells(f.Window(), t.Table().Section()), before);
  EXPECT_EQ(f.Window().Editor()->OpenDialogBox(), nullptr) << "the remove box is closed";
  EXPECT_FALSE(f.Window().Standard().History().CanUndo());
  // Open in panel: the row's own editor.
  EXPECT_TRUE(f.Window().OpenRow(4));
  EXPECT_EQ(f.Window().Session().Node(), "TorvexMetric/SimpleHoleValues#5");
  EXPECT_EQ(f.Window().Table(), nullptr);
}

TEST(StdGuiTable, TheTreeFilterKeepsMatchingRowsAndTheirSections) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  StdGuiStandardTree& tree = *f.Window().Tree();
  f.Window().findChild<QAction*>("actionFindInTree")->trigger();
  EXPECT_EQ(QApplication::focusWidget(), f.Window().TreeFilter());
  GuiTest::TypeInto(*f.Window().TreeFilter(), "m2");
  // Every node the tree shows, its rows by name.
  QStringList rows;
  // Walks the tree from its root with a list of nodes still to visit. A hidden node is skipped
  // before its children are added, so what lies under it counts as hidden too, as it does on the
  // screen.
  std::vector<QModelIndex> todo{tree.model()->index(0, 0)};
  while (!todo.empty()) {
    const QModelIndex at = todo.back();
    todo.pop_back();
    if (tree.isRowHidden(at.row(), at.parent())) continue;
    const QString address = at.data(StdGuiStandardTree::AddressRole).toString();
    // A "#" in the address tells a size's row from the sections and other nodes, which may be
    // shown without holding the text themselves.
    if (address.contains('#')) {
      rows << at.data().toString();
      EXPECT_TRUE(at.data().toString().contains("M2", Qt::CaseInsensitive));
      EXPECT_FALSE(tree.isRowHidden(at.parent().row(), at.parent().parent()))
          << "its section stays";
    }
    for (int i = 0; i < tree.model()->rowCount(at); ++i)
      todo.push_back(tree.model()->index(i, 0, at));
  }
  EXPECT_TRUE(rows.contains("M2.5"));
  EXPECT_TRUE(rows.contains("M24"));
  EXPECT_FALSE(rows.contains("M3"));
  // Units has no row whose name holds "m2", so it has to disappear. It also serves to show that an
  // emptied filter brings the hidden nodes back.
  const QModelIndex units = tree.IndexOf("TorvexMetric/Units");
  EXPECT_TRUE(tree.isRowHidden(units.row(), units.parent()));
  GuiTest::TypeInto(*f.Window().TreeFilter(), "");
  // Clears the field itself, so the check does not depend on what typing an empty text does.
  f.Window().TreeFilter()->clear();
  EXPECT_FALSE(tree.isRowHidden(units.row(), units.parent()));
}

// The window with a section's table beside its management panel, for the README: into the build
// folder, or into ORK_SCREENSHOT_DIR when it is set.
TEST(Screenshots, TheSectionTable) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  StdGuiTableView& t = TableOf(f, "TorvexMetric/CounterSunkHoleValues");
  // Puts the current cell on a row further down, so that the picture shows a table in use.
  t.View()->setCurrentIndex(t.Proxy()->index(6, 1));
  GuiTest::Settle();
  const QImage image = f.Window().grab().toImage();
  EXPECT_GT(image.width(), 600);
  const QString env = qEnvironmentVariable("ORK_SCREENSHOT_DIR");
  const QString folder = env.isEmpty() ? QString(ORK_SCREENSHOTS) : env;
  // Saving an image does not make its folder, so this has to come first.
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + "/table-view.png"));
  EXPECT_EQ(boxes.Texts(), QStringList());
}

// Here the change is typed in a panel and committed with Apply, not made in the table. Undo and
// redo must both reach the stored row and the spin box that shows it.
TEST(StdGuiTable, APanelCommitIsUndoneAndThePanelShowsTheStoredValueAgain) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  f.Select("TorvexMetric/SimpleHoleValues#3");
  GuiTest::TypeInto(f.Control<StdGuiSpinBox>("DiamSpinner"), "3.9");
  GuiTest::Click(f.Button("ApplyButton"));
  EXPECT_EQ(f.Control<StdGuiSpinBox>("DiamSpinner").cleanText(), "3.9");
  QAction& undo = *f.Window().findChild<QAction*>("actionUndo");
  // The step is named after the row and the label of the control that was changed.
  EXPECT_EQ(undo.text(), "&Undo: change of M3 \u2014 Hole diameter");
  undo.trigger();
  GuiTest::Settle();
  // 2.5 is the value the file holds for M3. A spin box that kept its typed text would still say
  // 3.9.
  EXPECT_EQ(f.Control<StdGuiSpinBox>("DiamSpinner").cleanText(), "2.5") << "the panel is rebuilt";
  EXPECT_FALSE(f.Window().Unsaved());
  f.Window().findChild<QAction*>("actionRedo")->trigger();
  GuiTest::Settle();
  EXPECT_EQ(f.Control<StdGuiSpinBox>("DiamSpinner").cleanText(), "3.9");
  EXPECT_TRUE(f.Window().Unsaved());
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST(StdGuiTable, ALargeSectionIsReadOnlyAsFarAsTheViewShowsIt) {
  // 100,000 counterbored rows, shown in a table of a window's size.
  std::string rows;
  // Each pass adds one row such as ["S1", 3.4, 6, 3.4], with a comma before all but the first, as
  // JSON allows none after the last.
  for (int r = 1; r <= 100000; ++r)
    rows += std::string(r > 1 ? "," : "") + "[\"S" + std::to_string(r) + "\", 3.4, 6, 3.4]";
  // The smallest standard the test needs, built as text so that no file of this size is kept: the
  // two units and one section, whose type "CB" names the four columns in the order of the values
  // in each row.
  const std::string text =
      "{\"format\": \"torvex-standard\", \"version\": 1, \"name\": \"Big\", \"lateType\": "
      "\"ORKStd_Standard\", \"readOnly\": false, \"sectionTypes\": {\"CB\": [\"Name\", "
      "\"Diameter\", \"CounterBoreDiameter\", \"CounterBoreDepth\"]}, \"children\": [{\"name\": "
      "\"Units\", \"lateType\": \"ORKStd_Units\", \"children\": [{\"name\": \"Length\", "
      "\"lateType\": \"ORKStd_UnitEntry\", \"text\": \"mm\"}, {\"name\": \"Angle\", \"lateType\": "
      "\"ORKStd_UnitEntry\", \"text\": \"deg\"}]}, {\"name\": \"CounterBoredHoleValues\", "
      "\"lateType\": \"ORKStd_CounterBoredHoleFormat\", \"sectionType\": \"CB\", \"rows\": [" +
      rows + "]}]}";
  auto open = StdOpenStandard::OpenText(text, "big");
  {
    // The view stands alone, without the main window, and is made inside a block so that it is
    // gone before the standard it reads.
    StdGuiTableView view(*open, "Big/CounterBoredHoleValues", nullptr);
    view.resize(900, 700);
    view.show();
    GuiTest::Settle();
    // The model knows its full length at once. Knowing how many rows there are must not mean
    // working them out, which the counter below shows.
    EXPECT_EQ(view.Model().rowCount(), 100000);
    EXPECT_EQ(view.Proxy()->index(0, 0).data().toString(), "S1");
    const int worked = view.Table().RowsWorkedOut();
    EXPECT_GT(worked, 0) << "the shown rows were asked for";
    EXPECT_LT(worked, 100) << "only the rows on the screen";
    view.View()->scrollToBottom();
    GuiTest::Settle();
    // Jumping to the end may cost about one more screenful, with ten rows to spare: 30 rows worked
    // out at first allow fewer than 70 now. Working out the rows passed over on the way would go
    // far beyond that.
    EXPECT_LT(view.Table().RowsWorkedOut(), 2 * worked + 10);
  }
}

TEST(StdGuiTable, ACellTakesEveryNumberFormAndRefusesWhatItCannotTakeWithoutClamping) {
  // Marks the cases the cell has to refuse. NaN is not equal to itself, so it is looked for with
  // isnan and never with a comparison.
  const double refused = std::numeric_limits<double>::quiet_NaN();
  // Inches are multiplied by 25.4: 17/64 in is 0.265625 in, or 6.746875 mm. Without a unit the
  // number is in mm, so "1 1/4" is 1.25 while "1-1/4 in" is 31.75. Drill sizes stand for their
  // diameters: #7 is 0.201 in, F is 0.257 in. Threads per inch become a pitch, 25.4 / 20 = 1.27
  // mm.
  const struct {
    const char* Column;
    const char* Typed;
    bool German;    // the locale's decimal separator is a comma
    double Stored;  // mm; NaN when the cell refuses the text
    const char* Why;
  } cases[] = {
      {"Diameter", "17/64 in", false, 6.746875, ""},
      {"Diameter", "1 1/4", false, 1.25, ""},
      {"Diameter", "1-1/4 in", false, 31.75, ""},
      {"Diameter", "#7", false, 5.1054, ""},
      {"Diameter", "F", false, 6.5278, ""},
      {"Diameter", "2.5 cm", false, 25, ""},
      {"Diameter", "6,25", true, 6.25, ""},
      {"Diameter", "6.75", true, 6.75, ""},
      {"Pitch", "20 tpi", false, 1.27, ""},
      {"Diameter", "1,5", false, refused, "\"1,5\" is not a number"},
      {"Diameter", "1.234,5", true, refused, "is not a number"},
      {"Diameter", "wide", false, refused, "\"wide\" is not a number"},
      {"Diameter", "#81", false, refused, "no number drill"},
      {"Diameter", "3 furlong", false, refused, "it takes mm, cm, m, in, ft"},
      {"Diameter", "20 tpi", false, refused, "only for a pitch"},
      // Beyond the range in either unit: refused with the range, never clamped to it.
      {"Diameter", "-2", false, refused,
       "M3, Hole diameter: takes 0 to 1000000000 mm; -2 mm is outside, so nothing was changed"},
      {"Diameter", "2000 km", false, refused,
       "M3, Hole diameter: takes 0 to 1000000000 mm; 2000 km is outside, so nothing was changed"},
  };
  // Each refusal shows one message box, so the boxes need as many Ok answers as there are refused
  // cases, which is eight here. Counting them keeps the two in step when a case is added.
  const auto boxesShown = static_cast<std::size_t>(std::count_if(
      std::begin(cases), std::end(cases), [](const auto& c) { return std::isnan(c.Stored); }));
  GuiTest::MessageBoxes boxes(std::vector<Button>(boxesShown, Button::Ok));
  // The C locale again after the test, whatever fails in it.
  struct CLocaleAfter {
    ~CLocaleAfter() { QLocale::setDefault(QLocale::c()); }
  } cLocaleAfter;
  WindowFixture f("metric.json");
  StdGuiTableView& t = TableOf(f, "TorvexMetric/SimpleHoleValues");
  const int row = 2;  // M3
  ASSERT_EQ(t.Table().RowName(row), "M3");
  const int diameter = ColumnNamed(t, "Diameter");
  // The number of refusals so far. It must equal the number of boxes shown after each refused
  // case, so an accepted case that opened a box would be noticed at the next refusal.
  int seen = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    // Set anew for each case before the cell is edited, as the same text can be a number in one
    // locale and not in the other: "6,25" is taken in German, "1,5" is refused in the C locale.
    // The decimal point is taken in both.
    QLocale::setDefault(c.German ? QLocale(QLocale::German) : QLocale::c());
    const int column = ColumnNamed(t, c.Column);
    ASSERT_TRUE(t.Table().Editable(row, column));
    // Taken afresh for each case, since the accepted edits before it have changed the section and
    // added to the history.
    const Cells before = SectionCells(f.Window(), t.Table().Section());
    const std::size_t steps = f.Window().Standard().History().Texts().size();
    EditCell(t, row, column, c.Typed);
    const QModelIndex cell = t.Proxy()->index(row, column);
    if (!std::isnan(c.Stored)) {
      EXPECT_DOUBLE_EQ(t.Table().Number(row, column), c.Stored);
      // One edit is exactly one step, whatever form the number was typed in.
      EXPECT_EQ(f.Window().Standard().History().Texts().size(), steps + 1);
      EXPECT_FALSE(cell.data(Qt::BackgroundRole).isValid()) << "no cell stays red";
      continue;
    }
    EXPECT_EQ(SectionCells(f.Window(), t.Table().Section()), before) << "nothing is stored";
    EXPECT_EQ(f.Window().Standard().History().Texts().size(), steps) << "and no step is made";
    EXPECT_EQ(cell.data().toString(),
              StdGuiSpinBox::InLocale(QString::fromStdString(t.Table().Text(row, column))))
        << "the cell shows the stored value, in the locale";
    const QString said = t.Model().Refusal();
    // The message names the row first, then says what was wrong. The same words have to appear in
    // the status bar, the cell's tooltip and the box, so they are compared with this one text.
    EXPECT_TRUE(said.startsWith("M3, ")) << said.toStdString();
    EXPECT_TRUE(said.contains(c.Why)) << said.toStdString();
    EXPECT_EQ(f.Window().statusBar()->currentMessage(), said);
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), said);
    EXPECT_TRUE(cell.data(Qt::BackgroundRole).isValid()) << "the cell turns red";
    // ASSERT, because the next line reads the last text and needs one to be there.
    ASSERT_EQ(boxes.Texts().size(), ++seen);
    EXPECT_EQ(boxes.Texts().back(), said);
  }
  // The edit below types a decimal point and should not depend on the locale of the last case.
  QLocale::setDefault(QLocale::c());
  // The next edit takes the red away from the refused cell.
  EditCell(t, row, diameter, "3.5");
  EXPECT_DOUBLE_EQ(t.Table().Number(row, diameter), 3.5);
  EXPECT_FALSE(t.Proxy()->index(row, diameter).data(Qt::BackgroundRole).isValid());
  EXPECT_EQ(boxes.Unexpected(), 0);
}
