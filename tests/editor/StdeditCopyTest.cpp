// stdedit copy and the script verb copy between the bundled standards: the rows arrive in the
// target's units exactly as convert would store them, and every refusal leaves the target as it
// was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
using json = nlohmann::ordered_json;

// Drives stdedit through StdeditProcess and then reads the saved JSON back, so the checks compare
// stored cells as well as printed text. The inch standard is first written to a TempFolder because
// the tests change it, while the metric one serves only as source. One test takes its expected
// rows from a conversion of the whole metric file. The other keeps the target's text and compares
// it after each refusal. Section looks only at top-level children, and a name it does not find
// comes back as a null value.
json Section(const std::string& file, const std::string& name) {
  const json j = json::parse(TempFolder::Read(file));
  for (const json& child : j["children"])
    if (child["name"] == name) return child["rows"];
  return nullptr;
}

// The first cell of a row is its name, and the first match wins when a name is repeated. A null
// from Section has nothing to loop over, so it gives null here too.
json RowOf(const json& rows, const std::string& name) {
  for (const json& r : rows)
    if (r[0] == name) return r;
  return nullptr;
}
}  // namespace

TEST(Copy, RowsArriveInTheTargetsUnitsAsConvertStoresThem) {
  TempFolder dir;
  const std::string metric = StdeditProcess::Standards("metric.json");
  const std::string inch =
      dir.Write("inch.json", TempFolder::Read(StdeditProcess::Standards("inch.json")));
  // The metric standard converted whole: what each copied row must hold.
  ASSERT_EQ(
      StdeditProcess::Run({"convert", metric, "--length", "in", "--save", dir.File("m-in.json")})
          .ExitCode,
      0);
  const json converted = Section(dir.File("m-in.json"), "CounterBoredHoleValues");
  const json expected = RowOf(converted, "M6");
  // Needed because a missing M6 on both sides would let the later RowOf comparison pass as null
  // against null.
  ASSERT_FALSE(expected.is_null());

  StdeditResult r = StdeditProcess::Run(
      {"copy", metric, "CounterBoredHoleValues/M6", inch, "--save", dir.File("out.json")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out,
            "copy of 1 row from metric.json (mm \xE2\x86\x92 in) into CounterBoredHoleValues\n");
  const json rows = Section(dir.File("out.json"), "CounterBoredHoleValues");
  EXPECT_EQ(rows.back(), expected);                         // added at the end
  // A check that does not lean on convert, which could share an error with copy: cell 2 is the
  // counterbore diameter, and 11 / 25.4 = 0.43307 lies within 5e-5 of 0.4331.
  EXPECT_NEAR(rows.back()[2].get<double>(), 0.4331, 5e-5);  // 11 mm
  EXPECT_EQ(rows.size(), Section(inch, "CounterBoredHoleValues").size() + 1);

  // The script verb: from the open standard into another file, which it saves.
  r = StdeditProcess::Run({"run", metric, "-"}, "copy CounterBoredHoleValues/M6 " + inch + "\n" +
                                                    "copy CounterBoredHoleValues#1 " + inch +
                                                    " CounterBoredHoleValues as M2x replace\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // Read from the target itself: the verb has saved it although run was given no --in-place.
  const json script = Section(inch, "CounterBoredHoleValues");
  EXPECT_EQ(RowOf(script, "M6"), expected);
  // #1 counts from one and picks M2, so the copy may differ from the converted M2 in its name
  // alone.
  json m2 = RowOf(converted, "M2");
  m2[0] = "M2x";
  EXPECT_EQ(RowOf(script, "M2x"), m2);

  // A whole section, into another section of the same columns.
  r = StdeditProcess::Run({"copy", metric, "ClearanceHoles/Medium/SimpleHoleValues", inch,
                           "SimpleHoleValues", "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out, "copy of 29 rows from metric.json (mm \xE2\x86\x92 in) into SimpleHoleValues\n");
}

TEST(Copy, RefusalsNameTheReasonAndLeaveTheTargetAsItWas) {
  TempFolder dir;
  const std::string metric = StdeditProcess::Standards("metric.json");
  const std::string inch =
      dir.Write("inch.json", TempFolder::Read(StdeditProcess::Standards("inch.json")));
  // Raw text, so a rewrite with equal values but other formatting would be noticed too.
  const std::string before = TempFolder::Read(inch);
  const struct {
    std::vector<std::string> Args;
    // A taken name and a read-only target give 1; unmatched columns, a misused --as, an unknown
    // row and a missing destination give 2.
    int Exit;
    std::string Err;
  } cases[] = {
      {{"copy", metric, "CounterBoredHoleValues/M6", inch, "--as", "1/4-20", "--in-place"},
       1,
       "TorvexInch/CounterBoredHoleValues has a row \"1/4-20\" (row 5): --replace overwrites it"},
      {{"copy", metric, "CounterSunkHoleValues/M6", inch, "CounterBoredHoleValues", "--in-place"},
       2,
       "the columns do not match: TorvexInch/CounterBoredHoleValues has no Mode, "
       "CounterSunkDepth, CounterSunkAngle, CounterSunkDiameter"},
      {{"copy", metric, "CounterBoredHoleValues/M6", inch, "SimpleHoleValues", "--in-place"},
       2,
       "has no CounterBoreDiameter, CounterBoreDepth"},
      {{"copy", metric, "CounterBoredHoleValues", inch, "--as", "X", "--in-place"},
       2,
       "--as names one row; 13 rows are carried"},
      {{"copy", metric, "CounterBoredHoleValues/M99", inch, "--in-place"}, 2, "M99"},
      {{"copy", metric, "CounterBoredHoleValues/M6", inch},
       2,
       "copy needs --in-place or --save OUT"},
      {{"copy", metric, "CounterBoredHoleValues/M6", StdeditProcess::Standards("readonly.json"),
        "--save", dir.File("out.json")},
       1,
       "read-only: nothing is copied into it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args[2] + " " + c.Args.back());
    StdeditResult r = StdeditProcess::Run(c.Args);
    EXPECT_EQ(r.ExitCode, c.Exit) << r.Err;
    EXPECT_NE(r.Err.find(c.Err), std::string::npos) << r.Err;
    EXPECT_EQ(TempFolder::Read(inch), before);
    // Only the read-only case names out.json, so for that one this shows that nothing was saved.
    EXPECT_FALSE(TempFolder::Exists(dir.File("out.json")));
  }
  // --replace overwrites the row of that name in place.
  StdeditResult r = StdeditProcess::Run({"copy", metric, "CounterBoredHoleValues/M6", inch, "--as",
                                         "1/4-20", "--replace", "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const json rows = Section(inch, "CounterBoredHoleValues");
  // Still 9 rows, and index 4 is the "row 5" of the refusal above, which counts from one.
  EXPECT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[4][0], "1/4-20");
  // The tolerance demands the unrounded quotient: 0.433070866, cut to nine decimals, would already
  // be off by more than 1e-10.
  EXPECT_NEAR(rows[4][2].get<double>(), 11 / 25.4, 1e-12);
}
