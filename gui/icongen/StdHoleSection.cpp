#include "StdHoleSection.h"

#include <algorithm>
#include <utility>

namespace {
constexpr double kHatchStep = 11;  // along x between two 45 degree lines
constexpr int kMaxTeeth = 1000;    // more than a picture's height holds
const char* const kHatchStyle = "stroke=\"#8c939b\" stroke-width=\"0.8\"";
const char* const kOutlineStyle =
    "stroke=\"#1d1d1d\" stroke-width=\"2.2\" stroke-linejoin=\"round\"";
const char* const kEdgeStyle = "stroke=\"#1d1d1d\" stroke-width=\"1\"";
const char* const kThreadStyle = "stroke=\"#2b4670\" stroke-width=\"1\"";

using Interval = std::pair<double, double>;

// Where a linear function f (f0 at y0, f1 at y1) is positive inside [y0, y1].
bool Positive(double y0, double y1, double f0, double f1, Interval& out) {
  if (f0 <= 0 && f1 <= 0) return false;
  if (f0 > 0 && f1 > 0) {
    out = {y0, y1};
    return true;
  }
  const double cross = y0 + (y1 - y0) * f0 / (f0 - f1);
  out = f0 > 0 ? Interval{y0, cross} : Interval{cross, y1};
  return out.second > out.first;
}
}  // namespace

void StdHoleSection::Draw(const StdHoleGeometry& g, StdSvgCanvas& svg) {
  svg.Rect(0, 0, StdHoleGeometry::Width, StdHoleGeometry::Height, "fill=\"#ffffff\"");
  svg.BeginGroup("section", "");
  Hatch(g, svg);
  if (g.Name.Thread) Thread(g, svg);
  Outline(g, svg);
  svg.EndGroup();
}

void StdHoleSection::Hatch(const StdHoleGeometry& g, StdSvgCanvas& svg) {
  using G = StdHoleGeometry;
  const std::vector<StdVoidSpan> spans = g.VoidSpans();
  svg.BeginGroup("hatch", kHatchStyle);
  // Lines x = y + c, clipped to the part and cut where the void is.
  // Stepped by adding, so the same drawing always has the same lines.
  double c = G::Left - G::Bottom + kHatchStep / 2;
  while (c < G::Right - G::Top) {
    std::vector<Interval> pieces;
    const double boxFrom = G::Left - c, boxTo = G::Right - c;
    for (const StdVoidSpan& s : spans) {
      const double y0 = std::max(s.Y0, boxFrom), y1 = std::min(s.Y1, boxTo);
      if (y1 <= y0) continue;
      auto radius = [&s](double y) { return s.R0 + (s.R1 - s.R0) * (y - s.Y0) / (s.Y1 - s.Y0); };
      auto offset = [&](double y) { return y + c - G::Axis; };
      Interval right, left;
      if (Positive(y0, y1, offset(y0) - radius(y0), offset(y1) - radius(y1), right))
        pieces.push_back(right);
      if (Positive(y0, y1, -offset(y0) - radius(y0), -offset(y1) - radius(y1), left))
        pieces.push_back(left);
    }
    std::sort(pieces.begin(), pieces.end());
    std::vector<Interval> merged;
    for (const Interval& p : pieces) {
      if (!merged.empty() && p.first <= merged.back().second + 1e-6)
        merged.back().second = std::max(merged.back().second, p.second);
      else
        merged.push_back(p);
    }
    for (const Interval& m : merged)
      if (m.second - m.first > 0.5) svg.Line({m.first + c, m.first}, {m.second + c, m.second});
    c += kHatchStep;
  }
  svg.EndGroup();
}

void StdHoleSection::Thread(const StdHoleGeometry& g, StdSvgCanvas& svg) {
  using G = StdHoleGeometry;
  const double ts = g.ThreadStart, te = g.ThreadEnd;
  const double r0 = g.HoleRadiusAt(ts), r1 = g.HoleRadiusAt(te);
  const double band = g.Size.ThreadBand, pitch = g.Size.Pitch;
  svg.BeginGroup("thread", kThreadStyle);
  for (double side : {1.0, -1.0}) {
    auto x = [side](double r) { return G::Axis + side * r; };
    svg.Polygon({{x(r0), ts}, {x(r0 + band), ts}, {x(r1 + band), te}, {x(r1), te}},
                "fill=\"#e4ebf5\" stroke=\"none\"");
    // One slanted line per pitch: from the minor diameter up to the major one. No pitch, no teeth.
    int teeth = 0;
    for (double y = ts; pitch > 0 && y + pitch <= te + 1e-6 && teeth++ < kMaxTeeth; y += pitch) {
      const double r = g.HoleRadiusAt(y + pitch);
      svg.Line({x(r), y + pitch}, {x(g.HoleRadiusAt(y) + band), y});
    }
    svg.Line({x(r0 + band), ts}, {x(r1 + band), te});
    svg.Line({x(r1), te}, {x(r1 + band), te});
  }
  svg.EndGroup();
}

void StdHoleSection::Outline(const StdHoleGeometry& g, StdSvgCanvas& svg) {
  using G = StdHoleGeometry;
  svg.BeginGroup("outline", "");
  const double top = g.Wall.front().X;
  // A through hole opens the bottom surface; a blind one leaves it whole.
  const double bottom = g.Blind ? 0 : g.Wall.back().X;
  for (double side : {1.0, -1.0}) {
    const double edge = side > 0 ? G::Right : G::Left;
    svg.Polyline({{G::Axis + side * top, G::Top},
                  {edge, G::Top},
                  {edge, G::Bottom},
                  {G::Axis + side * bottom, G::Bottom}},
                 kOutlineStyle);
    std::vector<StdPoint> wall;
    for (const StdPoint& p : g.Wall) wall.push_back({G::Axis + side * p.X, p.Y});
    svg.Polyline(wall, kOutlineStyle);
  }
  // The circles where the wall changes direction, seen behind the cut.
  for (std::size_t i = 1; i + 1 < g.Wall.size(); ++i) {
    const StdPoint& p = g.Wall[i];
    if (p.X > 0) svg.Line({G::Axis - p.X, p.Y}, {G::Axis + p.X, p.Y}, kEdgeStyle);
  }
  svg.Line({G::Axis, G::Top - 12}, {G::Axis, std::min(g.Tip + 14, G::Bottom + 12)},
           "stroke=\"#5a5a5a\" stroke-width=\"0.8\" stroke-dasharray=\"14 3 2 3\"");
  svg.EndGroup();
}
