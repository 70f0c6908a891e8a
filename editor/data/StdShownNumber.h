#pragma once
// How a stored number is shown to a person (table, show, the window's table): rounded to the
// digits that matter in its unit, never the 16 a double carries, and in inches with the drill a
// designer would name beside it ("0.2656 (17/64)", "0.1015 (#38)"; a pitch with its threads per
// inch). Files, exports and edits keep every digit; this is only for reading.
#include <string>

struct StdSectionColumn;

class StdShownNumber {
 public:
  // What a value may be named as: a hole's diameter by its drill, a pitch by its threads per
  // inch; a thread's or a counterbore's diameter by nothing (#49 is no name for a 0.073 in
  // thread).
  enum class Name { None, Drill, Pitch };
  // By column: the hole's diameter (the row's second value) and a counterdrill's are drilled.
  static Name ForColumn(const std::string& column, int position);
  // By the panel's control that shows it.
  static Name ForControl(const std::string& control);
  // The number alone, rounded for the unit (mm, in and deg to 4 places; any other unit as the
  // shortest text that reads back).
  static std::string Number(double value, const std::string& unit);
  // "(17/64)", "(#38)", "(24 tpi)"; empty when the value is none of these, the unit is not
  // inches or the name None.
  static std::string Designation(double value, const std::string& unit, Name name);
  // Whether Number rounds in that unit (the feet-and-inch units show as they are).
  static bool Rounds(const std::string& unit);
  // A cell of a section's column: a choice or anchor as its line, a length or angle as Text.
  static std::string Of(const StdSectionColumn& column, double number);
  // The number and, after a space, its designation.
  static std::string Text(double value, const std::string& unit, Name name);
  // Within how much of a drill's diameter (in inches) a value counts as that drill: the
  // default model resolution, so a value typed as "17/64" and committed still is 17/64.
  static constexpr double Within = 1e-9;
};
