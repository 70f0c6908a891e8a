#pragma once
// The one place that knows which widget shows which toolkit class: frames are group boxes with a
// grid placed by the grid constraints, labels are labels (or the drawing their icon names),
// spinners are spin boxes in the spinner's unit, editors line edits, combos combo boxes, radio
// and push buttons buttons, selector lists list widgets and dialog boxes modal dialogs. Every
// signal a person causes goes to the view as a user action; nothing here changes the toolkit.
#include <QGridLayout>
#include <QWidget>

#include "ORKDialog.h"

class StdGuiActionSink;
class StdGuiIcons;

class StdGuiWidgetMap {
 public:
  // Justification bits of the grid constraints: the sides a child sticks to, and centring.
  static constexpr int StickLeft = ORKDlgStickLeft, StickRight = ORKDlgStickRight,
                       StickTop = ORKDlgStickTop, StickBottom = ORKDlgStickBottom;
  static constexpr int CentreHorizontally = ORKDlgCentreHorizontally,
                       CentreVertically = ORKDlgCentreVertically;

  // The widget of a toolkit object, its signals wired to the view; null for a message window,
  // which the toolkit shows through its responder. A dialog box's widget is a top-level window.
  static QWidget* Make(ORKDialog& object, QWidget* parent, StdGuiActionSink& view);
  // The grid a frame's or dialog box's widget lays its children in; null for a control.
  static QGridLayout* Grid(QWidget* widget);
  // Places a child by its grid constraints; a child without any goes under the placed ones.
  static void Place(const ORKDialog& child, QWidget* widget, QGridLayout& grid);
  // Resizable rows and columns of a frame stretch.
  static void ConfigureGrid(const ORKDialog& container, QGridLayout& grid);
  // Title, lines, value, state, effective sensitivity and visibility, from the object.
  static void Update(ORKDialog& object, QWidget& widget, StdGuiIcons& icons);
  static Qt::Alignment Alignment(int justification);
};
