#include "StdHoleGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
double TanDeg(double deg) { return std::tan(deg * kPi / 180); }
// A blind hole's straight part ends this far below the top surface.
constexpr double kBlindLength = 172;
// With a thread depth the thread stops at this share of the main hole.
constexpr double kThreadShare = 0.6;
}  // namespace

StdHoleGeometry::StdHoleGeometry(const StdIconName& name) : Name(name) {
  // Without a depth and a bottom angle nothing says where the hole ends: it goes through.
  Blind = name.Depth || name.BottomAngle;
  Size.CounterSinkDepth = (Size.CounterSink - Size.Hole) / TanDeg(Size.CounterSinkHalfAngle);
  BuildWall(Blind ? Top + kBlindLength : Bottom);
  if (name.Thread) {
    ThreadStart = HoleStart;
    const double length = HoleEnd - HoleStart;
    // Whole pitches, so the thread's teeth end cleanly.
    const double threaded = name.ThreadDepth ? length * kThreadShare : length;
    ThreadEnd = HoleStart + std::floor(threaded / Size.Pitch) * Size.Pitch;
  }
  DepthEnd = HoleEnd;
  FeatureDepthEnd = FeatureEnd;
  ThreadDepthEnd = ThreadEnd;
}

void StdHoleGeometry::BuildWall(double holeEnd) {
  using K = StdIconName;
  const Sizes& s = Size;
  HoleEnd = holeEnd;
  double end = s.Hole;
  switch (Name.HoleKind) {
    case K::Tapered:
      // Wider at the anchored end: option 1 anchors the top, 0 the bottom.
      end = Name.Option == 1 ? s.TaperNarrow : s.TaperWide;
      Wall.push_back({Name.Option == 1 ? s.TaperWide : s.TaperNarrow, Top});
      break;
    case K::CounterBored:
      FeatureEnd = Top + s.CounterBoreDepth;
      Wall = {{s.CounterBore, Top}, {s.CounterBore, FeatureEnd}, {s.Hole, FeatureEnd}};
      break;
    case K::CounterSunk:
      FeatureEnd = Top + s.CounterSinkDepth;
      Apex = Top + s.CounterSink / TanDeg(s.CounterSinkHalfAngle);
      Wall = {{s.CounterSink, Top}, {s.Hole, FeatureEnd}};
      break;
    case K::CounterDrilled: {
      FeatureEnd = Top + s.CounterDrillDepth;
      if (Name.Mode == 1) {
        Wall = {{s.CounterDrillSink, Top},
                {s.CounterDrill, Top + (s.CounterDrillSink - s.CounterDrill) / TanDeg(45)}};
      } else {
        Wall = {{s.CounterDrill, Top}};
      }
      Wall.push_back({s.CounterDrill, FeatureEnd});
      // A counterdrill narrower than the hole has no cone.
      const double cone =
          std::max(0.0, (s.CounterDrill - s.Hole) / TanDeg(s.CounterDrillHalfAngle));
      Apex = FeatureEnd + s.CounterDrill / TanDeg(s.CounterDrillHalfAngle);
      Wall.push_back({s.Hole, FeatureEnd + cone});
      break;
    }
    default:
      Wall.push_back({s.Hole, Top});
      break;
  }
  HoleStart = Wall.back().Y;
  // A feature that reaches past a blind hole's end leaves no straight part.
  if (Blind) HoleEnd = std::max(HoleEnd, HoleStart);
  Wall.push_back({end, HoleEnd});
  Tip = HoleEnd;
  if (Blind) {
    if (Name.BottomAngle) Tip = HoleEnd + end / TanDeg(s.BottomHalfAngle);
    Wall.push_back({0, Tip});
  }
}

double StdHoleGeometry::HoleRadiusAt(double y) const {
  // The main hole is the segment that starts at HoleStart.
  for (std::size_t i = 0; i + 1 < Wall.size(); ++i) {
    const StdPoint& a = Wall[i];
    const StdPoint& b = Wall[i + 1];
    if (a.Y == HoleStart && b.Y > a.Y) {
      const double t = std::clamp((y - a.Y) / (b.Y - a.Y), 0.0, 1.0);
      return a.X + t * (b.X - a.X);
    }
  }
  return Size.Hole;
}

std::vector<StdVoidSpan> StdHoleGeometry::VoidSpans() const {
  std::vector<double> cuts{Top, Bottom};
  for (const StdPoint& p : Wall) cuts.push_back(p.Y);
  if (Name.Thread) cuts.insert(cuts.end(), {ThreadStart, ThreadEnd});
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  std::vector<StdVoidSpan> spans;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double y0 = cuts[i], y1 = cuts[i + 1];
    if (y0 < Top || y1 > Bottom) continue;
    const double mid = (y0 + y1) / 2;
    StdVoidSpan span{y0, y1, 0, 0};
    // The wall segment that spans this interval (none below a blind hole's point: all material).
    for (std::size_t k = 0; k + 1 < Wall.size(); ++k) {
      const StdPoint& a = Wall[k];
      const StdPoint& b = Wall[k + 1];
      if (b.Y <= a.Y || mid < a.Y || mid > b.Y) continue;
      span.R0 = a.X + (b.X - a.X) * (y0 - a.Y) / (b.Y - a.Y);
      span.R1 = a.X + (b.X - a.X) * (y1 - a.Y) / (b.Y - a.Y);
      break;
    }
    if (Threaded(mid)) {
      span.R0 += Size.ThreadBand;
      span.R1 += Size.ThreadBand;
    }
    spans.push_back(span);
  }
  return spans;
}
