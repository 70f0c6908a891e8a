#include "StdGuiSpinBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ORKDlgSpinner.h"
#include "ORKUnitTable.h"

namespace {
// Without a range the user may type any number the toolkit takes.
constexpr double kUnbounded = 1e15;
constexpr int kDecimals = 12;
// The feet-and-inch forms hold a number of feet.
bool FeetForm(int code) { return code >= 50 && code <= 52; }
}  // namespace

StdGuiSpinBox::StdGuiSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setDecimals(kDecimals);
  setKeyboardTracking(false);  // one value per Enter, step or focus change, not per keystroke
  setRange(-kUnbounded, kUnbounded);
  setAccelerated(true);
  // A number beyond the range is refused (the previous value comes back), never clamped: the
  // tool tip says the range.
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void StdGuiSpinBox::Show(const ORKDlgSpinner& spinner) {
  const QSignalBlocker block(this);
  const ORKUnitDefinition* unit = ORKUnitTable::FindByDialogCode(spinner.GetUnit());
  const double factor = unit ? unit->Factor : 1.0;
  setSuffix(!unit                        ? QString()
            : FeetForm(unit->DialogCode) ? QString(" ft")
                                         : QString(" ") + unit->Symbol);
  if (spinner.HasRange()) {
    const double lo = std::min(spinner.GetMin(), spinner.GetMax()) / factor;
    const double hi = std::max(spinner.GetMin(), spinner.GetMax()) / factor;
    setRange(lo, hi);
    setSingleStep(spinner.GetStep() > 0 ? spinner.GetStep() / factor : 1.0);
  } else {
    setRange(-kUnbounded, kUnbounded);
    setSingleStep(1.0);
  }
  // The toolkit's own number, even outside the range (a program's SetValue is not clamped).
  const double shown = spinner.GetDisplayValue();
  if (shown < minimum()) setMinimum(shown);
  if (shown > maximum()) setMaximum(shown);
  if (value() != shown || text().isEmpty()) setValue(shown);
  QString tip = QString::fromStdString(spinner.GetDisplayText());
  if (spinner.HasRange())
    tip += QString("\ntakes %1 to %2%3")
               .arg(textFromValue(minimum()), textFromValue(maximum()), suffix());
  setToolTip(tip);
}

QString StdGuiSpinBox::textFromValue(double value) const {
  return QLocale::c().toString(value, 'g', 15);
}

QString StdGuiSpinBox::Number(const QString& text) const {
  QString t = text;
  if (!suffix().isEmpty() && t.endsWith(suffix())) t.chop(suffix().size());
  return t.trimmed();
}

double StdGuiSpinBox::valueFromText(const QString& text) const {
  return QLocale::c().toDouble(Number(text));
}

QValidator::State StdGuiSpinBox::validate(QString& text, int&) const {
  const QString t = Number(text);
  if (t.isEmpty() || t == "-" || t == "+" || t == "." || t == "-.") return QValidator::Intermediate;
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  if (!ok) {
    // A number being typed: "1e", "2.5e-".
    static const QRegularExpression partial("^[+-]?[0-9]*\\.?[0-9]*([eE][+-]?)?$");
    return partial.match(t).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
  }
  if (!std::isfinite(v)) return QValidator::Invalid;
  // Beyond the range is not taken: still being typed, and refused if left that way.
  return v < minimum() || v > maximum() ? QValidator::Intermediate : QValidator::Acceptable;
}

void StdGuiSpinBox::SayRefusal() {
  bool ok = false;
  const double v = QLocale::c().toDouble(Number(lineEdit()->text()), &ok);
  if (!ok || (v >= minimum() && v <= maximum())) return;
  _Refusal =
      QString("%1%2 is outside: this field takes %3 to %4%2")
          .arg(textFromValue(v), suffix(), textFromValue(minimum()), textFromValue(maximum()));
  QToolTip::showText(mapToGlobal(rect().bottomLeft()), _Refusal, this);
}

void StdGuiSpinBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) SayRefusal();
  QDoubleSpinBox::keyPressEvent(event);
}

void StdGuiSpinBox::focusOutEvent(QFocusEvent* event) {
  SayRefusal();
  QDoubleSpinBox::focusOutEvent(event);
}
