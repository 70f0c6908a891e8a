#pragma once
// The drawings a picture label names: resources/icons/<name>.svg along the toolkit's resource
// path (the same folders the message catalogs come from), rendered once per name and size.
#include <QHash>
#include <QPixmap>
#include <QString>

class StdGuiIcons {
 public:
  // The drawing's width and height on screen, as a share of the drawing's own size.
  static constexpr double Scale = 0.8;

  // The file of a name; empty when no resource folder has one.
  static QString Find(const QString& name);
  // The drawing rendered at Scale; a null pixmap when there is none or it does not render.
  QPixmap Pixmap(const QString& name);

 private:
  QHash<QString, QPixmap> _Cache;
};
