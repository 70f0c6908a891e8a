// Every name a panel can ask for has a drawing that Qt's SVG renderer accepts and that draws.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "GuiTestSupport.h"
#include "ORKMsgCatalog.h"
#include "StdGuiIcons.h"
#include "StdIconName.h"

namespace {
// Pixels that are not white: the drawing put something on the picture.
int Inked(const QImage& image) {
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
  return inked;
}
}  // namespace

TEST(StdGuiDrawings, EveryNameHasADrawingTheRendererAccepts) {
  ORKMsgCatalog::SetResourcePath({ORK_RESOURCE_DIR});
  StdGuiIcons icons;
  for (const StdIconName& name : StdIconName::All()) {
    const QString text = QString::fromStdString(name.Text());
    SCOPED_TRACE(name.Text());
    const QString path = StdGuiIcons::Find(text);
    ASSERT_FALSE(path.isEmpty()) << "no drawing in resources/icons";
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(520, 380));
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    EXPECT_GT(Inked(image), image.width() * image.height() / 20) << "the drawing is (nearly) empty";
    EXPECT_EQ(icons.Pixmap(text).size(), QSize(416, 304));
  }
  EXPECT_TRUE(StdGuiIcons::Find("F_Hole99999Std99").isEmpty());
  EXPECT_TRUE(icons.Pixmap("F_Hole99999Std99").isNull());
  EXPECT_TRUE(StdGuiIcons::Find("../icons/F_Hole00000Std00").isEmpty()) << "a name is no path";
  ORKMsgCatalog::SetResourcePath({});
}
