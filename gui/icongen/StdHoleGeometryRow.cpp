// The drawing of a row: its sizes at one scale, chosen so that the widest feature and the
// deepest point fit the part.
#include <algorithm>
#include <cmath>

#include "StdHoleGeometry.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfWidth = 92;    // the widest radius, leaving material on both sides
constexpr double kDepthRoom = 200;   // the deepest point, above the bottom surface
constexpr double kMinPitch = 2.5;    // finer teeth are drawn this far apart
constexpr double kMinHalfAngle = 1;  // flatter or steeper cones are drawn at these
constexpr double kMaxHalfAngle = 89;
double Rad(double deg) { return deg * kPi / 180; }
double TanDeg(double deg) { return std::tan(Rad(deg)); }
double Drawable(double half) { return std::clamp(half, kMinHalfAngle, kMaxHalfAngle); }
double Finite(double v) { return std::isfinite(v) ? v : 0; }
// A length below 0 is drawn as none: the checker says it is no size.
double Length(const StdHoleRow& row, const char* key) { return std::max(0.0, row.Value(key)); }

// The row's sizes in its own length unit, half angles in degrees.
struct RowSizes {
  double Hole = 0, CounterBore = 0, CounterBoreDepth = 0;
  double CounterSink = 0, CounterSinkDepth = 0, CounterSinkHalf = 45;
  double CounterDrill = 0, CounterDrillDepth = 0, CounterDrillHalf = 59, CounterDrillSink = 0;
  double TaperAngle = 0, Thread = 0, Pitch = 0, ThreadDepth = 0, Depth = 0, BottomHalf = 59;

  explicit RowSizes(const StdHoleRow& row) {
    using K = StdIconName;
    const StdIconName& n = row.Name;
    Hole = Length(row, "DiamLabel") / 2;
    Depth = n.Depth ? Length(row, "DepthLabel") : 0;
    if (n.BottomAngle) BottomHalf = Drawable(row.Degrees("BAngleLabel") / 2);
    if (n.Thread) {
      Thread = Length(row, "ThDiamLabel") / 2;
      Pitch = Length(row, "PitchLabel");
      ThreadDepth = n.ThreadDepth ? Length(row, "ThDepthLabel") : 0;
    }
    switch (n.HoleKind) {
      case K::Tapered:
        TaperAngle = row.Degrees("TAngleLabel");
        break;
      case K::CounterBored:
        CounterBore = Length(row, "CBDiamLabel") / 2;
        CounterBoreDepth = Length(row, "CBDepthLabel");
        break;
      case K::CounterSunk:
        CounterSinkFrom(row);
        break;
      case K::CounterDrilled:
        CounterDrill = Length(row, "CDDiamLabel") / 2;
        CounterDrillDepth = Length(row, "CDDepthLabel");
        CounterDrillHalf = Drawable(row.Degrees("CDAngleLabel") / 2);
        if (n.Mode == 1) CounterDrillSink = Length(row, "CDSDiamLabel") / 2;
        break;
      default:
        break;
    }
  }

  // The mode names the two values given; the third follows from them.
  void CounterSinkFrom(const StdHoleRow& row) {
    const double depth = Length(row, "CSDepthLabel");
    const double half = row.Degrees("CSAngleLabel") / 2;
    const double radius = Length(row, "CSDiamLabel") / 2;
    switch (row.Name.Mode) {
      case 1:
        CounterSinkDepth = depth;
        CounterSink = radius;
        CounterSinkHalf = std::atan2(radius - Hole, depth) * 180 / kPi;
        break;
      case 2:
        CounterSink = radius;
        CounterSinkHalf = half;
        CounterSinkDepth = std::max(0.0, Finite((radius - Hole) / TanDeg(Drawable(half))));
        break;
      default:
        CounterSinkDepth = depth;
        CounterSinkHalf = half;
        CounterSink = Hole + depth * TanDeg(Drawable(half));
        break;
    }
    CounterSinkHalf = Drawable(CounterSinkHalf);
  }

  double Widest() const {
    return std::max({Hole, CounterBore, CounterSink, CounterDrill, CounterDrillSink, Thread});
  }
  // Depth of the counterbore, countersink or counterdrill with its cone.
  double Feature() const {
    const double cone = std::max(0.0, (CounterDrill - Hole) / TanDeg(CounterDrillHalf));
    return std::max({CounterBoreDepth, CounterSinkDepth,
                     CounterDrillDepth > 0 ? CounterDrillDepth + cone : 0.0});
  }
};
}  // namespace

StdHoleGeometry::StdHoleGeometry(const StdHoleRow& row) : Name(row.Name) { FitRow(row); }

void StdHoleGeometry::FitRow(const StdHoleRow& row) {
  using K = StdIconName;
  const RowSizes r(row);
  Blind = r.Depth > 0 || Name.BottomAngle;
  // A bottom angle without a depth: the hole is drawn blind, as deep as it needs to read.
  const double length = r.Depth > 0 ? r.Depth : std::max(r.Feature() + 4 * r.Hole, 1.0);
  const double tip = Name.BottomAngle ? r.Hole / TanDeg(r.BottomHalf) : 0;
  const double deepest =
      std::max({r.Feature(), r.Feature() + r.ThreadDepth, Blind ? length + tip : 0.0});
  const double byWidth = r.Widest() > 0 ? kHalfWidth / r.Widest() : 0;
  const double byDepth = deepest > 0 ? kDepthRoom / deepest : 0;
  Scale = byWidth > 0 && byDepth > 0 ? std::min(byWidth, byDepth) : std::max(byWidth, byDepth);
  if (!(Scale > 0) || !std::isfinite(Scale)) Scale = 1;
  const double s = Scale;

  Size.Hole = r.Hole * s;
  Size.CounterBore = r.CounterBore * s;
  Size.CounterBoreDepth = r.CounterBoreDepth * s;
  Size.CounterSink = r.CounterSink * s;
  Size.CounterSinkDepth = r.CounterSinkDepth * s;
  Size.CounterSinkHalfAngle = r.CounterSinkHalf;
  Size.CounterDrill = r.CounterDrill * s;
  Size.CounterDrillDepth = r.CounterDrillDepth * s;
  Size.CounterDrillHalfAngle = r.CounterDrillHalf;
  Size.CounterDrillSink = r.CounterDrillSink * s;
  Size.BottomHalfAngle = r.BottomHalf;
  Size.ThreadBand = (r.Thread - r.Hole) * s;
  Size.Pitch = r.Pitch > 0 ? std::max(r.Pitch * s, kMinPitch) : 0;
  const double holeEnd = Blind ? Top + length * s : Bottom;
  if (Name.HoleKind == K::Tapered) {
    // The row's diameter is at the anchored end; the taper narrows from it over the hole.
    Size.TaperWide = Size.Hole;
    Size.TaperNarrow = std::max(0.0, Size.Hole - (holeEnd - Top) * TanDeg(r.TaperAngle));
  }
  BuildWall(holeEnd);
  DepthEnd = Blind && r.Depth > 0 ? Top + r.Depth * s : HoleEnd;
  FeatureDepthEnd = FeatureEnd;
  if (Name.Thread) {
    ThreadStart = HoleStart;
    ThreadDepthEnd = r.ThreadDepth > 0 ? HoleStart + r.ThreadDepth * s : HoleEnd;
    ThreadEnd = std::min(ThreadDepthEnd, HoleEnd);
    // A pitch longer than the thread is drawn as long as the thread.
    if (Size.Pitch > 0)
      Size.Pitch = std::min(Size.Pitch, std::max(ThreadEnd - ThreadStart, kMinPitch));
  }
}
