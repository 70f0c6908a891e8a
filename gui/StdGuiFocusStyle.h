#pragma once
// The system's style with a focus frame a person sees: a solid line in the text colour, at 3:1
// at least against what is around it, where the style's own is a faint or dotted outline (on a
// radio button's text, a check box's, a table's current cell).
#include <QProxyStyle>

class StdGuiFocusStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // Puts the application's style inside one of these, once.
  static void Install();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
