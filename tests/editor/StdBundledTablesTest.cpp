// Every value of the bundled standards is a published table's (resources/holes), row for
// row: a size the table has and the section lacks is lost data, and the other way round.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "StdDrillSizes.h"
#include "StdFileLoader.h"
#include "StdSectionNotes.h"
#include "StdSizeOrder.h"
#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
// A published table read from CSV. Header maps a column name to its position in a row, so code
// asks for columns by name and their order in the file does not matter. Cells stay text; Compare
// turns them into numbers only when the section's cell is a number.
struct Table {
  std::map<std::string, std::size_t> Header;
  std::vector<std::vector<std::string>> Rows;

  // An unknown column is reported as a test failure and gives an empty text; a row too short to
  // reach a known column gives an empty text without a failure.
  std::string At(const std::vector<std::string>& row, const std::string& column) const {
    auto c = Header.find(column);
    if (c == Header.end()) ADD_FAILURE() << "no column " << column;
    // The end test is repeated here because ADD_FAILURE does not leave the function; without it
    // the missing column's iterator would be dereferenced.
    return c == Header.end() || c->second >= row.size() ? "" : row[c->second];
  }
};

// Splits at each comma and knows no quoting, so a table cell cannot itself contain a comma.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  // getline yields nothing after a last comma, so the empty last field is added by hand: "M5,5.3,"
  // gives three fields, not two. An empty line gives none.
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// Comment lines come only before the header: after it, "#10" and "#38" are data.
Table Read(const std::string& name) {
  std::ifstream in(std::string(STDEDIT_HOLE_TABLES) + "/" + name);
  // This does not stop the read: a file that fails to open is reported here and comes back as a
  // table with no columns and no rows.
  EXPECT_TRUE(in) << name;
  Table t;
  std::string line;
  // The loop has no body because its condition does the work: it stops at the first line that does
  // not begin with "#", and that line, still held in line, is the header parsed next.
  while (std::getline(in, line) && line.rfind('#', 0) == 0) {
  }
  const std::vector<std::string> header = Fields(line);
  for (std::size_t i = 0; i < header.size(); ++i) t.Header[header[i]] = i;
  // Blank lines are dropped so that Rows.size() counts only sizes; Compare relies on that count to
  // find sizes left out of a section.
  while (std::getline(in, line))
    if (!line.empty()) t.Rows.push_back(Fields(line));
  return t;
}

// A section found in a document, with its column names in the order of its type. A position in
// Columns is also the position of the cell in a row. Node points into the document, which must
// outlive the Section; it is null when the path was not found.
struct Section {
  const StdNode* Node = nullptr;
  std::vector<std::string> Columns;
  int Column(const std::string& name) const {
    for (std::size_t i = 0; i < Columns.size(); ++i)
      if (Columns[i] == name) return static_cast<int>(i);
    return -1;
  }
};

// Walks the path one name per level, so "ClearanceHoles/Fine/SimpleHoleValues" goes down three
// levels from the document's children. A name missing at its level ends the walk with a null Node,
// which callers assert on. If siblings share a name, the last one is taken.
Section Find(const StdDocument& doc, const std::string& path) {
  const std::vector<StdNode>* level = &doc.Children;
  const StdNode* node = nullptr;
  std::stringstream parts(path);
  for (std::string part; std::getline(parts, part, '/');) {
    node = nullptr;
    for (const StdNode& n : *level)
      if (n.Name == part) node = &n;
    if (!node) return {};
    level = &node->Children;
  }
  Section s{node, {}};
  // If the document does not know the node's section type, Node is still set but Columns stays
  // empty, and Column then answers -1 for any name.
  if (const StdSectionType* type = doc.FindSectionType(node->SectionType))
    for (const StdColumn& c : type->Columns) s.Columns.push_back(c.Name);
  return s;
}

// Whole and fractional cells are both compared as double, so an angle stored as the integer 90
// equals the table's "90". A cell that holds no number gives -1e300, far from any size, so that
// the comparison fails instead of matching by chance.
double Number(const StdCell& cell) {
  if (auto* d = std::get_if<double>(&cell)) return *d;
  if (auto* n = std::get_if<long long>(&cell)) return static_cast<double>(*n);
  return -1e300;
}

// The thread size a row stands for, in any table's spelling: "10-24", "#10-24 UNC" and "#10"
// are all "#10"; "1-1/8" is a size. A bare whole size is a number screw written without "#",
// except 1 in with its 8, 12 or 14 threads ("1-8" is 1 in, "1-64" is #1).
std::string InchSize(std::string name) {
  // The suffix goes first, so that the last dash is then the one before the thread count. The
  // length test leaves a name that is nothing but the suffix as it is.
  if (name.size() > 4 && (name.ends_with(" UNC") || name.ends_with(" UNF")))
    name.resize(name.size() - 4);
  const std::size_t dash = name.rfind('-');
  int tpi = 0;
  // A slash after the last dash means the dash belongs to a mixed fraction, so "1-1/8" is left
  // whole. In "1-1/8-7 UNC" the last dash has only 7 after it, so the name is cut to "1-1/8".
  if (dash != std::string::npos && name.find('/', dash) == std::string::npos) {
    tpi = std::atoi(name.c_str() + dash + 1);
    name.resize(dash);
  }
  const bool whole = !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
  // "10-24" has become "10" and turns into "#10". "1-8" keeps "1" because its count is 8, while
  // "1-64" and a bare "1", whose count stays 0, turn into "#1". Names with "#" or "/" are not all
  // digits and pass unchanged.
  if (whole && !(name == "1" && tpi > 0 && tpi <= 14)) name = "#" + name;
  return name;
}

// The key for tables that spell names as the section does. It is a function and not null because a
// null Key makes Compare search by thread diameter.
std::string Same(std::string name) { return name; }

// The table's row of the thread a name stands for ("M8x1" and "M8" are the M8 screw's).
const std::vector<std::string>* ByDiameter(const Table& t, const std::string& name) {
  double want = 0;
  if (!StdSizeOrder::Diameter(name, want)) return nullptr;
  // A name that does not begin with "M" is taken as an inch size. Its table's thread_diameter is
  // in inches and is multiplied by 25.4, so 0.25 is compared as 6.35.
  const bool inch = name[0] != 'M';
  for (const auto& row : t.Rows) {
    double d = 0;
    if (t.Header.count("thread_diameter"))
      d = std::strtod(t.At(row, "thread_diameter").c_str(), nullptr) * (inch ? 25.4 : 1);
    else if (!StdSizeOrder::Diameter(t.At(row, "name"), d))
      continue;
    // The small tolerance absorbs the rounding of the inch conversion; it is far below the step
    // between two thread sizes.
    if (std::fabs(d - want) < 1e-6) return &row;
  }
  return nullptr;
}

// Pairs a section's column with the table's column that must hold the same value, since the two
// are named differently.
struct Column {
  const char* InSection;
  const char* InTable;
};

// One comparison of a section with a table. A section may appear in several cases, each checking
// the columns that come from one table. The texts are bare pointers, so the strings behind them
// must live as long as the case does.
struct Case {
  const char* Standard;
  const char* Section;
  const char* Table;
  std::string (*Key)(std::string);  // the table's name of a section row; null: by the thread
  std::vector<Column> Columns;
  bool EveryTableRow;  // false: the section holds some of the table's sizes
};

// A countersink row gives two of depth, angle and diameter, as its mode says; the third is 0.
bool GivenByMode(const Section& s, const StdRow& row, const std::string& column) {
  const int mode = s.Column("Mode");
  // Only a countersunk section with a Mode column leaves values out; elsewhere each column counts
  // as given and is compared with the table.
  if (mode < 0 || s.Node->LateType != "ORKStd_CounterSunkHoleFormat") return true;
  const double m = Number(row[static_cast<std::size_t>(mode)]);
  // Mode 0 gives depth and angle, mode 1 depth and diameter, mode 2 angle and diameter. For a row
  // of mode 1, Compare therefore expects the angle to be 0 whatever the table says.
  if (column == "CounterSunkDepth") return m == 0 || m == 1;
  if (column == "CounterSunkAngle") return m == 0 || m == 2;
  if (column == "CounterSunkDiameter") return m == 1 || m == 2;
  return true;
}

// Works in both directions: each section row must have a published row with equal values, and, if
// the case asks for it, the number of rows matched must equal the number of rows in the table. The
// assertions that stop end only this call, so the caller's next case still runs.
void Compare(const StdDocument& doc, const Case& c) {
  SCOPED_TRACE(std::string(c.Standard) + " " + c.Section + " from " + c.Table);
  const Section s = Find(doc, c.Section);
  ASSERT_TRUE(s.Node) << "no section";
  const Table t = Read(c.Table);
  std::map<std::string, const std::vector<std::string>*> byName;
  // The map holds pointers into t.Rows, which must not change from here on. A name that occurs
  // twice keeps its last row.
  for (const auto& row : t.Rows) byName[t.At(row, "name")] = &row;
  std::size_t found = 0;
  for (const StdRow& row : s.Node->Rows) {
    const std::string name = std::get<std::string>(row[0]);
    SCOPED_TRACE(name);
    const std::vector<std::string>* published = c.Key ? nullptr : ByDiameter(t, name);
    // The count comes first because operator[] would add an empty entry for an unknown name.
    if (c.Key && byName.count(c.Key(name))) published = byName[c.Key(name)];
    if (!published) {
      ADD_FAILURE() << "no published row for " << name;
      continue;
    }
    ++found;
    for (const Column& col : c.Columns) {
      const int at = s.Column(col.InSection);
      ASSERT_GE(at, 0) << col.InSection;
      const StdCell& cell = row[static_cast<std::size_t>(at)];
      const std::string text = t.At(*published, col.InTable);
      if (auto* str = std::get_if<std::string>(&cell)) {
        EXPECT_EQ(*str, text) << col.InSection;
      } else if (!GivenByMode(s, row, col.InSection)) {
        EXPECT_EQ(Number(cell), 0) << col.InSection << " (not given by the row's mode)";
      } else {
        // Compared exactly, without a tolerance: the bundled value must be the number the table
        // prints, not one near it.
        EXPECT_EQ(Number(cell), std::strtod(text.c_str(), nullptr)) << col.InSection;
      }
    }
  }
  if (c.EveryTableRow) {
    EXPECT_EQ(found, t.Rows.size()) << "sizes of the table left out";
  }
}
}  // namespace

TEST(BundledStandards, EveryValueIsThePublishedTablesRowByRow) {
  const std::vector<Column> tapped = {
      {"Diameter", "tap_drill"}, {"ThreadDiameter", "thread_diameter"}, {"Pitch", "pitch"}};
  const std::vector<Column> countersunk = {{"Diameter", "diameter"},
                                           {"CounterSunkDepth", "countersink_depth"},
                                           {"CounterSunkAngle", "countersink_angle"},
                                           {"CounterSunkDiameter", "countersink_diameter"}};
  // These are named strings because the cases below keep only their c_str() pointers, which must
  // stay valid until the last Compare.
  const std::string iso273 = "metric_clearance_iso273.csv",
                    asme = "inch_clearance_asme_b18_2_8.csv";
  // The last member is true where the table and the section must hold the same sizes. It is false
  // where the table serves only to check a column, such as the hole diameter of counterbored rows
  // against the clearance table, which may list more sizes.
  const Case cases[] = {
      // Clearance holes, one section per fit class.
      {"metric.json",
       "ClearanceHoles/Fine/SimpleHoleValues",
       iso273.c_str(),
       Same,
       {{"Diameter", "fine"}},
       true},
      {"metric.json",
       "ClearanceHoles/Medium/SimpleHoleValues",
       iso273.c_str(),
       Same,
       {{"Diameter", "medium"}},
       true},
      {"metric.json",
       "ClearanceHoles/Coarse/SimpleHoleValues",
       iso273.c_str(),
       Same,
       {{"Diameter", "coarse"}},
       true},
      {"inch.json",
       "ClearanceHoles/Close/SimpleHoleValues",
       asme.c_str(),
       Same,
       {{"Diameter", "close"}},
       true},
      {"inch.json",
       "ClearanceHoles/Normal/SimpleHoleValues",
       asme.c_str(),
       Same,
       {{"Diameter", "normal"}},
       true},
      {"inch.json",
       "ClearanceHoles/Loose/SimpleHoleValues",
       asme.c_str(),
       Same,
       {{"Diameter", "loose"}},
       true},
      // Threaded holes are drilled at the tap drill.
      {"metric.json", "TappedHoles/SimpleHoleValues", "metric_tap_drill_iso2306.csv", Same, tapped,
       true},
      {"metric.json", "SimpleHoleValues", "metric_tap_drill_iso2306.csv", Same, tapped, false},
      {"metric.json",
       "SimpleHoleValues",
       "metric_simple.csv",
       Same,
       {{"Diameter", "tap_drill"},
        {"MainDepth", "main_depth"},
        {"BottomAngle", "bottom_angle"},
        {"ThreadDiameter", "thread_diameter"},
        {"ThreadDepth", "thread_depth"},
        {"Pitch", "pitch"},
        {"ThreadDescription", "thread_description"}},
       true},
      {"inch.json",
       "TappedHoles/SimpleHoleValues",
       "inch_tap_drill_unified.csv",
       Same,
       {{"Diameter", "tap_drill_decimal"},
        {"ThreadDiameter", "thread_diameter"},
        {"Pitch", "pitch"},
        {"ThreadDescription", "name"}},
       true},
      // Counterbores and countersinks: the head's values from the screw's table, the hole from
      // the medium (normal) clearance class.
      {"metric.json",
       "CounterBoredHoleValues",
       "metric_counterbored.csv",
       Same,
       {{"Diameter", "diameter"},
        {"CounterBoreDiameter", "counterbore_diameter"},
        {"CounterBoreDepth", "counterbore_depth"}},
       true},
      {"metric.json",
       "CounterBoredHoleValues",
       iso273.c_str(),
       Same,
       {{"Diameter", "medium"}},
       false},
      {"metric.json", "CounterSunkHoleValues", "metric_countersunk.csv", Same, countersunk, true},
      {"metric.json",
       "CounterSunkHoleValues",
       iso273.c_str(),
       Same,
       {{"Diameter", "medium"}},
       false},
      {"inch.json",
       "CounterBoredHoleValues",
       "inch_counterbored.csv",
       Same,
       {{"CounterBoreDiameter", "counterbore_diameter"}, {"CounterBoreDepth", "counterbore_depth"}},
       true},
      {"inch.json",
       "CounterBoredHoleValues",
       asme.c_str(),
       InchSize,
       {{"Diameter", "normal"}},
       false},
      {"inch.json", "SimpleHoleValues", asme.c_str(), InchSize, {{"Diameter", "normal"}}, false},
      {"inch.json", "CounterSunkHoleValues", "inch_countersunk.csv", Same, countersunk, true},
      {"inch.json",
       "CounterSunkHoleValues",
       asme.c_str(),
       InchSize,
       {{"Diameter", "normal"}},
       false},
  };
  // Each standard is loaded once and shared by its cases; the key is the file name that a case
  // carries in Standard.
  std::map<std::string, StdDocument> docs;
  for (const char* file : {"metric.json", "inch.json"})
    docs[file] =
        StdFileLoader::LoadText(TempFolder::Read(StdeditProcess::Standards(file)), file).Document;
  for (const Case& c : cases) Compare(docs[c.Standard], c);
}

TEST(BundledStandards, ThreadDescriptionsNameSizeAndPitch) {
  const StdDocument doc =
      StdFileLoader::LoadText(TempFolder::Read(StdeditProcess::Standards("metric.json")), "m")
          .Document;
  for (const char* path : {"TappedHoles/SimpleHoleValues", "SimpleHoleValues"}) {
    const Section s = Find(doc, path);
    ASSERT_TRUE(s.Node) << path;
    const int pitch = s.Column("Pitch"), description = s.Column("ThreadDescription");
    for (const StdRow& row : s.Node->Rows) {
      const std::string name = std::get<std::string>(row[0]);
      std::ostringstream p;
      // Default stream output drops trailing zeros, so a pitch of 1.0 is written "1" and 1.25
      // stays "1.25". A row M8 with pitch 1.25 must then be described as "M8x1.25", and a row M8x1
      // simply as "M8x1".
      p << Number(row[static_cast<std::size_t>(pitch)]);
      // Coarse sizes are named without their pitch, fine ones with it; the description has it.
      const std::string expected =
          name.find('x') == std::string::npos ? name + "x" + p.str() : name;
      EXPECT_EQ(std::get<std::string>(row[static_cast<std::size_t>(description)]), expected);
    }
  }
}

// Number entry reads "#38" and "B" as the drill table gives them.
TEST(BundledStandards, NumberAndLetterDrillsAreThePublishedOnes) {
  const Table t = Read("drill_designations.csv");
  std::size_t drills = 0;
  for (const auto& row : t.Rows) {
    const std::string name = t.At(row, "designation");
    // Fractional drills (1/64 to 1) are read as numbers.
    if (name[0] != '#' && !(name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')) continue;
    ++drills;
    SCOPED_TRACE(name);
    const std::optional<double> inches = StdDrillSizes::Inches(name);
    ASSERT_TRUE(inches);
    EXPECT_EQ(*inches, std::strtod(t.At(row, "decimal_inch").c_str(), nullptr));
  }
  // The count, 80 number drills and 26 letter drills, keeps the test from passing on an empty or
  // cut table, where the loop would check too little.
  EXPECT_EQ(drills, 80U + 26U);
}

namespace {
// Collects the full paths of section nodes, parents before children, and also descends below nodes
// that are not sections. Paths begin with the given parent, here the document's name, unlike those
// passed to Find.
void HoleSections(const std::vector<StdNode>& nodes, const std::string& parent,
                  std::vector<std::string>& out) {
  for (const StdNode& n : nodes) {
    if (n.NodeKind == StdNode::Kind::Section) out.push_back(parent + "/" + n.Name);
    HoleSections(n.Children, parent + "/" + n.Name, out);
  }
}
}  // namespace

// show on any hole section or row says where its numbers come from.
TEST(BundledStandards, EveryHoleSectionNamesItsSources) {
  for (const char* file : {"metric.json", "inch.json"}) {
    const StdDocument doc =
        StdFileLoader::LoadText(TempFolder::Read(StdeditProcess::Standards(file)), file).Document;
    std::vector<std::string> sections;
    HoleSections(doc.Children, doc.Name, sections);
    // Each bundled standard has the seven sections compared in the first test. The lower bound
    // keeps the loop below from passing because nothing was collected.
    EXPECT_GE(sections.size(), 7U);
    for (const std::string& s : sections)
      EXPECT_FALSE(StdSectionNotes::For(doc, s).empty()) << file << " " << s;
  }
  StdeditResult r = StdeditProcess::Run({"show", "ClearanceHoles/Coarse/SimpleHoleValues/M5"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // The leading line break requires the heading to stand at the start of a line of its own.
  EXPECT_NE(r.Out.find("\nSources:\n  - ISO 273 clearance holes"), std::string::npos) << r.Out;
}

// stdedit new makes from the same tables: every series, every kind, every class.
TEST(NewStandard, EveryValueIsThePublishedTablesRowByRow) {
  TempFolder dir;
  // Each series is paired with a clearance class, and not always the middle one, so that a --class
  // that was ignored would show up as wrong hole diameters.
  const struct {
    const char* Series;
    bool Metric;
    const char* HoleClass;
  } series[] = {{"metric-coarse", true, "medium"},
                {"metric-fine", true, "coarse"},
                {"unc", false, "normal"},
                {"unf", false, "close"}};
  for (const auto& s : series) {
    SCOPED_TRACE(s.Series);
    const std::string file = dir.File(std::string(s.Series) + ".json");
    StdeditResult r = StdeditProcess::Run(
        {"new", file, "--series", s.Series, "--class", s.HoleClass, "--name", "Shop"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    r = StdeditProcess::Run({"check", file});
    EXPECT_EQ(r.ExitCode, 0) << r.Out;
    const std::string clearance =
        s.Metric ? "metric_clearance_iso273.csv" : "inch_clearance_asme_b18_2_8.csv";
    const std::string tap =
        s.Metric ? "metric_tap_drill_iso2306.csv" : "inch_tap_drill_unified.csv";
    const std::string bored = s.Metric ? "metric_counterbored.csv" : "inch_counterbored.csv";
    const std::string sunk = s.Metric ? "metric_countersunk.csv" : "inch_countersunk.csv";
    // Standard is empty because the document is handed to Compare directly. Tapped holes match by
    // full name, since the tap drill depends on the pitch; the other sections use a null Key,
    // since head and clearance sizes depend on the diameter alone. A series covers part of a
    // table, hence false throughout.
    std::vector<Case> cases = {
        {"",
         "TappedHoles/SimpleHoleValues",
         tap.c_str(),
         Same,
         {{"Diameter", s.Metric ? "tap_drill" : "tap_drill_decimal"},
          {"ThreadDiameter", "thread_diameter"},
          {"Pitch", "pitch"}},
         false},
        {"",
         "CounterBoredHoleValues",
         bored.c_str(),
         nullptr,
         {{"CounterBoreDiameter", "counterbore_diameter"},
          {"CounterBoreDepth", "counterbore_depth"}},
         false},
        {"",
         "CounterBoredHoleValues",
         clearance.c_str(),
         nullptr,
         {{"Diameter", s.HoleClass}},
         false},
        {"",
         "CounterDrilledHoleValues",
         bored.c_str(),
         nullptr,
         {{"CounterDrillDiameter", "counterbore_diameter"},
          {"CounterDrillDepth", "counterbore_depth"}},
         false},
        {"",
         "CounterDrilledHoleValues",
         clearance.c_str(),
         nullptr,
         {{"Diameter", s.HoleClass}},
         false},
        {"",
         "CounterSunkHoleValues",
         sunk.c_str(),
         nullptr,
         {{"CounterSunkAngle", "countersink_angle"},
          {"CounterSunkDiameter", "countersink_diameter"},
          {"CounterSunkDepth", "countersink_depth"}},
         false},
        {"",
         "CounterSunkHoleValues",
         clearance.c_str(),
         nullptr,
         {{"Diameter", s.HoleClass}},
         false},
    };
    const std::vector<std::string> classes =
        s.Metric ? std::vector<std::string>{"fine", "medium", "coarse"}
                 : std::vector<std::string>{"close", "normal", "loose"};
    std::vector<std::string> paths;
    for (const std::string& c : classes) {
      std::string folder = c;
      // Raises the first letter, so the table's column "fine" becomes the folder "Fine".
      folder[0] = static_cast<char>(folder[0] - 'a' + 'A');
      paths.push_back("ClearanceHoles/" + folder + "/SimpleHoleValues");
    }
    // A second loop, run once paths is complete: adding to the vector can move its strings, and a
    // c_str() pointer taken earlier could then be left dangling.
    for (std::size_t k = 0; k < classes.size(); ++k)
      cases.push_back({"",
                       paths[k].c_str(),
                       clearance.c_str(),
                       nullptr,
                       {{"Diameter", classes[k].c_str()}},
                       false});
    const StdDocument doc = StdFileLoader::LoadText(TempFolder::Read(file), file).Document;
    for (const Case& c : cases) {
      const Section section = Find(doc, c.Section);
      ASSERT_TRUE(section.Node) << c.Section;
      // Every size of the series is there, and in size order.
      EXPECT_GT(section.Node->Rows.size(), 8U) << c.Section;
      // Less must hold for each pair of neighbours, so a repeated size fails just as a misplaced
      // one does.
      for (std::size_t i = 1; i < section.Node->Rows.size(); ++i)
        EXPECT_TRUE(StdSizeOrder::Less(std::get<std::string>(section.Node->Rows[i - 1][0]),
                                       std::get<std::string>(section.Node->Rows[i][0])));
      Compare(doc, c);
    }
  }
}

TEST(NewStandard, KindsClassesSizesAndUnitsAsAskedAndClearErrorsOtherwise) {
  TempFolder dir;
  const std::string file = dir.File("m.json");
  StdeditResult r = StdeditProcess::Run({"new", file, "--sizes", "M5,M8x1", "--kinds",
                                         "clearance,counterbored", "--classes", "fine,coarse",
                                         "--class", "fine", "--units", "in", "--name", "Bench"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(StdeditProcess::Run({"check", file}).ExitCode, 0);
  // Millimetres into inches as a commit rounds them (5.3 mm, 8.4 mm), and shown rounded.
  r = StdeditProcess::Run({"export", file, "ClearanceHoles/Fine/SimpleHoleValues"});
  // The file keeps nine decimals: 5.3 / 25.4 = 0.2086614173... becomes 0.208661417. M8x1 gets the
  // clearance of M8, 8.4 mm, because the pitch plays no part in it.
  EXPECT_EQ(r.Out, "Name,Diameter [in]\nM5,0.208661417\nM8x1,0.330708661\n");
  r = StdeditProcess::Run({"table", file, "ClearanceHoles", "--format", "csv"});
  // The table view rounds the same values to four decimals, so 0.208661417 is shown as 0.2087.
  // Only the two classes asked for appear as columns.
  EXPECT_EQ(r.Out, "Name,Fine (in),Coarse (in)\nM5,0.2087,0.2283\nM8x1,0.3307,0.3937\n");
  r = StdeditProcess::Run({"tree", file});
  // Kinds and classes that were not asked for must leave no trace in the tree, not even an empty
  // folder.
  EXPECT_EQ(r.Out.find("TappedHoles"), std::string::npos) << r.Out;
  EXPECT_EQ(r.Out.find("Medium"), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("Bench "), std::string::npos) << r.Out;

  // Kept to show after the loop that the refused new on this existing file left its contents as
  // they were.
  const std::string before = TempFolder::Read(file);
  // Each entry breaks one rule and names the part of the error text that must appear; the unit
  // class case also checks that the valid choices are listed.
  const struct {
    std::vector<std::string> Args;
    const char* Message;
  } refusals[] = {
      {{"new", file}, "exists: new writes only a file that does not"},
      {{"new", dir.File("a.json"), "--series", "bsw"}, "--series: no series \"bsw\""},
      {{"new", dir.File("a.json"), "--kinds", "clearance,slotted"}, "--kinds: no kind \"slotted\""},
      {{"new", dir.File("a.json"), "--series", "unc", "--class", "medium"},
       "--class: no inch clearance class \"medium\" (classes: close, normal, loose)"},
      {{"new", dir.File("a.json"), "--sizes", "M5,M7x3"}, "--sizes: \"M7x3\" is no thread"},
      {{"new", dir.File("a.json"), "--units", "yd"}, "--units: no length unit \"yd\""},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.Message);
    StdeditResult bad = StdeditProcess::Run(c.Args);
    EXPECT_EQ(bad.ExitCode, 2);
    EXPECT_NE(bad.Err.find(c.Message), std::string::npos) << bad.Err;
  }
  EXPECT_EQ(TempFolder::Read(file), before);
  // One check after the loop is enough, since a refused command that had still written a.json
  // would have left it here.
  EXPECT_FALSE(TempFolder::Exists(dir.File("a.json")));
}
