#pragma once
// Hole and surface standards for the reliability tests, with each column's stored type named:
// "Name" and "ThreadDescription" texts, "Mode", "Anchor" and "Side" integers, the rest reals.
#include <string>
#include <vector>

#include "ORKStandard.h"
#include "ORKStandardUIObject.h"

struct HoleStandard {
  std::string LengthUnit = "mm";
  std::string AngleUnit = "deg";
  std::string Key;  // "SimpleHoleValues", ...: the section's name
  std::vector<std::string> Columns;
  std::vector<std::vector<ORKStandardCellValue>> Rows;

  static int TypeOf(const std::string& column);
  // "ORKStd_SimpleHoleFormat" for "SimpleHoleValues".
  std::string SectionLateType() const;
  std::string RowLateType() const;
  std::string SectionPath() const { return "ISO/" + Key; }
  // A new standard with one reference; null when it cannot be built.
  ORKStandard* Make() const;
  // UI objects as the editor makes them on selection (one reference each).
  static ORKStandardUIObject* SelectRow(ORKStandard& standard, const std::string& section, int row);
  static ORKStandardUIObject* SelectNode(ORKStandard& standard, const std::string& path);
};

// A surface standard "ISO/Default" of late type "ORKStd_Shell", "ORKStd_Thick" or
// "ORKStd_ThickSurface" with one row of values.
struct SurfaceStandard {
  std::string LateType;
  std::vector<std::string> Columns;
  std::vector<ORKStandardCellValue> Row;
  ORKStandard* Make() const;
};
