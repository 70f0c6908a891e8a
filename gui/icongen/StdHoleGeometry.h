#pragma once
// The shape of one drawing, in canvas units: the part's section, the hole's wall as a half
// profile (distance from the axis against height), the thread zone and the points the
// dimensions measure. A picture name's drawing uses sizes chosen to read well, not to scale:
// every kind shares the same part and the same main hole, so the pictures of a panel differ only
// where the name does. A row's drawing has the row's own sizes, all at one scale.
#include <vector>

#include "StdHoleRow.h"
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

  // The sizes of the picture names' drawings.
  static constexpr double ThreadBand = 9;  // major minus minor radius
  static constexpr double Pitch = 10;
  static constexpr double HoleRadius = 30;
  static constexpr double TaperWide = 40, TaperNarrow = 12;
  static constexpr double CounterBoreRadius = 62, CounterBoreDepth = 56;
  static constexpr double CounterSinkRadius = 68;  // 90 degree countersink
  static constexpr double CounterDrillRadius = 56, CounterDrillDepth = 62;
  static constexpr double CounterDrillSinkRadius = 70;  // its 90 degree countersink
  static constexpr double DrillHalfAngle = 59;          // degrees, a 118 degree point

  // The sizes one drawing is made of: radii and depths in canvas units, half angles in degrees.
  struct Sizes {
    double Hole = HoleRadius;
    double TaperWide = StdHoleGeometry::TaperWide, TaperNarrow = StdHoleGeometry::TaperNarrow;
    double CounterBore = CounterBoreRadius, CounterBoreDepth = StdHoleGeometry::CounterBoreDepth;
    double CounterSink = CounterSinkRadius, CounterSinkDepth = 0, CounterSinkHalfAngle = 45;
    double CounterDrill = CounterDrillRadius,
           CounterDrillDepth = StdHoleGeometry::CounterDrillDepth;
    double CounterDrillHalfAngle = DrillHalfAngle;
    double CounterDrillSink = CounterDrillSinkRadius;
    double BottomHalfAngle = DrillHalfAngle;
    double ThreadBand = StdHoleGeometry::ThreadBand, Pitch = StdHoleGeometry::Pitch;
  };

  explicit StdHoleGeometry(const StdIconName& name);
  // The row to scale. Values that cannot be made are drawn as far as they go: a wall may cross
  // itself, a feature may reach past the hole's end, a dimension may have no length.
  explicit StdHoleGeometry(const StdHoleRow& row);

  StdIconName Name;
  Sizes Size;
  double Scale = 0;  // canvas units per unit of the row's lengths; 0 for a picture name's drawing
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
  // Where the depth dimensions end: the values as given, even where the wall could not follow.
  double DepthEnd = Bottom, FeatureDepthEnd = Top, ThreadDepthEnd = 0;

  // Distance of the hole's wall from the axis at height y, inside the main hole.
  double HoleRadiusAt(double y) const;
  bool Threaded(double y) const { return Name.Thread && y >= ThreadStart && y <= ThreadEnd; }
  // The void as spans from the top to the bottom surface, thread band included.
  std::vector<StdVoidSpan> VoidSpans() const;
  double X(double r) const { return Axis + r; }

 private:
  // The wall from the sizes, a blind hole's straight part ending at holeEnd.
  void BuildWall(double holeEnd);
  void FitRow(const StdHoleRow& row);
};
