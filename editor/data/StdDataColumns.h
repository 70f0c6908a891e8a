#pragma once
// A hole section of an open standard as the data commands read and write it, column by column: each
// column with what it holds (a text, a length, an angle, an integer and how many lines its
// selector has) and the unit its panel shows it in, the units of the section's own Units node.
#include <string>
#include <vector>

class StdOpenStandard;

enum class StdDataKind { Text, Length, Angle, Integer };

struct StdDataColumn {
  std::string Name;
  int Type = 8;  // the value table's type code
  StdDataKind Kind = StdDataKind::Length;
  int Lines = 0;  // an integer chosen from lines 0 .. Lines - 1; 0: any integer
  bool Pitch = false;
};

class StdDataColumns {
 public:
  // Throws StdEditError (exit 2) when the address names no hole section.
  static StdDataColumns Of(const StdOpenStandard& open, const std::string& address);

  int Section = -1;  // in the value table
  std::string Path;
  std::string LateType;
  std::string LengthUnit;
  std::string AngleUnit;
  std::vector<StdDataColumn> Columns;

  // The unit a column's numbers are shown in; empty for texts and integers.
  const std::string& UnitOf(const StdDataColumn& column) const;
  // "Diameter [mm]", "Name", "Mode".
  std::string Header(const StdDataColumn& column) const;
  // 1-based, by the column's name or its label (as the panel shows it, letter case aside); 0 when
  // there is none.
  int Find(const std::string& name) const;
  // "Name, Diameter, ...", for messages.
  std::string Names() const;
  static const char* MagnitudeOf(StdDataKind kind) {
    return kind == StdDataKind::Angle ? "Angle" : "Length";
  }
};
