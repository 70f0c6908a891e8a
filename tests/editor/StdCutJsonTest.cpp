// Other tools' hole tables in cut-type JSON: in through the import, out through export.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A copy of the bundled metric standard with one section emptied.
std::string Emptied(const TempFolder& dir, const std::string& section) {
  // An ordered_json keeps the keys in the order of the file, where plain json would sort them, so
  // the copy differs from the bundled standard in the emptied rows and not in its key order.
  auto j =
      nlohmann::ordered_json::parse(TempFolder::Read(StdeditProcess::Standards("metric.json")));
  // Looks at the top level children alone: a section of the same name nested deeper keeps its
  // rows, and a name that matches nothing leaves the copy full.
  for (auto& c : j["children"])
    if (c["name"] == section) c["rows"] = nlohmann::ordered_json::array();
  return dir.Write("empty.json", j.dump(2));
}
}  // namespace

TEST(CutJson, ACounterboredSectionGoesOutAndComesBackTheSame) {
  TempFolder dir;
  const std::string metric = StdeditProcess::Standards("metric.json");
  StdeditResult r = StdeditProcess::Run({"export", metric, "CounterBoredHoleValues", "--format",
                                         "cut-json", "-o", dir.File("cb.json")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const auto out = nlohmann::json::parse(TempFolder::Read(dir.File("cb.json")));
  EXPECT_EQ(out["cut_type"], "counterbore");
  EXPECT_EQ(out["thread_type"], "metric");
  // An entry carries the thread, the counterbore diameter and the depth, but no hole diameter, so
  // the import has to find that from the thread size. Parsed values are compared, so neither key
  // order nor 6 against 6.0 matters.
  EXPECT_EQ(out["data"][2],
            nlohmann::json::parse(R"({"thread": "M3", "diameter": 6, "depth": 3.4})"));
  const std::string empty = Emptied(dir, "CounterBoredHoleValues");
  // The bundled counterbores' holes are the medium class, the default.
  r = StdeditProcess::Run(
      {"import", empty, "CounterBoredHoleValues", dir.File("cb.json"), "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // An exit code of 0 means that diff found no difference. That covers the hole diameters too,
  // which the exported table did not contain.
  EXPECT_EQ(StdeditProcess::Run({"diff", metric, empty}).ExitCode, 0);
  // The script verb writes the same.
  r = StdeditProcess::Run({"run", metric, "-"}, "export CounterBoredHoleValues - cut-json\n");
  EXPECT_EQ(r.Out, TempFolder::Read(dir.File("cb.json")));
  // The section is full again by now, so this import updates existing rows. The class affects the
  // hole alone: M3 gets the coarse 3.6, while its counterbore stays 6 by 3.4.
  r = StdeditProcess::Run({"import", empty, "CounterBoredHoleValues", dir.File("cb.json"),
                           "--class", "coarse", "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(StdeditProcess::Run({"export", empty, "CounterBoredHoleValues"}).Out,
                  "\nM3,3.6,6,3.4\n"));
}

TEST(CutJson, CountersinksTakeTheModeOfTheirFieldsAndNewSizesTheirPlace) {
  TempFolder dir;
  // The import writes in place, so the test works on its own copy of the bundled file.
  const std::string file =
      dir.Write("s.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  // The entries are out of size order on purpose. M4 is already in the section, M2.5 and M8x1 are
  // not, and the angle stands once for the whole table.
  dir.Write("cs.json", R"({"name": "ISO 10642", "cut_type": "countersink",
      "thread_type": "metric", "angle": 90, "data": [
        {"thread": "M4", "diameter": 9.0},
        {"thread": "M2.5", "diameter": 5.0},
        {"thread": "M8x1", "diameter": 17.9}]})");
  // The same size with a depth and no angle, to move a row from one mode to the other.
  dir.Write("depth.json", R"({"name": "t", "cut_type": "countersink", "thread_type": "metric",
      "data": [{"thread": "M4", "diameter": 9.0, "depth": 2.2}]})");
  // In a script, as the import verb; the open table follows.
  StdeditResult r =
      StdeditProcess::Run({"run", file, "-", "--in-place"},
                          "import CounterSunkHoleValues " + dir.File("cs.json") + "\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // Three changes are the one updated row, M4, in which a single cell differs, plus the two new
  // sizes.
  EXPECT_TRUE(Has(r.Out, "3 changes: 1 row changed (1 cell), 2 added, 0 removed")) << r.Out;
  // The columns are name, hole diameter, mode, depth, angle and countersink diameter. The expected
  // texts run on into the next row's name, so they check the place of a new row as well as its
  // cells.
  const std::string csv = StdeditProcess::Run({"export", file, "CounterSunkHoleValues"}).Out;
  // Diameter and angle given: mode 2, the depth 0; M2.5 before M3, M8x1 after M8.
  EXPECT_TRUE(Has(csv, "\nM2.5,2.9,2,0,90,5\nM3,")) << csv;
  EXPECT_TRUE(Has(csv, "\nM4,4.5,2,0,90,9\n")) << csv;
  // M8x1 gets the same hole of 9 as M8, since the clearance goes by the nominal size and not the
  // pitch. M8 itself keeps its 17.92, so the fine thread was not taken for it.
  EXPECT_TRUE(Has(csv, "\nM8,9,2,0,90,17.92\nM8x1,9,2,0,90,17.9\nM10,")) << csv;
  // M4 is in mode 2 with an angle of 90 from the import before. Going to mode 1 must set the angle
  // back to 0 and not leave the old one beside the new depth.
  r = StdeditProcess::Run(
      {"import", file, "CounterSunkHoleValues", dir.File("depth.json"), "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(StdeditProcess::Run({"export", file, "CounterSunkHoleValues"}).Out,
                  "\nM4,4.5,1,2.2,0,9\n"));  // depth and diameter: mode 1
}

TEST(CutJson, WhatIsNoSuchTableIsNamedAndChangesNothing) {
  TempFolder dir;
  const std::string file =
      dir.Write("s.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  const std::string before = TempFolder::Read(file);
  // Message is a part of the error. Errors about the content start with the JSON path of the
  // culprit, whose entries count from 0, so /data/0/thread is the first entry's thread. The last
  // case gives a diameter but neither depth nor angle, one value where two are needed.
  const struct {
    const char* Text;
    const char* Section;
    const char* Message;
  } cases[] = {
      {R"({"format": "torvex-standard"})", "CounterBoredHoleValues",
       "is JSON, not a CSV table; a hole table in cut-type JSON has \"cut_type\" and \"data\""},
      {R"({"cut_type": "counterbore", "data": [)", "CounterBoredHoleValues", "malformed JSON"},
      {R"({"cut_type": "countersink", "angle": 90, "data": []})", "CounterBoredHoleValues",
       "/cut_type: a countersink table goes into a countersunk section"},
      {R"({"cut_type": "counterbore", "data": [{"thread": "M100", "diameter": 1, "depth": 1}]})",
       "CounterBoredHoleValues", "/data/0/thread: \"M100\" has no ISO 273 clearance hole"},
      {R"({"cut_type": "counterbore", "data": [{"thread": "M5", "diameter": "10", "depth": 5}]})",
       "CounterBoredHoleValues", "/data/0/diameter: expected a number, found string"},
      {R"({"cut_type": "counterbore", "thread_type": "UNC", "data": []})", "CounterBoredHoleValues",
       "/thread_type: \"metric\" or \"metricfine\""},
      {R"({"cut_type": "countersink", "data": [{"thread": "M5", "diameter": 10}]})",
       "CounterSunkHoleValues", "/data/0: a countersink entry gives two of"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    dir.Write("t.json", c.Text);
    StdeditResult r =
        StdeditProcess::Run({"import", file, c.Section, dir.File("t.json"), "--in-place"});
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_TRUE(Has(r.Err, c.Message)) << r.Err;
  }
  // One comparison after the loop is enough: every case imports into this same file in place, so a
  // write by any of them would show here.
  EXPECT_EQ(TempFolder::Read(file), before);
  // The opposite direction can fail too: a mode 0 row such as M16 has no countersink diameter to
  // write, so the export is refused with the row named.
  StdeditResult r =
      StdeditProcess::Run({"export", file, "CounterSunkHoleValues", "--format", "cut-json"});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_TRUE(Has(r.Err, "\"M16\": gives no countersink diameter (mode 0")) << r.Err;
  r = StdeditProcess::Run({"export", file, "SimpleHoleValues", "--format", "cut-json"});
  EXPECT_TRUE(Has(r.Err, "counterbored and countersunk sections only")) << r.Err;
  // The other way round: a table where a standard belongs.
  r = StdeditProcess::Run({"check", dir.Write("t.csv", "# mm\nName,Diameter\nM5,5.5\n")});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_TRUE(Has(r.Err, "t.csv: 1:1: is a CSV table, not a standards file (JSON)")) << r.Err;
}
