// derive and custom classes end to end: a class made by a rule, saved, reopened and derived
// from; hand edits listed and kept; one undo step.
#include <gtest/gtest.h>

#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Exports one section as CSV and returns the second column of the row whose first column is name,
// or "(none)" when there is no such row. The exit code is not looked at, so an export that prints
// nothing also ends as "(none)".
std::string Cell(const std::string& file, const std::string& section, const std::string& name) {
  const std::string csv = StdeditProcess::Run({"export", file, section}).Out;
  // The line break in front and the comma behind pin the whole first cell, so M8 does not match
  // the row M8x1. The header stands on the first line, with no line break before it, and is not
  // matched either.
  const std::size_t at = csv.find("\n" + name + ",");
  if (at == std::string::npos) return "(none)";
  const std::size_t from = at + name.size() + 2;
  // If the cell ends the text, the search gives npos; substr then cuts the oversized length at the
  // end of the text.
  return csv.substr(from, csv.find_first_of(",\n", from) - from);
}
}  // namespace

TEST(Derive, ACustomClassIsMadeSavedReopenedAndDerivedFrom) {
  TempFolder dir;
  const std::string file = dir.File("shop.json");
  StdeditResult r = StdeditProcess::Run({"new", file, "--sizes", "M3,M5,M8x1", "--custom",
                                         "Shop=d + 0.3 mm", "--kinds", "clearance,counterbored"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(StdeditProcess::Run({"check", file}).ExitCode, 0);
  const std::string shop = "ClearanceHoles/Shop/SimpleHoleValues";
  // The rule counts from the thread diameter alone: 8 + 0.3 = 8.3, with the pitch of M8x1 left
  // out.
  EXPECT_EQ(Cell(file, shop, "M8x1"), "8.3");
  r = StdeditProcess::Run({"table", file, "ClearanceHoles", "--format", "csv"});
  EXPECT_TRUE(Has(r.Out, "Name,Fine (mm),Medium (mm),Coarse (mm),Shop (mm)\nM3,3.2,3.4,3.6,3.3\n"))
      << r.Out;
  r = StdeditProcess::Run({"show", file, shop + "/M5"});
  EXPECT_TRUE(Has(r.Out, "Sources:\n  - rule d + 0.3 mm\n")) << r.Out;

  // A hand edit, saved; the file read again.
  r = StdeditProcess::Run({"run", file, "-", "--in-place"},
                          "select " + shop + "/M5\nset DiamSpinner 5.9\ncommit\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // Taken after the hand edit: the next two derive runs must leave the file equal to this text.
  const std::string edited = TempFolder::Read(file);
  // Without a target, only the list: what would change, written nowhere.
  r = StdeditProcess::Run({"derive", file, shop, "--include-edited"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(r.Out, "M5: 5.9 mm \xE2\x86\x92 5.3 mm (was edited by hand)\n")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "\nnothing written: --in-place or --save OUT writes it\n")) << r.Out;
  EXPECT_EQ(TempFolder::Read(file), edited);
  // Without --include-edited the M5 row is passed over, and the other rows already hold the rule's
  // values, so nothing is recomputed and even an in-place run leaves the same text.
  r = StdeditProcess::Run({"derive", file, shop, "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(r.Out, "M5: 5.9 mm edited by hand, kept (5.3 mm by the class")) << r.Out;
  EXPECT_TRUE(Has(r.Out, ": 0 diameter(s) recomputed from class Shop (rule d + 0.3 mm), 1 edited"))
      << r.Out;
  EXPECT_EQ(TempFolder::Read(file), edited);
  r = StdeditProcess::Run({"derive", file, shop, "--include-edited", "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(r.Out, "M5: 5.9 mm \xE2\x86\x92 5.3 mm (was edited by hand)")) << r.Out;
  EXPECT_EQ(Cell(file, shop, "M5"), "5.3");

  // Another class for the counterbores, as one step of a script, undone whole.
  const std::string before = TempFolder::Read(file);
  // The undo comes before the in-place save, so the derived values appear in the output but must
  // not reach the file.
  r = StdeditProcess::Run({"run", file, "-", "--in-place"},
                          "derive CounterBoredHoleValues Shop\n"
                          "expect find M5 CounterBoredHoleValues\n"
                          "history\nundo\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(r.Out, "M5: 5.5 mm \xE2\x86\x92 5.3 mm")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "  1. ")) << r.Out;
  // diff compares two files, so the earlier text is written out first. Exit code 0 shows that a
  // single undo took back the whole derive.
  EXPECT_EQ(StdeditProcess::Run({"diff", file, dir.Write("before.json", before)}).ExitCode, 0);
  r = StdeditProcess::Run({"derive", file, "CounterBoredHoleValues", "--class", "coarse", "--save",
                           dir.File("coarse.json")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(Cell(dir.File("coarse.json"), "CounterBoredHoleValues", "M8x1"), "10");
}

TEST(Derive, TappedRowsTakeTheirTapDrillAndMistakesAreNamed) {
  TempFolder dir;
  // Works on a copy, because the edit and the derive below write in place and the standard itself
  // is the reference for the final diff.
  const std::string file =
      dir.Write("m.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  ASSERT_EQ(StdeditProcess::Run({"run", file, "-", "--in-place"},
                                "select TappedHoles/SimpleHoleValues/M10x1.25\n"
                                "set DiamSpinner 8.8\ncommit\n")
                .ExitCode,
            0);
  // The tap drill is diameter less pitch, 10 - 1.25 = 8.75, which replaces the 8.8 set by hand. It
  // is the one row that differs from its drill, hence the count of 1.
  StdeditResult r = StdeditProcess::Run(
      {"derive", file, "TappedHoles/SimpleHoleValues", "--include-edited", "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(r.Out, "M10x1.25: 8.8 mm \xE2\x86\x92 8.75 mm")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "1 diameter(s) recomputed from the tap drills")) << r.Out;
  EXPECT_EQ(StdeditProcess::Run({"diff", StdeditProcess::Standards("metric.json"), file}).ExitCode,
            0);

  // Each refusal pairs a command with its exit code and a part of its error text. The read-only
  // standard gives 1; the wrong classes, sections and rules give 2. For example, "d - 1" would
  // make a 4 mm clearance hole for M5, smaller than the thread.
  const struct {
    std::vector<std::string> Args;
    int Code;
    const char* Message;
  } refusals[] = {
      {{"derive", file, "CounterBoredHoleValues", "--class", "tight", "--in-place"},
       2,
       "no class \"tight\""},
      {{"derive", file, "CounterBoredHoleValues", "--in-place"}, 2, "no class \"TorvexMetric\""},
      {{"derive", file, "ClearanceHoles", "--class", "fine", "--in-place"}, 2, "ClearanceHoles"},
      {{"derive", StdeditProcess::Standards("readonly.json"), "CounterBoredHoleValues", "--class",
        "fine", "--save", dir.File("ro.json")},
       1,
       "read-only"},
      {{"new", dir.File("n.json"), "--custom", "Shop=2 * d"}, 2, "a rule starts with d"},
      {{"new", dir.File("n.json"), "--custom", "Shop=d - 1"}, 2, "larger than its thread"},
      {{"new", dir.File("n.json"), "--custom", "fine=d + 1"}, 2, "a name of your own"},
  };
  // Several refusals name this file with --in-place, so its text is kept to show afterwards that
  // none of them wrote to it.
  const std::string kept = TempFolder::Read(file);
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.Message);
    StdeditResult bad = StdeditProcess::Run(c.Args);
    EXPECT_EQ(bad.ExitCode, c.Code) << bad.Out;
    EXPECT_TRUE(Has(bad.Err, c.Message)) << bad.Err;
  }
  EXPECT_EQ(TempFolder::Read(file), kept);
  EXPECT_FALSE(TempFolder::Exists(dir.File("n.json")));
  EXPECT_FALSE(TempFolder::Exists(dir.File("ro.json")));
}
