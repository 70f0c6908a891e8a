// What a designer does with the keyboard and expects to see: the dialog boxes take the name typed
// and Enter or Escape, an added size becomes the table's current row, and every view follows the
// node selected and the standard's units through a change, its undo and its redo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "GuiTestSupport.h"
#include "StdGuiDialogBox.h"
#include "StdGuiImportDialog.h"
#include "StdGuiRowDrawing.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTableView.h"
#include "StdOpenStandard.h"
#include "StdSectionTable.h"
#include "WindowFixture.h"

namespace {
QString Header(StdGuiTableView& table, int column) {
  return table.View()->model()->headerData(column, Qt::Horizontal).toString();
}

int Rows(const WindowFixture& f, const std::string& section) {
  const QModelIndex item = f.Window().Tree()->IndexOf(section);
  return f.Window().Tree()->model()->rowCount(item);
}
}  // namespace

TEST(StdGuiKeys, TheAddDialogTakesTheTypedNameAndEnterOrEscape) {
  WindowFixture f("metric.json");
  const std::string section = "TorvexMetric/CounterBoredHoleValues";
  f.Select(section);
  const int before = Rows(f, section);
  ASSERT_TRUE(f.Window().Table());

  GuiTest::Click(f.Control<QPushButton>("CreateButton"));
  StdGuiDialogBox* box = f.Window().Editor()->OpenDialogBox();
  ASSERT_TRUE(box);
  GuiTest::Settle();
  auto* name = box->findChild<QLineEdit*>("Editor");
  ASSERT_TRUE(name);
  EXPECT_EQ(box->focusWidget(), name) << "the name is what the designer types first";
  // Enter with nothing typed: OK is disabled, and Enter is not Cancel.
  QTest::keyClick(name, Qt::Key_Return);
  GuiTest::Settle();
  ASSERT_EQ(f.Window().Editor()->OpenDialogBox(), box) << "Enter closed the box without a word";
  QTest::keyClicks(name, "M7");
  auto* list = box->findChild<QListWidget*>("ListStd");
  ASSERT_TRUE(list);
  list->setCurrentRow(5);  // M6
  name->setFocus();
  QTest::keyClick(name, Qt::Key_Return);
  GuiTest::Settle();
  EXPECT_EQ(f.Window().Editor()->OpenDialogBox(), nullptr);
  EXPECT_EQ(Rows(f, section), before + 1);
  // The new size is the table's current row: the designer goes on there.
  StdGuiTableView& table = *f.Window().Table();
  const QModelIndex current = table.View()->currentIndex();
  ASSERT_TRUE(current.isValid());
  EXPECT_EQ(table.Table().RowName(table.SourceRow(current.row())), "M7");

  // Escape closes the box and adds nothing.
  GuiTest::Click(f.Control<QPushButton>("CreateButton"));
  box = f.Window().Editor()->OpenDialogBox();
  ASSERT_TRUE(box);
  GuiTest::Settle();
  QTest::keyClicks(box->focusWidget(), "M9");
  QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
  GuiTest::Settle();
  EXPECT_EQ(f.Window().Editor()->OpenDialogBox(), nullptr);
  EXPECT_EQ(Rows(f, section), before + 1);
  GuiTest::MessageBoxes quit({QMessageBox::Discard});
  f.Window().close();
}

TEST(StdGuiKeys, EveryViewFollowsTheSelectedNodeAndTheCurrentUnits) {
  WindowFixture f("metric.json");
  const std::string section = "TorvexMetric/CounterBoredHoleValues";
  f.Select(section);
  ASSERT_TRUE(f.Window().Table());
  EXPECT_EQ(Header(*f.Window().Table(), 1), "Hole diameter (mm)");
  // The Units node has no table: the section's goes with its editor.
  f.Select("TorvexMetric/Units");
  EXPECT_EQ(f.Window().Table(), nullptr);
  EXPECT_FALSE(f.Window().findChild<QWidget*>("TableArea")->isVisible());

  // Converted, undone and redone: the headers say the unit the values are in.
  ASSERT_TRUE(f.Window().ConvertUnits("in", "deg"));
  f.Select(section);
  ASSERT_TRUE(f.Window().Table());
  EXPECT_EQ(Header(*f.Window().Table(), 1), "Hole diameter (in)");
  ASSERT_TRUE(f.Window().Undo());
  ASSERT_TRUE(f.Window().Table());
  EXPECT_EQ(Header(*f.Window().Table(), 1), "Hole diameter (mm)");
  EXPECT_EQ(f.Window().Table()->View()->model()->index(2, 1).data().toString(), "3.4");
  ASSERT_TRUE(f.Window().Redo());
  EXPECT_EQ(Header(*f.Window().Table(), 1), "Hole diameter (in)");
  GuiTest::MessageBoxes quit({QMessageBox::Discard});
  f.Window().close();
}

TEST(StdGuiKeys, AnExportTypedWithoutASuffixGetsCsv) {
  WindowFixture f("metric.json");
  f.Select("TorvexMetric/CounterBoredHoleValues");
  const QString typed = QString::fromStdString(f.Folder() + "/for-purchasing");
  f.Window().SetFileChooser([&](bool, const QString&) { return typed; });
  f.Trigger("actionExportSection");
  EXPECT_TRUE(QFileInfo::exists(typed + ".csv"));
  EXPECT_FALSE(QFileInfo::exists(typed));
  // A suffix given is kept.
  EXPECT_TRUE(f.Window().ExportSection("CounterBoredHoleValues", typed + ".tsv"));
  EXPECT_TRUE(QFileInfo::exists(typed + ".tsv"));
}

TEST(StdGuiKeys, TheTableKeepsItsRoomAndTheLineBesideItIsRemembered) {
  WindowFixture f("metric.json");
  const std::string section = "TorvexMetric/CounterBoredHoleValues";
  f.Select(section);
  StdGuiTableView* table = f.Window().Table();
  ASSERT_TRUE(table);
  auto* splitter = f.Window().findChild<QSplitter*>("TableSplitter");
  ASSERT_TRUE(splitter);
  const int width = table->width();
  // A row whose counterbore cannot be made: its drawing warns, and the table keeps its size.
  const QModelIndex m5 = table->View()->model()->index(4, 2);
  table->View()->setCurrentIndex(m5);
  ASSERT_TRUE(table->View()->model()->setData(m5, "4"));
  GuiTest::Settle();
  ASSERT_FALSE(f.Window().RowDrawing()->Warnings().isEmpty());
  EXPECT_EQ(table->width(), width);
  EXPECT_TRUE(
      f.Window().findChild<QScrollArea*>("DrawingPane")->isAncestorOf(f.Window().RowDrawing()));

  // The designer moves the line; the next run puts it back there.
  const QList<int> moved{splitter->width() - 260, 250};
  splitter->setSizes(moved);
  const QList<int> kept = splitter->sizes();
  GuiTest::MessageBoxes quit({QMessageBox::Discard});
  f.Window().close();
  f.Select("TorvexMetric/Units");  // the table goes, and says where its line was
  StdGuiMainWindow again(StdOpenStandard::OpenFile(f.Path()));
  again.show();
  GuiTest::Settle();
  ASSERT_TRUE(GuiTest::ClickNode(*again.Tree(), section));
  GuiTest::Settle();
  EXPECT_EQ(again.findChild<QSplitter*>("TableSplitter")->sizes(), kept);
}

TEST(StdGuiKeys, TheImportDialogMapsHeadersFromListsPreviewsAndCancelsWhole) {
  WindowFixture f("metric.json");
  f.Select("TorvexMetric/CounterBoredHoleValues");
  StdOpenStandard& open = f.Window().Standard();
  const std::string before = open.CurrentText();
  // Another tool's headers: one our label, one unknown, one to leave out.
  const std::string csv = "Size,Hole diameter [in],Note\nM3,1/8,x\nM99,0.25,y\n";
  StdGuiImportDialog dialog(open, "CounterBoredHoleValues", "tool.csv", csv, &f.Window());
  ASSERT_EQ(dialog.ColumnOf(1)->currentData().toString(), "Diameter") << "found by its label";
  EXPECT_EQ(dialog.ColumnOf(0)->currentData().toString(), "") << "no column is called Size";
  // The unknown header stays out until the designer chooses its column; Note is left out.
  EXPECT_TRUE(dialog.Summary().contains("no Name column")) << dialog.Summary().toStdString();
  EXPECT_FALSE(dialog.findChild<QPushButton*>("ImportOK")->isEnabled());
  dialog.ColumnOf(0)->setCurrentIndex(dialog.ColumnOf(0)->findData("Name"));
  EXPECT_EQ(dialog.Summary(), "1 added, 1 changed, 12 left as they are, 0 removed");
  // The first rows as they would be stored, in the standard's millimetres.
  QTableWidget& preview = *dialog.Preview();
  ASSERT_EQ(preview.rowCount(), 2);
  EXPECT_EQ(preview.horizontalHeaderItem(2)->text(), "Hole diameter (mm)");
  EXPECT_EQ(preview.item(0, 0)->text(), "changed");
  EXPECT_EQ(preview.item(0, 2)->text(), "3.175");
  EXPECT_EQ(preview.item(1, 0)->text(), "added");
  EXPECT_EQ(preview.item(1, 2)->text(), "6.35");
  // Replace: what the file does not hold goes; counted as diff counts it, M99 is new.
  dialog.Mode()->setCurrentIndex(dialog.Mode()->findData("replace"));
  EXPECT_EQ(dialog.Summary(), "1 added, 1 changed, 0 left as they are, 12 removed");
  // Cancel imports nothing; OK imports what the dialog shows.
  dialog.reject();
  EXPECT_EQ(open.CurrentText(), before);
  dialog.Mode()->setCurrentIndex(0);
  const QString path = QString::fromStdString(f.Folder() + "/tool.csv");
  {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(csv.c_str());
  }
  ASSERT_TRUE(f.Window().ImportIntoSection("CounterBoredHoleValues", path, dialog.Options()));
  EXPECT_EQ(f.Window().Table()->Table().Text(2, 1), "3.175");
  EXPECT_EQ(f.Window().Table()->Table().RowName(13), "M99");
  GuiTest::MessageBoxes quit({QMessageBox::Discard});
  f.Window().close();
}
