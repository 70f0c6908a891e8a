/*
 * Collects SVG elements as text in _Body, in call order, which is also the painting order: later
 * elements cover earlier ones. The drawing methods build their element and hand it to Open, which
 * indents it by _Depth. BeginGroup and EndGroup move that depth and must be paired by the caller
 * before Finish wraps the body in the svg element. Attribute strings go in as given, so they must
 * already be valid XML.
 */
#include "StdSvgCanvas.h"

#include <cmath>
#include <cstdio>

StdSvgCanvas::StdSvgCanvas(int width, int height) : _Width(width), _Height(height) {}

std::string StdSvgCanvas::Number(double v) {
  // Halves round away from zero: 12.25 becomes 12.3, while 12.04 becomes 12.0 and is then cut to
  // "12".
  double r = std::round(v * 10) / 10;
  // Negative zero compares equal to 0, so this assignment drops its sign: -0.04 is written as "0".
  if (r == 0) r = 0;  // no "-0"
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", r);
  std::string s = buf;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

// One pass over the input, so the ampersands of the inserted entities are not escaped again. The
// double quote is covered because BeginGroup puts the id inside a quoted attribute.
std::string StdSvgCanvas::Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Adds no line break; callers end their element with one.
void StdSvgCanvas::Open(const std::string& element) {
  _Body.append(static_cast<std::size_t>(_Depth) * 2, ' ');
  _Body += element;
}

void StdSvgCanvas::BeginGroup(const std::string& id, const std::string& attributes) {
  Open("<g" + (id.empty() ? std::string() : " id=\"" + Escape(id) + "\"") +
       (attributes.empty() ? "" : " " + attributes) + ">\n");
  ++_Depth;
}

void StdSvgCanvas::EndGroup() {
  // Lowered before writing, so the closing tag lines up with its opening tag.
  --_Depth;
  Open("</g>\n");
}

void StdSvgCanvas::Line(StdPoint a, StdPoint b, const std::string& attributes) {
  Open("<line x1=\"" + Number(a.X) + "\" y1=\"" + Number(a.Y) + "\" x2=\"" + Number(b.X) +
       "\" y2=\"" + Number(b.Y) + "\"" + (attributes.empty() ? "" : " " + attributes) + "/>\n");
}

namespace {
// The points (0, 0) and (10.25, 5) give "0,0 10.3,5".
std::string PointList(const std::vector<StdPoint>& points) {
  std::string list;
  for (const StdPoint& p : points) {
    if (!list.empty()) list += ' ';
    list += StdSvgCanvas::Number(p.X) + "," + StdSvgCanvas::Number(p.Y);
  }
  return list;
}
}  // namespace

void StdSvgCanvas::Polyline(const std::vector<StdPoint>& points, const std::string& attributes) {
  // SVG fills a polyline black by default, hence the fixed fill. The attributes must not contain
  // another fill, as XML forbids repeating an attribute.
  Open("<polyline points=\"" + PointList(points) + "\" fill=\"none\"" +
       (attributes.empty() ? "" : " " + attributes) + "/>\n");
}

void StdSvgCanvas::Polygon(const std::vector<StdPoint>& points, const std::string& attributes) {
  // The renderer joins the last point to the first, so the start need not be repeated. The fill is
  // left to the attributes.
  Open("<polygon points=\"" + PointList(points) + "\"" +
       (attributes.empty() ? "" : " " + attributes) + "/>\n");
}

void StdSvgCanvas::Rect(double x, double y, double w, double h, const std::string& attributes) {
  Open("<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) +
       "\" height=\"" + Number(h) + "\"" + (attributes.empty() ? "" : " " + attributes) + "/>\n");
}

void StdSvgCanvas::Circle(StdPoint c, double r, const std::string& attributes) {
  Open("<circle cx=\"" + Number(c.X) + "\" cy=\"" + Number(c.Y) + "\" r=\"" + Number(r) + "\"" +
       (attributes.empty() ? "" : " " + attributes) + "/>\n");
}

void StdSvgCanvas::Text(StdPoint at, const std::string& text, const std::string& anchor,
                        const std::string& attributes) {
  // Only the text is escaped; the anchor is written as given. Y is the baseline of the letters,
  // not their top.
  Open("<text x=\"" + Number(at.X) + "\" y=\"" + Number(at.Y) + "\" text-anchor=\"" + anchor +
       "\"" + (attributes.empty() ? "" : " " + attributes) + ">" + Escape(text) + "</text>\n");
}

// The text is not escaped and must not contain two hyphens in a row, which XML forbids inside a
// comment.
void StdSvgCanvas::Comment(const std::string& text) { Open("<!-- " + text + " -->\n"); }

// Leaves _Body untouched, so a second call returns the same document. The viewBox equals the size,
// which makes one coordinate unit one pixel at the nominal size.
std::string StdSvgCanvas::Finish() {
  const std::string w = std::to_string(_Width), h = std::to_string(_Height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" +
         w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n" + _Body + "</svg>\n";
}
