#include "StdGuiRowDrawing.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "StdGuiIcons.h"
#include "StdGuiPictureLabel.h"
#include "StdGuiSpinBox.h"
#include "StdIconGenerator.h"
#include "StdIconLabels.h"
#include "StdMessages.h"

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
  _Warnings->setAccessibleName(
      QString::fromStdString(StdMessages::Text("gui.warnings", "Warnings")));
  column->addWidget(_Warnings);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  hide();
}

QString StdGuiRowDrawing::Warnings() const {
  return _Warnings->isHidden() ? QString() : _Warnings->text();
}

void StdGuiRowDrawing::Show(const std::optional<StdHoleRow>& shown) {
  if (!shown) {
    _Svg.clear();
    hide();
    return;
  }
  StdHoleRow row = *shown;
  if (const char separator = StdGuiSpinBox::DecimalSeparator()) row.DecimalSeparator = separator;
  _Svg = StdIconGenerator::RowSvg(row);
  setTitle(QString::fromStdString(StdMessages::Text("gui.toScale", "/p1 to scale", {row.Title})));
  // The drawing's text alternative: every dimension it draws, as it labels them.
  QStringList dimensions;
  for (const auto& entry : row.Values)
    dimensions << QString::fromStdString(
        row.Labelled(entry.first, StdIconLabels::Title(row.Name.HoleKind, entry.first)));
  _Picture->setAccessibleName(title());
  _Picture->setAccessibleDescription(dimensions.join("; "));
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
  for (const std::string& w : row.Warnings) lines << QString::fromStdString(w);
  _Warnings->setText(lines.join('\n'));
  _Warnings->setVisible(!lines.isEmpty());
  show();
}
