#pragma once
// Writes the SVG of one drawing, element by element, with coordinates rounded to a tenth so that
// the same drawing is always the same bytes. Only the elements every SVG renderer knows are used
// (lines, polylines, polygons, text, groups): no patterns, clips or arcs.
#include <string>
#include <vector>

struct StdPoint {
  double X = 0, Y = 0;
};

class StdSvgCanvas {
 public:
  StdSvgCanvas(int width, int height);

  void BeginGroup(const std::string& id, const std::string& attributes);
  void EndGroup();
  void Line(StdPoint a, StdPoint b, const std::string& attributes = "");
  void Polyline(const std::vector<StdPoint>& points, const std::string& attributes = "");
  void Polygon(const std::vector<StdPoint>& points, const std::string& attributes = "");
  void Rect(double x, double y, double w, double h, const std::string& attributes);
  void Circle(StdPoint c, double r, const std::string& attributes);
  // Text escaped for XML; anchor "start", "middle" or "end".
  void Text(StdPoint at, const std::string& text, const std::string& anchor,
            const std::string& attributes = "");
  void Comment(const std::string& text);

  std::string Finish();

  static std::string Number(double v);
  static std::string Escape(const std::string& text);

 private:
  void Open(const std::string& element);
  std::string _Body;
  int _Depth = 1;
  int _Width, _Height;
};
