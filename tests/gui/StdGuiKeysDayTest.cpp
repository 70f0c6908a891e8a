// A designer's day by keys alone: find M6, add M7 as its copy, change it in the table, remove it
// and undo, export for purchasing, import the edited file back, convert to inches and back.
// Files are named as a person types them into the file dialog (the window's chooser); message
// boxes and the import's question are answered by keys too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "GuiTestSupport.h"
#include "StdGuiDialogBox.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTableView.h"
#include "StdSectionTable.h"
#include "WindowFixture.h"

namespace {
QWidget* Focus(StdGuiMainWindow& w) {
  // When a dialog box or a message closes, a window manager gives the window the keys back.
  if (!QApplication::activeModalWidget() && QApplication::activeWindow() != &w)
    QApplication::setActiveWindow(&w);
  QWidget* f = QApplication::focusWidget();
  return f ? f : &w;
}

void Key(StdGuiMainWindow& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(Focus(w), static_cast<Qt::Key>(key), mods);
  GuiTest::Settle();
}

// A key at a time, each to the widget that has the focus then (the first opens a cell's editor).
void Type(StdGuiMainWindow& w, const QString& text) {
  for (QChar c : text) {
    QTest::keyClicks(Focus(w), QString(c));
    GuiTest::Settle();
  }
}

// Answers the next modal box (a question, the import's mode) with a key, as a person would.
class KeyAnswer {
 public:
  explicit KeyAnswer(int key) : _Key(key) {
    _Timer.setInterval(10);
    QObject::connect(&_Timer, &QTimer::timeout, [this] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || dynamic_cast<StdGuiDialogBox*>(box)) return;
      QWidget* at = box->focusWidget() ? box->focusWidget() : box;
      QTest::keyClick(at, static_cast<Qt::Key>(_Key));
      ++_Answered;
      _Timer.stop();
    });
    _Timer.start();
  }
  int Answered() const { return _Answered; }

 private:
  int _Key;
  int _Answered = 0;
  QTimer _Timer;
};

std::string ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}
}  // namespace

TEST(StdGuiKeys, TheDesignersDayByKeysAlone) {
  WindowFixture f("metric.json");
  StdGuiMainWindow& w = f.Window();
  QApplication::setActiveWindow(&w);
  GuiTest::Settle();
  const std::string section = "TorvexMetric/CounterBoredHoleValues";
  QString typedFile;
  w.SetFileChooser([&](bool, const QString&) { return typedFile; });

  // Find M6: the tree's filter, then down the tree to the counterbored M6.
  Key(w, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), w.TreeFilter());
  Type(w, "M6");
  Key(w, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w.Tree());
  for (int i = 0; i < 30 && w.Tree()->CurrentAddress() != section + "#6"; ++i) Key(w, Qt::Key_Down);
  ASSERT_EQ(w.Tree()->CurrentAddress(), section + "#6");

  // Add M7 as a copy of M6: the name typed, Enter.
  Key(w, Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(w.Editor() && w.Editor()->OpenDialogBox());
  Type(w, "M7");
  Key(w, Qt::Key_Return);
  ASSERT_EQ(w.Editor()->OpenDialogBox(), nullptr);
  StdGuiTableView* table = w.Table();
  ASSERT_TRUE(table);
  const int m7 = table->Table().RowCount() - 1;
  ASSERT_EQ(table->Table().RowName(m7), "M7");
  EXPECT_EQ(table->SourceRow(table->View()->currentIndex().row()), m7);

  // Change its counterbore in the table: to the cell, type, Enter.
  ASSERT_EQ(Focus(w), table->View()) << "the add leaves the designer there";
  Key(w, Qt::Key_Home);
  for (int i = 0; i < 2; ++i) Key(w, Qt::Key_Right);
  Type(w, "12");
  Key(w, Qt::Key_Return);
  EXPECT_EQ(table->Table().Text(m7, 2), "12");

  // Remove it (asked, answered Yes by its key), then undo.
  {
    KeyAnswer yes(Qt::Key_Y);
    Key(w, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(yes.Answered(), 1);
  }
  ASSERT_TRUE(w.Table());
  EXPECT_EQ(w.Table()->Table().RowCount(), m7);
  Key(w, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(w.Table());
  ASSERT_EQ(w.Table()->Table().RowName(m7), "M7");

  // Export for purchasing; the buyer's copy comes back with M7's depth changed.
  typedFile = QString::fromStdString(f.Folder() + "/purchasing");
  Key(w, Qt::Key_E, Qt::ControlModifier);
  std::string csv = ReadAll(typedFile + ".csv");
  const std::size_t at = csv.find("\nM7,");
  ASSERT_NE(at, std::string::npos) << csv;
  const std::size_t end = csv.find('\n', at + 1);
  csv.replace(at + 1, end - at - 1, "M7,6.6,12,7");
  {
    QFile out(typedFile + ".csv");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(csv.c_str());
  }
  typedFile += ".csv";
  {
    KeyAnswer merge(Qt::Key_Return);  // the mode: merge, as offered
    Key(w, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(merge.Answered(), 1);
  }
  ASSERT_TRUE(w.Table());
  EXPECT_EQ(w.Table()->Table().Text(m7, 3), "7");

  // Convert to inches on the Units node, and back.
  auto convert = [&](const QString& unit, const QString& header) {
    Key(w, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    Key(w, Qt::Key_A, Qt::ControlModifier);
    Key(w, Qt::Key_Backspace);
    Key(w, Qt::Key_Tab);
    Key(w, Qt::Key_Home);
    Key(w, Qt::Key_Down);
    ASSERT_EQ(w.Tree()->CurrentAddress(), "TorvexMetric/Units");
    Key(w, Qt::Key_Tab);
    auto* length = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(length) << "Tab from the tree goes into the Units editor";
    Type(w, unit);
    EXPECT_EQ(length->currentText(), unit);
    Key(w, Qt::Key_Tab);  // the angle
    Key(w, Qt::Key_Tab);  // Convert
    Key(w, Qt::Key_Space);
    // The next section by its key, its table headed in the unit.
    Key(w, Qt::Key_PageDown, Qt::ControlModifier);
    Key(w, Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_TRUE(w.Table());
    EXPECT_EQ(w.Table()->Table().Address(), section);
    EXPECT_EQ(w.Table()->View()->model()->headerData(1, Qt::Horizontal).toString(), header);
  };
  convert("in", "Hole diameter (in)");
  convert("mm", "Hole diameter (mm)");
  EXPECT_EQ(w.Table()->Table().Text(m7, 3), "7") << "back in millimetres as it was";

  // Saved by its key.
  Key(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(w.Unsaved());
}
