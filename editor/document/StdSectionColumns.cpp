/*
 * Describes the columns of a hole section for display: editing control, title, kind of value, unit
 * and choice lines. A section's late type picks a panel, and the panel with a column's name picks
 * an entry in a fixed table, from which the title is looked up in the panel's message catalog with
 * words made from the column's name as fallback. Of puts these together for a whole section, and
 * Format, ByTitle and LineOf then work on the columns it built. Nothing is kept between calls.
 * Sections count from 0 and columns from 1, as the value table is asked for them.
 */
#include "StdSectionColumns.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "ORKMsgCatalog.h"
#include "ORKStandard.h"
#include "StdDecimal.h"
#include "StdMessages.h"

namespace {
using Kind = StdSectionColumn::Kind;

// One table entry, found by column name and panel together. The same name can stand under two
// panels: CounterSunkDiameter is edited by CSDiamSpinner in one and CDSDiamSpinner in the other,
// so a search by name alone would give the wrong control.
struct Known {
  const char* Panel;  // null: every hole panel
  const char* Name;
  const char* Control;
  Kind What;
  const char* Label;  // the caption's key: the title the panel shows beside the control
};

// Each panel name serves twice: it selects entries of kKnown and it is the name of the message
// catalog that Text opens, so a changed spelling loses both the controls and the translated
// titles.
constexpr const char* kCS = "ORKPrtCounterSunkHoleValuePanelFormat";
constexpr const char* kCD = "ORKPrtCounterDrilledHoleValuePanelFormat";
constexpr const char* kCB = "ORKPrtCounterBoredHoleValuePanelFormat";
constexpr const char* kTP = "ORKPrtTaperedHoleValuePanelFormat";

// The controls the hole panels edit each named column with.
constexpr Known kKnown[] = {
    {nullptr, "Name", "DescEditor", Kind::Text, "DescLabel"},
    {nullptr, "Diameter", "DiamSpinner", Kind::Length, "DiamLabel"},
    {nullptr, "MainDepth", "DepthSpinner", Kind::Length, "DepthLabel"},
    {nullptr, "BottomAngle", "BAnglepinner", Kind::Angle, "BAngleLabel"},
    {nullptr, "ThreadDiameter", "ThDiamSpinner", Kind::Length, "ThDiamLabel"},
    {nullptr, "ThreadDepth", "ThDepthSpinner", Kind::Length, "ThDepthLabel"},
    {nullptr, "Pitch", "PitchSpinner", Kind::Length, "PitchLabel"},
    {nullptr, "ThreadDescription", "ThDescEditor", Kind::Text, "ThDescLabel"},
    {kCB, "CounterBoreDiameter", "CBDiamSpinner", Kind::Length, "CBDiamLabel"},
    {kCB, "CounterBoreDepth", "CBDepthSpinner", Kind::Length, "CBDepthLabel"},
    {kCS, "Mode", "ComboMode", Kind::Choice, "ComboLabel"},
    {kCS, "CounterSunkDepth", "CSDepthSpinner", Kind::Length, "CSDepthLabel"},
    {kCS, "CounterSunkAngle", "CSAngleSpinner", Kind::Angle, "CSAngleLabel"},
    {kCS, "CounterSunkDiameter", "CSDiamSpinner", Kind::Length, "CSDiamLabel"},
    {kCD, "Mode", "ComboMode", Kind::Choice, "ComboLabel"},
    {kCD, "CounterDrillDiameter", "CDDiamSpinner", Kind::Length, "CDDiamLabel"},
    {kCD, "CounterDrillDepth", "CDDepthSpinner", Kind::Length, "CDDepthLabel"},
    {kCD, "CounterDrillAngle", "CDAngleSpinner", Kind::Angle, "CDAngleLabel"},
    {kCD, "CounterSunkDiameter", "CDSDiamSpinner", Kind::Length, "CDSDiamLabel"},
    {kTP, "TaperAngle", "TAngleSpinner", Kind::Angle, "TAngleLabel"},
    {kTP, "Anchor", "Frame_Anchor", Kind::Anchor, "Frame_Anchor"},
};

// A choice's caption: its key in the panel's catalog and the English text used when the catalog
// has none.
struct Line {
  const char* Key;
  const char* Default;
};
// The position of a line is the number stored in the Mode column: 0 is depth and angle, 1 depth
// and diameter, 2 angle and diameter. Reordering the lines would change what stored rows appear to
// say.
constexpr Line kCSLines[] = {{"KeyDepthAngle", "Depth & Angle"},
                             {"KeyDepthDiam", "Depth & Diameter"},
                             {"KeyDiamAngle", "Angle & Diameter"}};
constexpr Line kCDLines[] = {{"KeyNoCountersunkDiam", "No Countersunk Diameter"},
                             {"KeyCountersunkDiam", "Countersunk Diameter"}};
// Here too the position is the stored value, 0 for bottom and 1 for top.
constexpr Line kAnchorLines[] = {{"Bottom_Radio_Button", "Bottom"}, {"Top_Radio_Button", "Top"}};

std::string Text(const std::string& catalog, const char* key, const char* fallback) {
  ORKUnicodeString text;
  // An empty catalog name means the section has no panel, so the fallback is taken without a
  // lookup.
  if (!catalog.empty() && ORKMsgCatalog::Lookup(catalog.c_str(), key, text))
    return text.ConvertToUTF8();
  return fallback;
}

template <std::size_t N>
std::vector<std::string> Lines(const std::string& catalog, const Line (&lines)[N]) {
  std::vector<std::string> out;
  for (const Line& l : lines) out.push_back(Text(catalog, l.Key, l.Default));
  return out;
}

// The unit entry the panels read: the Units node beside the section, else the standard's.
std::string Unit(ORKStandard& standard, const std::string& sectionPath, const char* which) {
  // For "Std/TaperPins/TaperedHoleValues" the parent is "Std/TaperPins", so
  // "Std/TaperPins/Units/Length" is tried before "Std/Units/Length". The nearer entry must come
  // first for a folder to have units of its own.
  std::string parent = sectionPath.substr(0, sectionPath.rfind('/'));
  for (const std::string& units :
       {parent + "/Units/", standard.Root()->Path().ConvertToUTF8() + "/Units/"}) {
    ORKUnicodeString symbol;
    if (SUCCEEDED(standard.Values()->GetStringValue((units + which).c_str(), 1, symbol)))
      return symbol.ConvertToUTF8();
  }
  // With neither entry readable the unit is empty, and the column is shown without one.
  return {};
}
}  // namespace

namespace {
bool SameLetters(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal takes the length from the first text alone and
  // would read past the end of a shorter second one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast to unsigned char is needed because tolower is undefined for negative char
           // values, which UTF-8 bytes can be.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

struct HoleKind {
  const char* LateType;
  const char* Panel;
  const char* Words;
};
constexpr HoleKind kKinds[] = {
    {"ORKStd_SimpleHoleFormat", "ORKPrtSimpleHoleValuePanelFormat", "simple holes"},
    {"ORKStd_TaperedHoleFormat", kTP, "tapered holes"},
    {"ORKStd_CounterBoredHoleFormat", kCB, "counterbored holes"},
    {"ORKStd_CounterSunkHoleFormat", kCS, "countersunk holes"},
    {"ORKStd_CounterDrilledHoleFormat", kCD, "counterdrilled holes"},
};

// "CounterBoreDiameter": "Counterbore diameter", for a column no panel titles.
std::string InWords(const std::string& column) {
  static const std::pair<const char*, const char*> kCompounds[] = {{"CounterBore", "Counterbore"},
                                                                   {"CounterSunk", "Countersink"},
                                                                   {"CounterDrill", "Counterdrill"},
                                                                   {"MainDepth", "Depth"}};
  std::string name = column;
  // A leading compound is rewritten with a small inner letter so that the split below keeps it as
  // one word: "CounterSunkAngle" becomes "CountersinkAngle", then "Countersink angle".
  for (const auto& [from, to] : kCompounds)
    if (name.rfind(from, 0) == 0) name = to + name.substr(std::char_traits<char>::length(from));
  std::string words;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char ch = name[i];
    // The first letter keeps its capital; each later capital starts a new word and is made small.
    if (i > 0 && std::isupper(static_cast<unsigned char>(ch))) {
      words += ' ';
      ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    words += ch;
  }
  return words;
}
}  // namespace

int StdSectionColumns::ByTitle(const std::vector<StdSectionColumn>& columns,
                               std::string_view title) {
  // An exact match in any column goes before a match that ignores case, so two titles differing
  // only in case can both be reached.
  for (const StdSectionColumn& c : columns)
    if (c.Title == title) return c.Column;
  for (const StdSectionColumn& c : columns)
    if (SameLetters(c.Title, title)) return c.Column;
  // Columns count from 1, which leaves 0 free to mean that none was found.
  return 0;
}

// The index returned is also the number the cell stores for that line, the reverse of what Format
// does.
int StdSectionColumns::LineOf(const StdSectionColumn& column, std::string_view text) {
  for (std::size_t i = 0; i < column.Lines.size(); ++i)
    if (SameLetters(column.Lines[i], text)) return static_cast<int>(i);
  return -1;
}

std::string StdSectionColumns::PanelOf(const std::string& lateType) {
  for (const HoleKind& k : kKinds)
    if (lateType == k.LateType) return k.Panel;
  return {};
}

std::string StdSectionColumns::KindWords(const std::string& lateType) {
  // Key "kind.<late type>" in the user's language.
  for (const HoleKind& k : kKinds)
    if (lateType == k.LateType)
      return StdMessages::Text((std::string("kind.") + k.LateType).c_str(), k.Words);
  return {};
}

std::string StdSectionColumns::Label(const std::string& panel, const std::string& column) {
  if (!panel.empty())
    for (const Known& k : kKnown)
      if (column == k.Name && (!k.Panel || panel == k.Panel))
        return Text(panel, k.Label, InWords(column).c_str());
  return InWords(column);
}

std::vector<StdSectionColumn> StdSectionColumns::Of(ORKStandard& standard, int section) {
  std::vector<StdSectionColumn> columns;
  ORKStandardValue& values = *standard.Values();
  // A section number out of range gives an empty list.
  if (section < 0 || section >= values.SectionCount()) return columns;
  const std::string path = values.SectionName(section).ConvertToUTF8();
  std::string panel;
  if (ORKStandardObject* node = standard.FindNode(values.SectionName(section))) {
    ORKString lateType;
    node->GetLateType(lateType);
    // When the node is missing or its late type has no hole panel, the panel stays empty and the
    // columns get names, titles and types but no control.
    panel = PanelOf(lateType.Str());
  }
  const std::string length = Unit(standard, path, "Length");
  const std::string angle = Unit(standard, path, "Angle");
  for (int c = 1; c <= values.ColumnCount(section); ++c) {
    StdSectionColumn col;
    col.Column = c;
    col.Name = values.ColumnName(section, c).ConvertToUTF8();
    col.Title = Label(panel, col.Name);
    // The table's own type gives a first answer, which a matching kKnown entry below replaces with
    // a more exact kind.
    col.What = values.ColumnType(section, c) == ORKStdValueType_Text ? Kind::Text : Kind::Other;
    for (const Known& k : kKnown) {
      if (panel.empty() || col.Name != k.Name || (k.Panel && panel != k.Panel)) continue;
      col.Control = k.Control;
      col.What = k.What;
    }
    // Units and lines depend on the final kind, so they are filled in after the search of kKnown.
    if (col.What == Kind::Length) col.Unit = length;
    if (col.What == Kind::Angle) col.Unit = angle;
    // Mode is the one choice column in kKnown and stands under two panels, so a panel other than
    // the countersunk one here is the counterdrilled one.
    if (col.What == Kind::Choice)
      col.Lines = panel == kCS ? Lines(panel, kCSLines) : Lines(panel, kCDLines);
    if (col.What == Kind::Anchor) col.Lines = Lines(panel, kAnchorLines);
    columns.push_back(std::move(col));
  }
  return columns;
}

std::string StdSectionColumns::Format(const StdSectionColumn& column, double number) {
  if (column.What == Kind::Choice || column.What == Kind::Anchor) {
    // A whole number within the lines is shown as its line: 1 in a countersunk Mode gives "Depth &
    // Diameter". A value such as 1.5, 3 or -1 is shown as a number. The range is tested before the
    // cast, which would be undefined for a number too large for the index.
    const double line = std::floor(number);
    if (line == number && line >= 0 && line < static_cast<double>(column.Lines.size()))
      return column.Lines[static_cast<std::size_t>(line)];
  }
  return StdDecimal::Shown(number);
}
