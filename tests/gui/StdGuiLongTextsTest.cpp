// German texts run longer than English ones: every panel and the add and remove dialogs,
// rendered at the window's default size in both languages, show each label, button, radio
// button, frame title and drop-down line whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "GuiTestSupport.h"
#include "ORKDlgFrame.h"
#include "ORKLanguage.h"
#include "StdEditorSession.h"
#include "StdGuiDialogBox.h"
#include "WindowFixture.h"

namespace {
// "DiamLabel \"Bohrungsdurchmesser\" needs 131 px, has 120" for every text cut off below root.
std::string CutTexts(QWidget* root) {
  QStringList cut;
  // Room inside the widget and inside what its scroll area shows: a text pushed past the pane's
  // edge is cut off as much as one squeezed in its widget.
  auto check = [&cut](const QWidget* w, const QString& text, int needed, int room) {
    room -= w->width() - w->visibleRegion().boundingRect().width();
    if (!w->isVisible() || text.isEmpty() || needed <= room) return;
    cut << QString("%1 \"%2\" needs %3 px, has %4")
               .arg(w->objectName(), text)
               .arg(needed)
               .arg(room);
  };
  for (const QLabel* label : root->findChildren<QLabel*>()) {
    if (label->wordWrap() || !label->pixmap().isNull()) continue;
    check(label, label->text(), label->fontMetrics().horizontalAdvance(label->text()),
          label->contentsRect().width());
  }
  for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
    check(button, button->text(), button->sizeHint().width(), button->width());
  for (const QGroupBox* box : root->findChildren<QGroupBox*>())
    check(box, box->title(), box->fontMetrics().horizontalAdvance(box->title()), box->width());
  for (const QComboBox* combo : root->findChildren<QComboBox*>())
    for (int i = 0; i < combo->count(); ++i) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, combo);
      check(combo, combo->itemText(i), combo->fontMetrics().horizontalAdvance(combo->itemText(i)),
            field.width());
    }
  return cut.join("\n").toStdString();
}

struct Language {
  explicit Language(const char* name) { ORKLanguage::Choose(name); }
  ~Language() { ORKLanguage::Choose("C"); }
};
}  // namespace

TEST(LongTexts, EveryPanelAndDialogShowsItsTextsWholeInBothLanguages) {
  const char* const nodes[] = {
      "TorvexMetric/SimpleHoleValues#5",
      "TorvexMetric/TaperedHoleValues#3",
      "TorvexMetric/CounterBoredHoleValues#5",
      "TorvexMetric/CounterSunkHoleValues#3",
      "TorvexMetric/CounterDrilledHoleValues#3",
      "TorvexMetric/SimpleHoleValues",
      "TorvexMetric/Shell",
      "TorvexMetric/Thick",
      "TorvexMetric/ThickSurface",
  };
  for (const char* language : {"C", "de"}) {
    SCOPED_TRACE(language);
    Language chosen(language);
    GuiTest::MessageBoxes boxes({});
    WindowFixture f("metric.json");  // at the window's own default size
    for (const char* node : nodes) {
      SCOPED_TRACE(node);
      f.Select(node);
      GuiTest::Settle();
      QWidget* panel = f.Window().Editor()->WidgetOf(f.Window().Session().Editor());
      ASSERT_TRUE(panel);
      EXPECT_EQ(CutTexts(panel), "");
    }
    f.Select("TorvexMetric/CounterDrilledHoleValues");
    for (const char* button : {"CreateButton", "DeleteButton"}) {
      GuiTest::Click(f.Control<QPushButton>(button));
      StdGuiDialogBox* dialog = f.Window().Editor()->OpenDialogBox();
      ASSERT_TRUE(dialog) << button;
      GuiTest::Settle();
      EXPECT_EQ(CutTexts(dialog), "") << button;
      GuiTest::Click(*dialog->findChild<QPushButton*>("DialogCancel"));
    }
    EXPECT_EQ(boxes.Texts(), QStringList());
  }
}
