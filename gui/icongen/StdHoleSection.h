#pragma once
// Draws the section through the part: the material hatched at 45 degrees, the hole left white,
// the thread band with its own slanted lines, the outlines, the edges seen behind the cut and
// the axis.
#include "StdHoleGeometry.h"
#include "StdSvgCanvas.h"

class StdHoleSection {
 public:
  static void Draw(const StdHoleGeometry& g, StdSvgCanvas& svg);

 private:
  static void Hatch(const StdHoleGeometry& g, StdSvgCanvas& svg);
  static void Thread(const StdHoleGeometry& g, StdSvgCanvas& svg);
  static void Outline(const StdHoleGeometry& g, StdSvgCanvas& svg);
};
