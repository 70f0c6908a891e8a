// Each of the five value panels through the built program: shown, edited, committed, saved,
// and the saved file reloaded and checked.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "StdFileLoader.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "TempFolder.h"

namespace {
// The cell of a saved standard: the section by its path below the root, the row from 1.
StdCell Cell(const StdDocument& doc, const std::string& section, int row,
             const std::string& column) {
  // Goes down one path part per turn, keeping pointers into doc rather than copies. For
  // "PlainCounterDrills/CounterDrilledHoleValues" the first slash is at 18, so the first name is
  // the 18 characters before it and start becomes 19; the second turn finds no slash, takes the
  // rest and leaves the loop.
  const std::vector<StdNode>* level = &doc.Children;
  const StdNode* node = nullptr;
  std::size_t start = 0;
  while (start <= section.size()) {
    std::size_t slash = section.find('/', start);
    std::string name =
        section.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    node = nullptr;
    // The loop variable is a reference because node must point at the document's own element.
    // There is no break, so of several siblings with one name the last is taken.
    for (const StdNode& n : *level)
      if (n.Name == name) node = &n;
    if (!node) throw std::runtime_error("no node " + name);
    level = &node->Children;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // The position of a column in the section type is also the position of its cell in a row. Row 3
  // is read at index 2, and a row outside the section makes at() throw, which fails the test.
  const StdSectionType* type = doc.FindSectionType(node->SectionType);
  for (std::size_t c = 0; c < type->Columns.size(); ++c)
    if (type->Columns[c].Name == column)
      return node->Rows.at(static_cast<std::size_t>(row - 1)).at(c);
  throw std::runtime_error("no column " + column);
}

// A whole number may be held as an integer, so both kinds are accepted. Anything else gives NaN,
// which equals nothing and lies near nothing, so a comparison with it fails rather than passing by
// chance.
double Number(const StdCell& c) {
  if (auto* d = std::get_if<double>(&c)) return *d;
  if (auto* n = std::get_if<long long>(&c)) return static_cast<double>(*n);
  return NAN;
}

// One case of ValuePanel. RowLateType decides whether it is skipped, Node goes into the commands,
// and Section with Row finds the same row again in the saved file.
struct PanelCase {
  // Also the source of the generated test name, so it must differ from case to case and hold only
  // letters, digits, underscores and spaces.
  const char* Panel;
  const char* RowLateType;
  const char* Node;     // as a user types it
  const char* Section;  // below the root
  // Must not be the last row of its section, because the test also reads the row after it.
  int Row;
  const char* Shown;                                   // a line of show that must appear
  // Each edit ends with a newline, as the test appends commit directly after the last one.
  const char* Script;                                  // the edits
  // Values are in the file's unit, not the one typed. Columns that no edit names may be listed
  // too, to show what the commit left in them.
  std::vector<std::pair<const char*, double>> Stored;  // column -> value after the commit
  // Every column the commit writes, in its order: the common values (name, diameter, depth,
  // bottom angle, thread diameter, pitch, thread depth, thread description), then the kind's own.
  std::vector<std::string> Writes;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.Panel << " " << c.Node; }

// A length typed with a unit is converted: 0.1 in is expected as 0.1 * 25.4 = 2.54 mm. The
// counterdrilled and tapered kinds appear twice because the columns written depend on the section:
// nine for the first counterdrilled case, five for the plain one.
const PanelCase kPanels[] = {
    {"simple",
     "ORKStd_SimpleHoleValueFormat",
     "SimpleHoleValues/M3",
     "SimpleHoleValues",
     3,
     "2.5 mm {DiamSpinner}",
     "set DiamSpinner 0.1 in\nset ThDepthSpinner 5\n",
     {{"Diameter", 2.54}, {"ThreadDepth", 5}, {"Pitch", 0.5}},
     {"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "Pitch", "ThreadDepth",
      "ThreadDescription"}},
    {"counterbored",
     "ORKStd_CounterBoredHoleValueFormat",
     "CounterBoredHoleValues/M3",
     "CounterBoredHoleValues",
     3,
     "6 mm {CBDiamSpinner}",
     "set CBDiamSpinner 6.5\nset CBDepthSpinner 3.5\n",
     {{"CounterBoreDiameter", 6.5}, {"CounterBoreDepth", 3.5}, {"Diameter", 3.4}},
     {"Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"}},
    {"countersunk",
     "ORKStd_CounterSunkHoleValueFormat",
     "CounterSunkHoleValues/M3",
     "CounterSunkHoleValues",
     1,
     "6.72 mm {CSDiamSpinner}",
     "choose ComboMode 0\nset CSDepthSpinner 1.66\n",
     {{"Mode", 0},
      {"CounterSunkDepth", 1.66},
      {"CounterSunkAngle", 90},
      {"CounterSunkDiameter", 0}},
     {"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle", "CounterSunkDiameter"}},
    {"counterdrilled",
     "ORKStd_CounterDrilledHoleValueFormat",
     "CounterDrilledHoleValues/M3",
     "CounterDrilledHoleValues",
     1,
     "6 mm {CDDiamSpinner}",
     "set CDDiamSpinner 7\nchoose ComboMode 0\n",
     {{"CounterDrillDiameter", 7}, {"Mode", 0}, {"CounterDrillAngle", 118}},
     {"Name", "Diameter", "MainDepth", "BottomAngle", "Mode", "CounterDrillDiameter",
      "CounterDrillDepth", "CounterDrillAngle", "CounterSunkDiameter"}},
    {"counterdrilled plain",
     "ORKStd_CounterDrilledHoleValueFormat",
     "PlainCounterDrills/CounterDrilledHoleValues/M4",
     "PlainCounterDrills/CounterDrilledHoleValues",
     2,
     "8 mm {CDDiamSpinner}",
     "set CDDepthSpinner 4.5\n",
     {{"CounterDrillDepth", 4.5}, {"CounterDrillDiameter", 8}},
     {"Name", "Diameter", "CounterDrillDiameter", "CounterDrillDepth", "CounterDrillAngle"}},
    {"tapered",
     "ORKStd_TaperedHoleValueFormat",
     "TaperedHoleValues#1",
     "TaperedHoleValues",
     1,
     "1.7899 deg {TAngleSpinner}",
     "set TAngleSpinner 2\nset DepthSpinner 10\n",
     {{"TaperAngle", 2}, {"MainDepth", 10}, {"Pitch", 0.941}},
     {"Name", "Diameter", "MainDepth", "ThreadDiameter", "Pitch", "ThreadDescription", "TaperAngle",
      "Anchor"}},
    {"tapered pins",
     "ORKStd_TaperedHoleValueFormat",
     "TaperPins/TaperedHoleValues/ISO 2339 4",
     "TaperPins/TaperedHoleValues",
     3,
     "0.5729 deg {TAngleSpinner}",
     "set DiamSpinner 4.1\n",
     {{"Diameter", 4.1}, {"TaperAngle", 0.5729}},
     {"Name", "Diameter", "MainDepth", "TaperAngle", "Anchor"}},
};
}  // namespace

class ValuePanel : public testing::TestWithParam<PanelCase> {};

// Runs the program once to show the node as bundled and once to edit, commit and save it, then
// checks the trace of the second run and the file it wrote.
TEST_P(ValuePanel, ShownEditedCommittedSavedAndReloaded) {
  const PanelCase& c = GetParam();
  SKIP_UNLESS_EDITOR(c.RowLateType);
  StdeditResult shown = StdeditProcess::Run({"show", c.Node});
  ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
  EXPECT_NE(shown.Out.find(c.Shown), std::string::npos) << shown.Out;

  TempFolder dir;
  std::string out = dir.File("saved.json");
  std::string script = std::string("select ") + c.Node + "\n" + c.Script + "commit\n";
  StdeditResult run = StdeditProcess::Run({"run", "--trace", "-", "--save", out}, script);
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  // The commit is said in words, and the trace lists every value it wrote, in the order it wrote
  // them, texts written back unchanged included.
  EXPECT_NE(run.Out.find("\ncommitted "), std::string::npos) << run.Out;
  EXPECT_EQ(run.Out.find("warning:"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("commit: the panel is not modified"), std::string::npos) << run.Out;
  std::istringstream lines(run.Out);
  std::vector<std::string> written;
  // Picks the column names out of the trace. After the fixed head one word is skipped, and the
  // next word is the column; what follows must hold the row and type, for instance "(row 3):
  // number " for Diameter in the simple case.
  for (std::string line; std::getline(lines, line);) {
    const std::string head = "trace:   writes column ";
    if (line.rfind(head, 0) != 0) continue;
    std::string rest = line.substr(line.find(' ', head.size()) + 1);
    const std::string column = rest.substr(0, rest.find(' '));
    written.push_back(column);
    // Each write with the type the panel gave it: the name a text, a mode or anchor an integer.
    const char* type = column == "Name" || column == "ThreadDescription" ? "text"
                       : column == "Mode" || column == "Anchor"          ? "integer"
                                                                         : "number";
    EXPECT_NE(rest.find("(row " + std::to_string(c.Row) + "): " + type + " "), std::string::npos)
        << line;
  }
  // Comparing whole lists catches a missing, repeated or reordered write alike.
  EXPECT_EQ(written, c.Writes) << run.Out;

  StdDocument saved = StdFileLoader::LoadFile(out).Document;
  for (const auto& [column, value] : c.Stored)
    EXPECT_NEAR(Number(Cell(saved, c.Section, c.Row, column)), value, 1e-9) << column;
  // The rows around it are as they were.
  StdDocument bundled = StdFileLoader::LoadFile(StdeditProcess::Standards("metric.json")).Document;
  EXPECT_EQ(Number(Cell(saved, c.Section, c.Row + 1, "Diameter")),
            Number(Cell(bundled, c.Section, c.Row + 1, "Diameter")));
}

// googletest takes only letters, digits and underscores in a parameter name, so "counterdrilled
// plain" becomes counterdrilled_plain.
INSTANTIATE_TEST_SUITE_P(Bundled, ValuePanel, testing::ValuesIn(kPanels), [](const auto& info) {
  std::string name = info.param.Panel;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
});

// A bare number counts as inches here, while the value a script expects is in metres: 5 mm must
// read back as 0.005 and be stored as 5 / 25.4, about 0.19685 in.
TEST(ValuePanelInInches, ADiameterTypedInInchesIsStoredInInches) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  TempFolder dir;
  // The run edits its input in place, so it is given a copy and the bundled file stays as it is.
  std::string file =
      dir.Write("inch.json", TempFolder::Read(StdeditProcess::Standards("inch.json")));
  StdeditResult run =
      StdeditProcess::Run({"run", file, "-", "--in-place"},
                          "select CounterBoredHoleValues/8-32\nexpect CBDiamSpinner display 0.306 "
                          "in\nset CBDiamSpinner 0.3125\n"
                          "set DiamSpinner 5 mm\nexpect DiamSpinner value 0.005\ncommit\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  StdDocument saved = StdFileLoader::LoadFile(file).Document;
  EXPECT_NEAR(Number(Cell(saved, "CounterBoredHoleValues", 3, "CounterBoreDiameter")), 0.3125,
              1e-12);
  EXPECT_NEAR(Number(Cell(saved, "CounterBoredHoleValues", 3, "Diameter")), 5 / 25.4, 1e-9);
}

// With a resolution of 0.25 a commit goes to the nearest multiple: 3.3 / 0.25 is 13.2, which
// rounds to 13, and 13 * 0.25 is 3.25.
TEST(ValuePanelTolerance, ResolutionSetsHowACommitRounds) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  std::string out = dir.File("saved.json");
  StdeditResult run =
      StdeditProcess::Run({"--resolution", "0.25", "run", "-", "--save", out},
                          "select SimpleHoleValues/M3\nset DiamSpinner 3.3\ncommit\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  StdDocument saved = StdFileLoader::LoadFile(out).Document;
  EXPECT_DOUBLE_EQ(Number(Cell(saved, "SimpleHoleValues", 3, "Diameter")), 3.25);
}

// The limit is given in metres, so 0.005 means 5 mm. Typing exactly 5 is accepted, which shows
// that the limit itself belongs to the range; 9 is refused.
TEST(ValuePanelTolerance, UpperLimitBoundsTheSpinners) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  StdeditResult run = StdeditProcess::Run(
      {"run", "-", "--upper-limit", "0.005"},
      "select SimpleHoleValues/M3\nexpect DiamSpinner max 0.005\n"
      "set DiamSpinner 5\nexpect DiamSpinner display 5 mm\nset DiamSpinner 9\n");
  // The field is not clamped without a word: the value is refused with the range.
  EXPECT_EQ(run.ExitCode, 1);
  // The edit to 9 is the fifth line of the script, hence the 5 after the script's name, which is
  // "-".
  EXPECT_NE(run.Err.find("-:5: Hole diameter takes 0 to 5 mm; 9 mm is outside, so nothing was "
                         "changed"),
            std::string::npos)
      << run.Err;
}

TEST(ValuePanelCommit, ValuesTheUserDidNotTouchAreWrittenBackExactly) {
  // A commit rewrites every value of the row; a published value must come back as it was, in
  // every unit, not as the nearest multiple of a resolution that no double holds exactly.
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  const struct {
    const char* File;
    const char* Node;
    const char* Edit;
    int Row;
    std::vector<std::pair<const char*, double>> Untouched;
  } cases[] = {
      {"metric.json",
       "CounterBoredHoleValues/M3",
       "set CBDepthSpinner 3.5",
       3,
       {{"Diameter", 3.4}, {"CounterBoreDiameter", 6}}},
      {"inch.json",
       "CounterBoredHoleValues/8-32",
       "set CBDepthSpinner 0.2",
       3,
       {{"Diameter", 0.196}, {"CounterBoreDiameter", 0.306}}},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    std::string out = dir.File(c.File);
    StdeditResult run =
        StdeditProcess::Run({"run", StdeditProcess::Standards(c.File), "-", "--save", out},
                            std::string("select ") + c.Node + "\n" + c.Edit + "\ncommit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    StdDocument saved = StdFileLoader::LoadFile(out).Document;
    // Exact equality is the point here: the near comparison of the other tests would let a change
    // in the last bits pass.
    for (const auto& [column, value] : c.Untouched)
      EXPECT_EQ(Number(Cell(saved, "CounterBoredHoleValues", c.Row, column)), value) << column;
  }
}

// These nodes are selected whole, without a row, and their values are read from the first row of
// the saved section. The side is chosen by its text and stored as the number 1; 0.5 in becomes
// 12.7 mm.
TEST(SurfacePanels, EditedCommittedAndSaved) {
  const struct {
    const char* LateType;
    const char* Node;
    const char* Script;
    std::vector<std::pair<const char*, double>> Stored;
  } cases[] = {
      {"ORKStd_Shell",
       "Shell",
       "set DefaultThicknessSpinner 3\nchoose SideCombo Outside of the faces\n",
       {{"DefaultThickness", 3}, {"Side", 1}}},
      {"ORKStd_Thick",
       "Thick",
       "set DefaultThicknessSpinner 0.5 in\n",
       {{"DefaultThickness", 12.7}}},
      {"ORKStd_ThickSurface",
       "ThickSurface",
       "set SecondOffsetSpinner 0\n",
       {{"FirstOffset", 1.5}, {"SecondOffset", 0}}},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Node);
    // A skip would end the whole test, so a kind without an editor is passed over and the others
    // still run.
    if (!StdeditRegistry::HasEditorFor(c.LateType)) continue;
    // The turns save under the same name, so the assertion on the exit code must come before the
    // file is read, or a failed run could be judged by the previous turn's file.
    std::string out = dir.File("saved.json");
    StdeditResult run =
        StdeditProcess::Run({"run", "-", "--save", out},
                            std::string("select ") + c.Node + "\n" + c.Script + "commit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out.rfind(std::string("committed ") + c.Node + " (", 0), 0u) << run.Out;
    StdDocument saved = StdFileLoader::LoadFile(out).Document;
    const StdNode* node = nullptr;
    for (const StdNode& n : saved.Children)
      if (n.Name == c.Node) node = &n;
    ASSERT_NE(node, nullptr);
    const StdSectionType* type = saved.FindSectionType(node->SectionType);
    for (const auto& [column, value] : c.Stored)
      for (std::size_t i = 0; i < type->Columns.size(); ++i) {
        if (type->Columns[i].Name == column) {
          EXPECT_NEAR(Number(node->Rows[0][i]), value, 1e-9) << column;
        }
      }
  }
}
