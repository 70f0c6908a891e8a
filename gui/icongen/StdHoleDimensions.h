#pragma once
// Dimensions the drawing for exactly the values its name declares, each in a group with the id
// "dim-<label control name>" and labelled with the panel's title for that value: diameters on
// lines above or below the part, depths in lanes on its right, angles and the pitch with their
// labels in the left margin.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "StdHoleGeometry.h"
#include "StdSvgCanvas.h"

class StdHoleDimensions {
 public:
  using Titles = std::function<std::string(const std::string& key)>;

  // Dimensions of the keys in marked are drawn in red, with the class "impossible".
  StdHoleDimensions(const StdHoleGeometry& g, Titles titles, std::set<std::string> marked = {});
  void Draw(StdSvgCanvas& svg);

  // The width a label takes at the drawing's font size (an estimate, generous).
  static double TextWidth(const std::string& text);

 private:
  enum class Band { Above, Below };
  struct Diameter {
    std::string Key;
    Band Where;
    double Radius, From;  // the feature's radius and the height its extension lines start at
  };
  struct Length {
    std::string Key;
    double From, To;              // heights
    double FromRadius, ToRadius;  // where the extension lines leave the feature
  };
  struct Angle {
    std::string Key;
    StdPoint Centre;
    double Radius, Start, End;  // degrees from straight up, clockwise
    bool Arrows;
    bool Reference;  // a taper: draw the straight line the angle is measured from
  };

  void Plan();
  void DrawDiameter(StdSvgCanvas& svg, const Diameter& d, int level) const;
  void DrawLength(StdSvgCanvas& svg, const Length& l, int lane) const;
  void DrawAngle(StdSvgCanvas& svg, const Angle& a, double labelY) const;
  void DrawPitch(StdSvgCanvas& svg, double labelY) const;
  void MarginLabel(StdSvgCanvas& svg, const std::string& key, StdPoint target, double y) const;
  void Label(StdSvgCanvas& svg, StdPoint at, const std::string& key) const;
  const char* DimStyle(const std::string& key) const;
  const char* ArrowStyle(const std::string& key) const;
  const char* TextStyle(const std::string& key) const;
  StdPoint PitchTarget() const;
  bool Declared(const std::string& key) const;

  const StdHoleGeometry& _G;
  Titles _Titles;
  std::vector<std::string> _Keys;
  std::set<std::string> _Marked;
  std::vector<Diameter> _Diameters;
  std::vector<Length> _Lengths;
  std::vector<Angle> _Angles;
};
