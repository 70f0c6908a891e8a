// What check warns of, each with its row and column; a clean standard gives nothing.
#include <gtest/gtest.h>

#include "MiniStandard.h"
#include "StdFileLoader.h"
#include "StdStandardChecker.h"

namespace {
using json = nlohmann::ordered_json;

std::vector<std::string> Check(const json& j) {
  return StdStandardChecker::Check(StdFileLoader::LoadText(j.dump(), "c.json").Document);
}

json Section(const char* name, const char* late, const json& columns, const json& rows) {
  json j = MiniStandard::Json();
  j["sectionTypes"]["X"] = columns;
  j["children"].push_back(
      {{"name", name}, {"lateType", late}, {"sectionType", "X"}, {"rows", rows}});
  return j;
}

std::string All(const std::vector<std::string>& w) {
  std::string s;
  for (const std::string& l : w) s += l + "\n";
  return s;
}
}  // namespace

TEST(StdStandardChecker, CleanStandardHasNoWarnings) {
  EXPECT_EQ(All(Check(MiniStandard::Json())), "");
}

TEST(StdStandardChecker, WarnsWithRowAndColumn) {
  const struct {
    const char* Case;
    json Standard;
    const char* Expected;
  } cases[] = {
      {"empty name",
       Section("CounterBoredHoleValues2", "ORKStd_CounterBoredHoleFormat", {"Name", "Diameter"},
               json::array({json::array({"", 3})})),
       "Mini/CounterBoredHoleValues2#1, column Name: the name is empty"},
      {"repeated name",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", {"Name", "Diameter"},
               json::array({json::array({"M3", 3}), json::array({"M3", 4})})),
       "Mini/SimpleHoleValues#2 \"M3\", column Name: the name repeats row #1"},
      {"slash in name",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", {"Name", "Diameter"},
               json::array({json::array({"1/4-20", 7})})),
       "Mini/SimpleHoleValues#1 \"1/4-20\", column Name: the name holds \"/\"; reach the row as "
       "Mini/SimpleHoleValues#1"},
      {"all zero",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", {"Name", "Diameter", "MainDepth"},
               json::array({json::array({"Z", 0, 0.0})})),
       "Mini/SimpleHoleValues#1 \"Z\": all its values are zero"},
      {"counterbore not larger",
       Section("CounterBoredHoleValuesB", "ORKStd_CounterBoredHoleFormat",
               {"Name", "Diameter", "CounterBoreDiameter"},
               json::array({json::array({"M3", 3.4, 3.4})})),
       "column CounterBoreDiameter: 3.4 is not larger than the hole's diameter 3.4"},
      {"countersink not larger when given",
       Section("CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat",
               {"Name", "Diameter", "Mode", "CounterSunkDiameter"}, {{"M3", 3.4, 2, 3}}),
       "Mini/CounterSunkHoleValues#1 \"M3\", column CounterSunkDiameter: 3 is not larger"},
      {"counterdrill not larger",
       Section("CounterDrilledHoleValues", "ORKStd_CounterDrilledHoleFormat",
               {"Name", "Diameter", "CounterDrillDiameter"},
               json::array({json::array({"M3", 3.4, 2})})),
       "column CounterDrillDiameter: 2 is not larger"},
      {"thread deeper than hole",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat",
               {"Name", "Diameter", "MainDepth", "ThreadDepth"},
               json::array({json::array({"M3", 3.4, 6, 7})})),
       "column ThreadDepth: 7 is deeper than the hole's depth 6"},
      {"zero diameter",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", {"Name", "Diameter", "MainDepth"},
               json::array({json::array({"M3", 0, 6})})),
       "Mini/SimpleHoleValues#1 \"M3\", column Diameter: 0 is not a size: it must be above 0"},
      {"negative counterbore depth",
       Section("CounterBoredHoleValuesB", "ORKStd_CounterBoredHoleFormat",
               {"Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"},
               json::array({json::array({"M3", 3.4, 6, -1})})),
       "column CounterBoreDepth: -1 is not a size"},
      {"countersink angle zero where its mode gives it",
       Section("CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat",
               {"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle",
                "CounterSunkDiameter"},
               {{"M3", 3.4, 2, 0, 0, 6.7}}),
       "column CounterSunkAngle: 0 is not a size"},
      {"zero pitch of a thread",
       Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat",
               {"Name", "Diameter", "ThreadDiameter", "Pitch"},
               json::array({json::array({"M3", 2.5, 3, 0})})),
       "column Pitch: 0 is not a size"},
      {"countersunk mode outside",
       Section("CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat",
               {"Name", "Diameter", "Mode"}, json::array({json::array({"M3", 3.4, 3})})),
       "column Mode: 3 is outside the mode lines 0 to 2"},
      {"counterdrilled mode outside",
       Section("CounterDrilledHoleValues", "ORKStd_CounterDrilledHoleFormat",
               {"Name", "Diameter", "Mode"}, json::array({json::array({"M3", 3.4, -1})})),
       "column Mode: -1 is outside the mode lines 0 to 1"},
      {"anchor outside",
       Section("TaperedHoleValues", "ORKStd_TaperedHoleFormat", {"Name", "Diameter", "Anchor"},
               json::array({json::array({"T", 3, 2})})),
       "column Anchor: 2 is neither 0 (bottom) nor 1 (top)"},
      {"section without its key",
       Section("Counterbores", "ORKStd_CounterBoredHoleFormat", {"Name", "Diameter"},
               json::array()),
       "Mini/Counterbores: the section's name does not hold \"CounterBoredHoleValues\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    std::string warnings = All(Check(c.Standard));
    EXPECT_NE(warnings.find(c.Expected), std::string::npos) << warnings;
  }
}

TEST(StdStandardChecker, ACountersinkNotGivenByItsModeIsNotCompared) {
  // Mode 0 gives depth and angle: the diameter is 0 by rule, not an error.
  json j = Section("CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat",
                   {"Name", "Diameter", "Mode", "CounterSunkDiameter"}, {{"M3", 3.4, 0, 0}});
  EXPECT_EQ(All(Check(j)), "");
}

TEST(StdStandardChecker, ZerosThatMeanNotGivenAreNoSizeWarnings) {
  // No thread (thread diameter 0) needs no pitch; a countersink's third value is 0 by its mode.
  json j = Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat",
                   {"Name", "Diameter", "MainDepth", "ThreadDiameter", "Pitch"},
                   json::array({json::array({"M3", 3.4, 0, 0, 0})}));
  EXPECT_EQ(All(Check(j)), "");
  json sunk = Section(
      "CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat",
      {"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle", "CounterSunkDiameter"},
      {{"M3", 3.4, 1, 2, 0, 6.7}});
  EXPECT_EQ(All(Check(sunk)), "");
}

TEST(StdStandardChecker, CheckRowNamesTheColumnAndGivesCheckItsLines) {
  json j = Section("CounterBoredHoleValuesB", "ORKStd_CounterBoredHoleFormat",
                   {"Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"},
                   json::array({json::array({"M3", 3.4, 3, 0})}));
  const StdDocument doc = StdFileLoader::LoadText(j.dump(), "c.json").Document;
  const StdNode& section = doc.Children.back();
  const auto warnings =
      StdStandardChecker::CheckRow("Mini/CounterBoredHoleValuesB", 1, section.LateType,
                                   *doc.FindSectionType("X"), section.Rows[0]);
  ASSERT_EQ(warnings.size(), 2U);
  std::vector<int> columns;
  std::vector<std::string> lines;
  for (const auto& w : warnings) {
    columns.push_back(w.Column);
    lines.push_back(w.Text);
  }
  EXPECT_EQ(columns, (std::vector<int>{3, 2})) << "depth (not above 0), then diameter";
  EXPECT_EQ(lines, StdStandardChecker::Check(doc));
  // A row as a whole names no column.
  const StdRow zero{std::string("Z"), 0.0, 0.0, 0.0};
  const auto whole =
      StdStandardChecker::CheckRow("S", 2, section.LateType, *doc.FindSectionType("X"), zero);
  ASSERT_EQ(whole.size(), 2U) << "all zero, and the counterbore not larger";
  EXPECT_EQ(whole[0].Column, -1);
  EXPECT_EQ(whole[0].Text, "S#2 \"Z\": all its values are zero");
}
