#pragma once
// Beside the panel's picture of its kind: the selected row drawn to scale from its own values
// (the panel's typed values, before they are committed), with a line for each value that cannot
// be made, in the words of `stdedit check`.
#include <QGroupBox>
#include <optional>
#include <string>

#include "StdHoleRow.h"

class QLabel;
class StdGuiPictureLabel;

class StdGuiRowDrawing : public QGroupBox {
 public:
  explicit StdGuiRowDrawing(QWidget* parent);

  // Draws the row, or hides the drawing when there is none.
  void Show(const std::optional<StdHoleRow>& row);
  // The SVG shown last; empty when hidden.
  const std::string& Svg() const { return _Svg; }
  QString Warnings() const;

 private:
  StdGuiPictureLabel* _Picture = nullptr;
  QLabel* _Warnings = nullptr;
  std::string _Svg;
};
