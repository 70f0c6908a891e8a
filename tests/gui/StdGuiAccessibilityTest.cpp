// The window as a screen reader meets it: the accessibility tree of every panel, the table and
// the add and remove dialogs, in English and German, walked offscreen; every control must have a
// name. Table cells say their column, row and unit, and the row drawing says its dimensions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <set>

#include "GuiTestSupport.h"
#include "ORKDlgFrame.h"
#include "ORKLanguage.h"
#include "StdEditorSession.h"
#include "StdGuiDialogBox.h"
#include "StdGuiRowDrawing.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTableModel.h"
#include "StdGuiTableView.h"
#include "StdSectionTable.h"
#include "WindowFixture.h"

namespace {
// The roles a person acts on or reads as content; containers (frames, panes) may go unnamed.
const std::set<QAccessible::Role> kNamed = {
    QAccessible::PushButton, QAccessible::RadioButton,  QAccessible::CheckBox,
    QAccessible::SpinBox,    QAccessible::EditableText, QAccessible::ComboBox,
    QAccessible::List,       QAccessible::Graphic,      QAccessible::Cell,
    QAccessible::Table,      QAccessible::Tree,         QAccessible::StaticText,
};

// Fields that show a value rather than a title of their own: Qt would name them after their
// frame's title when nothing else names them, so they need a name set for them.
const std::set<QAccessible::Role> kValueFields = {
    QAccessible::SpinBox, QAccessible::EditableText, QAccessible::ComboBox,
    QAccessible::List,    QAccessible::Table,        QAccessible::Tree,
};

QString NameOf(QAccessibleInterface* iface) {
  auto* widget = qobject_cast<QWidget*>(iface->object());
  if (widget && kValueFields.count(iface->role())) return widget->accessibleName();
  return iface->text(QAccessible::Name);
}

// "Panel/Frame/DiamSpinner (SpinBox)" for every control below iface that has no name.
void Walk(QAccessibleInterface* iface, const QString& path, QStringList& unnamed, int& controls) {
  if (!iface || !iface->isValid() || iface->state().invisible) return;
  const QString here =
      path + "/" + (iface->object() ? iface->object()->objectName() : QString("#"));
  if (kNamed.count(iface->role())) {
    ++controls;
    if (NameOf(iface).trimmed().isEmpty())
      unnamed << here + " (role " + QString::number(iface->role()) + ")";
  }
  for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i), here, unnamed, controls);
}

// One line per control without a name; empty when all have one.
std::string Unnamed(QWidget* root, int& controls) {
  QStringList unnamed;
  Walk(QAccessible::queryAccessibleInterface(root), QString(), unnamed, controls);
  return unnamed.join("\n").toStdString();
}

struct Language {
  explicit Language(const char* name) {
    ORKLanguage::Choose(name);
    QLocale::setDefault(std::string(name) == "de" ? QLocale(QLocale::German, QLocale::Germany)
                                                  : QLocale::c());
  }
  ~Language() {
    ORKLanguage::Choose("C");
    QLocale::setDefault(QLocale::c());
  }
};

const char* const kNodes[] = {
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
}  // namespace

TEST(Accessibility, EveryControlOfEveryPanelTheTableAndTheDialogsHasAName) {
  for (const char* language : {"C", "de"}) {
    SCOPED_TRACE(language);
    Language chosen(language);
    GuiTest::MessageBoxes boxes({});
    WindowFixture f("metric.json");
    for (const char* node : kNodes) {
      SCOPED_TRACE(node);
      f.Select(node);
      GuiTest::Settle();
      int controls = 0;
      EXPECT_EQ(Unnamed(&f.Window(), controls), "");
      EXPECT_GT(controls, 3);
    }
    f.Select("TorvexMetric/CounterBoredHoleValues");
    for (const char* button : {"CreateButton", "DeleteButton"}) {
      GuiTest::Click(f.Control<QPushButton>(button));
      StdGuiDialogBox* dialog = f.Window().Editor()->OpenDialogBox();
      ASSERT_TRUE(dialog) << button;
      int controls = 0;
      EXPECT_EQ(Unnamed(dialog, controls), "") << button;
      EXPECT_GE(controls, 3) << button;
      EXPECT_FALSE(dialog->accessibleName().isEmpty());
      GuiTest::Click(*dialog->findChild<QPushButton*>("DialogCancel"));
    }
    EXPECT_EQ(boxes.Texts(), QStringList());
  }
}

TEST(Accessibility, CellsSayColumnRowAndUnitAndTheDrawingSaysItsDimensions) {
  const struct {
    const char* language;
    const char* cell;
    const char* spinner;
    const char* drawing;
    const char* title;
  } cases[] = {
      {"C", "Hole diameter, M5: 5.5 mm", "Hole diameter: 5.5 mm", "Counterbore diameter 10 mm",
       "M5 to scale"},
      {"de", "Bohrungsdurchmesser, M5: 5,5 mm", "Bohrungsdurchmesser: 5,5 mm",
       "Senkdurchmesser 10 mm", "M5 maßstäblich"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Language chosen(c.language);
    WindowFixture f("metric.json");
    f.Select("TorvexMetric/CounterBoredHoleValues");
    GuiTest::Settle();
    StdGuiTableView* table = f.Window().Table();
    ASSERT_TRUE(table);
    int diameter = -1, row = -1;
    for (std::size_t i = 0; i < table->Table().Columns().size(); ++i)
      if (table->Table().Columns()[i].Name == "Diameter") diameter = static_cast<int>(i);
    for (int r = 0; r < table->Table().RowCount(); ++r)
      if (table->Table().RowName(r) == "M5") row = r;
    ASSERT_GE(diameter, 0);
    ASSERT_GE(row, 0);
    const QModelIndex cell = table->Proxy()->mapFromSource(table->Model().index(row, diameter));
    EXPECT_EQ(cell.data(Qt::AccessibleTextRole).toString(), c.cell);

    f.Select("TorvexMetric/CounterBoredHoleValues#5");
    GuiTest::Settle();

    QWidget& spinner = f.Control<QWidget>("DiamSpinner");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&spinner);
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(iface->text(QAccessible::Description).startsWith(c.spinner))
        << iface->text(QAccessible::Description).toStdString();

    auto* picture = f.Window().RowDrawing()->findChild<QLabel*>("RowDrawingPicture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->accessibleName().contains("M5"))
        << picture->accessibleName().toStdString();
    EXPECT_TRUE(picture->accessibleDescription().contains(c.drawing))
        << picture->accessibleDescription().toStdString();
  }
}

TEST(Accessibility, EveryControlTakesTheKeyboardAndShowsItsFocus) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  f.Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Window()));
  // A keyboard user: once Tab was pressed the style marks the focus on every kind of control.
  QTest::keyClick(&f.Window(), Qt::Key_Tab);
  for (const char* node :
       {"TorvexMetric/TaperedHoleValues#3", "TorvexMetric/CounterSunkHoleValues#3",
        "TorvexMetric/CounterBoredHoleValues", "TorvexMetric/Shell"}) {
    SCOPED_TRACE(node);
    f.Select(node);
    GuiTest::Settle();
    QWidget* panel = f.Window().Editor()->WidgetOf(f.Window().Session().Editor());
    ASSERT_TRUE(panel);
    int checked = 0;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w);
      // A spin box's own line edit takes the focus with it.
      if (!control || !w->isVisible() || !w->isEnabled() ||
          qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        continue;
      EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString();
      f.Window().Tree()->setFocus();
      GuiTest::Settle();
      const QImage before = w->grab().toImage();
      w->setFocus(Qt::TabFocusReason);
      GuiTest::Settle();
      EXPECT_TRUE(w->hasFocus()) << w->objectName().toStdString();
      EXPECT_NE(w->grab().toImage(), before)
          << w->objectName().toStdString() << " looks the same with the focus";
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }
}
