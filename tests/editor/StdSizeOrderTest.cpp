// Size order: the rule, and sort end to end (command line, script verb, one undo step).
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "StdSizeOrder.h"
#include "StdeditProcess.h"
#include "TempFolder.h"

TEST(StdSizeOrder, ListsSizesAsDesignersDo) {
  // Each list is in order; every pair of it is compared both ways.
  const std::vector<std::vector<std::string>> lists = {
      {"M1.6", "M2", "M2.5", "M10", "M10x1.25", "M10x1", "M12", "M64x4"},
      {"#0", "#2", "#10", "1/4", "5/16", "1", "1 1/8", "1-1/4"},
      // Threads per inch and series written or not; coarse before fine.
      {"2-56", "#10-24 UNC", "10-32", "#10-32 UNF", "1/4-20", "1/4-28 UNF", "1-8 UNC", "1-12"},
      // "1-64" is the number screw #1, "1-8" the inch size.
      {"1-64", "#2", "1-8"},
      {"M3", "M20", "#4", "1/2", "ISO 2339 2", "ISO 2339 10", "Z"},
      {"1/8 NPT", "1/4 NPT", "1 NPT", "1 1/4 NPT"},
  };
  // A size is also compared with itself, where Less must be false, and swapping a pair must flip
  // the answer. A sort needs both to be well defined.
  for (const auto& list : lists)
    for (std::size_t i = 0; i < list.size(); ++i)
      for (std::size_t j = 0; j < list.size(); ++j) {
        EXPECT_EQ(StdSizeOrder::Less(list[i], list[j]), i < j) << list[i] << " < " << list[j];
      }
  double mm = 0;
  EXPECT_TRUE(StdSizeOrder::Diameter("#10-24 UNC", mm));
  // The result is in millimetres whatever system the name uses: screw #10 is 0.060 + 10 * 0.013 =
  // 0.19 in, and times 25.4 that is 4.826 mm.
  EXPECT_DOUBLE_EQ(mm, 0.19 * 25.4);
  EXPECT_TRUE(StdSizeOrder::Diameter("M8x1", mm));
  EXPECT_EQ(mm, 8);
  // A name that states no diameter gives false, and mm is not looked at after it.
  EXPECT_FALSE(StdSizeOrder::Diameter("ISO 2339 2", mm));
}

namespace {
// The bundled inch standard with the rows of its close clearance class backwards.
std::string Reversed(const TempFolder& dir) {
  // ordered_json keeps the members in the order of the file, so the rows are what differs in the
  // copy.
  auto j = nlohmann::ordered_json::parse(TempFolder::Read(StdeditProcess::Standards("inch.json")));
  for (auto& c : j["children"])
    if (c["name"] == "ClearanceHoles") {
      // The table is found by position, while the tests below reach it by path as
      // Close/SimpleHoleValues. Both must mean the same table, or the sort would find nothing to
      // move.
      auto& rows = c["children"][0]["children"][1]["rows"];
      std::reverse(rows.begin(), rows.end());
    }
  return dir.Write("rev.json", j.dump(2));
}
}  // namespace

TEST(Sort, PutsASectionInSizeOrderAsOneUndoStep) {
  TempFolder dir;
  const std::string file = Reversed(dir);
  const std::string section = "ClearanceHoles/Close/SimpleHoleValues";
  // Saving to another file leaves the input backwards, as the script run below needs it.
  StdeditResult r = StdeditProcess::Run({"sort", file, section, "--save", dir.File("s.json")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // Reversing an even number of rows leaves none in place: row i of 24 goes to 25 - i, which no
  // whole i equals.
  EXPECT_EQ(r.Out, "TorvexInch/" + section + ": 24 of 24 row(s) moved into size order\n");
  // The published table is in size order: sorted, the file is the bundled one again.
  EXPECT_EQ(
      StdeditProcess::Run({"diff", StdeditProcess::Standards("inch.json"), dir.File("s.json")})
          .ExitCode,
      0);
  // One undo has to bring back the whole backwards table. The sort after it then has work to do
  // again, and the last one finds 0 of 24 rows to move.
  r = StdeditProcess::Run({"run", file, "-", "--in-place"},
                          "sort " + section + "\nexpect find \"#0\" " + section +
                              "\nundo\nhistory\nsort " + section + "\nsort " + section + "\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(r.Out.find("undone: "), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("0 of 24 row(s) moved"), std::string::npos) << r.Out;
  EXPECT_EQ(StdeditProcess::Run({"diff", dir.File("s.json"), file}).ExitCode, 0);

  const struct {
    std::vector<std::string> Args;
    int Code;
    const char* Message;
  } refusals[] = {
      {{"sort", file, "ClearanceHoles", "--in-place"}, 2, "is not a hole section"},
      {{"sort", file, "NoSuch", "--in-place"}, 2, "no node \"NoSuch\""},
      {{"sort", StdeditProcess::Standards("readonly.json"), "CounterBoredHoleValues", "--save",
        dir.File("ro.json")},
       1,
       "read-only"},
      {{"sort", file, section}, 2, "needs --in-place or --save OUT"},
  };
  // Taken after the script has saved its result, so it is the sorted file that the refused
  // commands must leave as it is.
  const std::string before = TempFolder::Read(file);
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.Message);
    StdeditResult bad = StdeditProcess::Run(c.Args);
    EXPECT_EQ(bad.ExitCode, c.Code) << bad.Err;
    EXPECT_NE(bad.Err.find(c.Message), std::string::npos) << bad.Err;
  }
  EXPECT_EQ(TempFolder::Read(file), before);
  EXPECT_FALSE(TempFolder::Exists(dir.File("ro.json")));
}

TEST(Sort, TableListsRowsBySizeWithoutChangingThem) {
  TempFolder dir;
  const std::string file = Reversed(dir);
  StdeditResult r = StdeditProcess::Run(
      {"table", file, "ClearanceHoles/Close/SimpleHoleValues", "--by-size", "--format", "csv"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // Cutting at the first "\n#2" leaves the heading and the rows #0 and #1.
  EXPECT_EQ(r.Out.substr(0, r.Out.find("\n#2")),
            "Name,Hole diameter (in)\n#0,0.067 (#51)\n#1,0.081 (#46)");
  r = StdeditProcess::Run({"table", file, "ClearanceHoles", "--by-size", "--format", "csv"});
  EXPECT_EQ(r.Out.substr(0, r.Out.find("\n#1")),
            "Name,Close (in),Normal (in),Loose (in)\n#0,0.067 (#51),0.076 (#48),0.0938 (3/32)");
  r = StdeditProcess::Run({"table", file, "ClearanceHoles/Close/SimpleHoleValues"});
  // The inner find gives the end of the heading and the outer one the end of the first row. That
  // row is still 1-1/2, the largest, so --by-size did not touch the file.
  EXPECT_EQ(r.Out.substr(0, r.Out.find('\n', r.Out.find('\n') + 1)),
            "Name   Hole diameter (in)\n1-1/2     1.5625 (1-9/16)");
}
