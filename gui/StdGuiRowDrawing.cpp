#include "StdGuiRowDrawing.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "StdGuiIcons.h"
#include "StdGuiPictureLabel.h"
#include "StdIconGenerator.h"

StdGuiRowDrawing::StdGuiRowDrawing(QWidget* parent) : QGroupBox(parent) {
  setObjectName("RowDrawing");
  auto* column = new QVBoxLayout(this);
  // Shrinks with the panel's picture when the pane is small, so neither is cut off; it shares
  // the panel's pane, so it may shrink further.
  _Picture = new StdGuiPictureLabel(this, StdGuiPictureLabel::kSmallest / 2);
  _Picture->setObjectName("RowDrawingPicture");
  column->addWidget(_Picture);
  _Warnings = new QLabel(this);
  _Warnings->setObjectName("RowDrawingWarnings");
  _Warnings->setTextFormat(Qt::PlainText);
  // A long warning wraps: it never widens the drawing against the table beside it.
  _Warnings->setWordWrap(true);
  _Warnings->setTextInteractionFlags(Qt::TextSelectableByMouse);
  _Warnings->setStyleSheet("color: #c62828;");
  column->addWidget(_Warnings);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  hide();
}

QString StdGuiRowDrawing::Warnings() const {
  return _Warnings->isHidden() ? QString() : _Warnings->text();
}

void StdGuiRowDrawing::Show(const std::optional<StdHoleRow>& row) {
  if (!row) {
    _Svg.clear();
    hide();
    return;
  }
  _Svg = StdIconGenerator::RowSvg(*row);
  setTitle(tr("%1 to scale").arg(QString::fromStdString(row->Title)));
  QSvgRenderer renderer(QByteArray::fromStdString(_Svg));
  // At the size the panel shows its picture, so the two read alike.
  QImage image(renderer.defaultSize() * StdGuiIcons::Scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  _Picture->SetPicture(QPixmap::fromImage(image));
  QStringList lines;
  for (const std::string& w : row->Warnings) lines << QString::fromStdString(w);
  _Warnings->setText(lines.join('\n'));
  _Warnings->setVisible(!lines.isEmpty());
  show();
}
