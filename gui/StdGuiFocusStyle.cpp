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
  // A cell gets two pixels inside its edge; a text one pixel around it.
  const bool cell = qobject_cast<const QAbstractItemView*>(widget) != nullptr;
  const int width = cell ? 2 : 1;
  painter->save();
  QPen pen(StdGuiPalette::FocusFrame(option->palette), width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->setRenderHint(QPainter::Antialiasing, false);
  const double in = width / 2.0;
  painter->drawRect(QRectF(option->rect).adjusted(in, in, -in, -in));
  painter->restore();
}
