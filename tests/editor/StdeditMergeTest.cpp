// stdedit merge through the program: a table of edits on both sides of a small standard, each
// with its exit code, its output and the merged rows; what it refuses; and the file it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "MiniStandard.h"
#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
using json = nlohmann::ordered_json;
using Edit = std::function<void(json&)>;

// The second child is the section CounterBoredHoleValues. A row is an array with the name in cell
// 0 and the counterbore diameter in cell 2. The reference points into j, so edits through it
// change the document.
json& Rows(json& j) { return j["children"][1]["rows"]; }
// Returns the first row of that name, by reference. A missing name throws, so that a misspelt one
// in a test stops it and does not silently edit nothing.
json& Row(json& j, const std::string& name) {
  for (json& r : Rows(j))
    if (r[0] == name) return r;
  throw std::logic_error("no row " + name);
}
// Removes the first row of that name and returns at once, since erasing invalidates the iterator
// the loop runs on. An absent name leaves the rows alone.
void Remove(json& j, const std::string& name) {
  json& rows = Rows(j);
  for (auto it = rows.begin(); it != rows.end(); ++it)
    if ((*it)[0] == name) {
      rows.erase(it);
      return;
    }
}

// The byte escapes give the same UTF-8 text whatever encoding the compiler assumes for the source.
// The closing space also ends the last escape, which would otherwise take in any hex digit after
// it.
const std::string kArrow = " \xE2\x86\x92 ";

// Writes the three inputs of a merge into one folder. Both sides start as copies of the base and
// get their own edit; a null edit leaves a side equal to the base. Out is only a path and no file
// is created there, so a test can tell from its existence whether the merge wrote anything.
struct Files {
  TempFolder Dir;
  std::string Base, Ours, Theirs, Out;
  Files(const Edit& ours, const Edit& theirs, const Edit& edit = nullptr) {
    json base = MiniStandard::Json();
    // This edit has to come before the copies are made: it then belongs to all three files and
    // counts as a change on neither side.
    if (edit) edit(base);
    json o = base, t = base;
    if (ours) ours(o);
    if (theirs) theirs(t);
    Base = Dir.Write("base.json", base.dump(2));
    Ours = Dir.Write("ours.json", o.dump(2));
    Theirs = Dir.Write("theirs.json", t.dump(2));
    Out = Dir.File("out.json");
  }
};
}  // namespace

TEST(Merge, TableOfEditsOnBothSides) {
  // The counts tell what was taken from THEIRS into OURS, not what differs from the base. A change
  // that ours alone made, or that both made alike, therefore reports 0 rows.
  const std::string summary0 =
      "merged from THEIRS: 0 row(s) changed, 0 added, 0 removed, 0 unit entries\n";
  const struct {
    const char* Name;
    Edit Ours, Theirs;
    std::vector<std::string> Take;  // extra arguments
    int Exit;
    std::string Out;
    json Merged;  // the rows, in mm; null: nothing is written
    // The second value of the third child, which is 2 in the base. It is checked in every case
    // that writes a file, so a merge of rows that disturbs the surface fails as well.
    double Shell = 2;
  } cases[] = {
      {"theirs changes a cell",
       nullptr,
       [](json& j) { Row(j, "M4")[2] = 8.5; },
       {},
       0,
       "merged from THEIRS: 1 row(s) changed, 0 added, 0 removed, 0 unit entries\n",
       {{"M3", 3.4, 6, 3.4}, {"M4", 4.5, 8.5, 4.4}}},
      {"ours changes a cell",
       [](json& j) { Row(j, "M3")[1] = 3.5; },
       nullptr,
       {},
       0,
       summary0,
       {{"M3", 3.5, 6, 3.4}, {"M4", 4.5, 8, 4.4}}},
      {"both make the same change",
       [](json& j) { Row(j, "M4")[2] = 8.5; },
       [](json& j) { Row(j, "M4")[2] = 8.5; },
       {},
       0,
       summary0,
       {{"M3", 3.4, 6, 3.4}, {"M4", 4.5, 8.5, 4.4}}},
      {"each changes another cell of one row",
       [](json& j) { Row(j, "M4")[1] = 4.6; },
       [](json& j) { Row(j, "M4")[3] = 4.5; },
       {},
       0,
       "merged from THEIRS: 1 row(s) changed, 0 added, 0 removed, 0 unit entries\n",
       {{"M3", 3.4, 6, 3.4}, {"M4", 4.6, 8, 4.5}}},
      {"both change one cell differently",
       [](json& j) { Row(j, "M4")[2] = 9; },
       [](json& j) { Row(j, "M4")[2] = 8.5; },
       {},
       1,
       "conflict: CounterBoredHoleValues/M4: Counterbore diameter: base 8 mm, ours 9 mm, theirs "
       "8.5 mm\n"
       "merged from THEIRS: 0 row(s) changed, 0 added, 0 removed, 0 unit entries; 1 "
       "conflict(s), left unresolved\n",
       nullptr},
      {"... taken as theirs",
       [](json& j) { Row(j, "M4")[2] = 9; },
       [](json& j) { Row(j, "M4")[2] = 8.5; },
       {"--take", "theirs"},
       0,
       "conflict: CounterBoredHoleValues/M4: Counterbore diameter: base 8 mm, ours 9 mm, theirs "
       "8.5 mm\n"
       "merged from THEIRS: 1 row(s) changed, 0 added, 0 removed, 0 unit entries; 1 "
       "conflict(s) resolved as THEIRS has them\n",
       {{"M3", 3.4, 6, 3.4}, {"M4", 4.5, 8.5, 4.4}}},
      {"theirs adds a row, after the one it follows",
       [](json& j) {
         // Ours appends M6 at the end while theirs puts M3.5 behind M3. The new row must follow
         // its neighbour M3, giving M3, M3.5, M4, M6, and not land after M6.
         Rows(j).push_back({"M6", 6.6, 11, 6.5});
       },
       [](json& j) {
         // json::array is needed here: insert has an overload for a brace list that would add the
         // four cells as four separate rows.
         Rows(j).insert(Rows(j).begin() + 1, json::array({"M3.5", 4, 7, 3.9}));
       },
       {},
       0,
       "merged from THEIRS: 0 row(s) changed, 1 added, 0 removed, 0 unit entries\n",
       {{"M3", 3.4, 6, 3.4}, {"M3.5", 4, 7, 3.9}, {"M4", 4.5, 8, 4.4}, {"M6", 6.6, 11, 6.5}}},
      {"theirs removes a row ours left alone",
       [](json& j) { Row(j, "M4")[1] = 4.6; },
       [](json& j) { Remove(j, "M3"); },
       {},
       0,
       "merged from THEIRS: 0 row(s) changed, 0 added, 1 removed, 0 unit entries\n",
       {{"M4", 4.6, 8, 4.4}}},
      {"theirs removes a row ours changed",
       [](json& j) { Row(j, "M4")[2] = 9; },
       [](json& j) { Remove(j, "M4"); },
       {},
       1,
       "conflict: CounterBoredHoleValues/M4: Counterbore diameter: base 8 mm, ours 9 mm, theirs "
       "(removed)\n"
       "merged from THEIRS: 0 row(s) changed, 0 added, 0 removed, 0 unit entries; 1 "
       "conflict(s), left unresolved\n",
       nullptr},
      {"... taken as theirs: the row goes",
       [](json& j) { Row(j, "M4")[2] = 9; },
       [](json& j) { Remove(j, "M4"); },
       {"--take", "theirs"},
       0,
       "conflict: CounterBoredHoleValues/M4: Counterbore diameter: base 8 mm, ours 9 mm, theirs "
       "(removed)\n"
       "merged from THEIRS: 0 row(s) changed, 0 added, 1 removed, 0 unit entries; 1 "
       "conflict(s) resolved as THEIRS has them\n",
       {{"M3", 3.4, 6, 3.4}}},
      {"both add a row of one name, differently",
       [](json& j) {
         // M5 is not in the base, so the two new rows are compared with each other. Cells that
         // agree, 5.5 and 5.4, are no conflict; only 10 against 9.5 is reported, with the base as
         // (none).
         Rows(j).push_back({"M5", 5.5, 10, 5.4});
       },
       [](json& j) {
         Rows(j).push_back({"M5", 5.5, 9.5, 5.4});
       },
       {"--take", "ours"},
       0,
       "conflict: CounterBoredHoleValues/M5: Counterbore diameter: base (none), ours 10 mm, "
       "theirs 9.5 mm\n"
       "merged from THEIRS: 0 row(s) changed, 0 added, 0 removed, 0 unit entries; 1 "
       "conflict(s) resolved as OURS has them\n",
       {{"M3", 3.4, 6, 3.4}, {"M4", 4.5, 8, 4.4}, {"M5", 5.5, 10, 5.4}}},
      {"theirs changes a surface's value",
       nullptr,
       [](json& j) { j["children"][2]["values"][1] = 2.5; },
       {},
       0,
       "merged from THEIRS: 1 row(s) changed, 0 added, 0 removed, 0 unit entries\n",
       {{"M3", 3.4, 6, 3.4}, {"M4", 4.5, 8, 4.4}},
       2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Files f(c.Ours, c.Theirs);
    // With -o given, OURS is merely an input, so its bytes must be the same after the merge
    // whether it succeeds or stops at a conflict.
    const std::string ours = TempFolder::Read(f.Ours);
    std::vector<std::string> args = {"merge", f.Base, f.Ours, f.Theirs, "-o", f.Out};
    args.insert(args.end(), c.Take.begin(), c.Take.end());
    StdeditResult r = StdeditProcess::Run(args);
    EXPECT_EQ(r.ExitCode, c.Exit) << r.Err;
    EXPECT_EQ(r.Out, c.Out);
    EXPECT_EQ(TempFolder::Read(f.Ours), ours);
    // A null here stands for an unresolved conflict: no output file may appear, not even a partial
    // one, and the error has to name the options that would resolve it.
    if (c.Merged.is_null()) {
      EXPECT_FALSE(TempFolder::Exists(f.Out));
      EXPECT_NE(r.Err.find("nothing written; --take ours or --take theirs"), std::string::npos)
          << r.Err;
      continue;
    }
    // The merged file must first pass the program's own check; a file it rejects ends the test
    // before its rows are compared.
    ASSERT_EQ(StdeditProcess::Run({"check", f.Out}).ExitCode, 0);
    json merged = json::parse(TempFolder::Read(f.Out));
    // JSON numbers compare by value, so an expected 6 also matches a 6.0 in the file.
    EXPECT_EQ(Rows(merged), c.Merged);
    EXPECT_EQ(merged["children"][2]["values"][1], c.Shell);
  }
}

// A side that converted its standard merges value by value: its numbers are compared in the
// merged units, and the merged units are those the three-way rule gives the unit entry.
TEST(Merge, ASideInOtherUnitsIsConvertedAsConvertDoes) {
  Files f(nullptr, [](json& j) { Row(j, "M4")[2] = 8.5; });
  // This reference merge has to run while all three files are still in mm, because the next step
  // overwrites OURS with inches.
  ASSERT_EQ(StdeditProcess::Run({"merge", f.Base, f.Ours, f.Theirs, "-o", f.Dir.File("mm.json")})
                .ExitCode,
            0);
  // Ours in inches, with a change of its own; theirs still in mm.
  ASSERT_EQ(StdeditProcess::Run({"convert", f.Ours, "--length", "in", "--in-place"}).ExitCode, 0);
  // Only ours changed the unit entry, so inches win, and BASE and THEIRS are converted before any
  // value is compared. Ours' converted numbers then equal the base's, and the one change left is
  // theirs' 8.5 mm in M4. No unit entry is counted, as ours already has it.
  StdeditResult r = StdeditProcess::Run({"merge", f.Base, f.Ours, f.Theirs, "-o", f.Out});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out, "converted: BASE: CounterBoredHoleValues: mm, deg" + kArrow +
                       "in, deg\n"
                       "converted: BASE: Shell: mm, deg" +
                       kArrow +
                       "in, deg\n"
                       "converted: THEIRS: CounterBoredHoleValues: mm, deg" +
                       kArrow +
                       "in, deg\n"
                       "converted: THEIRS: Shell: mm, deg" +
                       kArrow +
                       "in, deg\n"
                       "merged from THEIRS: 1 row(s) changed, 0 added, 0 removed, 0 unit "
                       "entries\n");
  // The merged standard is the mm merge converted by convert, value for value.
  ASSERT_EQ(StdeditProcess::Run({"convert", f.Dir.File("mm.json"), "--length", "in", "--in-place"})
                .ExitCode,
            0);
  // Exit code 0 from diff means no differences: converting after the merge and merging after the
  // conversion must lead to the same standard.
  r = StdeditProcess::Run({"diff", f.Dir.File("mm.json"), f.Out});
  EXPECT_EQ(r.ExitCode, 0) << r.Out;
  // Theirs converted while ours did not: the unit entry is theirs' change, taken.
  r = StdeditProcess::Run({"merge", f.Base, f.Base, f.Ours, "-o", f.Out});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(r.Out.find("0 removed, 1 unit entry\n"), std::string::npos) << r.Out;
  // This looks at the raw text of the file and so also depends on how the writer lays out the unit
  // entry.
  EXPECT_NE(TempFolder::Read(f.Out).find("\"text\": \"in\"}"), std::string::npos);
}

// Both sides converted into different units: the unit entry is the one conflict (each side's
// values are judged in its own units, so none of them changed), and taking a side converts
// every value into its units.
TEST(Merge, UnitsChangedDifferentlyOnBothSidesAreOneConflict) {
  Files f(nullptr, nullptr);
  ASSERT_EQ(StdeditProcess::Run({"convert", f.Ours, "--length", "in", "--in-place"}).ExitCode, 0);
  ASSERT_EQ(StdeditProcess::Run({"convert", f.Theirs, "--length", "cm", "--in-place"}).ExitCode, 0);
  StdeditResult r = StdeditProcess::Run({"merge", f.Base, f.Ours, f.Theirs, "-o", f.Out});
  EXPECT_EQ(r.ExitCode, 1);
  // Takes the first line with its line break. Without any line break, npos + 1 wraps to 0 and the
  // text is empty, so the comparison fails as it should.
  EXPECT_EQ(r.Out.substr(0, r.Out.find('\n') + 1),
            "conflict: Units/Length: base mm, ours in, theirs cm\n");
  // The first conflict starts at position 0, so a search from 1 finds only a second one.
  EXPECT_EQ(r.Out.find("conflict:", 1), std::string::npos) << r.Out;
  EXPECT_FALSE(TempFolder::Exists(f.Out));
  r = StdeditProcess::Run({"merge", f.Base, f.Ours, f.Theirs, "-o", f.Out, "--take", "theirs"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // Neither side changed a value, only the units, so taking theirs must reproduce THEIRS with no
  // difference at all.
  r = StdeditProcess::Run({"diff", f.Theirs, f.Out});
  EXPECT_EQ(r.ExitCode, 0) << r.Out;
}

TEST(Merge, WhatItRefusesChangesNothing) {
  const struct {
    const char* Name;
    Edit Theirs;
    std::string Err;
  } cases[] = {
      {"notes", [](json& j) { j["notes"] = {"new"}; }, "differ in the notes"},
      {"a node", [](json& j) { j["children"].erase(2); },
       "differ in the tree: Shell is only in OURS"},
      {"columns",
       [](json& j) {
         // The column is added to the section type and a cell to each row together, so THEIRS
         // stays consistent in itself and differs from OURS only in its columns.
         j["sectionTypes"]["CB"].push_back("MainDepth");
         for (json& r : Rows(j)) r.push_back(1);
       },
       "differ in the late type or the columns of CounterBoredHoleValues"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Files f(nullptr, c.Theirs);
    const std::string ours = TempFolder::Read(f.Ours);
    // Without -o a merge would write over OURS, so the unchanged bytes below show that it was
    // refused before any writing.
    StdeditResult r = StdeditProcess::Run({"merge", f.Base, f.Ours, f.Theirs});
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_NE(r.Err.find("cannot merge: OURS and THEIRS " + c.Err), std::string::npos) << r.Err;
    EXPECT_EQ(TempFolder::Read(f.Ours), ours);
  }
  Files f(nullptr, nullptr);
  StdeditResult r = StdeditProcess::Run({"merge", f.Base, f.Ours, f.Dir.File("none.json")});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_NE(r.Err.find("none.json"), std::string::npos) << r.Err;
  // The merge never lands on BASE or THEIRS, which it reads.
  Files g(nullptr, [](json& j) { Row(j, "M4")[2] = 8.5; });
  const std::string base = TempFolder::Read(g.Base);
  r = StdeditProcess::Run({"merge", g.Base, g.Ours, g.Theirs, "-o", g.Base});
  // Writing over an input is refused with exit code 1, unlike the inputs above that cannot be
  // merged or read, which give 2.
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_NE(r.Err.find("which this command reads"), std::string::npos) << r.Err;
  EXPECT_EQ(TempFolder::Read(g.Base), base);
}

// Rows without a name pair up by position, as diff pairs them, and a conflict names them by number.
TEST(Merge, RowsWithoutANameMatchByPosition) {
  // Blanks the name of each row. It is passed as the base's edit, so all three files lack names,
  // and the edits of the two sides must address rows by index because Row could not find them.
  auto unnamed = [](json& j) {
    for (json& r : Rows(j)) r[0] = "";
  };
  Files f([](json& j) { Rows(j)[1][2] = 9; },
          [](json& j) {
            Rows(j)[0][1] = 3.5;
            Rows(j)[1][2] = 8.5;
          },
          unnamed);
  StdeditResult r = StdeditProcess::Run({"merge", f.Base, f.Ours, f.Theirs, "-o", f.Out});
  EXPECT_EQ(r.ExitCode, 1);
  // The number is counted from 1: the row at index 1 is reported as #2.
  EXPECT_EQ(r.Out.substr(0, r.Out.find('\n')),
            "conflict: CounterBoredHoleValues#2: Counterbore diameter: base 8 mm, ours 9 mm, "
            "theirs 8.5 mm");
  r = StdeditProcess::Run({"merge", f.Base, f.Ours, f.Theirs, "-o", f.Out, "--take", "ours"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  json merged = json::parse(TempFolder::Read(f.Out));
  // Taking ours settles only the conflict, which keeps its 9. Theirs' 3.5 in the first row met no
  // change of ours and is merged all the same.
  EXPECT_EQ(Rows(merged), json({{"", 3.5, 6, 3.4}, {"", 4.5, 9, 4.4}}));
}

// --resolve gives each conflict its way, in the order they are listed; one left without a way
// keeps the merge from being written.
TEST(Merge, ConflictsResolvedOneByOne) {
  // Two conflicts, listed in row order: M3 with 6.5 against 7, then M4 with 9 against 8.5. Each
  // entry of --resolve below applies to the one at its position.
  Files f(
      [](json& j) {
        Row(j, "M3")[2] = 6.5;
        Row(j, "M4")[2] = 9;
      },
      [](json& j) {
        Row(j, "M3")[2] = 7;
        Row(j, "M4")[2] = 8.5;
      });
  // "theirs,ours" gives 7 for M3 and 9 for M4. A list that is too short, or a "-", leaves a
  // conflict open and exits with 1; an unknown word is an error and exits with 2.
  const struct {
    const char* Resolve;
    int Exit;
    json Cells;  // M3's and M4's counterbore diameter; null: nothing written
  } cases[] = {
      {"theirs,ours", 0, {7, 9}}, {"ours,theirs", 0, {6.5, 8.5}}, {"theirs", 1, nullptr},
      {"-,theirs", 1, nullptr},   {"theirs,maybe", 2, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Resolve);
    // All cases share one output path, so the file of an earlier case must go first or it would
    // look like the result of this one. Where there is none yet, the failing remove does no harm.
    std::remove(f.Out.c_str());
    StdeditResult r = StdeditProcess::Run(
        {"merge", f.Base, f.Ours, f.Theirs, "-o", f.Out, "--resolve", c.Resolve});
    EXPECT_EQ(r.ExitCode, c.Exit) << r.Err;
    if (c.Cells.is_null()) {
      EXPECT_FALSE(TempFolder::Exists(f.Out));
      continue;
    }
    EXPECT_NE(r.Out.find("2 conflict(s) resolved one by one"), std::string::npos) << r.Out;
    json merged = json::parse(TempFolder::Read(f.Out));
    // Two numbers in braces make a JSON array; only pairs that start with a string would be turned
    // into an object.
    EXPECT_EQ(json({Row(merged, "M3")[2], Row(merged, "M4")[2]}), c.Cells);
  }
  // A way left open is taken from --take.
  StdeditResult r = StdeditProcess::Run(
      {"merge", f.Base, f.Ours, f.Theirs, "-o", f.Out, "--resolve", "-,ours", "--take", "theirs"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  json merged = json::parse(TempFolder::Read(f.Out));
  // The "-" leaves M3 to --take theirs, which gives 7, while "ours" for M4 outranks --take and
  // keeps 9.
  EXPECT_EQ(json({Row(merged, "M3")[2], Row(merged, "M4")[2]}), json({7, 9}));
}

// Without -o the merge is written over OURS, as git's merge driver wants it.
TEST(Merge, WritesOverOursWhenNoOutputIsGiven) {
  // The sides edit different rows, so nothing conflicts and both edits must be found in OURS
  // afterwards.
  Files f([](json& j) { Row(j, "M3")[1] = 3.5; }, [](json& j) { Row(j, "M4")[2] = 8.5; });
  ASSERT_EQ(StdeditProcess::Run({"merge", f.Base, f.Ours, f.Theirs}).ExitCode, 0);
  json merged = json::parse(TempFolder::Read(f.Ours));
  EXPECT_EQ(Rows(merged), json({{"M3", 3.5, 6, 3.4}, {"M4", 4.5, 8.5, 4.4}}));
}
