#pragma once
// A spin box for a toolkit spinner: the number in the spinner's unit with that unit's symbol,
// written as the toolkit writes it (shortest form, a point for decimals whatever the locale).
#include <QDoubleSpinBox>

class ORKDlgSpinner;

class StdGuiSpinBox : public QDoubleSpinBox {
 public:
  explicit StdGuiSpinBox(QWidget* parent);

  // Range, step, unit symbol and value from the spinner; sends nothing.
  void Show(const ORKDlgSpinner& spinner);

  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;
  QValidator::State validate(QString& text, int& pos) const override;
  // What the box last said when it refused a number outside its range; empty before.
  const QString& LastRefusal() const { return _Refusal; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString Number(const QString& text) const;
  // A number outside the range being left in the box: said beside it, then refused.
  void SayRefusal();

  QString _Refusal;
};
