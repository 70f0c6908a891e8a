#pragma once
// What each column of a hole section is in its row's panel: the control that edits it, the
// catalog's title of that control, the kind of value and the unit the panel shows it in. The
// table, its headers and the texts of the history's steps all come from here.
#include <string>
#include <string_view>
#include <vector>

class ORKStandard;

struct StdSectionColumn {
  enum class Kind { Text, Length, Angle, Choice, Anchor, Other };
  int Column = 0;       // in the value table, from 1
  std::string Name;     // the value table's column name
  std::string Title;    // the catalog's title of the control ("Counterbore diameter")
  std::string Control;  // the control of the row's panel that edits it; empty: none
  Kind What = Kind::Other;
  std::string Unit;                // "mm", "deg"...; empty for texts and choices
  std::vector<std::string> Lines;  // a choice's lines (mode order), an anchor's (0 bottom, 1 top)
};

class StdSectionColumns {
 public:
  // The columns of section number `section` of the standard; a section of a kind without hole
  // panels gets its columns by name with no control.
  static std::vector<StdSectionColumn> Of(ORKStandard& standard, int section);
  // The panel class of a hole section's rows ("ORKPrtCounterBoredHoleValuePanelFormat"); empty
  // for any other late type.
  static std::string PanelOf(const std::string& sectionLateType);
  // The words a person reads for a column wherever a person reads it (messages, diff, reports,
  // tables): the title of its control in the rows' panel (`panel`, as PanelOf gives it), else
  // the column's name in words ("CounterBoreDiameter": "Counterbore diameter"). Files, CSV
  // headers and JSON keep the column's name.
  static std::string Label(const std::string& panel, const std::string& column);
  // What the rows of a section of that late type are, in a person's words ("counterbored
  // holes"); empty for a late type without hole panels.
  static std::string KindWords(const std::string& sectionLateType);
  // A column's stored value as its cell shows it: numbers as the window's spin boxes show them,
  // choices and anchors as their lines.
  static std::string Format(const StdSectionColumn& column, double number);
  // What a person writes for a title or a line, letter case aside (an import's headers and
  // cells): the column (from 1) of that title, 0 when none; the line (from 0), -1 when none.
  static int ByTitle(const std::vector<StdSectionColumn>& columns, std::string_view title);
  static int LineOf(const StdSectionColumn& column, std::string_view text);
};
