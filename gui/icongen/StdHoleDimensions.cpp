#include "StdHoleDimensions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kFontSize = 12;
constexpr double kBandGap = 22;    // from the part to the first diameter line
constexpr double kLevelStep = 28;  // between two diameter lines
constexpr double kLaneGap = 20;    // from the part to the first depth lane
constexpr double kLaneStep = 24;
constexpr double kMarginGap = 14;  // between the left labels and the part
constexpr double kLineHeight = 14;
const char* const kDimStyle = "stroke=\"#1f5fbf\" stroke-width=\"1\"";
const char* const kArrowStyle = "fill=\"#1f5fbf\" stroke=\"none\"";
const char* const kTextStyle =
    "font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\" fill=\"#142a52\"";
// A value that cannot be made as given: red, dashed and thicker (not the colour alone), and a
// class a reader of the file can find.
const char* const kMarkedDimStyle =
    "class=\"impossible\" stroke=\"#c62828\" stroke-width=\"1.6\" stroke-dasharray=\"5 3\"";
const char* const kMarkedArrowStyle = "fill=\"#c62828\" stroke=\"none\"";
const char* const kMarkedTextStyle =
    "font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\" font-weight=\"bold\" "
    "fill=\"#c62828\"";

double Rad(double deg) { return deg * kPi / 180; }

// A point on a circle, the angle counted in degrees from straight up, clockwise.
StdPoint OnCircle(StdPoint c, double r, double deg) {
  return {c.X + r * std::sin(Rad(deg)), c.Y - r * std::cos(Rad(deg))};
}

// A filled arrowhead whose tip is at tip, pointing along (dx, dy).
std::vector<StdPoint> Arrowhead(StdPoint tip, double dx, double dy) {
  const double n = std::hypot(dx, dy);
  dx /= n;
  dy /= n;
  constexpr double length = 7, half = 2.4;
  return {tip,
          {tip.X - dx * length - dy * half, tip.Y - dy * length + dx * half},
          {tip.X - dx * length + dy * half, tip.Y - dy * length - dx * half}};
}

std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// A margin label that is too wide breaks at the blank nearest its middle.
std::vector<std::string> Wrap(const std::string& text, double width) {
  if (StdHoleDimensions::TextWidth(text) <= width) return {text};
  std::size_t best = std::string::npos;
  const double middle = static_cast<double>(text.size()) / 2.0;
  for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
    if (best == std::string::npos ||
        std::abs(static_cast<double>(i) - middle) < std::abs(static_cast<double>(best) - middle))
      best = i;
  if (best == std::string::npos) return {text};
  return {text.substr(0, best), text.substr(best + 1)};
}
}  // namespace

double StdHoleDimensions::TextWidth(const std::string& text) {
  return 0.62 * kFontSize * static_cast<double>(CodePoints(text));
}

StdHoleDimensions::StdHoleDimensions(const StdHoleGeometry& g, Titles titles,
                                     std::set<std::string> marked)
    : _G(g), _Titles(std::move(titles)), _Keys(g.Name.DimensionKeys()), _Marked(std::move(marked)) {
  Plan();
}

const char* StdHoleDimensions::DimStyle(const std::string& key) const {
  return _Marked.count(key) ? kMarkedDimStyle : kDimStyle;
}
const char* StdHoleDimensions::ArrowStyle(const std::string& key) const {
  return _Marked.count(key) ? kMarkedArrowStyle : kArrowStyle;
}
const char* StdHoleDimensions::TextStyle(const std::string& key) const {
  return _Marked.count(key) ? kMarkedTextStyle : kTextStyle;
}

bool StdHoleDimensions::Declared(const std::string& key) const {
  return std::find(_Keys.begin(), _Keys.end(), key) != _Keys.end();
}

void StdHoleDimensions::Plan() {
  using G = StdHoleGeometry;
  using K = StdIconName;
  const StdIconName& n = _G.Name;
  const double band = _G.Size.ThreadBand;
  const double top = _G.Wall.front().X;
  const double threadEnd = _G.ThreadEnd;
  // The main hole's diameters go to its open end: the top for a simple hole or a taper anchored
  // there, else the bottom, under the counterbore, countersink or counterdrill.
  const bool holeAbove = n.HoleKind == K::Simple || (n.HoleKind == K::Tapered && n.Option == 1);
  if (holeAbove) {
    _Diameters.push_back({"DiamLabel", Band::Above, top, G::Top});
    _Diameters.push_back({"ThDiamLabel", Band::Above, top + band, G::Top});
  } else if (n.HoleKind == K::Tapered) {
    // Anchored at the bottom: the diameter is measured there, the thread where it starts.
    _Diameters.push_back({"DiamLabel", Band::Below, _G.HoleRadiusAt(_G.HoleEnd), _G.HoleEnd});
    _Diameters.push_back({"ThDiamLabel", Band::Above, top + band, G::Top});
  } else {
    _Diameters.push_back({"DiamLabel", Band::Below, _G.HoleRadiusAt(_G.HoleEnd), _G.HoleEnd});
    _Diameters.push_back(
        {"ThDiamLabel", Band::Below, _G.HoleRadiusAt(threadEnd) + band, threadEnd});
  }
  switch (n.HoleKind) {
    case K::CounterBored:
      _Diameters.push_back({"CBDiamLabel", Band::Above, _G.Size.CounterBore, G::Top});
      _Lengths.push_back({"CBDepthLabel", G::Top, _G.FeatureDepthEnd, 0, _G.Size.CounterBore});
      break;
    case K::CounterSunk: {
      const double h = _G.Size.CounterSinkHalfAngle;
      _Diameters.push_back({"CSDiamLabel", Band::Above, _G.Size.CounterSink, G::Top});
      _Lengths.push_back({"CSDepthLabel", G::Top, _G.FeatureDepthEnd, 0, _G.Size.Hole});
      _Angles.push_back(
          {"CSAngleLabel",
           {G::Axis, _G.Apex},
           // Nearer the hole than the top, so the arc and its label clear the surface.
           (0.75 * _G.Size.Hole + 0.25 * _G.Size.CounterSink) / std::sin(Rad(h)),
           -h,
           h,
           true,
           false});
      break;
    }
    case K::CounterDrilled: {
      const double cylinderTop = _G.Wall[n.Mode == 1 ? 1 : 0].Y;
      _Diameters.push_back({"CDDiamLabel", Band::Above, _G.Size.CounterDrill, cylinderTop});
      _Diameters.push_back({"CDSDiamLabel", Band::Above, _G.Size.CounterDrillSink, G::Top});
      _Lengths.push_back({"CDDepthLabel", G::Top, _G.FeatureDepthEnd, 0, _G.Size.CounterDrill});
      const double h = _G.Size.CounterDrillHalfAngle;
      _Angles.push_back({"CDAngleLabel",
                         {G::Axis, _G.Apex},
                         (_G.Size.Hole + _G.Size.CounterDrill) / 2 / std::sin(Rad(h)),
                         -h,
                         h,
                         true,
                         false});
      break;
    }
    case K::Tapered: {
      // Measured at the anchored end, from the straight line along the axis to the wall.
      const bool atTop = n.Option == 1;
      const StdPoint corner{G::Axis - _G.Size.TaperWide, atTop ? G::Top : _G.HoleEnd};
      const StdPoint other{G::Axis - _G.Size.TaperNarrow, atTop ? _G.HoleEnd : G::Top};
      const double wall =
          std::atan2(other.X - corner.X, -(other.Y - corner.Y)) * 180 / kPi;  // from up
      // The arc keeps clear of the thread, which starts at the top.
      _Angles.push_back({"TAngleLabel", corner, (atTop ? 0.85 : 0.4) * std::abs(other.Y - corner.Y),
                         atTop ? wall : 0, atTop ? 180 : wall, false, true});
      break;
    }
    default:
      break;
  }
  _Lengths.push_back({"ThDepthLabel", _G.ThreadStart, _G.ThreadDepthEnd,
                      _G.HoleRadiusAt(_G.ThreadStart) + band, _G.HoleRadiusAt(threadEnd) + band});
  _Lengths.push_back({"DepthLabel", G::Top, _G.DepthEnd, 0, _G.HoleRadiusAt(_G.HoleEnd)});
  if (n.BottomAngle) {
    const double h = _G.Size.BottomHalfAngle;
    const double flank = _G.HoleRadiusAt(_G.HoleEnd) / std::sin(Rad(h));
    _Angles.push_back({"BAngleLabel", {G::Axis, _G.Tip}, 0.95 * flank, -h, h, true, false});
  }
  auto undeclared = [this](const auto& d) { return !Declared(d.Key); };
  _Diameters.erase(std::remove_if(_Diameters.begin(), _Diameters.end(), undeclared),
                   _Diameters.end());
  _Lengths.erase(std::remove_if(_Lengths.begin(), _Lengths.end(), undeclared), _Lengths.end());
  _Angles.erase(std::remove_if(_Angles.begin(), _Angles.end(), undeclared), _Angles.end());
}

void StdHoleDimensions::Draw(StdSvgCanvas& svg) {
  // Narrower diameters sit nearer the part. The lines farther out are drawn first, so the
  // labels nearer the part cover the extension lines that pass behind them.
  std::stable_sort(_Diameters.begin(), _Diameters.end(),
                   [](const Diameter& a, const Diameter& b) { return a.Radius < b.Radius; });
  std::vector<int> levels;
  int above = 0, below = 0;
  for (const Diameter& d : _Diameters) levels.push_back(d.Where == Band::Above ? above++ : below++);
  for (std::size_t i = _Diameters.size(); i-- > 0;) DrawDiameter(svg, _Diameters[i], levels[i]);
  for (std::size_t lane = _Lengths.size(); lane-- > 0;)
    DrawLength(svg, _Lengths[lane], static_cast<int>(lane));

  // Margin labels keep the order of their targets and never overlap.
  struct Slot {
    int Angle;  // index into _Angles, -1 for the pitch
    double Want;
    double Height;
  };
  std::vector<Slot> slots;
  const double width = StdHoleGeometry::Left - kMarginGap - 6;
  auto height = [&](const std::string& key) {
    return kLineHeight * static_cast<double>(Wrap(_Titles(key), width).size()) + 6;
  };
  for (std::size_t i = 0; i < _Angles.size(); ++i) {
    const Angle& a = _Angles[i];
    const StdPoint t = OnCircle(a.Centre, a.Radius, (a.Start + a.End) / 2);
    slots.push_back({static_cast<int>(i), t.Y + 4, height(a.Key)});
  }
  if (Declared("PitchLabel")) slots.push_back({-1, PitchTarget().Y + 4, height("PitchLabel")});
  std::stable_sort(slots.begin(), slots.end(),
                   [](const Slot& a, const Slot& b) { return a.Want < b.Want; });
  double next = 0;
  std::vector<double> ys;
  for (const Slot& s : slots) {
    ys.push_back(std::max(s.Want, next));
    next = ys.back() + s.Height;
  }
  // Pushed off the bottom: move the whole column up.
  const double overflow = next - (StdHoleGeometry::Height - 8);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const double y = overflow > 0 ? ys[i] - overflow : ys[i];
    if (slots[i].Angle < 0)
      DrawPitch(svg, y);
    else
      DrawAngle(svg, _Angles[static_cast<std::size_t>(slots[i].Angle)], y);
  }
}

void StdHoleDimensions::Label(StdSvgCanvas& svg, StdPoint at, const std::string& key) const {
  const std::string text = _Titles(key);
  const double w = TextWidth(text) + 6;
  svg.Rect(at.X - w / 2, at.Y - kFontSize, w, kFontSize + 4,
           "fill=\"#ffffff\" fill-opacity=\"0.9\" stroke=\"none\"");
  svg.Text(at, text, "middle", TextStyle(key));
}

void StdHoleDimensions::DrawDiameter(StdSvgCanvas& svg, const Diameter& d, int level) const {
  using G = StdHoleGeometry;
  const bool above = d.Where == Band::Above;
  const double y =
      above ? G::Top - kBandGap - kLevelStep * level : G::Bottom + kBandGap + kLevelStep * level;
  const double beyond = above ? y - 5 : y + 5;
  svg.BeginGroup("dim-" + d.Key, DimStyle(d.Key));
  for (double side : {-1.0, 1.0}) {
    const double x = G::Axis + side * d.Radius;
    svg.Line({x, d.From}, {x, beyond});
    svg.Polygon(Arrowhead({x, y}, side, 0), ArrowStyle(d.Key));
  }
  svg.Line({G::Axis - d.Radius, y}, {G::Axis + d.Radius, y});
  // On the side away from the part, clear of the line's own extension lines.
  Label(svg, {G::Axis, above ? y - 5 : y + 15}, d.Key);
  svg.EndGroup();
}

void StdHoleDimensions::DrawLength(StdSvgCanvas& svg, const Length& l, int lane) const {
  using G = StdHoleGeometry;
  const double x = G::Right + kLaneGap + kLaneStep * lane;
  svg.BeginGroup("dim-" + l.Key, DimStyle(l.Key));
  // Extension lines leave the feature; on the top surface they start at the part's edge.
  auto start = [](double y, double r) { return y == G::Top ? G::Right + 3 : G::Axis + r + 2; };
  svg.Line({start(l.From, l.FromRadius), l.From}, {x + 5, l.From});
  svg.Line({start(l.To, l.ToRadius), l.To}, {x + 5, l.To});
  svg.Line({x, l.From}, {x, l.To});
  svg.Polygon(Arrowhead({x, l.From}, 0, -1), ArrowStyle(l.Key));
  svg.Polygon(Arrowhead({x, l.To}, 0, 1), ArrowStyle(l.Key));
  // Turned upright, a long label stays inside the picture.
  const double half = TextWidth(_Titles(l.Key)) / 2;
  const double middle = (l.From + l.To) / 2;
  const StdPoint at{x + 14,
                    half * 2 < G::Height ? std::clamp(middle, half, G::Height - half) : middle};
  svg.BeginGroup("", "transform=\"rotate(-90 " + StdSvgCanvas::Number(at.X) + " " +
                         StdSvgCanvas::Number(at.Y) + ")\"");
  Label(svg, at, l.Key);
  svg.EndGroup();
  svg.EndGroup();
}

void StdHoleDimensions::DrawAngle(StdSvgCanvas& svg, const Angle& a, double labelY) const {
  svg.BeginGroup("dim-" + a.Key, DimStyle(a.Key));
  if (a.Reference)
    svg.Line(a.Centre, OnCircle(a.Centre, a.Radius * 1.15, a.Start == 0 ? 0 : 180),
             "stroke-dasharray=\"8 2\"");
  std::vector<StdPoint> arc;
  const int steps = std::max(2, static_cast<int>(std::abs(a.End - a.Start) / 3));
  for (int i = 0; i <= steps; ++i)
    arc.push_back(OnCircle(a.Centre, a.Radius, a.Start + (a.End - a.Start) * i / steps));
  svg.Polyline(arc, a.Arrows ? "" : "stroke-width=\"1.6\"");
  if (!a.Arrows) {
    // Too short for arrowheads: radial ticks mark its ends.
    for (double deg : {a.Start, a.End})
      svg.Line(OnCircle(a.Centre, a.Radius - 5, deg), OnCircle(a.Centre, a.Radius + 5, deg));
  } else {
    // Tangents at the ends, pointing away from the arc's middle.
    const double s = Rad(a.Start), e = Rad(a.End);
    svg.Polygon(Arrowhead(arc.front(), -std::cos(s), -std::sin(s)), ArrowStyle(a.Key));
    svg.Polygon(Arrowhead(arc.back(), std::cos(e), std::sin(e)), ArrowStyle(a.Key));
  }
  MarginLabel(svg, a.Key, OnCircle(a.Centre, a.Radius, (a.Start + a.End) / 2), labelY);
  svg.EndGroup();
}

StdPoint StdHoleDimensions::PitchTarget() const {
  using G = StdHoleGeometry;
  const double pitch = _G.Size.Pitch;
  const int pitches =
      pitch > 0 ? static_cast<int>(std::lround((_G.ThreadEnd - _G.ThreadStart) / pitch)) : 0;
  const double y = _G.ThreadStart + pitch * std::max(0, pitches / 2 - 1);
  return {G::Axis - _G.HoleRadiusAt(y) - _G.Size.ThreadBand - 12, y - 12};
}

void StdHoleDimensions::DrawPitch(StdSvgCanvas& svg, double labelY) const {
  using G = StdHoleGeometry;
  const StdPoint t = PitchTarget();
  const double y0 = t.Y + 12, y1 = y0 + _G.Size.Pitch;
  svg.BeginGroup("dim-PitchLabel", DimStyle("PitchLabel"));
  for (double y : {y0, y1})
    svg.Line({G::Axis - _G.HoleRadiusAt(y) - _G.Size.ThreadBand - 1, y}, {t.X - 5, y});
  svg.Line({t.X, y0 - 12}, {t.X, y1 + 12});
  svg.Polygon(Arrowhead({t.X, y0}, 0, 1), ArrowStyle("PitchLabel"));
  svg.Polygon(Arrowhead({t.X, y1}, 0, -1), ArrowStyle("PitchLabel"));
  MarginLabel(svg, "PitchLabel", t, labelY);
  svg.EndGroup();
}

void StdHoleDimensions::MarginLabel(StdSvgCanvas& svg, const std::string& key, StdPoint target,
                                    double y) const {
  using G = StdHoleGeometry;
  const double right = G::Left - kMarginGap;
  const std::vector<std::string> lines = Wrap(_Titles(key), right - 6);
  const double mid = y + kLineHeight * (static_cast<double>(lines.size()) - 1) / 2;
  svg.Line({right + 4, mid - 4}, target);
  svg.Circle(target, 1.8, ArrowStyle(key));
  for (std::size_t i = 0; i < lines.size(); ++i)
    svg.Text({right, y + kLineHeight * static_cast<double>(i)}, lines[i], "end", TextStyle(key));
}
