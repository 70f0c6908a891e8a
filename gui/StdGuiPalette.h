#pragma once
// The window's colours at WCAG AA whatever the system's theme gives: a selected cell's text on
// its highlight at 4.5:1, and values that take no edit in a grey that is still text a person
// reads. Where the theme's own colours already pass, they are kept.
#include <QColor>
#include <QPalette>

class StdGuiPalette {
 public:
  static constexpr double kText = 4.5;  // text on what it is painted on
  static constexpr double kMark = 3.0;  // a frame or mark on what is around it

  // The application's palette made readable; the first window does it, so every window and
  // dialog of the program shares it.
  static void MakeReadable();
  // The palette with each group's highlight darkened (or lightened) until its text reads.
  static QPalette Readable(QPalette palette);
  // The grey of values that take no edit: the palette's disabled text, moved towards the text
  // colour until it reads on the base and the alternate base.
  static QColor Subdued(const QPalette& palette);
  // Of the palette's text colours, the one that stands out most from the colour (a focus
  // frame's line beside it).
  static QColor StandsOut(const QPalette& palette, const QColor& against);

  static double Contrast(const QColor& a, const QColor& b);
};
