#pragma once
// The writes of one commit of a hole standard row, checked as a whole before the first one runs:
// a commit writes every queued value or none. Before writing it makes sure that each queued column
// holds a parameter, that the magnitude of each kind of number queued exists and knows the
// standard's unit symbol, that every number converts and rounds to a finite value, and it reads
// each target's old value. A write that fails afterwards fails the commit, and the values already
// written are put back, so the row is never left half-written (a cell whose old value could not be
// read has nothing to put back).
#include <vector>

#include "ORKILvxMagnitude.h"
#include "ORKILvxParm.h"
#include "ORKLists.h"
#include "ORKUnicodeString.h"

// Kinds of number, as ConfigureSpinner numbers them.
inline constexpr int ORKPrtLengthKind = 1;
inline constexpr int ORKPrtAngleKind = 2;

class ORKPrtHoleRowWriter {
 public:
  // values: the row's parameters (borrowed, may be null: an empty row). The unit symbols are the
  // standard's, in which its numbers are stored.
  ORKPrtHoleRowWriter(ORKListValORKBaseUnknown_var* values, const ORKUnicodeString& lengthUnit,
                      const ORKUnicodeString& angleUnit);

  int Size() const { return _Size; }

  // Each Add ignores a column outside 1..Size() (the row has no such value).
  // A spinner's model value (metre, radian) of a length or an angle, stored in the standard's unit
  // and rounded to the model resolution.
  void AddNumber(int column, int kind, double modelValue);
  void AddText(int column, const ORKUnicodeString& text);
  void AddInteger(int column, int value);
  // An integer for a cell that held no value when it was read: the commit fails, writing nothing,
  // when the cell holds one by now (that read failed, and what was shown is not the row's).
  void AddIntegerIntoEmpty(int column, int value);
  int QueuedCount() const { return static_cast<int>(_Writes.size()); }

  // S_OK when every queued value was written (also when none was queued); E_FAIL when a check
  // failed (nothing written) or a write failed. Never throws.
  HRESULT Commit();

  // The number to store for a model value: converted into the unit of the magnitude whose symbol
  // is given (exact match) and rounded; E_FAIL when the magnitude is null, the unit unknown or the
  // result not finite, and stored is then left as it was.
  static HRESULT ToStoredNumber(const ORKILvxMagnitude_var& magnitude,
                                const ORKUnicodeString& symbol, double modelValue,
                                double resolution, double& stored);
  // The same from the unit itself (null: E_FAIL); the commit's checks convert through it too.
  static HRESULT ConvertToStored(const ORKILvxUnit_var& unit, double modelValue, double resolution,
                                 double& stored);
  // The nearest multiple of resolution, halves going up: floor(y / s + 0.5) * s, in double. A
  // resolution that is not a positive finite number, or a quotient too large to round, leaves y
  // as it is; a y that is not finite stays not finite.
  static double RoundToResolution(double y, double resolution);
  // The magnitude's first unit whose symbol equals the given one; null when none.
  static ORKILvxUnit_var FindUnit(const ORKILvxMagnitude_var& magnitude,
                                  const ORKUnicodeString& symbol);

 private:
  enum class WriteKind { Number, Text, Integer };
  struct Write {
    WriteKind Kind = WriteKind::Number;
    int Column = 0;
    int NumberKind = 0;  // ORKPrtLengthKind or ORKPrtAngleKind, for a number
    double Number = 0.0;
    int Integer = 0;
    bool IntoEmpty = false;  // only into a cell without a value
    ORKUnicodeString Text;
  };
  struct Ready {
    ORKILvxParm_var Parameter;
    const Write* What = nullptr;
    double Stored = 0.0;
    bool HasOld = false;  // the value the cell held before the commit, to put back (when read)
    bool OldIsText = false;
    ORKUnicodeString OldText;
    double OldNumber = 0.0;
  };

  // RoundToResolution's step, worked out once for all the numbers of a commit.
  struct Rounding {
    explicit Rounding(double resolution);
    double Round(double y) const;
    double Resolution;
    bool Valid;
    double PerUnit = 0.0;
    bool Whole = false;  // the step is 1/PerUnit for a whole PerUnit
  };
  static HRESULT ConvertToStored(const ORKILvxUnit_var& unit, double modelValue,
                                 const Rounding& rounding, double& stored);

  // The standard's length and angle units, looked up on first use in a commit.
  struct Units {
    ORKILvxUnit_var Unit[2];
    bool LookedUp[2] = {false, false};
  };

  bool InRow(int column) const { return column >= 1 && column <= _Size; }
  Write& Queue(WriteKind kind, int column);
  const ORKILvxUnit_var& UnitOf(int numberKind, Units& units) const;
  HRESULT Prepare(std::vector<Ready>& ready);
  static HRESULT WriteOne(const Ready& r);
  static void PutBack(const std::vector<Ready>& ready, std::size_t written);

  ORKListValORKBaseUnknown_var* _Values;
  int _Size;
  ORKUnicodeString _LengthUnit;
  ORKUnicodeString _AngleUnit;
  std::vector<Write> _Writes;
};
