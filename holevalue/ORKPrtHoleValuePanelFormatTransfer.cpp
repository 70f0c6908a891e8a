// Carrying a row's values between the standard (its own units) and the controls (model units).
#include <cmath>

#include "ORKPrtHoleValuePanelFormat.h"
#include "ORKTolerance.h"
#include "ORKVastraServices.h"

namespace {
// The thread block moves only when both of its main columns exist.
bool HasThreadBlock(int threadDiameter, int pitch) { return threadDiameter != 0 && pitch != 0; }

}  // namespace

// Zero goes into value before anything can fail, so a caller that ignores the result sees 0 and
// not an old number. LoadSpinner relies on the returned HRESULT to tell such a 0 from a cell that
// really holds 0.
HRESULT ORKPrtHoleValuePanelFormat::ParmToSpinnerValue(const ORKILvxMagnitude_var& magnitude,
                                                       const ORKILvxParm_var& parameter,
                                                       const ORKUnicodeString& unit,
                                                       double& value) {
  value = 0;
  if (!magnitude || !parameter) return E_FAIL;
  return ORKVastraServices::GetMKSValue(parameter, unit, magnitude, value);
}

// The reverse of ParmToSpinnerValue. The parameter is touched only after the conversion has
// succeeded, so a value that cannot be converted leaves the stored one as it was.
HRESULT ORKPrtHoleValuePanelFormat::SpinnerValueToParm(const ORKILvxMagnitude_var& magnitude,
                                                       const ORKILvxParm_var& parameter,
                                                       const ORKUnicodeString& unit,
                                                       const double& value) {
  if (!magnitude || !parameter) return E_FAIL;
  const ORKTolerance tolerance;
  double stored = 0;
  if (FAILED(ORKPrtHoleRowWriter::ToStoredNumber(magnitude, unit, value, tolerance.GetResolution(),
                                                 stored)))
    return E_FAIL;
  return parameter->Valuate(stored);
}

// There are two ways to get false. A column outside the row returns before the spinner is touched,
// so its number and its loaded note stay as they were. A cell that cannot be converted sets the
// spinner to 0 and notes it as not loaded, which keeps that 0 from being taken for the row's
// value.
bool ORKPrtHoleValuePanelFormat::LoadSpinner(const ORKListValORKBaseUnknown_var* values,
                                             ORKDlgSpinner* spinner, int column,
                                             const ORKILvxMagnitude_var& magnitude,
                                             const ORKUnicodeString& unit) {
  // Row entries count from 1: in a row of 5, column 5 is the last one and 6 is refused. Column 0
  // stands for a column the layout does not have.
  if (!spinner || !values || column < 1 || column > values->Size()) return false;
  double x = 0;
  // The finite test comes second because x is meaningful only after a successful conversion; it
  // keeps a NaN or an infinity out of the spinner.
  const bool loaded =
      SUCCEEDED(ParmToSpinnerValue(magnitude, ParameterAt(values, column), unit, x)) &&
      std::isfinite(x);
  spinner->SetValue(loaded ? x : 0.0, 1);
  NoteLoaded(spinner, loaded);
  return loaded;
}

bool ORKPrtHoleValuePanelFormat::LoadEditor(const ORKListValORKBaseUnknown_var* values,
                                            ORKDlgEditor* editor, int column) {
  if (!editor || !values || column < 1 || column > values->Size()) return false;
  const ORKILvxParm_var parameter = ParameterAt(values, column);
  // An entry that gives no parameter leaves the text alone, while a parameter without a value
  // clears it below. Both are noted as not loaded.
  if (!parameter) {
    NoteLoaded(editor, false);
    return false;
  }
  const ORKILvxValue_var value = parameter->Value();
  // A value that cannot be read shows as an empty text, and is not written back unless typed.
  editor->SetLine(value ? value->AsString() : ORKUnicodeString(), -1);
  NoteLoaded(editor, static_cast<bool>(value));
  return static_cast<bool>(value);
}

// Fills the shared controls from the row, each on its own: the results of the single loads are
// dropped, so one unreadable cell does not keep the others from showing. S_OK therefore means only
// that there was a UI object to read from.
HRESULT ORKPrtHoleValuePanelFormat::LoadCommonValues(const int& bottomAngle,
                                                     const int& threadDiameter, const int& pitch,
                                                     const int& threadDepth, const int& depth,
                                                     const int& threadDescription) {
  if (!_StandardUIObject) return E_FAIL;
  {
    const ORKListValORKBaseUnknown_var* values = _StandardUIObject->GetValues();
    ORKILvxMagnitude_var length, angle;
    // If a magnitude stays null, ParmToSpinnerValue fails for each spinner that needs it, and
    // those spinners show 0 and are noted as not loaded.
    GetMagnitudes(length, angle);
    LoadEditor(values, _DescEditor, ORKPrtHoleColumns::Description);
    LoadSpinner(values, _DiamSpinner, ORKPrtHoleColumns::Diameter, length, _LengthUnit);
    if (bottomAngle != 0) LoadSpinner(values, _BAngleSpinner, bottomAngle, angle, _AngleUnit);
    if (depth != 0) LoadSpinner(values, _DepthSpinner, depth, length, _LengthUnit);
    // Thread depth and description hang on the two main thread columns. With threadDiameter 4,
    // pitch 0 and threadDescription 6, none of the thread controls is loaded, although column 6
    // exists.
    if (HasThreadBlock(threadDiameter, pitch)) {
      LoadSpinner(values, _ThDiamSpinner, threadDiameter, length, _LengthUnit);
      LoadSpinner(values, _PitchSpinner, pitch, length, _LengthUnit);
      if (threadDepth != 0) LoadSpinner(values, _ThDepthSpinner, threadDepth, length, _LengthUnit);
      if (threadDescription != 0) LoadEditor(values, _ThDescEditor, threadDescription);
    }
  }
  return S_OK;
}

// Skips what must not reach the row: a control that was not built, a column the layout lacks (0),
// or a spinner that CanWriteBack refuses. The number is queued as the spinner holds it, and kind
// tells the writer whether it is a length or an angle.
void ORKPrtHoleValuePanelFormat::QueueSpinner(ORKPrtHoleRowWriter& writer, ORKDlgSpinner* spinner,
                                              int column, int kind) const {
  if (!spinner || column == 0 || !CanWriteBack(spinner)) return;
  writer.AddNumber(column, kind, spinner->GetValue());
}

// Applies the same three conditions as QueueSpinner; text needs no kind because it has no unit.
void ORKPrtHoleValuePanelFormat::QueueEditor(ORKPrtHoleRowWriter& writer, ORKDlgEditor* editor,
                                             int column) const {
  if (!editor || column == 0 || !CanWriteBack(editor)) return;
  ORKUnicodeString text;
  editor->GetLine(text, -1);
  writer.AddText(column, text);
}

// Collects the edits without changing the row; that is left to the writer's Commit. Optional
// columns need no test here, since QueueSpinner and QueueEditor pass over column 0.
void ORKPrtHoleValuePanelFormat::QueueCommonValues(ORKPrtHoleRowWriter& writer,
                                                   const int& bottomAngle,
                                                   const int& threadDiameter, const int& pitch,
                                                   const int& threadDepth, const int& depth,
                                                   const int& threadDescription) const {
  QueueEditor(writer, _DescEditor, ORKPrtHoleColumns::Description);
  QueueSpinner(writer, _DiamSpinner, ORKPrtHoleColumns::Diameter, ORKPrtLengthKind);
  QueueSpinner(writer, _DepthSpinner, depth, ORKPrtLengthKind);
  QueueSpinner(writer, _BAngleSpinner, bottomAngle, ORKPrtAngleKind);
  // The same test as in LoadCommonValues, so thread controls that were skipped on loading are
  // skipped on writing too.
  if (!HasThreadBlock(threadDiameter, pitch)) return;
  QueueSpinner(writer, _ThDiamSpinner, threadDiameter, ORKPrtLengthKind);
  QueueSpinner(writer, _PitchSpinner, pitch, ORKPrtLengthKind);
  QueueSpinner(writer, _ThDepthSpinner, threadDepth, ORKPrtLengthKind);
  QueueEditor(writer, _ThDescEditor, threadDescription);
}

// Checks that a commit is due, then fetches the row, queues the values and commits them in one go.
// The due test comes first so that an unmodified panel succeeds even when its row can no longer be
// had.
HRESULT ORKPrtHoleValuePanelFormat::CommitCommonValues(const int& bottomAngle,
                                                       const int& threadDiameter, const int& pitch,
                                                       const int& threadDepth, const int& depth,
                                                       const int& threadDescription) {
  if (!IsCommitDue()) return S_OK;
  // A row that cannot be had now would turn the user's edits into a silent no-op.
  ORKListValORKBaseUnknown_var* values = nullptr;
  if (FAILED(CheckRow(values, false))) return E_FAIL;
  ORKPrtHoleRowWriter writer = MakeRowWriter(values);
  QueueCommonValues(writer, bottomAngle, threadDiameter, pitch, threadDepth, depth,
                    threadDescription);
  return writer.Commit();
}

// Gives null for a missing row, for a column outside 1 to Size, and for an entry that is not a
// parameter, so callers need to test only the result.
ORKILvxParm_var ORKPrtHoleValuePanelFormat::ParameterAt(const ORKListValORKBaseUnknown_var* values,
                                                        int column) {
  if (!values || column < 1 || column > values->Size()) return nullptr;
  return ORKILvxParm_var((*values)[column]);
}

// Returns 0 both for a stored 0 and for a cell that cannot be read; only read tells them apart.
// The difference matters for the tapered hole's anchor, where 0 is a real choice.
int ORKPrtHoleValuePanelFormat::ReadStoredInteger(const ORKILvxParm_var& parameter, bool& read) {
  read = false;
  if (!parameter) return 0;
  const ORKILvxValue_var value = parameter->Value();
  if (!value) return 0;
  read = true;
  return value->AsInteger();
}
