// What check warns of, each with its row and column; a clean standard gives nothing.
#include <gtest/gtest.h>

#include <utility>

#include "MiniStandard.h"
#include "StdFileLoader.h"
#include "StdStandardChecker.h"

namespace {
using json = nlohmann::ordered_json;

// Goes through text and the loader, so a test's standard is read the way a file is; "c.json" is
// just the name handed over with the text.
std::vector<std::string> Check(const json& j) {
  return StdStandardChecker::Check(StdFileLoader::LoadText(j.dump(), "c.json").Document);
}

// Adds one section of type X as the last child of the mini standard; columns gives the meaning of
// each position in a row. Rows of two values need json::array, because the library turns a braced
// list of pairs that start with a string into an object: {{"M3", 3}} would become {"M3": 3}.
json Section(const char* name, const char* late, const json& columns, const json& rows) {
  json j = MiniStandard::Json();
  j["sectionTypes"]["X"] = columns;
  j["children"].push_back(
      {{"name", name}, {"lateType", late}, {"sectionType", "X"}, {"rows", rows}});
  return j;
}

// No warnings give the empty string, so comparing with "" proves that nothing was reported.
std::string All(const std::vector<std::string>& w) {
  std::string s;
  for (const std::string& l : w) s += l + "\n";
  return s;
}
}  // namespace

TEST(StdStandardChecker, CleanStandardHasNoWarnings) {
  EXPECT_EQ(All(Check(MiniStandard::Json())), "");
}

// The limits are strict. A counterbore of 3.4 over a hole of 3.4 is warned of, as are taper angles
// of exactly 0 and 90, and a counterdrill 6.01 deep in a hole 6 deep. The last case has no rows at
// all: its warning is about the section itself.
TEST(StdStandardChecker, WarnsWithTheRowAndThePanelsWords) {
  // Case labels a failure, Standard is the mini standard with one faulty section added, and
  // Expected is a part of the warnings.
  const struct {
    const char* Case;
    json Standard;
    const char* Expected;
  } cases[] = {
      {"empty name",
       Section("CounterBoredHoleValues2", "ORKStd_CounterBoredHoleFormat", {"Name", "Diameter"},
               json::array({json::array({"", 3})})),
       "row 1 (counterbored holes): the name is empty"},
      {"repeated name",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", {"Name", "Diameter"},
               json::array({json::array({"M3", 3}), json::array({"M3", 4})})),
       "M3, row 2 (simple holes): the name repeats row 1"},
      {"all zero",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", {"Name", "Diameter", "MainDepth"},
               json::array({json::array({"Z", 0, 0.0})})),
       "Z (simple holes): all its values are zero"},
      {"counterbore not larger",
       Section("CounterBoredHoleValuesB", "ORKStd_CounterBoredHoleFormat",
               {"Name", "Diameter", "CounterBoreDiameter"},
               json::array({json::array({"M3", 3.4, 3.4})})),
       "M3 (counterbored holes): Counterbore diameter 3.4 mm is not larger than the hole "
       "diameter 3.4 mm"},
      {"countersink not larger when given",
       Section("CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat",
               {"Name", "Diameter", "Mode", "CounterSunkDiameter"}, {{"M3", 3.4, 2, 3}}),
       "M3 (countersunk holes): Countersink diameter 3 mm is not larger"},
      {"counterdrill not larger",
       Section("CounterDrilledHoleValues", "ORKStd_CounterDrilledHoleFormat",
               {"Name", "Diameter", "CounterDrillDiameter"},
               json::array({json::array({"M3", 3.4, 2})})),
       "Counterdrill diameter 2 mm is not larger"},
      {"thread deeper than hole",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat",
               {"Name", "Diameter", "MainDepth", "ThreadDepth"},
               json::array({json::array({"M3", 3.4, 6, 7})})),
       "Thread depth 7 mm is deeper than the hole depth 6 mm"},
      {"threaded hole as wide as its thread",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat",
               {"Name", "Diameter", "ThreadDiameter", "Pitch"},
               json::array({json::array({"M5", 5.5, 5, 0.8})})),
       "M5 (simple holes): Hole diameter 5.5 mm is not smaller than the thread diameter 5 mm"},
      {"counterbore deeper than the hole",
       Section("CounterBoredHoleValuesD", "ORKStd_CounterBoredHoleFormat",
               {"Name", "Diameter", "MainDepth", "CounterBoreDiameter", "CounterBoreDepth"},
               json::array({json::array({"M3", 3.4, 6, 6.5, 7})})),
       "Counterbore depth 7 mm is deeper than the hole depth 6 mm"},
      {"counterdrill deeper than the hole",
       Section("CounterDrilledHoleValues", "ORKStd_CounterDrilledHoleFormat",
               {"Name", "Diameter", "MainDepth", "CounterDrillDiameter", "CounterDrillDepth"},
               json::array({json::array({"M3", 3.4, 6, 6.5, 6.01})})),
       "Counterdrill depth 6.01 mm is deeper than the hole depth 6 mm"},
      {"taper angle of 0",
       Section("TaperedHoleValues", "ORKStd_TaperedHoleFormat", {"Name", "Diameter", "TaperAngle"},
               json::array({json::array({"T", 3, 0})})),
       "Taper angle 0 deg is outside the taper angles above 0 and below 90 deg"},
      {"taper angle of 90",
       Section("TaperedHoleValues", "ORKStd_TaperedHoleFormat", {"Name", "Diameter", "TaperAngle"},
               json::array({json::array({"T", 3, 90})})),
       "Taper angle 90 deg is outside the taper angles above 0 and below 90 deg"},
      {"zero diameter",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", {"Name", "Diameter", "MainDepth"},
               json::array({json::array({"M3", 0, 6})})),
       "M3 (simple holes): Hole diameter 0 mm is not a size: it must be above 0"},
      {"negative counterbore depth",
       Section("CounterBoredHoleValuesB", "ORKStd_CounterBoredHoleFormat",
               {"Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"},
               json::array({json::array({"M3", 3.4, 6, -1})})),
       "Counterbore depth -1 mm is not a size"},
      {"countersink angle zero where its mode gives it",
       Section("CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat",
               {"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle",
                "CounterSunkDiameter"},
               {{"M3", 3.4, 2, 0, 0, 6.7}}),
       "Countersink angle 0 deg is not a size"},
      {"zero pitch of a thread",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat",
               {"Name", "Diameter", "ThreadDiameter", "Pitch"},
               json::array({json::array({"M3", 2.5, 3, 0})})),
       "Thread pitch 0 mm is not a size"},
      {"countersunk mode outside",
       Section("CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat",
               {"Name", "Diameter", "Mode"}, json::array({json::array({"M3", 3.4, 3})})),
       "Countersink given by 3 is outside the mode lines 0 to 2"},
      {"counterdrilled mode outside",
       Section("CounterDrilledHoleValues", "ORKStd_CounterDrilledHoleFormat",
               {"Name", "Diameter", "Mode"}, json::array({json::array({"M3", 3.4, -1})})),
       "M3 (counterdrilled holes): Countersink -1 is outside the mode lines 0 to 1"},
      {"anchor outside",
       Section("TaperedHoleValues", "ORKStd_TaperedHoleFormat", {"Name", "Diameter", "Anchor"},
               json::array({json::array({"T", 3, 2})})),
       "Taper anchored at 2 is neither 0 (bottom) nor 1 (top)"},
      {"section without its key",
       Section("Counterbores", "ORKStd_CounterBoredHoleFormat", {"Name", "Diameter"},
               json::array()),
       "Mini/Counterbores: the section's name does not hold \"CounterBoredHoleValues\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    std::string warnings = All(Check(c.Standard));
    // Looking for a part lets a case raise further warnings without failing; that a sound row
    // stays quiet is proved by the tests that compare with "".
    EXPECT_NE(warnings.find(c.Expected), std::string::npos) << warnings;
  }
}

// The row number in the note counts from 1. The hole of 7 mm also suits the thread named, 0.25 in
// or 6.35 mm: it is wider than that and below twice as much, so the clearance rule adds no
// warning.
TEST(StdStandardChecker, ANameHoldingASlashIsANoteNotAWarning) {
  json j = Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", {"Name", "Diameter"},
                   json::array({json::array({"1/4-20", 7})}));
  EXPECT_EQ(All(Check(j)), "");
  EXPECT_EQ(All(StdStandardChecker::Notes(StdFileLoader::LoadText(j.dump(), "c.json").Document)),
            "1/4-20 (simple holes): the name holds \"/\"; reach the row as "
            "Mini/SimpleHoleValues#1\n");
}

// A right angle is pi / 2, about 1.5708 rad, which lies between the two angles tried.
TEST(StdStandardChecker, TaperAnglesAreJudgedInTheStandardsAngleUnit) {
  // 1.5 rad is below a right angle, 1.6 rad above: in degrees both would pass.
  for (auto [angle, warns] : {std::pair{1.5, false}, std::pair{1.6, true}}) {
    json j =
        Section("TaperedHoleValues", "ORKStd_TaperedHoleFormat", {"Name", "Diameter", "TaperAngle"},
                json::array({json::array({"T", 3, angle})}));
    // The angle entry is taken by position, as the second child of Units.
    for (auto& c : j["children"])
      if (c["name"] == "Units") c["children"][1]["text"] = "rad";
    // The search result is compared with warns, so a warning too many fails just as a missing one
    // does.
    EXPECT_EQ(All(Check(j)).find("Taper angle") != std::string::npos, warns) << angle;
  }
}

// The same hole with mode 2 and a countersink of 3 is warned of above. Here 0 is also below 3.4,
// so what keeps the check quiet is the mode.
TEST(StdStandardChecker, ACountersinkNotGivenByItsModeIsNotCompared) {
  // Mode 0 gives depth and angle: the diameter is 0 by rule, not an error.
  json j = Section("CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat",
                   {"Name", "Diameter", "Mode", "CounterSunkDiameter"}, {{"M3", 3.4, 0, 0}});
  EXPECT_EQ(All(Check(j)), "");
}

TEST(StdStandardChecker, OneRowIsJudgedWithTheUnitsOfItsOwnFolder) {
  // What a commit shows: the row as it is now, under a folder with units of its own.
  json j = MiniStandard::Json();
  // The section type is registered for the whole standard, while the units belong to the folder
  // Pins alone.
  j["sectionTypes"]["T"] = {"Name", "Diameter", "TaperAngle"};
  // Units and the section sit side by side under Pins, and the section has to be judged by these
  // units.
  j["children"].push_back(
      {{"name", "Pins"},
       {"lateType", "ORKStd_Folder"},
       {"children",
        {{{"name", "Units"},
          {"lateType", "ORKStd_Units"},
          {"children",
           {{{"name", "Length"}, {"lateType", "ORKStd_UnitEntry"}, {"text", "mm"}},
            {{"name", "Angle"}, {"lateType", "ORKStd_UnitEntry"}, {"text", "rad"}}}}},
         {{"name", "TaperedHoleValues"},
          {"lateType", "ORKStd_TaperedHoleFormat"},
          {"sectionType", "T"},
          {"rows", {{"T1", 3, 0.01}, {"T2", 3, 0.02}}}}}}});
  StdDocument doc = StdFileLoader::LoadText(j.dump(), "c.json").Document;
  const std::string section = "Mini/Pins/TaperedHoleValues";
  // The row to judge is handed in and need not match the stored one: T2 holds 0.02 in the document
  // and is judged here with 1.5, which is below 1.5708 rad.
  EXPECT_EQ(All(StdStandardChecker::CheckRow(doc, section, {std::string("T2"), 3.0, 1.5}, 2)), "");
  // In degrees 1.6 would pass, so this warning shows that the folder's radians were used. The
  // limit is printed in the same unit, and the folder's name appears beside the kind of hole.
  EXPECT_EQ(
      All(StdStandardChecker::CheckRow(doc, section, {std::string("T2"), 3.0, 1.6}, 2)),
      "T2 (tapered holes in Pins): Taper angle 1.6 rad is outside the taper angles above 0 and "
      "below 1.5707963267948966 rad\n");
  // A path that leads to no section gives an empty list, not an error.
  EXPECT_EQ(All(StdStandardChecker::CheckRow(doc, "Mini/Nowhere", {std::string("T2"), 3.0}, 2)),
            "");
}

TEST(StdStandardChecker, ZerosThatMeanNotGivenAreNoSizeWarnings) {
  // No thread (thread diameter 0) needs no pitch; a countersink's third value is 0 by its mode.
  json j = Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat",
                   {"Name", "Diameter", "MainDepth", "ThreadDiameter", "Pitch"},
                   json::array({json::array({"M3", 3.4, 0, 0, 0})}));
  // The depth of 0 is no warning either. A pitch of 0 counts as an error once the thread diameter
  // is above 0, as in the "zero pitch of a thread" case above.
  EXPECT_EQ(All(Check(j)), "");
  // Mode 1 gives depth 2 and diameter 6.7, so the angle is the value left at 0. With mode 2 an
  // angle of 0 is warned of.
  json sunk = Section(
      "CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat",
      {"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle", "CounterSunkDiameter"},
      {{"M3", 3.4, 1, 2, 0, 6.7}});
  EXPECT_EQ(All(Check(sunk)), "");
}

TEST(StdStandardChecker, CheckRowNamesTheColumnAndGivesCheckItsLines) {
  // Two faults in one row: the counterbore of 3 is narrower than the hole of 3.4, and its depth is
  // 0.
  json j = Section("CounterBoredHoleValuesB", "ORKStd_CounterBoredHoleFormat",
                   {"Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"},
                   json::array({json::array({"M3", 3.4, 3, 0})}));
  const StdDocument doc = StdFileLoader::LoadText(j.dump(), "c.json").Document;
  // A reference into doc, which is why the document is kept in a variable that outlives the calls
  // below.
  const StdNode& section = doc.Children.back();
  // This overload is given the path, row number, late type, columns and both units by the caller,
  // and returns each warning together with its column.
  const auto warnings =
      StdStandardChecker::CheckRow("Mini/CounterBoredHoleValuesB", 1, section.LateType,
                                   *doc.FindSectionType("X"), section.Rows[0], "deg", "mm");
  // Stops here on a wrong count, before the columns and texts are compared.
  ASSERT_EQ(warnings.size(), 2U);
  std::vector<int> columns;
  std::vector<std::string> lines;
  for (const auto& w : warnings) {
    columns.push_back(w.Column);
    lines.push_back(w.Text);
  }
  // Columns count from 0 with the name first, so 2 is the counterbore diameter and 3 its depth.
  // The order is part of the expectation.
  EXPECT_EQ(columns, (std::vector<int>{3, 2})) << "depth (not above 0), then diameter";
  // Check must return these same lines in the same order, which also means that the other sections
  // of the mini standard add none.
  EXPECT_EQ(lines, StdStandardChecker::Check(doc));
  // A row as a whole names no column.
  const StdRow zero{std::string("Z"), 0.0, 0.0, 0.0};
  const auto whole = StdStandardChecker::CheckRow("S", 2, section.LateType,
                                                  *doc.FindSectionType("X"), zero, "deg", "mm");
  // Four zeros do not add a "not a size" warning for each value; the row is reported once as a
  // whole, and 0 against 0 still counts as not larger.
  ASSERT_EQ(whole.size(), 2U) << "all zero, and the counterbore not larger";
  // A column of -1 marks a warning about the row as a whole, so a caller must test for it before
  // using the number as an index.
  EXPECT_EQ(whole[0].Column, -1);
  EXPECT_EQ(whole[0].Text, "Z (counterbored holes): all its values are zero");
}

// A hole without a thread whose name names one is a clearance hole for it: narrower than the
// thread, or more than twice as wide (a table read in the wrong unit), it is warned of.
TEST(StdStandardChecker, AClearanceHoleIsJudgedAgainstTheThreadItsNameNames) {
  const struct {
    const char* Name;
    double Diameter;
    const char* Unit;  // of the standard
    // An empty text stands for no warnings at all.
    const char* Expected;
  } cases[] = {
      {"M3", 3.4, "mm", ""},
      {"M3", 2.9, "mm", "2.9 is narrower than the thread its name names (3 mm)"},
      {"M3", 6.1, "mm", "6.1 is more than twice the thread its name names (3 mm)"},
      {"M10x1.25 fine", 11, "mm", ""},
      {"M1", 1.2, "in", "1.2 is more than twice the thread its name names (1 mm)"},
      {"M1", 0.047, "in", ""},
      {"#10-24", 0.221, "in", ""},
      {"10-24", 0.18, "in", "0.18 is narrower than the thread its name names (0.19 in)"},
      {"#4", 0.1285, "in", ""},
      {"1/4-20 UNC", 13, "mm", "13 is more than twice the thread its name names (0.25 in)"},
      {"1-8", 26, "mm", ""},
      {"1-8", 24, "mm", "24 is narrower than the thread its name names (1 in)"},
      {"ISO 2339 2", 99, "mm", ""},
      {"M", 99, "mm", ""},
      {"12", 99, "mm", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " " + c.Unit);
    json j = Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", {"Name", "Diameter"},
                     json::array({json::array({c.Name, c.Diameter})}));
    // The standard's length unit is reached by position, as the first entry of its first child.
    j["children"][0]["children"][0]["text"] = c.Unit;
    j["children"].erase(1);  // the standard's own counterbores, in millimetres
    const std::string warnings = All(Check(j));
    // The empty text would be found in any warnings, so a case that expects none needs a
    // comparison of its own.
    if (*c.Expected)
      EXPECT_NE(warnings.find(c.Expected), std::string::npos) << warnings;
    else
      EXPECT_EQ(warnings, "");
  }
  // A threaded hole takes its tap drill, narrower than its thread.
  EXPECT_EQ(All(Check(Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat",
                              {"Name", "Diameter", "ThreadDiameter", "Pitch"},
                              json::array({json::array({"M3", 2.5, 3, 0.5})})))),
            "");
}
