#pragma once
// The pieces of a hole picture name ("F_Hole" kind 0 bottomAngle option thread [mode] "Std" depth
// threadDepth) and the values each drawing dimensions: the name's flags decide which lines a
// person sees, so the name is the single source of both.
#include <optional>
#include <string>
#include <vector>

struct StdIconName {
  enum Kind { Simple = 0, Tapered = 1, CounterBored = 2, CounterSunk = 3, CounterDrilled = 4 };

  int HoleKind = Simple;
  bool BottomAngle = false;
  int Option = 0;  // the tapered hole's anchor: 0 bottom, 1 top
  bool Thread = false;
  int Mode = 0;  // countersunk 0..2, counterdrilled 0..1; not part of the name of other kinds
  bool Depth = false;
  bool ThreadDepth = false;

  std::string Text() const;
  // The pieces of a name that can occur; nullopt for any other text.
  static std::optional<StdIconName> Parse(const std::string& text);
  // Every name the value panels can ask for, in a fixed order (kind, mode or option, flags).
  static std::vector<StdIconName> All();
  // Catalog keys (control names of the value labels) of the values this drawing dimensions.
  std::vector<std::string> DimensionKeys() const;
  // The panel class whose catalog titles the drawing's labels.
  static std::string CatalogOf(int kind);

  bool operator==(const StdIconName&) const = default;
};
