// What an import refuses, and what it says it did and decided, through the program: errors with
// their place and nothing written, rows counted as diff counts them and the history's step named
// alike, units assumed for headers without one, empty cells kept, cleared or refused, values a
// row's mode does not use; and every CSV that export and table write coming back as the same
// standard.
#include <gtest/gtest.h>

#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
// An empty part is found in every text, so a caller whose expected text may be empty has to test
// for that first.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Counts line breaks, so an empty text has 0 lines and a last line without its break is not
// counted.
std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Reads the file afresh on each call, so it can serve both as the input of a test and as the bytes
// to compare a result with.
std::string Metric() { return TempFolder::Read(StdeditProcess::Standards("metric.json")); }

// A cell of an exported section: the row's first record of that name, the column by position.
std::string Cell(const std::string& csv, const std::string& row, int column) {
  // The line break in front ties the name to the start of a line, which also leaves out the
  // header, and the comma behind it keeps M3 from matching M30.
  const std::size_t at = csv.find("\n" + row + ",");
  if (at == std::string::npos) return "(no row)";
  // `at` is the break before the row, so the row starts at at + 1. In "N\nM3,3\n" the breaks are
  // at 1 and 6, and the length 6 - 1 - 1 = 4 gives "M3,3".
  std::string line = csv.substr(at + 1, csv.find('\n', at + 1) - at - 1);
  // Each turn drops one field and its comma, so column 0 is the name and 1 the first value. Commas
  // inside quotes are not recognised, so this suits plain cells only. The column must exist: with
  // no comma left, npos + 1 wraps to 0, nothing is erased and the last cell comes back.
  for (int c = 0; c < column; ++c) line.erase(0, line.find(',') + 1);
  return line.substr(0, line.find(','));
}
}  // namespace

// Each case runs twice, once with --in-place on a fresh copy and once with --save to a new name,
// because the two ways of writing could fail differently. The first run must leave the copy's
// bytes as they were, the second must create no file. After the loop come a standard that is
// read-only and a call with an operand too few.
TEST(DataCommands, ImportErrorsNameFileLineAndColumnAndChangeNothing) {
  TempFolder dir;
  const std::string original = TempFolder::Read(StdeditProcess::Standards("metric.json"));
  const struct {
    const char* Section;
    const char* Csv;
    std::vector<std::string> Options;
    int Code;
    const char* Message;
  } cases[] = {
      {"CounterBoredHoleValues",
       "Name,Diameter,Colour\nM3,3,red\n",
       {},
       2,
       "in.csv: 1:3: unknown column \"Colour\"; the section's columns are Name, Diameter, "
       "CounterBoreDiameter, CounterBoreDepth"},
      {"CounterBoredHoleValues",
       "Name,Diameter\nM3,wide\n",
       {},
       2,
       "in.csv: 2:2: Diameter: \"wide\" is not a number"},
      {"CounterBoredHoleValues",
       "Name,Diameter,CounterBoreDiameter\nM3,3,6\nM4,4,-8\n",
       {},
       2,
       "in.csv: 3:3: CounterBoreDiameter: a length cannot be negative"},
      {"CounterSunkHoleValues",
       "Name,Mode\nM3,3\n",
       {},
       2,
       "in.csv: 2:2: Mode: 3 is not one of its lines (0 to 2)"},
      {"TaperedHoleValues",
       "Name,Anchor\n1/8 NPT,one\n",
       {},
       2,
       "in.csv: 2:2: Anchor: \"one\" is not a whole number"},
      {"CounterSunkHoleValues",
       "Name,Mode\nM3,Sideways\n",
       {},
       2,
       "in.csv: 2:2: Mode: \"Sideways\" is not a whole number nor one of its lines (Depth & "
       "Angle, Depth & Diameter, Angle & Diameter)"},
      {"CounterBoredHoleValues",
       "Name,Diameter,CounterBoreDepth\nM3,3,\n",
       {"--empty", "refuse"},
       2,
       "in.csv: 2:3: CounterBoreDepth: the cell is empty"},
      {"CounterBoredHoleValues",
       "Name,Diameter\nM3,3\n",
       {"--empty", "maybe"},
       2,
       "--empty \"maybe\": an empty cell is kept (keep), cleared (clear) or refused (refuse)"},
      {"CounterBoredHoleValues",
       "Size,Diameter\nM3,3\n",
       {"--map", "Size=Nope"},
       2,
       "in.csv: 1:1: the header map sends \"Size\" to \"Nope\", which is no column of "},
      {"CounterBoredHoleValues",
       "Name,Diameter\nM3\n",
       {},
       2,
       "in.csv: 2:2: 1 fields where the header has 2"},
      {"CounterBoredHoleValues",
       "Name,Diameter [furlong]\nM3,3\n",
       {},
       2,
       "in.csv: 1:2: Diameter knows no unit \"furlong\" of its magnitude (Length); it takes mm, "
       "cm, m, in, ft"},
      {"CounterBoredHoleValues",
       "Name,Diameter\nM3,3 yd\n",
       {},
       2,
       "in.csv: 2:2: Diameter: knows no unit \"yd\""},
      {"CounterBoredHoleValues",
       "Name,Diameter\nM3,20 tpi\n",
       {},
       2,
       "in.csv: 2:2: Diameter: threads per inch are taken only for a pitch"},
      {"CounterBoredHoleValues",
       "Name,Diameter\nM3,\"3\n",
       {},
       2,
       "in.csv: 2:2: a quoted field is never closed"},
      {"CounterBoredHoleValues", "Diameter\n3\n", {}, 2, "in.csv: 1:1: no Name column"},
      {"CounterBoredHoleValues",
       "Name,Diameter,D\nM3,3,3\n",
       {"--map", "D=Diameter"},
       2,
       "in.csv: 1:3: column Diameter is given twice (also by field 2)"},
      {"CounterBoredHoleValues",
       "Name,Diameter\nM3,3\n",
       {"--mode", "upsert"},
       2,
       "--mode \"upsert\": the modes are merge, replace and append"},
      {"CounterBoredHoleValues",
       "Name,Diameter\nM3,3\n",
       {"--length", "yd"},
       2,
       "no Length unit \"yd\""},
      {"CounterBoredHoleValues",
       "Name,Diameter\nM3,3\n",
       {"--map", "Diameter"},
       2,
       "--map: \"Diameter\" is not HEADER=COLUMN"},
      {"CounterBoredHoleValues",
       "Name,CounterBoreDepth\nM3,4\nM99,4\n",
       {},
       2,
       "in.csv: 3:1: \"M99\" is a new row, and the file has no Diameter column"},
      {"CounterBoredHoleValues",
       "Name,Diameter\nM99,\n",
       {},
       2,
       "in.csv: 2:2: Diameter: a new row needs one"},
      // Echoed input is made safe for the terminal.
      {"CounterBoredHoleValues",
       "Name,CounterBoreDepth\nM3,3\n\x1b[2J,4\n",
       {},
       2,
       "in.csv: 3:1: \"\\u001b[2J\" is a new row"},
      {"CounterBoredHoleValues",
       "Name,Diameter\n",
       {"--mode", "replace"},
       2,
       "in.csv: 1:1: no rows to replace the section's with"},
      {"Shell", "Name\nx\n", {}, 2, "is no hole section"},
      {"NoSuchSection", "Name\nx\n", {}, 2, "NoSuchSection"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Csv);
    // Written again for every case, so that a case which did change the file can't spoil the ones
    // after it.
    const std::string file = dir.Write("m.json", original);
    dir.Write("in.csv", c.Csv);
    std::vector<std::string> args = {"import", file, c.Section, dir.File("in.csv"), "--in-place"};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    StdeditResult r = StdeditProcess::Run(args);
    EXPECT_EQ(r.ExitCode, c.Code) << r.Err;
    EXPECT_TRUE(Has(r.Err, c.Message)) << r.Err;
    // Compares bytes, so even a rewrite with the same values in another layout fails.
    EXPECT_EQ(TempFolder::Read(file), original);
    // The list is rebuilt because --save takes the place of --in-place, and so the case's options
    // have to be appended again.
    args = {"import", file, c.Section, dir.File("in.csv"), "--save", dir.File("out.json")};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    EXPECT_EQ(StdeditProcess::Run(args).ExitCode, c.Code);
    // Nothing removes out.json between cases, so once one case has written it, the later ones fail
    // here too. Look at the first failure.
    EXPECT_FALSE(TempFolder::Exists(dir.File("out.json")));
  }
  // A released standard takes no import: a refused action.
  dir.Write("in.csv", "Name,Diameter\nM3,3\n");
  // The CSV just written is a valid one, replacing what the last case left, so the refusal can
  // only come from the standard.
  StdeditResult r = StdeditProcess::Run({"import", StdeditProcess::Standards("readonly.json"),
                                         "CounterBoredHoleValues", dir.File("in.csv"), "--save",
                                         dir.File("out.json")});
  // A refused action exits with 1, where the bad input and bad options above exit with 2.
  EXPECT_EQ(r.ExitCode, 1) << r.Err;
  EXPECT_TRUE(Has(r.Err, "read-only")) << r.Err;
  EXPECT_FALSE(TempFolder::Exists(dir.File("out.json")));
  // Only the section and the CSV are given, without the standard that the other calls name first.
  EXPECT_EQ(StdeditProcess::Run({"import", "CounterBoredHoleValues", dir.File("in.csv")}).ExitCode,
            2);
}

// Three outputs must agree on the number of changes: the first line of the import's report, the
// lines diff prints for the saved file, and the step that history names after the same import in a
// script.
TEST(Import, CountsRowsAsDiffDoesAndNamesItsStepTheSame) {
  TempFolder dir;
  const std::string original = dir.Write("m.json", Metric());
  const struct {
    const char* Case;
    const char* Csv;
    const char* Mode;
    const char* Counts;
    // In each case this is the rows changed, added and removed taken together: nine other names
    // with replace give 0 + 9 + 13 = 22, and replace with M3 and M4 gives 1 + 0 + 11 = 12. The
    // section starts with 13 rows, so changed, removed and unchanged always add up to 13. For the
    // name given twice, the first M3 pairs with the held row and its equal value changes nothing,
    // while the second counts as added.
    std::size_t Changes;
  } cases[] = {
      {"one cell of one row", "Name,Diameter\nM3,3.5\n", "merge",
       "1 change: 1 row changed (1 cell), 0 added, 0 removed, 12 unchanged", 1},
      {"the values it holds", "Name,Diameter [mm],CounterBoreDepth\nM3,3.4,3.4\nM4,4.5,4.4\n",
       "merge", "0 changes: 0 rows changed (0 cells), 0 added, 0 removed, 13 unchanged", 0},
      {"nine other names", "Name,Diameter\nN1,1\nN2,2\nN3,3\nN4,4\nN5,5\nN6,6\nN7,7\nN8,8\nN9,9\n",
       "replace", "22 changes: 0 rows changed (0 cells), 9 added, 13 removed, 0 unchanged", 22},
      {"replace keeps what the file does not give", "Name,CounterBoreDepth\nM3,3.4\nM4,5\n",
       "replace", "12 changes: 1 row changed (1 cell), 0 added, 11 removed, 1 unchanged", 12},
      {"a name it has, appended", "Name,Diameter\nM3,9\n", "append",
       "1 change: 0 rows changed (0 cells), 1 added, 0 removed, 13 unchanged", 1},
      {"a name given twice pairs once", "Name,Diameter\nM3,3.4\nM3,5\n", "merge",
       "1 change: 0 rows changed (0 cells), 1 added, 0 removed, 13 unchanged", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const std::string csv = dir.Write("in.csv", c.Csv);
    StdeditResult r = StdeditProcess::Run({"import", original, "CounterBoredHoleValues", csv,
                                           "--mode", c.Mode, "--save", dir.File("out.json")});
    // An ASSERT leaves the whole test, not just this case, since the checks below would only read
    // the output of a failed run.
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(FirstLine(r.Out), std::string("CounterBoredHoleValues: ") + c.Counts);
    StdeditResult d = StdeditProcess::Run({"diff", original, dir.File("out.json")});
    // Takes each line of diff's output as one change, so a heading or a summary line added to diff
    // would break this count.
    EXPECT_EQ(Lines(d.Out), c.Changes) << d.Out;
    // An import that changes nothing must still write the file, and with the very bytes of the
    // original.
    if (c.Changes == 0) {
      EXPECT_EQ(TempFolder::Read(dir.File("out.json")), Metric());
    }
    // The same in a script: one step, named by what changed; none when nothing did.
    r = StdeditProcess::Run({"run", original, "-"}, std::string("import CounterBoredHoleValues ") +
                                                        csv + " " + c.Mode + "\nhistory\n");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    const std::string step = "1. import of " + std::to_string(c.Changes) +
                             (c.Changes == 1 ? " change" : " changes") +
                             " into CounterBoredHoleValues\n";
    // Compares two booleans, so it also checks absence: with 0 changes the text would be "import
    // of 0 changes", and no such step may appear.
    EXPECT_EQ(Has(r.Out, step), c.Changes > 0) << r.Out;
    EXPECT_TRUE(Has(r.Out, c.Changes > 0 ? "history: 1 done" : "history: no changes")) << r.Out;
  }
}

// A peer's clearance table, headers without units, into the inch standard: the report says
// which unit it took, and check doubts M1's hole of 1.2 (inches).
TEST(Import, ATableWithoutUnitsSaysWhatItAssumedAndCheckDoubtsTheHoles) {
  TempFolder dir;
  // Neither header is a column's own name, so the fixed --map below sends Size to Name and Normal
  // to Diameter, and --ignore drops Angle.
  const std::string csv = dir.Write("peer.csv", "Size,Normal,Angle\nM1,1.2,118\nM3,3.4,118\n");
  const std::string inch = StdeditProcess::Standards("inch.json");
  const struct {
    std::vector<std::string> Options;
    const char* Assumed;  // empty: no line of it
    // Taken as inches, M1's 1.2 is 30.48 mm, far more than twice the 1 mm of its name. Taken as
    // millimetres it is 1.2 mm, which is under that limit, and so only the run without a unit is
    // doubted.
    bool Doubted;
  } cases[] = {
      {{}, "assumed the standard's, in for Diameter", true},
      {{"--length", "mm"}, "", false},
      {{"--map", "Normal=Diameter [mm]"}, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Options.empty() ? "no unit" : c.Options.back());
    std::vector<std::string> args = {"import",
                                     inch,
                                     "SimpleHoleValues",
                                     csv,
                                     "--mode",
                                     "append",
                                     "--map",
                                     "Size=Name,Normal=Diameter",
                                     "--ignore",
                                     "Angle",
                                     "--save",
                                     dir.File("out.json")};
    // The case's options come last. In the third case this puts a second --map for Normal behind
    // the fixed one, and the later entry, which carries the unit, has to be the one that holds.
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    StdeditResult r = StdeditProcess::Run(args);
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    // Also checks that the line is missing when a unit was given, by option or in the map.
    EXPECT_EQ(Has(r.Out, "no unit in the headers"), *c.Assumed != '\0') << r.Out;
    // Guarded because an empty text would be found in any output, and the check would then say
    // nothing.
    if (*c.Assumed) {
      EXPECT_TRUE(Has(r.Out, c.Assumed)) << r.Out;
    }
    r = StdeditProcess::Run({"check", dir.File("out.json")});
    // An exit code of 0 means check found nothing to doubt at all, so the rest of the inch
    // standard and the added M3 row have to pass as well.
    EXPECT_EQ(r.ExitCode, c.Doubted ? 1 : 0) << r.Out;
    EXPECT_EQ(
        Has(r.Out, "M1 (simple holes): 1.2 is more than twice the thread its name names (1 mm)"),
        c.Doubted)
        << r.Out;
  }
}

// Keep, clear and the default are run through one table and read back with export. Refuse stands
// apart below, as it exits with 2 and writes nothing.
TEST(Import, AnEmptyCellIsKeptClearedOrRefusedAsAsked) {
  TempFolder dir;
  const std::string file = dir.Write("m.json", Metric());
  // Holds four empty cells: two in M3, a row the standard has, and two in M99, a new one. M3's
  // last cell is a single space, which has to count as empty too.
  const std::string csv =
      dir.Write("in.csv", "Name,Diameter,CounterBoreDiameter,CounterBoreDepth\nM3,,7, \nM99,9,,\n");
  const struct {
    const char* Empty;  // nullptr: the default
    // The default splits the four cells into two kept and two of the new row left at 0, as a new
    // row has no earlier value to keep. With clear they are counted as one group of 4.
    const char* Report;
    const char* M3;  // Diameter, CounterBoreDepth
    const char* M99;
  } cases[] = {
      {nullptr, "2 empty cells left as they were\n  2 empty cells of new rows left at 0", "3.4 3.4",
       "9 0"},
      {"keep", "2 empty cells left as they were", "3.4 3.4", "9 0"},
      {"clear", "4 empty cells cleared", "0 0", "9 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Empty ? c.Empty : "default");
    std::vector<std::string> args = {"import", file,     "CounterBoredHoleValues",
                                     csv,      "--save", dir.File("out.json")};
    // For nullptr no --empty is passed at all, so that run tests the default itself, which must
    // behave like keep.
    if (c.Empty) args.insert(args.end(), {"--empty", c.Empty});
    StdeditResult r = StdeditProcess::Run(args);
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_TRUE(Has(r.Out, c.Report)) << r.Out;
    const std::string out =
        StdeditProcess::Run({"export", dir.File("out.json"), "CounterBoredHoleValues"}).Out;
    // Columns 1 and 3 are the two cells M3 leaves empty: kept they stay 3.4 and 3.4, cleared they
    // become 0 and 0.
    EXPECT_EQ(Cell(out, "M3", 1) + " " + Cell(out, "M3", 3), c.M3);
    EXPECT_EQ(Cell(out, "M99", 1) + " " + Cell(out, "M99", 3), c.M99);
    // The one value M3 does give is stored whatever is done with the empty cells beside it.
    EXPECT_EQ(Cell(out, "M3", 2), "7");
  }
  StdeditResult r = StdeditProcess::Run({"import", file, "CounterBoredHoleValues", csv, "--empty",
                                         "refuse", "--save", dir.File("no.json")});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_TRUE(Has(r.Err, "in.csv: 2:2: Diameter: the cell is empty")) << r.Err;
  EXPECT_FALSE(TempFolder::Exists(dir.File("no.json")));
  // Scripts say the same in a word after the file.
  r = StdeditProcess::Run({"run", file, "-"},
                          "import CounterBoredHoleValues " + csv + " merge refuse\n");
  // In a script the words go by position, the mode first and the treatment of empty cells after
  // it, so merge is written out here although only refuse is being tested.
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_TRUE(Has(r.Err, "Diameter: the cell is empty")) << r.Err;
  r = StdeditProcess::Run({"import", "--help"});
  EXPECT_TRUE(Has(r.Out, "--empty")) << r.Out;
}

// The countersunk panel stores the value its mode leaves out as 0; the import does too, and
// names each such value the file gives. The mode comes as its line's words or as its number.
TEST(Import, ValuesARowsModeDoesNotUseAreNamedAsTheyGoTo0) {
  TempFolder dir;
  const std::string file = dir.Write("m.json", Metric());
  // Modes count from 0 in the order Depth & Angle, Depth & Diameter, Angle & Diameter. M3 gives a
  // depth that its mode 2 does not use, M4 writes mode 0 in lower case and gives an unused
  // diameter, and M5 gives mode 1 as a number, with its unused angle already 0.
  const std::string csv =
      dir.Write("cs.csv",
                "Name,Mode,CounterSunkDepth,CounterSunkAngle,CounterSunkDiameter\n"
                "M3,Angle & Diameter,1.5,90,7\nM4,depth & angle,2,90,9\nM5,1,2,0,11\n");
  StdeditResult r = StdeditProcess::Run(
      {"import", file, "CounterSunkHoleValues", csv, "--save", dir.File("out.json")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(r.Out,
                  "\n  line 2, row \"M3\": CounterSunkDepth \"1.5\" stored as 0: its mode "
                  "\"Angle & Diameter\" does not use it\n  line 3, row \"M4\": "
                  "CounterSunkDiameter \"9\" stored as 0: its mode \"Depth & Angle\" does not use "
                  "it"))
      << r.Out;
  EXPECT_FALSE(Has(r.Out, "\"M5\"")) << "its unused angle is given as 0";
  const std::string out =
      StdeditProcess::Run({"export", dir.File("out.json"), "CounterSunkHoleValues"}).Out;
  // The file has no Diameter column, so 3.4, 4.5 and 5.5 are the values the rows already had. The
  // next number is the mode, then depth, angle and diameter: M3's depth of 1.5 and M4's diameter
  // of 9 have become 0.
  EXPECT_TRUE(Has(out, "\nM3,3.4,2,0,90,7\nM4,4.5,0,2,90,0\nM5,5.5,1,2,0,11\n")) << out;
  // An anchor by its line as well.
  dir.Write("a.csv", "Name,Anchor\n1/8 NPT,Bottom\n");
  // Starts from the untouched m.json again and overwrites out.json, so the countersunk changes
  // above are not in this result.
  r = StdeditProcess::Run(
      {"import", file, "TaperedHoleValues", dir.File("a.csv"), "--save", dir.File("out.json")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // The comma at the end closes the field, so that a longer number starting with 0 does not match.
  EXPECT_TRUE(Has(StdeditProcess::Run({"export", dir.File("out.json"), "TaperedHoleValues"}).Out,
                  "\n1/8 NPT,8.611,9.525,1.7899,0,"));
}

// Export (CSV and TSV) and table's CSV, imported back in either mode and saved, give the very
// bytes they came from: repeated and empty names, names and columns holding separators, quotes
// and line breaks, `table`'s titles and lines, and values finer than the resolution.
TEST(Import, EveryCsvExportAndTableWriteComesBackAsTheSameStandard) {
  TempFolder dir;
  const struct {
    std::string File;
    // Sections inside a group are named by their path, since the same section name occurs in
    // several groups of one standard.
    std::vector<const char*> Sections;
  } standards[] = {
      {StdeditProcess::Standards("metric.json"),
       {"SimpleHoleValues", "CounterBoredHoleValues", "CounterSunkHoleValues",
        "CounterDrilledHoleValues", "TaperedHoleValues", "ClearanceHoles/Fine/SimpleHoleValues",
        "ClearanceHoles/Medium/SimpleHoleValues", "ClearanceHoles/Coarse/SimpleHoleValues",
        "TappedHoles/SimpleHoleValues", "PlainCounterDrills/CounterDrilledHoleValues",
        "TaperPins/TaperedHoleValues"}},
      {StdeditProcess::Standards("inch.json"),
       {"CounterBoredHoleValues", "SimpleHoleValues", "CounterSunkHoleValues",
        "ClearanceHoles/Close/SimpleHoleValues", "ClearanceHoles/Normal/SimpleHoleValues",
        "ClearanceHoles/Loose/SimpleHoleValues", "TappedHoles/SimpleHoleValues"}},
      {std::string(STDEDIT_TEST_DATA) + "/awkward.json",
       {"CounterBoredHoleValues", "CounterSunkHoleValues"}},
  };
  // Each entry is the verb, the option and its value. They are kept apart because the file and the
  // section go between the verb and the option.
  const std::vector<std::vector<std::string>> writers = {
      {"export", "--format", "csv"}, {"export", "--format", "tsv"}, {"table", "--format", "csv"}};
  for (const auto& s : standards) {
    const std::string original = TempFolder::Read(s.File);
    for (const char* section : s.Sections)
      for (const auto& w : writers) {
        std::vector<std::string> args = {w[0], s.File, section, w[1], w[2]};
        StdeditResult e = StdeditProcess::Run(args);
        ASSERT_EQ(e.ExitCode, 0) << e.Err;
        // The name ends in .csv for the TSV output as well, and the import below gets no format
        // option, so it has to tell the separator from the content.
        const std::string csv = dir.Write("rows.csv", e.Out);
        // The modes catch different losses: replace would remove a row that the written file
        // lacks, while merge would add one whose name no longer pairs with a held row, as could
        // happen with repeated or empty names.
        for (const char* mode : {"replace", "merge"}) {
          SCOPED_TRACE(s.File + " " + section + " " + w[0] + " " + w[2] + " " + mode);
          StdeditResult i = StdeditProcess::Run(
              {"import", s.File, section, csv, "--mode", mode, "--save", dir.File("out.json")});
          ASSERT_EQ(i.ExitCode, 0) << i.Err;
          // The colon and space in front keep "10 changes" or "20 changes" from matching.
          EXPECT_TRUE(Has(i.Out, ": 0 changes: ")) << i.Out;
          // Goes beyond the count of changes: the saved file must also match in layout and in how
          // each number is written.
          EXPECT_EQ(TempFolder::Read(dir.File("out.json")), original);
        }
      }
  }
}
