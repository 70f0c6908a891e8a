// Grabs the window and each kind of panel as a PNG: into the build folder, or into
// ORK_SCREENSHOT_DIR when it is set (the update-screenshots target points it at docs/screenshots).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSet>

#include "GuiTestSupport.h"
#include "ORKDlgFrame.h"
#include "ORKLanguage.h"
#include "StdEditorSession.h"
#include "StdGuiDialogBox.h"
#include "StdGuiTranslations.h"
#include "WindowFixture.h"

namespace {
QString Folder() {
  const QString env = qEnvironmentVariable("ORK_SCREENSHOT_DIR");
  return env.isEmpty() ? QString(ORK_SCREENSHOTS) : env;
}

// A picture of something: more than a handful of colours, not one flat area.
int Colours(const QImage& image) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
  return seen.size();
}
}  // namespace

TEST(Screenshots, EachPanelAndTheWindow) {
  const struct {
    const char* Node;
    const char* File;
  } panels[] = {
      {"TorvexMetric/SimpleHoleValues#5", "simple-hole.png"},
      {"TorvexMetric/TaperedHoleValues#3", "tapered-hole.png"},
      {"TorvexMetric/CounterBoredHoleValues#5", "counterbored-hole.png"},
      {"TorvexMetric/CounterSunkHoleValues#3", "countersunk-hole.png"},
      {"TorvexMetric/CounterDrilledHoleValues#3", "counterdrilled-hole.png"},
      {"TorvexMetric/SimpleHoleValues", "hole-management.png"},
      {"TorvexMetric/Shell", "shell.png"},
  };
  ASSERT_TRUE(QDir().mkpath(Folder()));
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  f.Window().resize(1300, 760);
  for (const auto& p : panels) {
    SCOPED_TRACE(p.Node);
    f.Select(p.Node);
    ASSERT_TRUE(f.Window().Editor());
    QWidget* panel = f.Window().Editor()->WidgetOf(f.Window().Session().Editor());
    ASSERT_TRUE(panel);
    GuiTest::Settle();
    const QImage image = panel->grab().toImage();
    EXPECT_GT(image.width(), 200);
    EXPECT_GT(image.height(), 60);
    EXPECT_GT(Colours(image), 8) << "an empty picture";
    EXPECT_TRUE(image.save(Folder() + "/" + p.File)) << p.File;
  }
  // The management panel's add dialog, as a person sees it over the window.
  f.Select("TorvexMetric/CounterBoredHoleValues");
  GuiTest::Click(f.Control<QPushButton>("CreateButton"));
  StdGuiDialogBox* dialog = f.Window().Editor()->OpenDialogBox();
  ASSERT_TRUE(dialog);
  GuiTest::TypeInto(*dialog->findChild<QLineEdit*>("Editor"), "M5 deep");
  const QImage add = dialog->grab().toImage();
  EXPECT_GT(Colours(add), 8);
  EXPECT_TRUE(add.save(Folder() + "/hole-management-add.png"));
  GuiTest::Click(*dialog->findChild<QPushButton*>("DialogCancel"));
  EXPECT_EQ(f.Window().Editor()->OpenDialogBox(), nullptr);

  f.Select("TorvexMetric/CounterBoredHoleValues#5");
  GuiTest::Settle();
  EXPECT_TRUE(f.Window().grab().toImage().save(Folder() + "/window.png"));
  EXPECT_EQ(boxes.Texts(), QStringList());
}

// The same window in German (catalogs, the window's own words, numbers with the decimal comma),
// beside the English pictures: the table of a section and a panel.
TEST(Screenshots, TheTableAndAPanelInGerman) {
  ORKLanguage::Choose("de");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  StdGuiTranslations::Install("de");
  struct English {
    ~English() {
      StdGuiTranslations::Install("");
      QLocale::setDefault(QLocale::c());
      ORKLanguage::Choose("C");
    }
  } english;
  ASSERT_TRUE(QDir().mkpath(Folder()));
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  f.Select("TorvexMetric/CounterSunkHoleValues");
  GuiTest::Settle();
  const QImage table = f.Window().grab().toImage();
  EXPECT_GT(Colours(table), 8);
  EXPECT_TRUE(table.save(Folder() + "/table-view-de.png"));
  f.Select("TorvexMetric/CounterBoredHoleValues#5");
  GuiTest::Settle();
  QWidget* panel = f.Window().Editor()->WidgetOf(f.Window().Session().Editor());
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->grab().toImage().save(Folder() + "/counterbored-hole-de.png"));
  EXPECT_TRUE(f.Window().grab().toImage().save(Folder() + "/window-de.png"));
  EXPECT_EQ(boxes.Texts(), QStringList());
}
