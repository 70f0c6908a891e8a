#pragma once
// A spin box for a toolkit spinner: the number in the spinner's unit with that unit's symbol,
// written as the toolkit writes it (shortest form) with the locale's decimal separator.
// It takes a number as people type one: the locale's decimal separator or the point, a
// fraction, a mixed number, a drill size, a unit symbol after it ("0.25 in" in a millimetre
// field), and threads per inch for a pitch. Text it cannot read is refused visibly: the box
// turns red, says why in its tooltip and the value is not taken. For a pitch in inches it shows
// the threads per inch after the unit.
#include <QDoubleSpinBox>
#include <string>

class ORKDlgSpinner;

class StdGuiSpinBox : public QDoubleSpinBox {
 public:
  explicit StdGuiSpinBox(QWidget* parent);

  // Range, step, unit symbol and value from the spinner; sends nothing.
  void Show(const ORKDlgSpinner& spinner);

  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;
  QValidator::State validate(QString& text, int& pos) const override;
  // Nothing is mended: the locale's fix-up would drop a "," and read "1,5" as 15.
  void fixup(QString&) const override {}

  // The number and unit typed for the shown value the box just took, so the toolkit converts
  // what the person typed rather than the box's rounded-off copy of it; false when the value
  // came from stepping.
  bool TypedFor(double shown, double& value, std::string& unit) const;
  // The locale's decimal separator as StdNumberEntry takes it besides the point; 0 for none.
  static char DecimalSeparator();
  // A number as files write it ("1.5", "-2.5e-07") with the locale's separator ("1,5"); any
  // other text as it is.
  static QString InLocale(const QString& pointNumber);
  // Why the text in the box was refused; empty when it was not.
  QString Refusal() const { return _Refusal; }

 private:
  struct Reading {
    bool Ok = false;
    double Value = 0;  // in Unit, or in the shown unit when Unit is empty
    std::string Unit;
    QString Why;
  };
  Reading Read(const QString& text) const;
  QString Number(const QString& text) const;
  void MarkRefused(const QString& why) const;
  void Recheck(const QString& text);

  const struct ORKUnitDefinition* _Unit = nullptr;  // null when the unit is unknown
  bool _HasRange = false;
  double _Lo = 0, _Hi = 0;  // the spinner's range in model units
  std::string _Magnitude;   // of the spinner's unit; empty when the unit is unknown
  std::string _Shown;       // the unit symbol the box shows
  long double _Factor = 1;
  bool _Pitch = false;
  mutable QString _Refusal;
};
