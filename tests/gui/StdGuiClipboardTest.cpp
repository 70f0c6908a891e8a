// Copy and paste between the windows of two standards, through the clipboard: the values go with
// their units and arrive converted, a paste that does not fit says why and changes nothing, and
// each standard's undo is its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include "GuiTestSupport.h"
#include "ORKStandard.h"
#include "StdClipboard.h"
#include "StdGuiTableView.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "StdSectionTable.h"
#include "StdUnitConverter.h"
#include "WindowFixture.h"

namespace {
using Button = QMessageBox::StandardButton;

StdGuiTableView& TableOf(WindowFixture& f, const std::string& section) {
  f.Select(section);
  StdGuiTableView* table = f.Window().Table();
  if (!table) throw std::runtime_error("no table beside " + section);
  return *table;
}

// Selects the cells of view rows top..bottom, columns left..right, and presses Ctrl+C.
void CopyCells(StdGuiTableView& t, int top, int left, int bottom, int right) {
  QTableView& view = *t.View();
  view.selectionModel()->select(
      QItemSelection(t.Proxy()->index(top, left), t.Proxy()->index(bottom, right)),
      QItemSelectionModel::ClearAndSelect);
  view.window()->activateWindow();
  GuiTest::Settle();
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
}

void PasteAt(StdGuiTableView& t, int row, int column) {
  QTableView& view = *t.View();
  view.window()->activateWindow();
  GuiTest::Settle();
  view.setFocus();
  view.setCurrentIndex(t.Proxy()->index(row, column));
  QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
  GuiTest::Settle();
}

struct Rows {
  ORKStandardValue& Values;
  int Section;
  Rows(StdGuiMainWindow& w, const std::string& path)
      : Values(*w.Standard().Standard().Values()), Section(Values.FindSection(path)) {}
  int Named(const char* name) const {
    return Values.FindRowByName(Section, ORKUnicodeString(name));
  }
  double Number(int row, int column) const {
    ORKStandardCellValue v;
    Values.ReadCell(Section, column, row, v);
    return std::get<double>(v);
  }
};
}  // namespace

TEST(StdGuiClipboard, ARowCopiedFromAMetricWindowArrivesInInchesInAnInchWindow) {
  GuiTest::MessageBoxes boxes({Button::Ok});
  WindowFixture metric("metric.json");
  WindowFixture inch("inch.json");
  StdGuiTableView& from = TableOf(metric, "TorvexMetric/CounterBoredHoleValues");
  const Rows source(metric.Window(), "TorvexMetric/CounterBoredHoleValues");
  const int m6 = source.Named("M6") - 1;  // stored order is the view's
  CopyCells(from, m6, 0, m6, 3);
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(data && data->hasFormat(StdClipboardContent::MimeType));
  EXPECT_EQ(data->text(), "M6\t6.6\t11\t6.4\n");

  StdGuiTableView& to = TableOf(inch, "TorvexInch/CounterBoredHoleValues");
  const std::string inchBefore = inch.Window().Standard().CurrentText();
  PasteAt(to, 0, 0);
  const Rows target(inch.Window(), "TorvexInch/CounterBoredHoleValues");
  const int row = target.Named("M6");
  ASSERT_GT(row, 0) << boxes.Texts().join("\n").toStdString();
  EXPECT_NEAR(target.Number(row, 3), 0.4331, 5e-5);  // 11 mm
  for (int c = 2; c <= 4; ++c)
    EXPECT_EQ(target.Number(row, c),
              StdUnitConverter::Value("Length", source.Number(m6 + 1, c), "mm", "in"));
  EXPECT_EQ(inch.Window().Standard().History().UndoText(),
            "paste of 1 row from metric.json (mm \xE2\x86\x92 in)");
  EXPECT_TRUE(inch.Window().isWindowModified());
  // The table shows the new row as the inch panels show it.
  StdGuiTableView& shown = *inch.Window().Table();
  EXPECT_EQ(shown.Table().Text(row - 1, 2), "0.4331");
  EXPECT_EQ(shown.Table().RowName(row - 1), "M6");

  // A block of counterbore values onto another row: its cells only, converted.
  const int m8 = source.Named("M8") - 1;
  CopyCells(from, m8, 2, m8, 3);
  PasteAt(*inch.Window().Table(), 0, 0);
  EXPECT_EQ(target.Number(1, 3),
            StdUnitConverter::Value("Length", source.Number(m8 + 1, 3), "mm", "in"));
  EXPECT_EQ(inch.Window().Standard().History().Texts().size(), 2u);

  // Undo is each standard's own: the metric standard has nothing to undo.
  EXPECT_FALSE(metric.Window().Standard().History().CanUndo());
  ASSERT_TRUE(inch.Window().Undo());
  ASSERT_TRUE(inch.Window().Undo());
  EXPECT_EQ(inch.Window().Standard().CurrentText(), inchBefore);
  EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("\n").toStdString();
}

TEST(StdGuiClipboard, APasteWhoseColumnsDoNotMatchSaysWhichAndChangesNothing) {
  GuiTest::MessageBoxes boxes({Button::Ok});
  WindowFixture metric("metric.json");
  WindowFixture inch("inch.json");
  StdGuiTableView& from = TableOf(metric, "TorvexMetric/CounterBoredHoleValues");
  CopyCells(from, 4, 0, 4, 3);  // M5, whole
  StdGuiTableView& to = TableOf(inch, "TorvexInch/SimpleHoleValues");
  const std::string before = inch.Window().Standard().CurrentText();
  PasteAt(to, 0, 0);
  EXPECT_EQ(inch.Window().Standard().CurrentText(), before);
  EXPECT_FALSE(inch.Window().Standard().History().CanUndo());
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].contains(
      "the columns do not match: TorvexInch/SimpleHoleValues has no CounterBoreDiameter, "
      "CounterBoreDepth"))
      << boxes.Texts()[0].toStdString();
  // Plain text from a spreadsheet is read in the target's units, as before.
  QApplication::clipboard()->setText("0.5\n");
  PasteAt(*inch.Window().Table(), 0, 1);
  const Rows target(inch.Window(), "TorvexInch/SimpleHoleValues");
  EXPECT_EQ(target.Number(1, 2), 0.5);
}
