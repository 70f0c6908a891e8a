#include "StdGuiPictureLabel.h"

#include <QResizeEvent>

namespace {
// Small enough for the panel to fit an 800 × 560 window without a scroll bar.
constexpr int kSmallest = 96;
}  // namespace

StdGuiPictureLabel::StdGuiPictureLabel(QWidget* parent) : QLabel(parent) {}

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
  return _Picture.isNull() ? QLabel::minimumSizeHint() : QSize(kSmallest, kSmallest);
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
  const QSize room = contentsRect().size().boundedTo(_Picture.size());
  if (room.width() <= 0 || room.height() <= 0) return;
  QPixmap shown = room == _Picture.size()
                      ? _Picture
                      : _Picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (pixmap().size() != shown.size() || room == _Picture.size()) setPixmap(shown);
}
