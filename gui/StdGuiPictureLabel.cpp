/*
 * Keeps the picture at its rendered size and scales from that original, not from the last shrunken
 * copy, so repeated resizing does not blur it.
 */
#include "StdGuiPictureLabel.h"

#include <QResizeEvent>

StdGuiPictureLabel::StdGuiPictureLabel(QWidget* parent, int smallest)
    : QLabel(parent), _Smallest(smallest) {}

void StdGuiPictureLabel::SetPicture(const QPixmap& picture) {
  if (!_Picture.isNull() && picture.cacheKey() == _Picture.cacheKey()) return;
  _Picture = picture;
  setAlignment(Qt::AlignCenter);
  // The drawing asks for its full size but shrinks to what room there is.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  updateGeometry();
  Fit();
}

QSize StdGuiPictureLabel::minimumSizeHint() const {
  // QLabel would take its pixmap's size as the minimum, and the pane could then not get smaller.
  return _Picture.isNull() ? QLabel::minimumSizeHint() : QSize(_Smallest, _Smallest);
}

QSize StdGuiPictureLabel::sizeHint() const {
  return _Picture.isNull() ? QLabel::sizeHint() : _Picture.size();
}

void StdGuiPictureLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void StdGuiPictureLabel::Fit() {
  if (_Picture.isNull()) return;
  // A 400 × 300 picture in a 200 × 200 label gives room 200 × 200, and keeping proportions makes
  // it 200 × 150.
  const QSize room = contentsRect().size().boundedTo(_Picture.size());
  if (room.width() <= 0 || room.height() <= 0) return;
  QPixmap shown = room == _Picture.size()
                      ? _Picture
                      : _Picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (pixmap().size() != shown.size() || room == _Picture.size()) setPixmap(shown);
}
