#include "ORKPrtHoleRowWriter.h"

#include <cmath>

#include "ORKParmDictionary.h"
#include "ORKTolerance.h"
#include "ORKTorvexGuard.h"

ORKPrtHoleRowWriter::ORKPrtHoleRowWriter(ORKListValORKBaseUnknown_var* values,
                                         const ORKUnicodeString& lengthUnit,
                                         const ORKUnicodeString& angleUnit)
    : _Values(values),
      _Size(values ? values->Size() : 0),
      _LengthUnit(lengthUnit),
      _AngleUnit(angleUnit) {
  // A commit queues about one write per column: room for them at once, not write by write.
  _Writes.reserve(static_cast<std::size_t>(_Size));
}

// Each write is made in its place in the queue (a commit queues one for nearly every column).
ORKPrtHoleRowWriter::Write& ORKPrtHoleRowWriter::Queue(WriteKind kind, int column) {
  Write& w = _Writes.emplace_back();
  w.Kind = kind;
  w.Column = column;
  return w;
}

void ORKPrtHoleRowWriter::AddNumber(int column, int kind, double modelValue) {
  if (!InRow(column)) return;
  Write& w = Queue(WriteKind::Number, column);
  w.NumberKind = kind;
  w.Number = modelValue;
}

void ORKPrtHoleRowWriter::AddText(int column, const ORKUnicodeString& text) {
  if (InRow(column)) Queue(WriteKind::Text, column).Text = text;
}

void ORKPrtHoleRowWriter::AddInteger(int column, int value) {
  if (InRow(column)) Queue(WriteKind::Integer, column).Integer = value;
}

void ORKPrtHoleRowWriter::AddIntegerIntoEmpty(int column, int value) {
  if (!InRow(column)) return;
  Write& w = Queue(WriteKind::Integer, column);
  w.Integer = value;
  w.IntoEmpty = true;
}

ORKPrtHoleRowWriter::Rounding::Rounding(double resolution)
    : Resolution(resolution), Valid(std::isfinite(resolution) && resolution > 0.0) {
  if (!Valid) return;
  // A decimal step such as 1e-9 is not exact in binary, and k * s carries its error into the
  // stored number (0.22 would come back as 0.22000000000000003). When the step is 1/N for a
  // whole N, the nearest multiple is computed as k / N, which is the double nearest to it.
  PerUnit = std::round(1.0 / resolution);
  Whole = PerUnit >= 1.0 && PerUnit <= 9007199254740992.0 &&
          std::fabs(PerUnit * resolution - 1.0) <= 1e-12;
}

double ORKPrtHoleRowWriter::Rounding::Round(double y) const {
  if (!Valid) return y;
  if (Whole) {
    const double rounded = std::floor(y * PerUnit + 0.5) / PerUnit;
    return std::isfinite(rounded) ? rounded : y;
  }
  const double rounded = std::floor(y / Resolution + 0.5) * Resolution;
  // y / s beyond the double range: s is far below y's own precision, so y is already the multiple.
  return std::isfinite(rounded) ? rounded : y;
}

double ORKPrtHoleRowWriter::RoundToResolution(double y, double resolution) {
  return Rounding(resolution).Round(y);
}

ORKILvxUnit_var ORKPrtHoleRowWriter::FindUnit(const ORKILvxMagnitude_var& magnitude,
                                              const ORKUnicodeString& symbol) {
  if (!magnitude) return nullptr;
  ORKListValORKILvxUnit_var units;
  if (FAILED(magnitude->GetUnits(units))) return nullptr;
  for (int i = 1; i <= units.Size(); ++i) {
    const ORKILvxUnit_var& unit = units[i];
    if (unit && unit->GetSymbol() == symbol) return unit;
  }
  return nullptr;
}

HRESULT ORKPrtHoleRowWriter::ToStoredNumber(const ORKILvxMagnitude_var& magnitude,
                                            const ORKUnicodeString& symbol, double modelValue,
                                            double resolution, double& stored) {
  return ConvertToStored(FindUnit(magnitude, symbol), modelValue, resolution, stored);
}

HRESULT ORKPrtHoleRowWriter::ConvertToStored(const ORKILvxUnit_var& unit, double modelValue,
                                             double resolution, double& stored) {
  return ConvertToStored(unit, modelValue, Rounding(resolution), stored);
}

HRESULT ORKPrtHoleRowWriter::ConvertToStored(const ORKILvxUnit_var& unit, double modelValue,
                                             const Rounding& rounding, double& stored) {
  if (!unit) return E_FAIL;
  const double value = rounding.Round(unit->ConvertFromMKS(modelValue));
  if (!std::isfinite(value)) return E_FAIL;
  stored = value;
  return S_OK;
}

const ORKILvxUnit_var& ORKPrtHoleRowWriter::UnitOf(int numberKind, Units& units) const {
  // Each magnitude and its unit are looked up once per commit; every value of it converts alike.
  const int m = numberKind == ORKPrtLengthKind ? 0 : 1;
  if (!units.LookedUp[m]) {
    const ORKILvxMagnitude_var magnitude =
        ORKParmDictionary::FindMagnitude(m == 0 ? "Length" : "Angle");
    units.Unit[m] = FindUnit(magnitude, m == 0 ? _LengthUnit : _AngleUnit);
    units.LookedUp[m] = true;
  }
  return units.Unit[m];
}

HRESULT ORKPrtHoleRowWriter::Prepare(std::vector<Ready>& ready) {
  Units units;
  const ORKTolerance tolerance;
  const Rounding rounding(tolerance.GetResolution());  // the same step for every number

  ready.reserve(_Writes.size());
  for (const Write& w : _Writes) {
    ORKILvxParm_var parameter((*_Values)[w.Column]);
    if (!parameter) return E_FAIL;
    double stored = 0.0;
    if (w.Kind == WriteKind::Number) {
      if (w.NumberKind != ORKPrtLengthKind && w.NumberKind != ORKPrtAngleKind) return E_FAIL;
      if (FAILED(ConvertToStored(UnitOf(w.NumberKind, units), w.Number, rounding, stored)))
        return E_FAIL;
    }
    const ORKILvxValue_var old = parameter->Value();
    if (w.IntoEmpty && old) return E_FAIL;
    const bool oldIsText = old && old->IsText() != 0;
    Ready& r = ready.emplace_back();
    r.Parameter = parameter;
    r.What = &w;
    r.Stored = stored;
    r.HasOld = static_cast<bool>(old);
    r.OldIsText = oldIsText;
    if (oldIsText) r.OldText = old->AsString();
    r.OldNumber = old && !oldIsText ? old->AsReal() : 0.0;
  }
  return S_OK;
}

HRESULT ORKPrtHoleRowWriter::WriteOne(const Ready& r) {
  switch (r.What->Kind) {
    case WriteKind::Number:
      return r.Parameter->Valuate(r.Stored);
    case WriteKind::Text:
      return r.Parameter->Valuate(r.What->Text);
    case WriteKind::Integer:
      return r.Parameter->Valuate(r.What->Integer);
  }
  return E_FAIL;
}

void ORKPrtHoleRowWriter::PutBack(const std::vector<Ready>& ready, std::size_t written) {
  for (std::size_t i = written; i-- > 0;) {
    const Ready& r = ready[i];
    if (!r.HasOld) continue;
    // A cell that refuses its old value does not keep the others from being restored.
    ORKTorvexBestEffort([&r] {
      if (r.OldIsText)
        r.Parameter->Valuate(r.OldText);
      else
        r.Parameter->Valuate(r.OldNumber);
    });
  }
}

HRESULT ORKPrtHoleRowWriter::Commit() {
  std::vector<Ready> ready;
  // Everything is checked before the first write: a check that fails or throws writes nothing.
  if (FAILED(ORKTorvexGuard(E_FAIL, [&] { return Prepare(ready); }))) return E_FAIL;
  for (std::size_t i = 0; i < ready.size(); ++i) {
    // A write that fails or throws puts back what was written before it.
    if (FAILED(ORKTorvexGuard(E_FAIL, [&] { return WriteOne(ready[i]); }))) {
      PutBack(ready, i);
      return E_FAIL;
    }
  }
  return S_OK;
}
