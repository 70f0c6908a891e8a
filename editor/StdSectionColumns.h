#pragma once
// A hole section of an open standard as its rows are read and written column by column: each
// column with what it holds (a text, a length, an angle, an integer and how many lines its
// selector has) and the unit its panel shows it in, the units of the section's own Units node.
#include <string>
#include <vector>

class StdOpenStandard;

enum class StdValueKind { Text, Length, Angle, Integer };

struct StdSectionColumn {
  std::string Name;
  int Type = 8;  // the value table's type code
  StdValueKind Kind = StdValueKind::Length;
  int Lines = 0;  // an integer chosen from lines 0 .. Lines - 1; 0: any integer
  bool Pitch = false;
};

class StdSectionColumns {
 public:
  // Throws StdEditError (exit 2) when the address names no hole section.
  static StdSectionColumns Of(const StdOpenStandard& open, const std::string& address);

  int Section = -1;  // in the value table
  std::string Path;
  std::string LateType;
  std::string LengthUnit;
  std::string AngleUnit;
  std::vector<StdSectionColumn> Columns;

  // The unit a column's numbers are shown in; empty for texts and integers.
  const std::string& UnitOf(const StdSectionColumn& column) const;
  // "Diameter [mm]", "Name", "Mode".
  std::string Header(const StdSectionColumn& column) const;
  // 1-based; 0 when there is none of that name.
  int Find(const std::string& name) const;
  // "Name, Diameter, ...", for messages.
  std::string Names() const;
  static const char* MagnitudeOf(StdValueKind kind) {
    return kind == StdValueKind::Angle ? "Angle" : "Length";
  }
};
