// Grabs the row drawing as the README shows it: a counterdrilled blind hole to scale, and a
// counterbore typed narrower than its hole, marked and warned of.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>

#include "GuiTestSupport.h"
#include "StdGuiRowDrawing.h"
#include "StdGuiSpinBox.h"
#include "WindowFixture.h"

namespace {
QString Folder() {
  const QString env = qEnvironmentVariable("ORK_SCREENSHOT_DIR");
  // ORK_SCREENSHOT_DIR wins when it is set and not empty; otherwise the pictures go to the folder
  // compiled in as ORK_SCREENSHOTS.
  return env.isEmpty() ? QString(ORK_SCREENSHOTS) : env;
}

qsizetype Colours(const QImage& image) {
  QSet<QRgb> seen;
  // Reads every third pixel of every third row, so the count is a lower bound on the colours in
  // the picture.
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
  return seen.size();
}
}  // namespace

TEST(Screenshots, RowDrawing) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  GuiTest::MessageBoxes boxes({QMessageBox::No});
  WindowFixture f("metric.json");
  f.Window().resize(1300, 900);
  StdGuiRowDrawing& drawing = *f.Window().RowDrawing();
  f.Select("TorvexMetric/CounterDrilledHoleValues#3");
  GuiTest::Settle();
  ASSERT_TRUE(drawing.isVisible());
  const QImage plain = drawing.grab().toImage();
  EXPECT_GT(Colours(plain), 8);
  EXPECT_TRUE(plain.save(Folder() + "/row-drawing.png"));

  f.Select("TorvexMetric/CounterBoredHoleValues#5");
  GuiTest::TypeInto(f.Control<StdGuiSpinBox>("CBDiamSpinner"), "5");
  GuiTest::Settle();
  // Without a warning the second picture would not show what it is for, so the test stops before
  // saving it.
  ASSERT_FALSE(drawing.Warnings().isEmpty());
  const QImage marked = drawing.grab().toImage();
  EXPECT_GT(Colours(marked), 8);
  EXPECT_TRUE(marked.save(Folder() + "/row-drawing-warning.png"));
  // The 5 was typed but never applied; the No handed to MessageBoxes answers the question about
  // dropping it.
  f.Window().close();
  EXPECT_EQ(boxes.Unexpected(), 0);
}
