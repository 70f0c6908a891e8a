/*
 * Finds SVG drawings by name and turns them into pixmaps. Pixmap looks in its cache first and
 * calls Find only for a name it has not met before.
 */
#include "StdGuiIcons.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "ORKLanguage.h"
#include "ORKMsgCatalog.h"

QString StdGuiIcons::Find(const QString& name) {
  if (name.isEmpty() || name.contains('/') || name.contains('\\')) return QString();
  // The drawings labelled in the user's language first, as the catalogs are.
  const QString language = QString::fromStdString(ORKLanguage::Current());
  // The language is the outer loop, so a translated drawing in the last folder still wins over an
  // unlabelled one in the first: for "de" the order is A/icons/de, B/icons/de, A/icons, B/icons.
  QStringList subfolders;
  if (!language.isEmpty()) subfolders << language + "/";
  subfolders << QString();
  for (const QString& sub : subfolders) {
    for (const std::string& folder : ORKMsgCatalog::ResourcePath()) {
      const QString path = QString::fromStdString(folder) + "/icons/" + sub + name + ".svg";
      if (QFileInfo(path).isFile()) return path;
    }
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
    QImage image(renderer.defaultSize() * Scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pixmap = QPixmap::fromImage(image);
  }
  // A failure is kept too, as a null pixmap, so that name is not searched for again.
  _Cache.insert(name, pixmap);
  return pixmap;
}
