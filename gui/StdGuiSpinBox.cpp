#include "StdGuiSpinBox.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "ORKDlgSpinner.h"
#include "ORKUnitTable.h"
#include "StdMessages.h"
#include "StdNumberEntry.h"
#include "StdSpinnerRange.h"

namespace {
// Without a range the user may type any number the toolkit takes.
constexpr double kUnbounded = 1e15;
constexpr int kDecimals = 12;
// The feet-and-inch forms hold a number of feet.
bool FeetForm(int code) { return code >= 50 && code <= 52; }
const char* const kRefusedStyle = "QDoubleSpinBox { background-color: #f6c4c4; }";
}  // namespace

StdGuiSpinBox::StdGuiSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setDecimals(kDecimals);
  setKeyboardTracking(false);  // one value per Enter, step or focus change, not per keystroke
  setRange(-kUnbounded, kUnbounded);
  setAccelerated(true);
  // Text that cannot be read, or a number beyond the range, leaves the value as it was: the box
  // says why, and never clamps.
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { Recheck(t); });
}

void StdGuiSpinBox::Show(const ORKDlgSpinner& spinner) {
  const QSignalBlocker block(this);
  const ORKUnitDefinition* unit = ORKUnitTable::FindByDialogCode(spinner.GetUnit());
  const double factor = unit ? unit->Factor : 1.0;
  _Unit = unit;
  _HasRange = spinner.HasRange();
  _Lo = std::min(spinner.GetMin(), spinner.GetMax());
  _Hi = std::max(spinner.GetMin(), spinner.GetMax());
  _Magnitude = unit ? unit->Magnitude : "";
  _Shown = unit ? unit->Symbol : "";
  _Factor = unit ? unit->ExactFactor : 1.0L;
  _Pitch = spinner.GetName().Str().find("Pitch") != std::string::npos;
  QString suffix = !unit                        ? QString()
                   : FeetForm(unit->DialogCode) ? QString(" ft")
                                                : QString(" ") + unit->Symbol;
  const double shown = spinner.GetDisplayValue();
  if (_Pitch && _Shown == "in" && shown > 0)
    suffix += QString(" (%1 TPI)").arg(InLocale(QLocale::c().toString(1.0 / shown, 'g', 4)));
  setSuffix(suffix);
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
  if (shown < minimum()) setMinimum(shown);
  if (shown > maximum()) setMaximum(shown);
  if (value() != shown || text().isEmpty()) setValue(shown);
  lineEdit()->setText(textFromValue(shown) + suffix);
  // The toolkit's text ("12.5 mm") with the locale's separator in its number.
  const QString display = QString::fromStdString(spinner.GetDisplayText());
  const auto space = display.indexOf(' ');
  QString tip = space < 0 ? InLocale(display) : InLocale(display.left(space)) + display.mid(space);
  if (spinner.HasRange())
    tip += "\n" + QString::fromStdString(StdMessages::Text(
                      "gui.takes", "takes /p1 to /p2/p3",
                      {textFromValue(minimum()).toStdString(),
                       textFromValue(maximum()).toStdString(), suffix.toStdString()}));
  setToolTip(tip);
  _Refusal.clear();
  setStyleSheet(QString());
}

QString StdGuiSpinBox::textFromValue(double value) const {
  return InLocale(QLocale::c().toString(value, 'g', 15));
}

QString StdGuiSpinBox::InLocale(const QString& pointNumber) {
  const char separator = DecimalSeparator();
  if (separator == 0 || separator == '.') return pointNumber;
  // Only a number: a feet-and-inch text or a name keeps its points.
  bool ok = false;
  QLocale::c().toDouble(pointNumber, &ok);
  if (!ok || pointNumber.count('.') != 1) return pointNumber;
  QString text = pointNumber;
  return text.replace('.', QChar(separator));
}

QString StdGuiSpinBox::Number(const QString& text) const {
  QString t = text;
  if (!suffix().isEmpty() && t.endsWith(suffix())) t.chop(suffix().size());
  return t.trimmed();
}

char StdGuiSpinBox::DecimalSeparator() {
  const QString decimal = QLocale().decimalPoint();
  if (decimal.size() == 1 && decimal[0].unicode() < 0x80) return decimal[0].toLatin1();
  return 0;
}

StdGuiSpinBox::Reading StdGuiSpinBox::Read(const QString& text) const {
  Reading r;
  std::string why;
  std::optional<StdTypedNumber> typed =
      StdNumberEntry::Read(Number(text).toStdString(), why, DecimalSeparator());
  if (typed && _Magnitude.empty() && (!typed->Unit.empty() || typed->ThreadsPerInch)) {
    typed.reset();
    why = "this field takes no unit";
  }
  if (typed && !_Magnitude.empty() &&
      !StdNumberEntry::InFieldUnit(*typed, _Magnitude, _Pitch, r.Value, r.Unit, why))
    typed.reset();
  if (!typed) {
    r.Why = QString::fromStdString(why);
    return r;
  }
  if (_Magnitude.empty()) r.Value = typed->Value;
  if (r.Unit == _Shown) r.Unit.clear();
  r.Ok = std::isfinite(r.Value);
  if (!r.Ok) r.Why = "the number is too large";
  // A number beyond the range is refused with the range, not clamped to it.
  if (r.Ok && _HasRange) {
    const std::string outside = StdSpinnerRange::Outside(_Lo, _Hi, _Unit, r.Value, r.Unit);
    if (!outside.empty()) {
      r.Ok = false;
      r.Why = QString::fromStdString("this field " + outside);
    }
  }
  return r;
}

double StdGuiSpinBox::valueFromText(const QString& text) const {
  const Reading r = Read(text);
  // Never a different number: what cannot be read leaves the value as it is.
  if (!r.Ok) return value();
  if (r.Unit.empty()) return r.Value;
  const ORKUnitDefinition* unit = ORKUnitTable::FindBySymbol(_Magnitude, r.Unit);
  return static_cast<double>(static_cast<long double>(r.Value) * unit->ExactFactor / _Factor);
}

bool StdGuiSpinBox::TypedFor(double shown, double& value, std::string& unit) const {
  const Reading r = Read(text());
  // The box keeps its value to its decimals: the typed number is the one it shows if it
  // rounds to it.
  const double scale = std::pow(10.0, decimals());
  if (!r.Ok || r.Unit.empty() ||
      std::round(valueFromText(text()) * scale) != std::round(shown * scale))
    return false;
  value = r.Value;
  unit = r.Unit;
  return true;
}

void StdGuiSpinBox::MarkRefused(const QString& why) const {
  _Refusal = why;
  auto* self = const_cast<StdGuiSpinBox*>(this);
  self->setStyleSheet(why.isEmpty() ? QString() : QString(kRefusedStyle));
  if (!why.isEmpty()) self->setToolTip(why);
}

void StdGuiSpinBox::Recheck(const QString& text) {
  const QString t = Number(text);
  MarkRefused(t.isEmpty() || Read(text).Ok ? QString() : Read(text).Why);
}

QValidator::State StdGuiSpinBox::validate(QString& text, int&) const {
  const QString t = Number(text);
  if (t.isEmpty()) return QValidator::Intermediate;
  const Reading r = Read(text);
  // Unreadable text stays in the box, red, until it is mended; it is never taken.
  if (!r.Ok) {
    MarkRefused(r.Why);
    return QValidator::Intermediate;
  }
  return QValidator::Acceptable;
}
