// Data in and out through the program, on the bundled standards: export and import of every hole
// kind in each mode, diff, convert, number entry through set, other tools' tables through a map
// and the published tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "StdCsvReader.h"
#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
using json = nlohmann::ordered_json;

// A case-sensitive substring search. Checks built on it fix one part of a text, so what stands
// around it, such as the temporary folder in front of "in.csv", may vary. An empty part is found
// in any text.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

const char* const kMetricSections[] = {
    "SimpleHoleValues",
    "CounterBoredHoleValues",
    "CounterSunkHoleValues",
    "CounterDrilledHoleValues",
    "TaperedHoleValues",
    "ClearanceHoles/Fine/SimpleHoleValues",
    "ClearanceHoles/Medium/SimpleHoleValues",
    "ClearanceHoles/Coarse/SimpleHoleValues",
    "TappedHoles/SimpleHoleValues",
    "PlainCounterDrills/CounterDrilledHoleValues",
    "TaperPins/TaperedHoleValues",
};

// Runs the export without -o and takes the CSV from standard output. A failed run is recorded with
// EXPECT because gtest's ASSERT macros need a function that returns void; the caller then goes on
// with whatever text came out.
std::string Export(const std::string& file, const std::string& section) {
  StdeditResult r = StdeditProcess::Run({"export", file, section});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  return r.Out;
}

// The exported rows by name: header (without its unit) -> field.
std::map<std::string, std::map<std::string, std::string>> RowsByName(const std::string& csv) {
  // The text needs at least a header record, since records[0] is read without a check.
  std::vector<StdCsvRecord> records = StdCsvReader::Read(csv, "export");
  std::vector<std::string> names;
  // "Diameter [mm]" is cut at " [" and becomes "Diameter". A header without a unit stays whole:
  // find gives npos, and substr(0, npos) is the full text. Lookups by column therefore keep
  // working after a conversion to other units.
  for (const StdCsvField& f : records[0].Fields)
    names.push_back(f.Text.substr(0, f.Text.find(" [")));
  std::map<std::string, std::map<std::string, std::string>> rows;
  // Starts at 1 to skip the header. The first field is the key, so the name must be the first
  // column, and rows that share a name fall together with the later one's cells winning. Code that
  // counts the result counts distinct names, not lines. Each record needs as many fields as the
  // header.
  for (std::size_t r = 1; r < records.size(); ++r)
    for (std::size_t c = 0; c < names.size(); ++c)
      rows[records[r].Fields[0].Text][names[c]] = records[r].Fields[c].Text;
  return rows;
}

// Reads one cell by parsing the whole text again. A row or column that does not exist is inserted
// into the temporary map by operator[] and comes back as an empty string, so a wrong name shows up
// as a mismatch with "" and not as a crash.
std::string Field(const std::string& csv, const std::string& row, const std::string& column) {
  return RowsByName(csv)[row][column];
}

// Each row of a bundled section is among the imported ones with the same cells, but for the
// columns the published table does not give; the count of the bundled rows.
std::size_t ExpectPublishedRows(std::map<std::string, std::map<std::string, std::string>>& imported,
                                const std::string& standard, const std::vector<std::string>& path,
                                const std::vector<std::string>& notPublished) {
  // Builds the path the command line takes: {"TaperPins", "TaperedHoleValues"} becomes
  // "TaperPins/TaperedHoleValues".
  std::string section;
  for (const std::string& s : path) section += (section.empty() ? "" : "/") + s;
  const auto bundled = RowsByName(Export(StdeditProcess::Standards(standard), section));
  for (const auto& [name, cells] : bundled) {
    SCOPED_TRACE(name);
    // The presence check has to come before the cell checks, because imported[name] below inserts
    // an empty row for a missing name. That is also why the map is taken by non-const reference,
    // and why its size can grow when a row was missing.
    EXPECT_TRUE(imported.count(name));
    for (const auto& [column, value] : cells)
      if (std::find(notPublished.begin(), notPublished.end(), column) == notPublished.end()) {
        // The column name is printed with a failure; the row's name comes from the trace above.
        EXPECT_EQ(imported[name][column], value) << column;
      }
  }
  return bundled.size();
}

// A copy of a bundled standard with the rows of one section (a path of child names) emptied.
std::string WithEmptySection(const std::string& bundled, const std::vector<std::string>& path) {
  json j = json::parse(TempFolder::Read(StdeditProcess::Standards(bundled)));
  // Goes down one level for each name in the path. The inner loop keeps running over the children
  // it started with after node has moved on, and the pointer stays valid because nothing is
  // inserted on the way. A name that is not found leaves node at the parent, whose "rows" would
  // then be set, so the path must exist in the standard.
  json* node = &j;
  for (const std::string& name : path)
    for (json& child : (*node)["children"])
      if (child["name"] == name) node = &child;
  (*node)["rows"] = json::array();
  return j.dump(2);
}
}  // namespace

TEST(DataCommands, ExportThenImportKeepsEveryBundledFileByteForByte) {
  TempFolder dir;
  const struct {
    const char* File;
    std::vector<const char*> Sections;
  } standards[] = {
      {"metric.json", {std::begin(kMetricSections), std::end(kMetricSections)}},
      {"inch.json",
       {"CounterBoredHoleValues", "SimpleHoleValues", "CounterSunkHoleValues",
        "ClearanceHoles/Close/SimpleHoleValues", "ClearanceHoles/Normal/SimpleHoleValues",
        "ClearanceHoles/Loose/SimpleHoleValues", "TappedHoles/SimpleHoleValues"}},
  };
  for (const auto& s : standards) {
    const std::string original = TempFolder::Read(StdeditProcess::Standards(s.File));
    const std::string copy = dir.Write(s.File, original);
    for (const char* section : s.Sections)
      for (const char* format : {"csv", "tsv"})
        for (const char* mode : {"replace", "merge"}) {
          SCOPED_TRACE(std::string(s.File) + " " + section + " " + format + " " + mode);
          StdeditResult e = StdeditProcess::Run(
              {"export", copy, section, "--format", format, "-o", dir.File("rows.csv")});
          ASSERT_EQ(e.ExitCode, 0) << e.Err;
          StdeditResult i = StdeditProcess::Run(
              {"import", copy, section, dir.File("rows.csv"), "--mode", mode, "--in-place"});
          ASSERT_EQ(i.ExitCode, 0) << i.Err;
          EXPECT_EQ(TempFolder::Read(copy), original);
        }
  }
}

TEST(DataCommands, ExportWritesUnitsInTheHeaderAndQuotesTexts) {
  const std::string csv = Export(StdeditProcess::Standards("metric.json"), "TaperedHoleValues");
  // The complete first line is compared, which fixes the column order as well as the units.
  // Columns without a magnitude, such as Anchor, carry no bracket.
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "Name,Diameter [mm],MainDepth [mm],TaperAngle [deg],Anchor,ThreadDiameter [mm],"
            "Pitch [mm],ThreadDescription");
  // The line breaks at both ends make this match a complete row and not a piece of a longer one.
  EXPECT_TRUE(Has(csv, "\n1/8 NPT,8.611,9.525,1.7899,1,10.287,0.941,1/8-27 NPT\n")) << csv;
  TempFolder dir;
  const std::string file =
      dir.Write("m.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  // By CSV quoting, a doubled quote inside a quoted field stands for one quote, so the name read
  // is M3, "fine" with its comma and quotes. The export must write the same quoting again.
  dir.Write("q.csv", "Name,Diameter\n\"M3, \"\"fine\"\"\",3\n");
  ASSERT_EQ(StdeditProcess::Run({"import", file, "CounterBoredHoleValues", dir.File("q.csv"),
                                 "--mode", "append", "--in-place"})
                .ExitCode,
            0);
  // The two columns the file did not give are stored as 0 in the new row.
  EXPECT_TRUE(Has(Export(file, "CounterBoredHoleValues"), "\n\"M3, \"\"fine\"\"\",3,0,0\n"));
}

TEST(DataCommands, ImportModesMatchByNameKeepMissingColumnsAndReplaceExactly) {
  TempFolder dir;
  const std::string original = TempFolder::Read(StdeditProcess::Standards("metric.json"));
  const std::string file = dir.File("m.json");
  const std::string section = "CounterBoredHoleValues";
  auto import = [&](const std::string& csv, const char* mode) {
    dir.Write("m.json", original);
    dir.Write("in.csv", csv);
    StdeditResult r = StdeditProcess::Run(
        {"import", file, section, dir.File("in.csv"), "--mode", mode, "--in-place"});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    return Export(file, section);
  };
  // Merge: M3 gets a counterbore in inches and keeps its diameter; M99 is new, with defaults.
  std::string out =
      import("CounterBoreDiameter [in],Name,Diameter\n1/4,M3,\n0.25,M99,9\n", "merge");
  auto rows = RowsByName(out);
  EXPECT_EQ(rows.size(), 14U);
  EXPECT_EQ(rows["M3"]["CounterBoreDiameter"], "6.35");
  EXPECT_EQ(rows["M3"]["Diameter"], "3.4");
  EXPECT_EQ(rows["M3"]["CounterBoreDepth"], "3.4");
  EXPECT_EQ(rows["M99"]["Diameter"], "9");
  EXPECT_EQ(rows["M99"]["CounterBoreDiameter"], "6.35");
  EXPECT_EQ(rows["M99"]["CounterBoreDepth"], "0");
  EXPECT_TRUE(out.substr(out.rfind('\n', out.size() - 2)).find("M99") != std::string::npos);
  // A header may be the column's label as the panel shows it (a table pasted from the window).
  EXPECT_EQ(Field(import("Name,Counterbore depth [in],hole diameter\nM3,1/8,3.3\n", "merge"), "M3",
                  "CounterBoreDepth"),
            "3.175");
  EXPECT_EQ(Field(import("Name,Hole diameter\nM3,3.3\n", "merge"), "M3", "Diameter"), "3.3");
  // Empty number cells keep the row's value too.
  EXPECT_EQ(Field(import("Name,Diameter,CounterBoreDepth\nM3,,4\n", "merge"), "M3", "Diameter"),
            "3.4");

  // Replace: exactly the file's rows in its order; a known name keeps its other values.
  out = import("Name,Diameter\nNew,5\nM3,3.5\n", "replace");
  EXPECT_EQ(out,
            "Name,Diameter [mm],CounterBoreDiameter [mm],CounterBoreDepth [mm]\n"
            "New,5,0,0\nM3,3.5,6,3.4\n");

  // Append: every row added, also under a name the section has.
  out = import("Name,Diameter\nM3,9\n", "append");
  EXPECT_EQ(RowsByName(out).size(), 13U);  // by name: M3 is there twice
  EXPECT_TRUE(Has(out, "\nM3,9,0,0\n")) << out;
  EXPECT_TRUE(Has(out, "\nM3,3.4,6,3.4\n")) << out;

  // The countersunk panel stores the value its mode does not give as 0; so does an import.
  dir.Write("m.json", original);
  dir.Write("cs.csv",
            "Name,Mode,CounterSunkDepth,CounterSunkAngle,CounterSunkDiameter\nM3,0,1.5,90,7\n");
  ASSERT_EQ(StdeditProcess::Run(
                {"import", file, "CounterSunkHoleValues", dir.File("cs.csv"), "--in-place"})
                .ExitCode,
            0);
  rows = RowsByName(Export(file, "CounterSunkHoleValues"));
  EXPECT_EQ(rows["M3"]["CounterSunkDepth"], "1.5");
  EXPECT_EQ(rows["M3"]["CounterSunkDiameter"], "0");
}

TEST(DataCommands, DiffListsExactlyTheEditsWithDiffsExitCodes) {
  TempFolder dir;
  const std::string a = StdeditProcess::Standards("metric.json");
  json j = json::parse(TempFolder::Read(a));
  for (json& child : j["children"]) {
    if (child["name"] == "CounterBoredHoleValues") {
      child["rows"][2][2] = 6.5;                     // M3's counterbore
      child["rows"].erase(child["rows"].begin());    // M2 gone
      child["rows"].push_back({"M42", 45, 72, 42});  // a new size
    }
    if (child["name"] == "Shell") child["values"][1] = 2.5;
    if (child["name"] == "TaperPins") child["children"][0]["children"][0]["text"] = "in";
  }
  const std::string b = dir.Write("b.json", j.dump(2));
  StdeditResult r = StdeditProcess::Run({"diff", a, b});
  EXPECT_EQ(r.ExitCode, 1) << r.Err;
  // Both files named; a row only in one of them with its values; columns as the panel says.
  EXPECT_EQ(r.Out,
            "CounterBoredHoleValues: only in " + a +
                ": row \"M2\": Hole diameter 2.4 mm, Counterbore diameter 4.3 mm, "
                "Counterbore depth 2.1 mm\n"
                "CounterBoredHoleValues/M3: changed: Counterbore diameter 6 \xE2\x86\x92 6.5 mm\n"
                "CounterBoredHoleValues: only in " +
                b +
                ": row \"M42\": Hole diameter 45 mm, Counterbore diameter 72 mm, "
                "Counterbore depth 42 mm\n"
                "Shell: changed: Default thickness 2 \xE2\x86\x92 2.5 mm\n"
                "TaperPins/Units/Length: changed: mm \xE2\x86\x92 in\n");
  r = StdeditProcess::Run({"diff", a, b, "--format", "json"});
  EXPECT_EQ(r.ExitCode, 1);
  json d = json::parse(r.Out);
  EXPECT_FALSE(d["equal"].get<bool>());
  EXPECT_EQ(d["differences"][1]["node"], "CounterBoredHoleValues/M3");
  EXPECT_EQ(d["differences"][0]["what"], "only in A") << "a machine reads the fixed words";
  EXPECT_EQ(d["b"], b);
  // Its help says what its exit codes mean, not the shared block's "refused".
  r = StdeditProcess::Run({"diff", "--help"});
  EXPECT_TRUE(Has(r.Out, "  1  they differ\n")) << r.Out;
  EXPECT_FALSE(Has(r.Out, "refused")) << r.Out;

  r = StdeditProcess::Run({"diff", a, a});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(StdeditProcess::Run({"diff", a, dir.File("missing.json")}).ExitCode, 2);
}

TEST(DataCommands, DiffMatchesRepeatedAndEmptyNamesByPosition) {
  TempFolder dir;
  json j = json::parse(TempFolder::Read(StdeditProcess::Standards("inch.json")));
  json& rows = j["children"][1]["rows"];
  rows[1][0] = "";
  rows[2][0] = "";
  const std::string a = dir.Write("a.json", j.dump(2));
  rows[2][1] = 0.5;
  const std::string b = dir.Write("b.json", j.dump(2));
  const std::string first = rows[0][0];
  rows.erase(rows.begin());  // the names no longer line up: the empty ones still pair in order
  const std::string c = dir.Write("c.json", j.dump(2));
  const std::string changed =
      "CounterBoredHoleValues#3: changed: Hole diameter 0.196 \xE2\x86\x92 0.5 in\n";
  StdeditResult r = StdeditProcess::Run({"diff", a, b});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Out, changed);
  r = StdeditProcess::Run({"diff", a, c});
  EXPECT_EQ(r.ExitCode, 1);
  const std::string removed = "CounterBoredHoleValues: only in " + a + ": row \"" + first + "\": ";
  EXPECT_EQ(r.Out.compare(0, removed.size(), removed), 0) << r.Out;
  EXPECT_EQ(r.Out.substr(r.Out.find('\n') + 1), changed);
}

TEST(DataCommands, ConvertMmToInchAndBackGivesEveryPublishedValue) {
  TempFolder dir;
  for (const char* name : {"metric.json", "inch.json"}) {
    SCOPED_TRACE(name);
    const std::string original = StdeditProcess::Standards(name);
    const bool metric = std::string(name) == "metric.json";
    StdeditResult r = StdeditProcess::Run({"convert", original, "--length", metric ? "in" : "mm",
                                           "--angle", "rad", "--save", dir.File("there.json")});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(StdeditProcess::Run({"diff", original, dir.File("there.json")}).ExitCode, 1);
    r = StdeditProcess::Run({"convert", dir.File("there.json"), "--length", metric ? "mm" : "in",
                             "--angle", "deg", "--in-place"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(TempFolder::Read(dir.File("there.json")), TempFolder::Read(original));
  }
  // Inch sizes come out in millimetres as they are published, not as 3.2639000000000005.
  ASSERT_EQ(StdeditProcess::Run({"convert", StdeditProcess::Standards("inch.json"), "--length",
                                 "mm", "--save", dir.File("mm.json")})
                .ExitCode,
            0);
  const std::string csv = Export(dir.File("mm.json"), "CounterBoredHoleValues");
  EXPECT_EQ(Field(csv, "4-40", "Diameter"), "3.2639");
  EXPECT_EQ(Field(csv, "1/4-20", "CounterBoreDiameter"), "10.5664");
  EXPECT_TRUE(Has(TempFolder::Read(dir.File("mm.json")), "\"text\": \"mm\"}"));

  const struct {
    std::vector<std::string> Args;
    int Code;
    const char* Message;
  } refusals[] = {
      {{"convert", StdeditProcess::Standards("readonly.json"), "--length", "in", "--save",
        dir.File("ro.json")},
       1,
       "read-only"},
      {{"convert", StdeditProcess::Standards("metric.json"), "--length", "yd", "--save",
        dir.File("ro.json")},
       2,
       "no Length unit \"yd\"; there are mm, cm, m, in, ft\n"},
      {{"convert", StdeditProcess::Standards("metric.json"), "--save", dir.File("ro.json")},
       2,
       "needs --length UNIT or --angle UNIT"},
      {{"convert", "--length", "in", "--in-place"}, 2, "bundled standard is never written over"},
      {{"convert", StdeditProcess::Standards("metric.json"), "--length", "in"},
       2,
       "needs --in-place or --save OUT"},
  };
  for (const auto& c : refusals) {
    StdeditResult r = StdeditProcess::Run(c.Args);
    EXPECT_EQ(r.ExitCode, c.Code) << r.Err;
    EXPECT_TRUE(Has(r.Err, c.Message)) << r.Err;
    EXPECT_FALSE(TempFolder::Exists(dir.File("ro.json")));
  }
}

TEST(DataCommands, NumberFormsThroughSet) {
  const std::string inch = StdeditProcess::Standards("inch.json");
  const struct {
    const char* Control;
    const char* Typed;
    const char* Display;
  } accepted[] = {
      {"DiamSpinner", "17/64", "0.265625 in"}, {"DiamSpinner", "17/64 in", "0.265625 in"},
      {"DiamSpinner", "1 1/4", "1.25 in"},     {"DiamSpinner", "1-1/4 in", "1.25 in"},
      {"DiamSpinner", "#7", "0.201 in"},       {"DiamSpinner", "F", "0.257 in"},
      {"DiamSpinner", "6.35 mm", "0.25 in"},   {"DiamSpinner", "6.35mm", "0.25 in"},
  };
  for (const auto& c : accepted) {
    SCOPED_TRACE(c.Typed);
    StdeditResult r = StdeditProcess::Run(
        {"run", inch, "-"}, std::string("select SimpleHoleValues/1/4-20\nset ") + c.Control + " " +
                                c.Typed + "\nexpect " + c.Control + " display " + c.Display +
                                "\ndiscard\n");
    EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  }
  // A unit no one is offered is still read.
  StdeditResult km = StdeditProcess::Run(
      {"run", inch, "-"},
      "select SimpleHoleValues/1/4-20\nset DiamSpinner 0.000006 km\nexpect DiamSpinner value "
      "0.006\ndiscard\n");
  EXPECT_EQ(km.ExitCode, 0) << km.Err;
  // The inch holes are clearance holes; a pitch is typed on a threaded metric row.
  for (const auto& [typed, metres] :
       {std::pair{"20 tpi", "0.00127"}, std::pair{"13 TPI", "0.001953846153846154"}}) {
    SCOPED_TRACE(typed);
    StdeditResult r = StdeditProcess::Run(
        {"run", "-"}, std::string("select SimpleHoleValues/M3\nset PitchSpinner ") + typed +
                          "\nexpect PitchSpinner value " + metres + "\ndiscard\n");
    EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  }
  const struct {
    const char* Line;
    int Code;
    const char* Message;
  } refused[] = {
      {"set DiamSpinner 1,5", 2, "\"1,5\" is not a number"},
      {"set DiamSpinner #81", 2, "no number drill"},
      // The units a designer uses are offered; the field is named as the panel names it.
      {"set DiamSpinner 3 furlong", 2,
       "-:2: Hole diameter knows no unit \"furlong\"; it takes mm, cm, m, in, ft\n"},
      {"set DiamSpinner 20 tpi", 1, "threads per inch are taken only for a pitch"},
      {"set DiamSpinner", 2, "missing number"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.Line);
    StdeditResult r = StdeditProcess::Run(
        {"run", inch, "-"}, std::string("select SimpleHoleValues/1/4-20\n") + c.Line + "\n");
    EXPECT_EQ(r.ExitCode, c.Code) << r.Err;
    EXPECT_TRUE(Has(r.Err, c.Message)) << r.Err;
  }
}

// An import stores what the row's panel stores for the same typed value, also with a coarse
// resolution: both go through the toolkit's conversion and the commit's rounding.
TEST(DataCommands, ImportStoresWhatAPanelCommitStores) {
  TempFolder dir;
  const std::string inch = TempFolder::Read(StdeditProcess::Standards("inch.json"));
  // The empty text stands for a run without --resolution, so the default is covered too. Three
  // settings and six typed forms give 18 comparisons.
  for (const char* resolution : {"", "0.001", "0.0003"})
    for (const char* typed : {"3.4 mm", "17/64", "1 1/4 in", "#30", "0.1234567891 in", "2.5 cm"}) {
      SCOPED_TRACE(std::string(typed) + " at " + resolution);
      std::vector<std::string> head;
      // The option belongs in front of the command name, so it is put at the head of both argument
      // lists. Both runs must get the same setting or the comparison means nothing.
      if (*resolution) head = {"--resolution", resolution};
      const std::string panel = dir.Write("panel.json", inch);
      std::vector<std::string> args = head;
      // The typed value reaches the file through the commit in the script together with
      // --in-place; both are needed for the export below to see it.
      args.insert(args.end(), {"run", panel, "-", "--in-place"});
      StdeditResult r = StdeditProcess::Run(
          args,
          std::string("select SimpleHoleValues/1/4-20\nset DiamSpinner ") + typed + "\ncommit\n");
      ASSERT_EQ(r.ExitCode, 0) << r.Err;
      const std::string imported = dir.Write("import.json", inch);
      dir.Write("in.csv", std::string("Name,Diameter\n1/4-20,") + typed + "\n");
      args = head;
      args.insert(args.end(),
                  {"import", imported, "SimpleHoleValues", dir.File("in.csv"), "--in-place"});
      r = StdeditProcess::Run(args);
      ASSERT_EQ(r.ExitCode, 0) << r.Err;
      // The two results are compared with each other and not with fixed values, so this test holds
      // the two paths together and leaves the exact numbers to others.
      EXPECT_EQ(Field(Export(imported, "SimpleHoleValues"), "1/4-20", "Diameter"),
                Field(Export(panel, "SimpleHoleValues"), "1/4-20", "Diameter"));
    }
}

TEST(DataCommands, ClearanceTableWithFractionsAndDrillsThroughAMap) {
  TempFolder dir;
  const std::string csv = dir.Write("clearance.csv",
                                    "Size,Close,Normal,Loose\n"
                                    "#10,#5,#2,B\n"
                                    "1/4,17/64,9/32,19/64\n"
                                    "5/16,21/64,\"11/32\",23/64\n"
                                    "M5,5.3 mm,5.5 mm,5.8 mm\n");
  const std::string inch =
      dir.Write("inch.json", TempFolder::Read(StdeditProcess::Standards("inch.json")));
  StdeditResult r = StdeditProcess::Run({"import", inch, "SimpleHoleValues", csv, "--mode",
                                         "append", "--map", "Size=Name,Normal=Diameter", "--ignore",
                                         "Close", "--ignore", "Loose", "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  auto rows = RowsByName(Export(inch, "SimpleHoleValues"));
  EXPECT_EQ(rows["#10"]["Diameter"], "0.221");
  EXPECT_EQ(rows["1/4"]["Diameter"], "0.28125");
  EXPECT_EQ(rows["5/16"]["Diameter"], "0.34375");
  EXPECT_EQ(rows["M5"]["Diameter"], "0.216535433");  // rounded as a commit rounds it

  // The same table into millimetres: headers without a unit taken as inches.
  const std::string metric =
      dir.Write("metric.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  r = StdeditProcess::Run({"import", metric, "ClearanceHoles/Medium/SimpleHoleValues", csv, "--map",
                           "Size=Name,Loose=Diameter", "--ignore", "Close", "--ignore", "Normal",
                           "--length", "in", "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  rows = RowsByName(Export(metric, "ClearanceHoles/Medium/SimpleHoleValues"));
  EXPECT_EQ(rows["#10"]["Diameter"], "6.0452");    // letter B, 0.238 in
  EXPECT_EQ(rows["1/4"]["Diameter"], "7.540625");  // 19/64 in
  EXPECT_EQ(rows["M5"]["Diameter"], "5.8");
  EXPECT_EQ(rows["M5"].size(), 2U);

  // Without a map the other tool's header is an error that lists our columns.
  r = StdeditProcess::Run({"import", inch, "SimpleHoleValues", csv, "--save", dir.File("o.json")});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_TRUE(Has(r.Err,
                  "clearance.csv: 1:1: unknown column \"Size\"; the section's columns are "
                  "Name, Diameter ("))
      << r.Err;
}

TEST(DataCommands, PublishedTablesThroughAMappingFileGiveTheBundledRows) {
  TempFolder dir;
  const std::string map = std::string(STDEDIT_TEST_DATA) + "/holes.map";
  const std::string tables = STDEDIT_HOLE_TABLES;
  const struct {
    const char* Table;
    const char* Standard;
    std::vector<std::string> Section;                 // emptied, then imported into
    std::vector<std::vector<std::string>> Published;  // the bundled sections its rows are in
    std::vector<std::string> NotPublished;            // columns the table does not give
    const char* Map = "holes.map";
  } cases[] = {
      // The bundled simple holes are threaded: they take the published tap drill.
      {"metric_simple.csv",
       "metric.json",
       {"SimpleHoleValues"},
       {{"SimpleHoleValues"}},
       {},
       "threaded-holes.map"},
      {"metric_counterbored.csv",
       "metric.json",
       {"CounterBoredHoleValues"},
       {{"CounterBoredHoleValues"}},
       {}},
      // Counterbores are clearance holes: no thread. Their diameters are the clearance table's
      // normal class (BundledStandards compares them), which keeps #18 unrounded for 6-32.
      {"inch_counterbored.csv",
       "inch.json",
       {"CounterBoredHoleValues"},
       {{"CounterBoredHoleValues"}},
       {"Diameter"},
       "clearance-holes.map"},
      {"metric_tapered.csv",
       "metric.json",
       {"TaperedHoleValues"},
       {{"TaperedHoleValues"}, {"TaperPins", "TaperedHoleValues"}},
       {"Anchor"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Table);
    std::string section;
    for (const std::string& s : c.Section) section += (section.empty() ? "" : "/") + s;
    const std::string file = dir.Write("s.json", WithEmptySection(c.Standard, c.Section));
    StdeditResult r = StdeditProcess::Run(
        {"import", file, section, tables + "/" + c.Table, "--map-file",
         std::string(STDEDIT_TEST_DATA) + "/" + c.Map, "--mode", "append", "--in-place"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    auto imported = RowsByName(Export(file, section));
    std::size_t bundledRows = 0;
    for (const auto& path : c.Published)
      bundledRows += ExpectPublishedRows(imported, c.Standard, path, c.NotPublished);
    EXPECT_EQ(imported.size(), bundledRows);
  }
  // The countersunk table gives depth, angle and diameter; the bundled rows are of mode 2 (angle
  // and diameter), so merged into them the published depth is stored as 0, as the panel does.
  const std::string file =
      dir.Write("cs.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  StdeditResult r =
      StdeditProcess::Run({"import", file, "CounterSunkHoleValues",
                           tables + "/metric_countersunk.csv", "--map-file", map, "--in-place"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  r = StdeditProcess::Run({"diff", StdeditProcess::Standards("metric.json"), file});
  EXPECT_EQ(r.ExitCode, 0) << r.Out;
}

TEST(DataCommands, ScriptsImportExportAndConvertTheOpenStandard) {
  TempFolder dir;
  const std::string file =
      dir.Write("m.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  dir.Write("in.csv", "Name,Diameter [in]\nM3,1/8\n");
  dir.Write("map.txt", "Size=Name\nNormal=Diameter\nClose=\n");
  dir.Write("tool.csv", "Size,Close,Normal\nM3,3.2,3.3\n");
  // The open editor follows: it is built again on the same row after each command.
  StdeditResult r = StdeditProcess::Run({"run", file, "-", "--in-place"},
                                        "select CounterBoredHoleValues/M3\n"
                                        "import CounterBoredHoleValues " +
                                            dir.File("in.csv") +
                                            "\n"
                                            "expect DiamSpinner display \"3.175 mm\"\n"
                                            "import ClearanceHoles/Medium/SimpleHoleValues " +
                                            dir.File("tool.csv") + " merge " + dir.File("map.txt") +
                                            "\n"
                                            "convert in deg\n"
                                            "expect DiamSpinner display \"0.125 in\"\n"
                                            "export CounterBoredHoleValues " +
                                            dir.File("out.csv") + "\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_TRUE(Has(r.Out,
                  "CounterBoredHoleValues: 1 change: 1 row changed (1 cell), 0 added, 0 removed, "
                  "12 unchanged"))
      << r.Out;
  EXPECT_EQ(Field(TempFolder::Read(dir.File("out.csv")), "M3", "Diameter"), "0.125");
  EXPECT_EQ(Field(Export(file, "ClearanceHoles/Medium/SimpleHoleValues"), "M3", "Diameter"),
            "0.12992125984251968");  // 3.3 mm
  // A bad line stops the script with the CSV's place and saves nothing.
  const std::string before = TempFolder::Read(file);
  dir.Write("bad.csv", "Name,Diameter\nM3,wide\n");
  r = StdeditProcess::Run({"run", file, "-", "--in-place"},
                          "import CounterBoredHoleValues " + dir.File("bad.csv") + " replace\n");
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_TRUE(Has(r.Err, "-:1: " + dir.File("bad.csv") + ": 2:2: Diameter")) << r.Err;
  EXPECT_EQ(TempFolder::Read(file), before);
}

// An import and a conversion are one step each of the open standard's history; undone, the file
// is saved as it was, unit entries and all.
TEST(DataCommands, ImportAndConvertAreOneStepEachThatUndoes) {
  TempFolder dir;
  const std::string original = TempFolder::Read(StdeditProcess::Standards("metric.json"));
  const std::string file = dir.Write("m.json", original);
  dir.Write("in.csv", "Name,Diameter [in]\nM3,1/8\nM99,1\n");
  // The first undo takes back the conversion and the second the whole import, both the changed M3
  // and the added M99. If either command took more than one step, two undos would not bring the
  // original text back.
  StdeditResult r = StdeditProcess::Run(
      {"run", file, "-", "--in-place"},
      "import CounterBoredHoleValues " + dir.File("in.csv") + "\nconvert in deg\nundo\nundo\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(TempFolder::Read(file), original);
  // Goes on with the file the first run saved. The redo leaves the standard in inches, so the run
  // saves a converted file.
  r = StdeditProcess::Run({"run", file, "-", "--in-place"}, "convert in\nundo\nredo\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(TempFolder::Read(file), "\"text\": \"in\"}"));
  // 3.4 / 25.4: M3 has its bundled diameter, so nothing of the undone import's 1/8 in is left.
  EXPECT_EQ(Field(Export(file, "CounterBoredHoleValues"), "M3", "Diameter"), "0.13385826771653542");
}
