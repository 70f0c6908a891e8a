// The workspace: the metric and inch standards open together, a row copied from one to the other
// in inches, a mismatched paste refused, undo in each standard its own, and the questions of
// closing one standard and of quitting, once for each changed one.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <sstream>

#include "GuiTestSupport.h"
#include "ORKStandard.h"
#include "StdClipboard.h"
#include "StdGuiStandardModel.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTableModel.h"
#include "StdGuiTableView.h"
#include "StdGuiWorkspace.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "StdSectionTable.h"
#include "StdUnitConverter.h"

namespace {
using Button = QMessageBox::StandardButton;

struct Workspace {
  GuiTest::TempStandard Metric{"metric.json"}, Inch{"inch.json"};
  StdGuiWorkspace Window;
  Workspace() {
    Window.Add(StdOpenStandard::OpenFile(Metric.Path()));
    Window.Add(StdOpenStandard::OpenFile(Inch.Path()));
    Window.show();
    GuiTest::Settle();
  }
  // Shows the standard's tab and the table of one of its sections.
  StdGuiTableView& Table(int tab, const std::string& section) {
    Window.Tabs()->setCurrentIndex(tab);
    StdGuiMainWindow& w = *Window.Standard(tab);
    EXPECT_TRUE(w.SelectNode(section));
    GuiTest::Settle();
    if (!w.Table()) throw std::runtime_error("no table beside " + section);
    return *w.Table();
  }
  StdOpenStandard& Open(int tab) const { return Window.Standard(tab)->Standard(); }
};

void Key(StdGuiTableView& t, int row, int column, Qt::Key key, bool select) {
  QTableView& view = *t.View();
  const QModelIndex at = t.Proxy()->index(row, column);
  if (select)
    view.selectionModel()->select(
        QItemSelection(at, t.Proxy()->index(row, t.Proxy()->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
  else
    view.setCurrentIndex(at);
  view.window()->activateWindow();
  GuiTest::Settle();
  view.setFocus();
  QTest::keyClick(&view, key, Qt::ControlModifier);
  GuiTest::Settle();
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double Number(StdOpenStandard& open, const std::string& section, const char* row, int column) {
  ORKStandardValue& v = *open.Standard().Values();
  const int s = v.FindSection(section);
  ORKStandardCellValue cell;
  v.ReadCell(s, column, v.FindRowByName(s, ORKUnicodeString(row)), cell);
  return std::get<double>(cell);
}
}  // namespace

TEST(StdGuiWorkspace, CopiesARowBetweenTwoStandardsInTheTargetsUnitsWithUndoOfItsOwn) {
  GuiTest::MessageBoxes boxes({Button::Ok});
  Workspace ws;
  ASSERT_EQ(ws.Window.Count(), 2);
  // M5's counterbored row, whole, from the metric standard into the inch one.
  StdGuiTableView& metric = ws.Table(0, "TorvexMetric/CounterBoredHoleValues");
  Key(metric, 4, 0, Qt::Key_C, true);
  StdGuiTableView& inch = ws.Table(1, "TorvexInch/CounterBoredHoleValues");
  Key(inch, 0, 0, Qt::Key_V, false);
  const std::string cb = "TorvexInch/CounterBoredHoleValues";
  EXPECT_NEAR(Number(ws.Open(1), cb, "M5", 3), 10 / 25.4, 1e-12);
  EXPECT_EQ(Number(ws.Open(1), cb, "M5", 4), StdUnitConverter::Value("Length", 5.4, "mm", "in"));
  EXPECT_EQ(ws.Open(1).History().UndoText(),
            "paste of 1 row from metric.json (mm \xE2\x86\x92 in)");
  // The tab and the title say which standard has unsaved changes.
  EXPECT_EQ(ws.Window.Tabs()->tabText(0), "metric.json");
  EXPECT_EQ(ws.Window.Tabs()->tabText(1), "inch.json *");
  EXPECT_EQ(ws.Window.windowTitle(), "metric.json, inch.json *[*] - stdedit");

  // Into a section of other columns: refused with the reason, nothing changed.
  const std::string before = ws.Open(1).CurrentText();
  StdGuiTableView& simple = ws.Table(1, "TorvexInch/SimpleHoleValues");
  Key(simple, 0, 0, Qt::Key_V, false);
  EXPECT_EQ(ws.Open(1).CurrentText(), before);
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].contains("the columns do not match"))
      << boxes.Texts()[0].toStdString();

  // An edit in the metric standard; each standard's Undo takes back its own step only.
  StdGuiTableView& again = ws.Table(0, "TorvexMetric/CounterBoredHoleValues");
  QApplication::clipboard()->setText("12\n");
  Key(again, 0, 2, Qt::Key_V, false);
  ASSERT_TRUE(ws.Open(0).History().CanUndo());
  // Ctrl+Z goes to the standard shown, though every tab has an Undo.
  ws.Window.Tabs()->setCurrentIndex(1);
  GuiTest::Settle();
  ws.Window.activateWindow();
  ws.Window.Current()->Tree()->setFocus();
  QTest::keyClick(ws.Window.Current()->Tree(), Qt::Key_Z, Qt::ControlModifier);
  GuiTest::Settle();
  EXPECT_FALSE(ws.Open(1).History().CanUndo());
  EXPECT_TRUE(ws.Open(0).History().CanUndo());
  EXPECT_EQ(ws.Window.Tabs()->tabText(1), "inch.json");
}

TEST(StdGuiWorkspace, OpenAddsAStandardCloseAsksAboutItsChangesQuitAsksOnceForEach) {
  Workspace ws;
  GuiTest::TempStandard third("readonly.json");
  ws.Window.SetFileChooser(
      [&third](bool, const QString&) { return QString::fromStdString(third.Path()); });
  ws.Window.Current()->findChild<QAction*>("actionOpen")->trigger();
  GuiTest::Settle();
  ASSERT_EQ(ws.Window.Count(), 3);
  EXPECT_EQ(ws.Window.Tabs()->currentIndex(), 2);
  // Open again: its tab is shown, no second one.
  ws.Window.Standard(0)->findChild<QAction*>("actionOpen")->trigger();
  EXPECT_EQ(ws.Window.Count(), 3);
  EXPECT_EQ(ws.Window.Tabs()->currentIndex(), 2);

  // Both hole standards changed.
  for (int tab : {0, 1}) {
    StdGuiTableView& t = ws.Table(tab, tab == 0 ? "TorvexMetric/CounterBoredHoleValues"
                                                : "TorvexInch/CounterBoredHoleValues");
    QApplication::clipboard()->setText("0.5\n");
    Key(t, 0, 1, Qt::Key_V, false);
    ASSERT_TRUE(ws.Window.Standard(tab)->Unsaved());
  }
  {
    // Closing a changed standard asks; Cancel keeps it.
    GuiTest::MessageBoxes boxes({Button::Cancel});
    EXPECT_FALSE(ws.Window.CloseStandard(1));
    EXPECT_EQ(ws.Window.Count(), 3);
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].contains("inch.json has changes that are not saved"));
  }
  {
    // The unchanged read-only standard closes without a question.
    GuiTest::MessageBoxes boxes({});
    EXPECT_TRUE(ws.Window.CloseStandard(2));
    EXPECT_EQ(ws.Window.Count(), 2);
    EXPECT_EQ(boxes.Texts().size(), 0);
  }
  {
    // Quitting asks once for each changed standard; a Cancel on the second keeps the window.
    GuiTest::MessageBoxes boxes({Button::Discard, Button::Cancel});
    EXPECT_FALSE(ws.Window.close());
    EXPECT_EQ(boxes.Texts().size(), 2);
    EXPECT_TRUE(ws.Window.isVisible());
  }
  GuiTest::MessageBoxes boxes({Button::Discard, Button::Discard});
  EXPECT_TRUE(ws.Window.close());
  EXPECT_EQ(boxes.Texts().size(), 2);
  EXPECT_EQ(boxes.Unexpected(), 0);
  // Nothing was saved.
  EXPECT_EQ(Read(ws.Inch.Path()), Read(std::string(ORK_STANDARDS) + "/inch.json"));
}

// A row dragged from one standard's table onto a section of the other's tree is copied there the
// same way: converted, one step; a drop that does not fit is refused whole.
TEST(StdGuiWorkspace, ARowDroppedOnAnotherStandardsSectionIsCopiedConverted) {
  GuiTest::MessageBoxes boxes({Button::Ok, Button::Ok});
  Workspace ws;
  StdGuiTableView& metric = ws.Table(0, "TorvexMetric/CounterBoredHoleValues");
  QTableView& view = *metric.View();
  view.selectionModel()->select(
      QItemSelection(metric.Proxy()->index(5, 0), metric.Proxy()->index(5, 3)),  // M6
      QItemSelectionModel::ClearAndSelect);
  // What a drag carries is what the view's model gives it.
  std::unique_ptr<QMimeData> dragged(
      view.model()->mimeData(view.selectionModel()->selectedIndexes()));
  ASSERT_TRUE(dragged && dragged->hasFormat(StdClipboardContent::MimeType));
  StdGuiStandardTree& tree = *ws.Window.Standard(1)->Tree();
  ws.Window.Tabs()->setCurrentIndex(1);
  EXPECT_TRUE(tree.Drop(tree.IndexOf("TorvexInch/CounterBoredHoleValues"), *dragged));
  EXPECT_NEAR(Number(ws.Open(1), "TorvexInch/CounterBoredHoleValues", "M6", 3), 11 / 25.4, 1e-12);
  EXPECT_EQ(ws.Open(1).History().UndoText(),
            "paste of 1 row from metric.json (mm \xE2\x86\x92 in)");
  // The tree shows the new row.
  EXPECT_TRUE(tree.IndexOf("TorvexInch/CounterBoredHoleValues#10").isValid());

  const std::string before = ws.Open(1).CurrentText();
  EXPECT_FALSE(tree.Drop(tree.IndexOf("TorvexInch/SimpleHoleValues"), *dragged));
  // A block of some columns is no row to add.
  view.selectionModel()->select(
      QItemSelection(metric.Proxy()->index(5, 2), metric.Proxy()->index(5, 3)),
      QItemSelectionModel::ClearAndSelect);
  std::unique_ptr<QMimeData> block(
      view.model()->mimeData(view.selectionModel()->selectedIndexes()));
  EXPECT_FALSE(tree.Drop(tree.IndexOf("TorvexInch/CounterBoredHoleValues"), *block));
  EXPECT_EQ(ws.Open(1).CurrentText(), before);
  ASSERT_EQ(boxes.Texts().size(), 2);
  EXPECT_TRUE(boxes.Texts()[0].contains("the columns do not match"))
      << boxes.Texts()[0].toStdString();
  EXPECT_TRUE(boxes.Texts()[1].contains("only whole rows")) << boxes.Texts()[1].toStdString();
}
