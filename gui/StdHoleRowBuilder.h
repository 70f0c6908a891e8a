#pragma once
// Turns a hole section's row (its cells by column, as the value table holds them) into what its
// drawing to scale needs: the kind, anchor and mode, the values by the label that names each, and
// what the checker finds wrong with it, each marked on the value it names.
#include <string>

#include "StdHoleRow.h"
#include "StdNode.h"
#include "StdSectionType.h"

class StdHoleRowBuilder {
 public:
  struct Units {
    std::string Length, Angle;  // symbols as the panel shows them
    double DegreesPerAngleUnit = 1;
  };

  // sectionPath and rowNumber (from 1) name the row in the checker's warnings.
  static StdHoleRow Build(const std::string& sectionPath, int rowNumber,
                          const std::string& sectionLateType, const StdSectionType& type,
                          const StdRow& row, const Units& units);
  // The label key of a column of a section of that late type; empty for a column not drawn.
  static std::string KeyOf(const std::string& sectionLateType, const StdSectionType& type,
                           int column);
  // The icon kind of a section late type; -1 for one that is no hole section.
  static int KindOf(const std::string& sectionLateType);
};
