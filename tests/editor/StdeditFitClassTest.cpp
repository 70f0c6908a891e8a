// Fit classes end to end: a folder per class, shown side by side by table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
bool Has(const std::string& text, const std::string& part) {
  // An empty part is found at index 0 of any text, so a check with one cannot fail.
  return text.find(part) != std::string::npos;
}

// A class folder with its Units and one simple-hole section of the given rows.
nlohmann::json Units() {
  return nlohmann::json::parse(R"({"name": "Units", "lateType": "ORKStd_Units", "children": [
      {"name": "Length", "lateType": "ORKStd_UnitEntry", "text": "mm"},
      {"name": "Angle", "lateType": "ORKStd_UnitEntry", "text": "deg"}]})");
}

// The rows are JSON text, so a case can be a short literal; malformed text makes parse throw.
// Clearance must be a key of the sectionTypes in Standard, which gives a row two cells: Name, then
// Diameter.
nlohmann::json Section(const char* rows) {
  return {{"name", "SimpleHoleValues"},
          {"lateType", "ORKStd_SimpleHoleFormat"},
          {"sectionType", "Clearance"},
          {"rows", nlohmann::json::parse(rows)}};
}

nlohmann::json Class(const std::string& name, const char* rows) {
  return {{"name", name},
          {"lateType", "ORKStd_Folder"},
          {"children", nlohmann::json::array({Units(), Section(rows)})}};
}

// Puts the given nodes into a folder Holes under the standard Shop, so a test addresses them as
// Holes and the program's messages name them Shop/Holes.
std::string Standard(const nlohmann::json& folderChildren) {
  nlohmann::json j = {
      {"format", "torvex-standard"},
      {"version", 1},
      {"name", "Shop"},
      {"lateType", "ORKStd_Standard"},
      {"sectionTypes", {{"Clearance", {"Name", "Diameter"}}}},
      {"children",
       {{{"name", "Holes"}, {"lateType", "ORKStd_Folder"}, {"children", folderChildren}}}}};
  return j.dump(2);
}
}  // namespace

TEST(FitClasses, TableShowsEveryClassOfASizeSideBySide) {
  StdeditResult text = StdeditProcess::Run({"table", "ClearanceHoles"});
  ASSERT_EQ(text.ExitCode, 0) << text.Err;
  EXPECT_TRUE(Has(text.Out, "Name  Fine (mm)  Medium (mm)  Coarse (mm)\n")) << text.Out;
  // The value ends under its header: Name takes 4 characters, the gap 2 and Fine (mm) 9, so 5.3
  // ends at 15. The line breaks at both ends make this the whole row.
  EXPECT_TRUE(Has(text.Out, "\nM5          5.3          5.5          5.8\n")) << text.Out;
  StdeditResult csv = StdeditProcess::Run(
      {"table", StdeditProcess::Standards("inch.json"), "ClearanceHoles", "--format", "csv"});
  ASSERT_EQ(csv.ExitCode, 0) << csv.Err;
  EXPECT_TRUE(Has(csv.Out, "Name,Close (in),Normal (in),Loose (in)\n#0,")) << csv.Out;
  EXPECT_TRUE(Has(csv.Out, "\n#10,0.2055 (#5),0.221 (#2),0.238 (B)\n")) << csv.Out;

  // A size one class lacks is empty there (null in JSON); the others keep their order.
  TempFolder dir;
  // Custom lists M4 before M3 and alone has M5, so the result shows that cells are joined by name
  // and not by position: 3.3 is in Custom's second row but belongs beside Tight's 3.2.
  const std::string file =
      dir.Write("s.json", Standard(nlohmann::json::array(
                              {Class("Tight", R"([["M3", 3.2], ["M4", 4.3]])"),
                               Class("Custom", R"([["M4", 4.4], ["M3", 3.3], ["M5", 5.4]])")})));
  csv = StdeditProcess::Run({"table", file, "Holes", "--format", "csv"});
  ASSERT_EQ(csv.ExitCode, 0) << csv.Err;
  EXPECT_EQ(csv.Out, "Name,Tight (mm),Custom (mm)\nM3,3.2,3.3\nM4,4.3,4.4\nM5,,5.4\n");
  StdeditResult json = StdeditProcess::Run({"table", file, "Holes", "--format", "json"});
  ASSERT_EQ(json.ExitCode, 0) << json.Err;
  const auto j = nlohmann::json::parse(json.Out);
  // Column 0 is the name, so Custom, the second class, is column 2.
  EXPECT_EQ(j["columns"][2]["section"], "Shop/Holes/Custom/SimpleHoleValues");
  EXPECT_EQ(j["rows"][2], nlohmann::json::parse(R"(["M5", null, 5.4])"));
}

TEST(FitClasses, AFolderThatIsNoSetOfClassesIsNoTable) {
  TempFolder dir;
  // Two classes are enough for a table in the test above, so the second case is refused for what
  // stands beside them, the first for having no second class.
  const struct {
    const char* Why;
    nlohmann::json Children;
  } cases[] = {
      {"one class only", nlohmann::json::array({Class("Tight", R"([["M3", 3.2]])")})},
      {"a section beside the classes",
       nlohmann::json::array({Units(), Class("Tight", R"([["M3", 3.2]])"),
                              Class("Loose", R"([["M3", 3.6]])"), Section("[]")})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    const std::string file = dir.Write("s.json", Standard(c.Children));
    StdeditResult r = StdeditProcess::Run({"table", file, "Holes"});
    EXPECT_EQ(r.ExitCode, 2) << r.Out;
    EXPECT_TRUE(Has(r.Err, "Shop/Holes is not a section")) << r.Err;
  }
}
