/*
 * Parses a small standard afresh on each call, so a test can alter what it gets without touching
 * another's. Members keep the order written here, which puts the section types ahead of the
 * children that name them, as the one-pass loader needs.
 */
#include "MiniStandard.h"

nlohmann::ordered_json MiniStandard::Json() {
  return nlohmann::ordered_json::parse(R"({
  "format": "torvex-standard",
  "version": 1,
  "name": "Mini",
  "lateType": "ORKStd_Standard",
  "readOnly": false,
  "sectionTypes": {
    "CB": ["Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"],
    "ShellValues": ["Name", "DefaultThickness", {"name": "Side", "type": "integer"}]
  },
  "children": [
    {"name": "Units", "lateType": "ORKStd_Units", "children": [
      {"name": "Length", "lateType": "ORKStd_UnitEntry", "text": "mm"},
      {"name": "Angle", "lateType": "ORKStd_UnitEntry", "text": "deg"}]},
    {"name": "CounterBoredHoleValues", "lateType": "ORKStd_CounterBoredHoleFormat", "sectionType": "CB",
     "rows": [["M3", 3.4, 6, 3.4], ["M4", 4.5, 8, 4.4]]},
    {"name": "Shell", "lateType": "ORKStd_Shell", "sectionType": "ShellValues", "values": ["Shell", 2, 0]}
  ]
})");
}
