/*
 * Looks up an SVG drawing by name and renders it to a pixmap, remembering the result by name.
 */
#include "StdGuiIcons.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "ORKMsgCatalog.h"

QString StdGuiIcons::Find(const QString& name) {
  // A name with a path separator is refused, so a lookup stays within the icons folders.
  if (name.isEmpty() || name.contains('/') || name.contains('\\')) return QString();
  // The first folder that has the file wins.
  for (const std::string& folder : ORKMsgCatalog::ResourcePath()) {
    const QString path = QString::fromStdString(folder) + "/icons/" + name + ".svg";
    if (QFileInfo(path).isFile()) return path;
  }
  return QString();
}

QPixmap StdGuiIcons::Pixmap(const QString& name) {
  auto it = _Cache.find(name);
  if (it != _Cache.end()) return *it;
  QPixmap pixmap;
  const QString path = Find(name);
  QSvgRenderer renderer;
  if (!path.isEmpty() && renderer.load(path)) {
    // A drawing of 200 by 100 becomes an image of 160 by 80.
    QImage image(renderer.defaultSize() * Scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pixmap = QPixmap::fromImage(image);
  }
  // A failure is remembered too, so a missing drawing is searched for only once.
  _Cache.insert(name, pixmap);
  return pixmap;
}
