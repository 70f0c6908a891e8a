// The window shows the selected row drawn to scale beside the panel and redraws it as a person
// edits the panel, before any commit; what it warns of is what check says of the stored row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "GuiTestSupport.h"
#include "StdFileLoader.h"
#include "StdGuiRowDrawing.h"
#include "StdGuiSpinBox.h"
#include "StdGuiTableView.h"
#include "StdSectionTable.h"
#include "StdStandardChecker.h"
#include "WindowFixture.h"

namespace {
bool Has(const StdGuiRowDrawing& d, const std::string& text) {
  return d.Svg().find(text) != std::string::npos;
}
}  // namespace

TEST(StdGuiRowDrawing, ShowsTheSelectedRowAndFollowsItsTypedValues) {
  GuiTest::MessageBoxes boxes({QMessageBox::No});
  WindowFixture f("metric.json");
  StdGuiRowDrawing& drawing = *f.Window().RowDrawing();
  f.Select("TorvexMetric/CounterBoredHoleValues#5");
  ASSERT_TRUE(drawing.isVisible());
  EXPECT_TRUE(drawing.title().contains("M5"));
  EXPECT_TRUE(Has(drawing, ">Counterbore diameter 10 mm<"));
  EXPECT_TRUE(Has(drawing, ">Hole diameter 5.5 mm<"));
  EXPECT_FALSE(Has(drawing, "impossible"));
  EXPECT_EQ(drawing.Warnings(), QString());
  EXPECT_FALSE(drawing.findChild<QLabel*>("RowDrawingPicture")->pixmap().isNull());
  const QString kindPicture = f.Control<QLabel>("PictureLabel").property("iconName").toString();

  // Typed, not committed: the drawing follows, the panel's picture of the kind does not change.
  GuiTest::TypeInto(f.Control<StdGuiSpinBox>("CBDiamSpinner"), "5");
  EXPECT_FALSE(f.Window().Unsaved()) << "nothing is stored before the commit";
  EXPECT_TRUE(Has(drawing, ">Counterbore diameter 5 mm (!)<"));
  EXPECT_TRUE(Has(drawing, "<g id=\"dim-CBDiamLabel\" class=\"impossible\""));
  const QString warning =
      "M5 (counterbored holes): Counterbore diameter 5 mm is not larger than the hole diameter "
      "5.5 mm";
  EXPECT_EQ(drawing.Warnings(), warning);
  EXPECT_EQ(f.Control<QLabel>("PictureLabel").property("iconName").toString(), kindPicture);

  // Committed and saved, check says of the stored row what the drawing said of the typed one.
  GuiTest::Click(f.Button("ApplyButton"));
  EXPECT_EQ(drawing.Warnings(), warning);
  f.Trigger("actionSave");
  const auto checked = StdStandardChecker::Check(StdFileLoader::LoadFile(f.Path()).Document);
  EXPECT_NE(std::find(checked.begin(), checked.end(), warning.toStdString()), checked.end());

  // A countersink's mode decides which of its values are drawn.
  f.Select("TorvexMetric/CounterSunkHoleValues#1");
  EXPECT_TRUE(Has(drawing, "dim-CSDiamLabel"));
  EXPECT_FALSE(Has(drawing, "dim-CSDepthLabel"));
  auto& mode = f.Control<QComboBox>("ComboMode");
  mode.setFocus();
  QTest::keyClick(&mode, Qt::Key_Home);  // "Depth & Angle"
  GuiTest::Settle();
  EXPECT_TRUE(Has(drawing, "dim-CSDepthLabel"));
  EXPECT_FALSE(Has(drawing, "dim-CSDiamLabel"));
  // Its depth is 0 in the stored row (mode 2 did not give it): now it is a size the row lacks.
  EXPECT_TRUE(Has(drawing, "<g id=\"dim-CSDepthLabel\" class=\"impossible\""));
  EXPECT_TRUE(drawing.Warnings().contains("Countersink depth 0 mm is not a size"));

  // A section has no row to draw (the typed mode is dropped: No).
  f.Select("TorvexMetric/SimpleHoleValues");
  EXPECT_FALSE(drawing.isVisible());
  EXPECT_EQ(drawing.Svg(), "");
  EXPECT_EQ(boxes.Unexpected(), 0);
  EXPECT_EQ(boxes.Texts().size(), 1);
}

TEST(StdGuiRowDrawing, LabelsInTheUnitThePanelShows) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("inch.json");
  StdGuiRowDrawing& drawing = *f.Window().RowDrawing();
  f.Select("TorvexInch/CounterBoredHoleValues#5");
  ASSERT_TRUE(drawing.isVisible());
  EXPECT_TRUE(Has(drawing, ">Counterbore diameter 0.416 in<"));
  EXPECT_TRUE(Has(drawing, ">Counterbore depth 0.275 in<"));
  // What check says of the row's values, and nothing of the drawing's own (the name's rules
  // are no business of a drawing).
  QStringList expected;
  for (const auto& w : StdStandardChecker::Check(StdFileLoader::LoadFile(f.Path()).Document))
    if (w.rfind("TorvexInch/CounterBoredHoleValues#5 ", 0) == 0 &&
        w.find("column Name") == std::string::npos)
      expected << QString::fromStdString(w);
  EXPECT_EQ(drawing.Warnings(), expected.join('\n'));
  EXPECT_EQ(boxes.Texts(), QStringList());
}

TEST(StdGuiRowDrawing, FollowsTheCurrentRowOfASectionsTable) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  StdGuiRowDrawing& drawing = *f.Window().RowDrawing();
  f.Select("TorvexMetric/CounterBoredHoleValues");
  StdGuiTableView* table = f.Window().Table();
  ASSERT_TRUE(table);
  EXPECT_FALSE(drawing.isVisible()) << "no cell is current yet";
  QTableView& view = *table->View();
  int diameter = -1;
  for (std::size_t c = 0; c < table->Table().Columns().size(); ++c)
    if (table->Table().Columns()[c].Name == "CounterBoreDiameter") diameter = static_cast<int>(c);
  ASSERT_GE(diameter, 0);
  const QModelIndex m5 = view.model()->index(4, diameter);
  view.setFocus();
  view.setCurrentIndex(m5);
  GuiTest::Settle();
  ASSERT_TRUE(drawing.isVisible());
  EXPECT_TRUE(drawing.title().contains("M5"));
  EXPECT_TRUE(Has(drawing, ">Counterbore diameter 10 mm<"));

  // An edit of the cell goes through the row's panel; the drawing shows what it stored.
  QTest::keyClick(&view, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->selectAll();
  QTest::keyClicks(editor, "5");
  QTest::keyClick(editor, Qt::Key_Return);
  GuiTest::Settle();
  EXPECT_TRUE(Has(drawing, ">Counterbore diameter 5 mm (!)<"));
  EXPECT_TRUE(Has(drawing, "<g id=\"dim-CBDiamLabel\" class=\"impossible\""));
  EXPECT_TRUE(drawing.Warnings().contains("5 mm is not larger than the hole diameter 5.5 mm"));
  EXPECT_EQ(boxes.Texts(), QStringList());
}
