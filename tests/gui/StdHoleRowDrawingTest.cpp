// A row drawn to scale: each value it has is dimensioned and labelled with the panel's title, the
// value and the standard's unit; the values the checker finds impossible are marked and worded
// as check words them; the sizes keep the row's proportions.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "ORKIStandardValue.h"
#include "ORKMsgCatalog.h"
#include "StdFileLoader.h"
#include "StdHoleGeometry.h"
#include "StdHoleRowBuilder.h"
#include "StdIconGenerator.h"
#include "StdLateTypes.h"

namespace {
// Hole rows, written out here, read from the bundled standards or drawn at random, go through
// StdHoleRowBuilder into a StdHoleRow, whose warnings, SVG and geometry are then checked. Type
// lists a section's columns and Row joins cells to them by position, so a case must give its cells
// in the order of its column names. Parse reads the SVG back into labels and marks, which lets a
// test compare the whole set of dimensions, while the geometry tests skip the SVG and measure
// StdHoleGeometry directly. The last two tests look only at coordinates, over many rows.
const StdHoleRowBuilder::Units kMetric{"mm", "deg", 1};

// Each column takes the default type for its name, and DefaultType is also told which column comes
// first. The tests therefore state names only, and a cell must hold the kind of value that default
// gives: the cases write Mode and Anchor as 1LL, not 1.0.
StdSectionType Type(std::initializer_list<const char*> names) {
  StdSectionType type{"T", {}};
  bool first = true;
  for (const char* n : names) {
    type.Columns.push_back({n, StdSectionType::DefaultType(n, first)});
    first = false;
  }
  return type;
}

// The path and row number are fixed because no test that calls this looks at them; the expected
// warnings begin with the row's Name cell instead.
StdHoleRow Row(const char* late, const StdSectionType& type, const StdRow& row,
               const StdHoleRowBuilder::Units& units = kMetric) {
  return StdHoleRowBuilder::Build("Std/Holes", 3, late, type, row, units);
}

// The label text of each dimension group ("dim-<key>"), and whether it is marked.
struct Drawn {
  // A dimension drawn without any text still has an entry here, with an empty string, so a lost
  // label shows up as a difference and not as a missing key.
  std::map<std::string, std::string> Texts;
  std::set<std::string> Marked;
};

// Reads the SVG line by line and credits each text to the dimension group opened last. This relies
// on the group tag and its texts standing on separate lines: a text on the same line as the group
// tag would be passed over.
Drawn Parse(const std::string& svg) {
  Drawn d;
  // The class has to follow the id directly; it is an optional submatch, so m[2].matched tells a
  // marked group from a plain one.
  static const std::regex group(R"re(<g id="dim-(\w+)"( class="impossible")?)re");
  static const std::regex text(R"re(<text [^>]*>(.*)</text>)re");
  std::string key;
  std::istringstream lines(svg);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, group)) {
      key = m[1];
      // Indexing alone creates the entry, before any text has been seen.
      d.Texts[key];
      if (m[2].matched) d.Marked.insert(key);
    } else if (!key.empty() && std::regex_search(line, m, text)) {
      // A label wrapped as "Counterbore depth" and "0.25 in" comes out as "Counterbore depth 0.25
      // in". Texts before the first dimension group are ignored, since key is still empty then.
      d.Texts[key] += (d.Texts[key].empty() ? "" : " ") + m[1].str();
    }
  }
  return d;
}

// The expected titles, such as "Hole diameter", need the message catalog to find its resources.
// The path is set on the class and not on an object, so TearDown empties it again to keep it from
// reaching tests that run later in the same process.
class StdHoleRowDrawing : public testing::Test {
 protected:
  void SetUp() override { ORKMsgCatalog::SetResourcePath({ORK_RESOURCE_DIR}); }
  void TearDown() override { ORKMsgCatalog::SetResourcePath({}); }
};
}  // namespace

// Covers which cells become dimensions as well as how they are worded. A zero MainDepth,
// ThreadDiameter or Pitch in the unthreaded row gives neither a label nor a warning, and Mode,
// Anchor and ThreadDescription never appear as dimensions.
TEST_F(StdHoleRowDrawing, LabelsEachValueTheRowHasWithTitleValueAndUnit) {
  const struct {
    const char* Case;
    const char* Late;
    StdSectionType Type;
    StdRow Cells;
    // The last member is the number of degrees in one angle unit: 1 for deg, 0.9 for grad. The
    // label keeps the cell's own number, so 2 grad is written as 2 and not as 1.8.
    StdHoleRowBuilder::Units Units;
    std::map<std::string, std::string> Labels;  // every dimension, with its whole label
  } cases[] = {
      {"counterbored, inches",
       "ORKStd_CounterBoredHoleFormat",
       Type({"Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"}),
       {std::string("1/4-20"), 0.257, 0.438, 0.25},
       {"in", "deg", 1},
       {{"DiamLabel", "Hole diameter 0.257 in"},
        {"CBDiamLabel", "Counterbore diameter 0.438 in"},
        {"CBDepthLabel", "Counterbore depth 0.25 in"}}},
      {"simple, blind, pointed and threaded",
       "ORKStd_SimpleHoleFormat",
       Type({"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "ThreadDepth",
             "Pitch", "ThreadDescription"}),
       {std::string("M4"), 3.3, 10.0, 118.0, 4.0, 8.0, 0.7, std::string("M4x0.7")},
       kMetric,
       {{"DiamLabel", "Hole diameter 3.3 mm"},
        {"DepthLabel", "Hole depth 10 mm"},
        {"BAngleLabel", "Bottom angle 118 deg"},
        {"ThDiamLabel", "Thread diameter 4 mm"},
        {"ThDepthLabel", "Thread depth 8 mm"},
        {"PitchLabel", "Thread pitch 0.7 mm"}}},
      {"simple without a thread or depth in this row: through, plain",
       "ORKStd_SimpleHoleFormat",
       Type({"Name", "Diameter", "MainDepth", "ThreadDiameter", "Pitch"}),
       {std::string("M4 clear"), 4.5, 0.0, 0.0, 0.0},
       kMetric,
       {{"DiamLabel", "Hole diameter 4.5 mm"}}},
      {"countersunk, mode 2 gives angle and diameter",
       "ORKStd_CounterSunkHoleFormat",
       Type({"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle",
             "CounterSunkDiameter"}),
       {std::string("M5"), 5.5, 2LL, 0.0, 90.0, 11.2},
       kMetric,
       {{"DiamLabel", "Hole diameter 5.5 mm"},
        {"CSAngleLabel", "Countersink angle 90 deg"},
        {"CSDiamLabel", "Countersink diameter 11.2 mm"}}},
      {"counterdrilled with its countersink (mode 1)",
       "ORKStd_CounterDrilledHoleFormat",
       Type({"Name", "Diameter", "MainDepth", "Mode", "CounterDrillDiameter", "CounterDrillDepth",
             "CounterDrillAngle", "CounterSunkDiameter"}),
       {std::string("M5"), 5.5, 10.0, 1LL, 10.0, 5.4, 118.0, 11.0},
       kMetric,
       {{"DiamLabel", "Hole diameter 5.5 mm"},
        {"DepthLabel", "Hole depth 10 mm"},
        {"CDDiamLabel", "Counterdrill diameter 10 mm"},
        {"CDDepthLabel", "Counterdrill depth 5.4 mm"},
        {"CDAngleLabel", "Counterdrill angle 118 deg"},
        {"CDSDiamLabel", "Countersunk diameter 11 mm"}}},
      {"tapered, anchored at the top, angle in grads",
       "ORKStd_TaperedHoleFormat",
       Type({"Name", "Diameter", "MainDepth", "TaperAngle", "Anchor"}),
       {std::string("1/4 NPT"), 11.113, 15.875, 2.0, 1LL},
       {"mm", "grad", 0.9},
       {{"DiamLabel", "Hole diameter 11.113 mm"},
        {"DepthLabel", "Hole depth 15.875 mm"},
        {"TAngleLabel", "Taper angle 2 grad"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const StdHoleRow row = Row(c.Late, c.Type, c.Cells, c.Units);
    // Without this a row could be labelled correctly and still be reported as impossible.
    EXPECT_EQ(row.Warnings, std::vector<std::string>());
    const Drawn drawn = Parse(StdIconGenerator::RowSvg(row));
    // Margin labels may wrap onto two lines; Parse joins them with a blank.
    EXPECT_EQ(drawn.Texts, c.Labels);
    // Marks are compared apart from the texts, because a marked dimension can carry the very same
    // label.
    EXPECT_EQ(drawn.Marked, std::set<std::string>());
  }
}

// Each row breaks one rule, so exactly one warning and one marked dimension are expected. Zero is
// not always absence: with a thread diameter of 6 a pitch of 0 is an error, while the unthreaded
// row of the test above may leave both at 0.
TEST_F(StdHoleRowDrawing, MarksTheImpossibleValueAndWordsItAsCheckDoes) {
  const StdSectionType bored =
      Type({"Name", "Diameter", "MainDepth", "CounterBoreDiameter", "CounterBoreDepth"});
  const StdSectionType threaded =
      Type({"Name", "Diameter", "MainDepth", "ThreadDiameter", "ThreadDepth", "Pitch"});
  const struct {
    const char* Case;
    const char* Late;
    // A reference lets several cases share bored and threaded. The taper case binds a temporary,
    // whose life the brace initialisation extends to that of the array, so the loop can still use
    // it.
    const StdSectionType& Type;
    StdRow Cells;
    std::set<std::string> Marked;
    const char* Warning;
    // Only the taper case overrides this. Its 1.6 rad is about 91.7 degrees, so the limit has to
    // be compared after conversion, and the message gives that limit in radians, as pi / 2.
    StdHoleRowBuilder::Units Units = kMetric;
  } cases[] = {
      {"counterbore narrower than the hole",
       "ORKStd_CounterBoredHoleFormat",
       bored,
       StdRow{std::string("M5"), 5.5, 12.0, 5.0, 5.4},
       {"CBDiamLabel"},
       "M5 (counterbored holes): Counterbore diameter 5 mm is not larger than the hole diameter "
       "5.5 mm"},
      {"counterbore of no depth",
       "ORKStd_CounterBoredHoleFormat",
       bored,
       StdRow{std::string("M5"), 5.5, 12.0, 10.0, 0.0},
       {"CBDepthLabel"},
       "M5 (counterbored holes): Counterbore depth 0 mm is not a size: it must be above 0"},
      {"thread deeper than the hole",
       "ORKStd_SimpleHoleFormat",
       threaded,
       StdRow{std::string("M6"), 5.0, 10.0, 6.0, 14.0, 1.0},
       {"ThDepthLabel"},
       "M6 (simple holes): Thread depth 14 mm is deeper than the hole depth 10 mm"},
      {"a thread without a pitch",
       "ORKStd_SimpleHoleFormat",
       threaded,
       StdRow{std::string("M6"), 5.0, 10.0, 6.0, 8.0, 0.0},
       {"PitchLabel"},
       "M6 (simple holes): Thread pitch 0 mm is not a size: it must be above 0"},
      {"no diameter",
       "ORKStd_SimpleHoleFormat",
       threaded,
       StdRow{std::string("M6"), 0.0, 10.0, 6.0, 8.0, 1.0},
       {"DiamLabel"},
       "M6 (simple holes): Hole diameter 0 mm is not a size: it must be above 0"},
      {"threaded hole as wide as its thread",
       "ORKStd_SimpleHoleFormat",
       threaded,
       StdRow{std::string("M6"), 6.0, 10.0, 6.0, 8.0, 1.0},
       {"DiamLabel"},
       "M6 (simple holes): Hole diameter 6 mm is not smaller than the thread diameter 6 mm: a "
       "threaded hole takes the tap-drill diameter"},
      {"counterbore deeper than the hole",
       "ORKStd_CounterBoredHoleFormat",
       bored,
       StdRow{std::string("M5"), 5.5, 12.0, 10.0, 13.0},
       {"CBDepthLabel"},
       "M5 (counterbored holes): Counterbore depth 13 mm is deeper than the hole depth 12 mm"},
      // Below 90 as a number, but past a right angle in the unit the panel shows.
      {"taper angle past a right angle in radians",
       "ORKStd_TaperedHoleFormat",
       Type({"Name", "Diameter", "MainDepth", "TaperAngle", "Anchor"}),
       StdRow{std::string("T"), 3.0, 10.0, 1.6, 1LL},
       {"TAngleLabel"},
       "T (tapered holes): Taper angle 1.6 rad is outside the taper angles above 0 and below "
       "1.5707963267948966 rad",
       {"mm", "rad", 180 / std::numbers::pi}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const StdHoleRow row = Row(c.Late, c.Type, c.Cells, c.Units);
    // Compares the whole list, so a second warning for the same fault fails too. It stops the
    // test, as the marks say little once the warnings differ.
    ASSERT_EQ(row.Warnings, std::vector<std::string>{c.Warning});
    const std::string svg = StdIconGenerator::RowSvg(row);
    const Drawn drawn = Parse(svg);
    EXPECT_EQ(drawn.Marked, c.Marked);
    // Parse enters a key in Texts before it marks it, so this tells a dimension drawn without its
    // mark from one not drawn at all.
    for (const std::string& key : c.Marked) EXPECT_TRUE(drawn.Texts.count(key)) << key;
    // Drawn as far as it can be: every coordinate a number.
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
  }
  // The thread stops where the hole does; its dimension runs to the depth as given.
  const StdHoleGeometry deep(
      Row("ORKStd_SimpleHoleFormat", threaded, {std::string("M6"), 5.0, 10.0, 6.0, 14.0, 1.0}));
  // With a thread of 14 in a hole of 10, the drawn thread is cut off at the hole's end.
  EXPECT_DOUBLE_EQ(deep.ThreadEnd, deep.HoleEnd);
  // The dimension line still spans the full 14, scaled, so it shows the value that was given.
  EXPECT_NEAR(deep.ThreadDepthEnd - deep.ThreadStart, 14 * deep.Scale, 1e-9);
}

// Lengths are compared as multiples of Scale, so the test holds whatever scale the geometry picks
// to fit a row into the part.
TEST_F(StdHoleRowDrawing, SizesKeepTheRowsProportions) {
  const StdHoleGeometry bored(
      Row("ORKStd_CounterBoredHoleFormat",
          Type({"Name", "Diameter", "MainDepth", "CounterBoreDiameter", "CounterBoreDepth"}),
          {std::string("M5"), 5.5, 12.0, 10.0, 5.4}));
  // A scale of 0 would let the products below match sizes of 0, so nothing after this line would
  // mean anything.
  ASSERT_GT(bored.Scale, 0);
  // Sizes across the hole are radii: a diameter of 5.5 gives 2.75, and the counterbore's 10 gives
  // 5.
  EXPECT_DOUBLE_EQ(bored.Size.Hole, 2.75 * bored.Scale);
  EXPECT_DOUBLE_EQ(bored.Size.CounterBore, 5 * bored.Scale);
  // Depths are positions in the picture, measured downwards from Top, so Top is taken off before
  // comparing.
  EXPECT_NEAR(bored.FeatureEnd - StdHoleGeometry::Top, 5.4 * bored.Scale, 1e-9);
  EXPECT_NEAR(bored.HoleEnd - StdHoleGeometry::Top, 12 * bored.Scale, 1e-9);
  EXPECT_LE(bored.HoleEnd, StdHoleGeometry::Bottom) << "the deepest point fits the part";

  // Mode 0 gives depth and angle: the diameter follows from them.
  const StdHoleGeometry sunk(Row("ORKStd_CounterSunkHoleFormat",
                                 Type({"Name", "Diameter", "Mode", "CounterSunkDepth",
                                       "CounterSunkAngle", "CounterSunkDiameter"}),
                                 {std::string("M16"), 17.5, 0LL, 4.0, 90.0, 0.0}));
  // Half of the 90 degree angle lies on each side, so the radius grows by 4 * tan(45) = 4 over the
  // depth of 4: 8.75 + 4 = 12.75. The CounterSunkDiameter cell is 0 and must not be used in this
  // mode.
  EXPECT_NEAR(sunk.Size.CounterSink, (8.75 + 4) * sunk.Scale, 1e-9);
  EXPECT_NEAR(sunk.FeatureEnd - StdHoleGeometry::Top, 4 * sunk.Scale, 1e-9);

  // A taper narrows from its anchored end by the tangent of its angle over the depth.
  const StdHoleGeometry taper(Row("ORKStd_TaperedHoleFormat",
                                  Type({"Name", "Diameter", "MainDepth", "TaperAngle", "Anchor"}),
                                  {std::string("pin"), 10.0, 50.0, 5.0, 0LL}));
  // The angle applies to each side, so the radius itself loses 50 * tan(5 degrees), about 4.37.
  // Anchor 0 puts the given diameter at the bottom, which leaves a radius of 5 there and about
  // 0.63 at the top.
  const double narrowing = 50 * std::tan(5 * 3.14159265358979323846 / 180);
  EXPECT_NEAR(taper.HoleRadiusAt(taper.HoleEnd), 5 * taper.Scale, 1e-9) << "wide at the bottom";
  EXPECT_NEAR(taper.HoleRadiusAt(StdHoleGeometry::Top), (5 - narrowing) * taper.Scale, 1e-9);
}

// Runs every row of both bundled files through the builder and the generator, so a row added to a
// standard is checked here without a new case.
TEST_F(StdHoleRowDrawing, EveryBundledRowDrawsInsideThePicture) {
  // The leading blank keeps the pattern from matching the tail of a longer attribute name. Radii
  // and path data are not looked at.
  static const std::regex number(R"re( (x|y|x1|y1|x2|y2|cx|cy)="([^"]*)")re");
  for (const char* file : {"metric.json", "inch.json"}) {
    const StdDocument doc =
        StdFileLoader::LoadFile(std::string(ORK_RESOURCE_DIR) + "/standards/" + file).Document;
    // The pointers lead into doc, which therefore has to stay alive and unchanged while the
    // sections are used.
    std::vector<std::pair<std::string, const StdNode*>> sections;
    // A std::function because the lambda calls itself. The path passed in is the parent's, and the
    // node adds its own name, so a section is listed under its full path from the standard's name
    // down.
    std::function<void(const std::string&, const StdNode&)> walk = [&](const std::string& path,
                                                                       const StdNode& n) {
      if (n.NodeKind == StdNode::Kind::Section) sections.emplace_back(path + "/" + n.Name, &n);
      for (const StdNode& c : n.Children) walk(path + "/" + n.Name, c);
    };
    for (const StdNode& n : doc.Children) walk(doc.Name, n);
    // With no sections found the loops below would check nothing and the test would pass.
    ASSERT_FALSE(sections.empty());
    for (const auto& [path, node] : sections) {
      const StdSectionType* type = doc.FindSectionType(node->SectionType);
      ASSERT_TRUE(type);
      for (std::size_t r = 0; r < node->Rows.size(); ++r) {
        SCOPED_TRACE(path + "#" + std::to_string(r + 1));
        // Rows are numbered from 1, as in the trace. The inch file is built with kMetric as well,
        // since coordinates are checked here and not labels.
        const std::string svg = StdIconGenerator::RowSvg(StdHoleRowBuilder::Build(
            path, static_cast<int>(r + 1), node->LateType, *type, node->Rows[r], kMetric));
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), number);
             it != std::sregex_iterator(); ++it) {
          // stod also reads "nan", which then fails both comparisons below, and it throws on text
          // that is no number, which fails the test.
          const double v = std::stod((*it)[2]);
          const bool horizontal = (*it)[1].str().find('x') != std::string::npos;
          // One unit of slack on each side, against the width for x, x1, x2 and cx and against the
          // height for the others.
          EXPECT_TRUE(v >= -1 &&
                      v <= (horizontal ? StdHoleGeometry::Width : StdHoleGeometry::Height) + 1)
              << (*it)[0];
        }
      }
    }
  }
}

TEST_F(StdHoleRowDrawing, HostileValuesDrawAsFarAsTheyCanAndEnd) {
  // A file may hold any number: negative, vast, tiny, angles past a half turn, modes and anchors
  // outside their lines. A negative counterdrill depth once pushed the thread's start far above
  // the part, and its teeth never ended.
  const double picks[] = {0, -1, 1e-9, 0.5, 3.4, 90, 118, 179.9, 180, 360, 1e9, -1e9};
  const struct {
    const char* Late;
    StdSectionType Type;
  } kinds[] = {
      {"ORKStd_SimpleHoleFormat", Type({"Name", "Diameter", "MainDepth", "BottomAngle",
                                        "ThreadDiameter", "ThreadDepth", "Pitch"})},
      {"ORKStd_TaperedHoleFormat",
       Type({"Name", "Diameter", "MainDepth", "TaperAngle", "Anchor", "ThreadDiameter", "Pitch"})},
      {"ORKStd_CounterBoredHoleFormat",
       Type({"Name", "Diameter", "MainDepth", "CounterBoreDiameter", "CounterBoreDepth",
             "BottomAngle", "ThreadDiameter", "ThreadDepth", "Pitch"})},
      {"ORKStd_CounterSunkHoleFormat",
       Type({"Name", "Diameter", "MainDepth", "Mode", "CounterSunkDepth", "CounterSunkAngle",
             "CounterSunkDiameter", "BottomAngle"})},
      {"ORKStd_CounterDrilledHoleFormat",
       Type({"Name", "Diameter", "MainDepth", "Mode", "CounterDrillDiameter", "CounterDrillDepth",
             "CounterDrillAngle", "CounterSunkDiameter", "BottomAngle", "ThreadDiameter",
             "Pitch"})},
  };
  // The attribute name is not captured here, so the value is submatch 1, where the test above
  // reads submatch 2.
  static const std::regex number(R"re( (?:x|y|x1|y1|x2|y2|cx|cy)="([^"]*)")re");
  // The fixed seed makes each run draw the same rows, so the row number in a failure message leads
  // back to the same row.
  std::mt19937 random(7);
  for (int i = 0; i < 1500; ++i) {
    const auto& kind = kinds[random() % std::size(kinds)];
    StdRow row{std::string("R")};
    // Starts at 1 because column 0 is the name, already in the row.
    for (std::size_t c = 1; c < kind.Type.Columns.size(); ++c) {
      // About a third of the cells come from the extreme values and the rest from 0 to 30, so an
      // extreme often meets otherwise ordinary sizes.
      const double v = random() % 3 == 0 ? picks[random() % std::size(picks)]
                                         : std::uniform_real_distribution<double>(0, 30)(random);
      // An integer column needs a long long cell, so v is dropped and a number from 0 to 3 is
      // drawn instead.
      if (kind.Type.Columns[c].Type == ORKStdValueType_Integer)
        row.emplace_back(static_cast<long long>(random() % 4));
      else
        row.emplace_back(v);
    }
    const std::string svg = StdIconGenerator::RowSvg(Row(kind.Late, kind.Type, row));
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), number);
         it != std::sregex_iterator(); ++it) {
      const double v = std::stod((*it)[1]);
      // The cells are listed for the failure message. The name is neither a double nor an integer
      // and is left out; to_string prints six decimals, so 1e-9 reads as 0.000000.
      std::string cells;
      for (const StdCell& cell : row)
        if (const auto* d = std::get_if<double>(&cell))
          cells += " " + std::to_string(*d);
        else if (const auto* n = std::get_if<long long>(&cell))
          cells += " " + std::to_string(*n);
      // The bound is far looser than the picture's edges: such rows may draw outside it, but a
      // value of 1e9 must not reach a coordinate unscaled.
      ASSERT_TRUE(std::isfinite(v) && std::abs(v) < 1e4)
          << cells << kind.Late << " row " << i << ": " << (*it)[0];
    }
  }
}
