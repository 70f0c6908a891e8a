#pragma once
// A label showing a hole drawing scaled to the room its pane gives it, keeping its proportions
// and never drawn larger than it was rendered; a plain label while it shows text.
#include <QLabel>
#include <QPixmap>

class StdGuiPictureLabel : public QLabel {
 public:
  // Small enough for a panel to fit an 800 × 560 window without a scroll bar.
  static constexpr int kSmallest = 96;

  // smallest: the side of the square it may shrink to.
  explicit StdGuiPictureLabel(QWidget* parent, int smallest = kSmallest);

  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return _Picture; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();

  QPixmap _Picture;
  int _Smallest;
};
