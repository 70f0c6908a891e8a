/*
 * Turns a row of table cells into a StdHoleRow in three steps: collect the numbers, derive the
 * flags, attach the checker's warnings. Numbers are kept twice, by column name for SetFlags and by
 * label key for the drawing. KeyOf supplies the label for both values and warnings, so a mark
 * lands on the value it is about. SetFlags reads what the first step stored and has to run after
 * it.
 */
#include "StdHoleRowBuilder.h"

#include <algorithm>
#include <map>

#include "StdStandardChecker.h"

namespace {
using K = StdIconName;

// Accepts a floating or whole number; for other cells it returns false and leaves value as it was.
bool Number(const StdCell& cell, double& value) {
  if (const auto* d = std::get_if<double>(&cell))
    value = *d;
  else if (const auto* n = std::get_if<long long>(&cell))
    value = static_cast<double>(*n);
  else
    return false;
  return true;
}
}  // namespace

int StdHoleRowBuilder::KindOf(const std::string& sectionLateType) {
  static const std::map<std::string, int> kinds{
      {"ORKStd_SimpleHoleFormat", K::Simple},
      {"ORKStd_TaperedHoleFormat", K::Tapered},
      {"ORKStd_CounterBoredHoleFormat", K::CounterBored},
      {"ORKStd_CounterSunkHoleFormat", K::CounterSunk},
      {"ORKStd_CounterDrilledHoleFormat", K::CounterDrilled},
  };
  auto it = kinds.find(sectionLateType);
  return it == kinds.end() ? -1 : it->second;
}

std::string StdHoleRowBuilder::KeyOf(const std::string& sectionLateType, const StdSectionType& type,
                                     int column) {
  if (column == 1) return "DiamLabel";  // the diameter, whatever its name
  // Column 0 holds the title and has no label. A warning whose column is outside the type also
  // gets an empty key and so marks nothing.
  if (column < 1 || column >= static_cast<int>(type.Columns.size())) return {};
  static const std::map<std::string, std::string> keys{
      {"MainDepth", "DepthLabel"},
      {"BottomAngle", "BAngleLabel"},
      {"ThreadDiameter", "ThDiamLabel"},
      {"ThreadDepth", "ThDepthLabel"},
      {"Pitch", "PitchLabel"},
      {"TaperAngle", "TAngleLabel"},
      {"CounterBoreDiameter", "CBDiamLabel"},
      {"CounterBoreDepth", "CBDepthLabel"},
      {"CounterSunkDepth", "CSDepthLabel"},
      {"CounterSunkAngle", "CSAngleLabel"},
      {"CounterSunkDiameter", "CSDiamLabel"},
      {"CounterDrillDiameter", "CDDiamLabel"},
      {"CounterDrillDepth", "CDDepthLabel"},
      {"CounterDrillAngle", "CDAngleLabel"},
  };
  const std::string& name = type.Columns[static_cast<std::size_t>(column)].Name;
  // A counterdrill's countersink has a label of its own.
  if (name == "CounterSunkDiameter" && KindOf(sectionLateType) == K::CounterDrilled)
    return "CDSDiamLabel";
  auto it = keys.find(name);
  // Columns such as Anchor and Mode have no label; they reach SetFlags by name only.
  return it == keys.end() ? std::string() : it->second;
}

namespace {
// What the row leaves at 0 it does not have: a through hole, no thread, a flat bottom. An anchor
// or mode outside its lines is drawn as the panel starts it: at the bottom, line 0.
void SetFlags(StdHoleRow& drawn, const std::map<std::string, double>& numbers) {
  // True only if the row had a numeric cell in that column; a text cell counts as absent.
  auto has = [&numbers](const char* name) { return numbers.count(name) > 0; };
  auto number = [&numbers](const char* name) {
    auto it = numbers.find(name);
    return it == numbers.end() ? 0.0 : it->second;
  };
  StdIconName& n = drawn.Name;
  n.Depth = drawn.Value("DepthLabel") > 0;
  const double bottom = drawn.Degrees("BAngleLabel");
  // Both ends are excluded, as a cone of 180 degrees is flat too: 118 sets the flag, 0 and 180 do
  // not.
  n.BottomAngle = has("BottomAngle") && bottom > 0 && bottom < 180;
  n.Thread = has("ThreadDiameter") && has("Pitch") && drawn.Value("ThDiamLabel") > 0;
  // Depends on Thread, so a thread depth without a thread is ignored.
  n.ThreadDepth = n.Thread && drawn.Value("ThDepthLabel") > 0;
  n.Option = n.HoleKind == K::Tapered && number("Anchor") == 1 ? 1 : 0;
  // A countersunk hole takes modes 1 and 2, and 3 or 1.5 falls back to 0. A counterdrilled one
  // takes only 1; if the row has no numeric Mode, a countersink diameter above 0 selects mode 1,
  // so a diameter of 20 gives 1.
  const double mode = number("Mode");
  if (n.HoleKind == K::CounterSunk)
    n.Mode = mode == 1 || mode == 2 ? static_cast<int>(mode) : 0;
  else if (n.HoleKind == K::CounterDrilled)
    n.Mode = has("Mode") ? (mode == 1 ? 1 : 0) : (drawn.Value("CDSDiamLabel") > 0 ? 1 : 0);
}
}  // namespace

StdHoleRow StdHoleRowBuilder::Build(const std::string& sectionPath, int rowNumber,
                                    const std::string& sectionLateType, const StdSectionType& type,
                                    const StdRow& row, const Units& units) {
  StdHoleRow drawn;
  // KindOf gives -1 for an unknown section type, which is drawn as kind 0.
  drawn.Name.HoleKind = std::max(0, KindOf(sectionLateType));
  if (!row.empty())
    if (const auto* title = std::get_if<std::string>(&row[0])) drawn.Title = *title;
  drawn.LengthUnit = units.Length;
  drawn.AngleUnit = units.Angle;
  drawn.DegreesPerAngleUnit = units.DegreesPerAngleUnit;
  std::map<std::string, double> numbers;  // by column name
  // Starts after the title and stops at the shorter of columns and cells, so a short row is
  // accepted.
  for (std::size_t c = 1; c < type.Columns.size() && c < row.size(); ++c) {
    double v = 0;
    if (!Number(row[c], v)) continue;
    // A Pitch cell of 1.5 is stored as "Pitch" here and as "PitchLabel" in Values.
    numbers[type.Columns[c].Name] = v;
    const std::string key = KeyOf(sectionLateType, type, static_cast<int>(c));
    if (!key.empty()) drawn.Values[key] = v;
  }
  SetFlags(drawn, numbers);
  for (const auto& w : StdStandardChecker::CheckRow(sectionPath, rowNumber, sectionLateType, type,
                                                    row, units.Angle, units.Length)) {
    // The text is kept even when its column has no label to mark.
    drawn.Warnings.push_back(w.Text);
    const std::string key = KeyOf(sectionLateType, type, w.Column);
    if (!key.empty()) drawn.Marked.insert(key);
  }
  return drawn;
}
