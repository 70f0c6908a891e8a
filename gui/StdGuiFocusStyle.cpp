#include "StdGuiFocusStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include "StdGuiPalette.h"

void StdGuiFocusStyle::Install() {
  if (dynamic_cast<StdGuiFocusStyle*>(QApplication::style())) return;
  // The application owns it as its style, and as its child in case a later style replaces it.
  auto* style = new StdGuiFocusStyle(QApplication::style()->name());
  style->setParent(QCoreApplication::instance());
  QApplication::setStyle(style);
}

void StdGuiFocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
  if (element != PE_FrameFocusRect) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // A line that stands out from what is around the frame, and in a cell a second one inside it
  // that stands out from the cell's own colour (a selected cell's highlight), so the frame is
  // seen on both sides whatever the theme.
  const QPalette& palette = option->palette;
  const bool cell = qobject_cast<const QAbstractItemView*>(widget) != nullptr;
  const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
  const QColor inside = focus && focus->backgroundColor.isValid() ? focus->backgroundColor
                                                                  : palette.color(QPalette::Window);
  const QColor outside = palette.color(cell ? QPalette::Base : QPalette::Window);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setBrush(Qt::NoBrush);
  const QRect rect = option->rect.adjusted(0, 0, -1, -1);
  painter->setPen(StdGuiPalette::StandsOut(palette, outside));
  painter->drawRect(rect);
  if (cell) {
    painter->setPen(StdGuiPalette::StandsOut(palette, inside));
    painter->drawRect(rect.adjusted(1, 1, -1, -1));
  }
  painter->restore();
}
