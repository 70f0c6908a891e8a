#pragma once
// The shape of one drawing, in canvas units: the part's section, the hole's wall as a half
// profile (distance from the axis against height), the thread zone and the points the
// dimensions measure. The numbers are chosen to read well, not to scale: every kind shares the
// same part and the same main hole, so the pictures of a panel differ only where the name does.
#include <vector>

#include "StdIconName.h"
#include "StdSvgCanvas.h"

// Over [Y0, Y1] the void (hole and thread band) reaches from the axis to a distance growing
// linearly from R0 to R1; everything farther out, inside the part, is material.
struct StdVoidSpan {
  double Y0, Y1, R0, R1;
};

struct StdHoleGeometry {
  static constexpr int Width = 520, Height = 380;
  static constexpr double Left = 170, Right = 410, Top = 76, Bottom = 306;
  static constexpr double Axis = (Left + Right) / 2;
  static constexpr double ThreadBand = 9;  // major minus minor radius
  static constexpr double Pitch = 10;

  explicit StdHoleGeometry(const StdIconName& name);

  StdIconName Name;
  // Right half of the hole's outline from the top surface down: X is the distance from the axis.
  // It ends on the axis (blind hole) or on the bottom surface (through hole).
  std::vector<StdPoint> Wall;
  bool Blind = false;
  double HoleStart = Top;   // where the main hole begins (below the counterbore, countersink, ...)
  double HoleEnd = Bottom;  // end of its straight or tapered part: the shoulder, or the bottom
  double Tip = Bottom;      // point of the drill cone (== HoleEnd when the bottom is flat)
  double FeatureEnd = Top;  // counterbore step, countersink bottom or counterdrill cylinder end
  double ThreadStart = 0, ThreadEnd = 0;
  double Apex = 0;  // where the countersink's or counterdrill cone's flanks meet the axis

  static constexpr double HoleRadius = 30;
  static constexpr double TaperWide = 40, TaperNarrow = 12;
  static constexpr double CounterBoreRadius = 62, CounterBoreDepth = 56;
  static constexpr double CounterSinkRadius = 68;  // 90 degree countersink
  static constexpr double CounterDrillRadius = 56, CounterDrillDepth = 62;
  static constexpr double CounterDrillSinkRadius = 70;  // its 90 degree countersink
  static constexpr double DrillHalfAngle = 59;          // degrees, a 118 degree point

  // Distance of the hole's wall from the axis at height y, inside the main hole.
  double HoleRadiusAt(double y) const;
  bool Threaded(double y) const { return Name.Thread && y >= ThreadStart && y <= ThreadEnd; }
  // The void as spans from the top to the bottom surface, thread band included.
  std::vector<StdVoidSpan> VoidSpans() const;
  double X(double r) const { return Axis + r; }
};
