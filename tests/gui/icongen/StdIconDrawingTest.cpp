// The drawings: each dimensions exactly the values its name declares, labelled with the panel's
// titles, with a shape that follows the pieces, labels that stay apart and inside the picture,
// and the checked-in copy is what the generator makes now.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ORKLanguage.h"
#include "ORKMsgCatalog.h"
#include "StdHoleDimensions.h"
#include "StdHoleGeometry.h"
#include "StdIconGenerator.h"
#include "StdIconLabels.h"
#include "StdIconName.h"
#include "TempCatalogs.h"

namespace {
namespace fs = std::filesystem;

// A text element read back from the drawing. Key is the id of its dimension group without "dim-",
// Text is unescaped, and y grows downwards, so Top is less than Bottom.
struct Label {
  std::string Key, Text;
  double Left, Top, Right, Bottom;  // estimated box of the text on the canvas
};

// Undoes the XML escaping one entity at a time. "&amp;" must come last: "&amp;lt;" stands for the
// text "&lt;", and replacing the ampersand first would turn it into "<". The search resumes behind
// each replacement, so a restored "&" is not examined again.
std::string Unescape(std::string s) {
  for (auto [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
      s.replace(at, from.size(), to);
  return s;
}

// The writer puts one element on a line; groups nest.
std::vector<Label> Labels(const std::string& svg) {
  // Both attributes are optional, so a plain group matches too and is pushed; otherwise its
  // closing tag would pop the group around it. The second capture takes part only for a quarter
  // turn and so tells whether the group is rotated.
  static const std::regex group(
      R"re(<g(?: id="([^"]*)")?(?: transform="rotate\(-90 ([-\d.]+) ([-\d.]+)\)")?)re");
  // Needs x, y and text-anchor in this order. The content is captured still escaped.
  static const std::regex text(
      R"re(<text x="([-\d.]+)" y="([-\d.]+)" text-anchor="(\w+)"[^>]*>(.*)</text>)re");
  struct Open {
    std::string Id;
    bool Rotated;
  };
  // The groups open around the current line, outermost first. Opening and closing tags must
  // balance, as popping an empty stack is undefined.
  std::vector<Open> stack;
  std::vector<Label> labels;
  std::istringstream lines(svg);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (line.find("</g>") != std::string::npos) {
      stack.pop_back();
    } else if (std::regex_search(line, m, group)) {
      stack.push_back({m[1], m[2].matched});
    } else if (std::regex_search(line, m, text)) {
      // A text in no dimension group keeps this key. No expected key set contains it, so a stray
      // text fails the comparison of labelled keys.
      std::string key = "(outside any dimension)";
      bool rotated = false;
      // Runs from the outermost group to the innermost: the innermost "dim-" group names the
      // label, while a turn of any enclosing group counts.
      for (const Open& o : stack) {
        if (o.Id.rfind("dim-", 0) == 0) key = o.Id.substr(4);
        rotated = rotated || o.Rotated;
      }
      const double x = std::stod(m[1]), y = std::stod(m[2]);
      const std::string content = Unescape(m[4]);
      const double w = StdHoleDimensions::TextWidth(content);
      // The anchor says which point of the text x is. With x = 100 and w = 40 the left edge is 60
      // for "end", 80 for "middle" and 100 otherwise.
      const double left = m[3] == "end" ? x - w : m[3] == "middle" ? x - w / 2 : x;
      // y is the baseline: 12 units above it and 3 below allow for the letters, so y = 50 gives a
      // box from 38 to 53. The turned box below swaps the axes and is centred on y, which suits a
      // text anchored in its middle.
      Label l{key, content, left, y - 12, left + w, y + 3};
      // Turned a quarter left about its anchor, the text runs upwards at its anchor.
      if (rotated) l = {key, content, x - 12, y - w / 2, x + 3, y + w / 2};
      labels.push_back(l);
    }
  }
  return labels;
}

// Texts sharing a key are joined with a space in drawing order, so a dimension labelled twice
// shows up as a longer text instead of being hidden by the map.
std::map<std::string, std::string> TextsByKey(const std::vector<Label>& labels) {
  std::map<std::string, std::string> texts;
  for (const Label& l : labels) texts[l.Key] += (texts[l.Key].empty() ? "" : " ") + l.Text;
  return texts;
}

// A name that does not parse gives an empty string, so the caller's expectations fail instead of
// an empty optional being dereferenced.
std::string Svg(const std::string& name) {
  const auto n = StdIconName::Parse(name);
  return n ? StdIconGenerator::Svg(*n) : std::string();
}

// A file that cannot be opened reads as empty, which makes a missing drawing differ from the
// generated one. Binary mode keeps line endings as they are stored.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

TEST(StdIconDrawing, DimensionsExactlyTheValuesTheFlagsDeclare) {
  // The catalog path is static state that outlives the test, so it is cleared again at the end.
  ORKMsgCatalog::SetResourcePath({ORK_RESOURCE_DIR});
  const struct {
    const char* Name;
    std::set<std::string> Keys;
  } cases[] = {
      {"F_Hole00000Std00", {"DiamLabel"}},
      {"F_Hole00000Std10", {"DiamLabel", "DepthLabel"}},
      {"F_Hole00100Std00", {"DiamLabel", "BAngleLabel"}},
      {"F_Hole00001Std00", {"DiamLabel", "ThDiamLabel", "PitchLabel"}},
      {"F_Hole00001Std01", {"DiamLabel", "ThDiamLabel", "PitchLabel", "ThDepthLabel"}},
      {"F_Hole00101Std11",
       {"DiamLabel", "DepthLabel", "BAngleLabel", "ThDiamLabel", "PitchLabel", "ThDepthLabel"}},
      {"F_Hole10000Std00", {"DiamLabel", "TAngleLabel"}},
      {"F_Hole10010Std10", {"DiamLabel", "TAngleLabel", "DepthLabel"}},
      {"F_Hole20000Std00", {"DiamLabel", "CBDiamLabel", "CBDepthLabel"}},
      {"F_Hole20101Std11",
       {"DiamLabel", "CBDiamLabel", "CBDepthLabel", "DepthLabel", "BAngleLabel", "ThDiamLabel",
        "PitchLabel", "ThDepthLabel"}},
      {"F_Hole300000Std00", {"DiamLabel", "CSDepthLabel", "CSAngleLabel"}},
      {"F_Hole300001Std00", {"DiamLabel", "CSDepthLabel", "CSDiamLabel"}},
      {"F_Hole300002Std10", {"DiamLabel", "CSAngleLabel", "CSDiamLabel", "DepthLabel"}},
      {"F_Hole400000Std00", {"DiamLabel", "CDDiamLabel", "CDDepthLabel", "CDAngleLabel"}},
      {"F_Hole400001Std00",
       {"DiamLabel", "CDDiamLabel", "CDDepthLabel", "CDAngleLabel", "CDSDiamLabel"}},
      {"F_Hole401011Std11",
       {"DiamLabel", "CDDiamLabel", "CDDepthLabel", "CDAngleLabel", "CDSDiamLabel", "DepthLabel",
        "BAngleLabel", "ThDiamLabel", "PitchLabel", "ThDepthLabel"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto name = StdIconName::Parse(c.Name);
    ASSERT_TRUE(name);
    const std::string svg = StdIconGenerator::Svg(*name);
    std::set<std::string> groups;
    static const std::regex dim(R"re(id="dim-(\w+)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), dim); it != std::sregex_iterator();
         ++it)
      groups.insert((*it)[1]);
    EXPECT_EQ(groups, c.Keys);
    // The groups were collected from the ids alone; this second route goes through the texts, so a
    // dimension drawn without a label is noticed as well.
    const auto texts = TextsByKey(Labels(svg));
    std::set<std::string> labelled;
    for (const auto& [key, text] : texts) labelled.insert(key);
    EXPECT_EQ(labelled, c.Keys) << "every dimension and nothing else is labelled";
    for (const std::string& key : c.Keys) {
      ORKUnicodeString catalogText;
      // The expected title is looked up here independently of the drawing: the catalog of the
      // hole's kind first, the built-in default when the key is not there.
      const bool inCatalog = ORKMsgCatalog::Lookup(
          ORKString(StdIconName::CatalogOf(name->HoleKind)), ORKString(key), catalogText);
      const std::string expected =
          inCatalog ? catalogText.ConvertToUTF8() : StdIconLabels::DefaultTitle(key);
      // A key without a label compares as empty text, since at() would throw and end the test
      // before the other keys are checked.
      EXPECT_EQ(texts.count(key) ? texts.at(key) : "", expected)
          << key << (inCatalog ? " (catalog)" : " (default)");
    }
  }
  ORKMsgCatalog::SetResourcePath({});
}

TEST(StdIconDrawing, LabelsComeFromTheKindsOwnCatalogElseTheDefault) {
  TempCatalogs catalogs;
  // One catalog holds three cases: a title with a trailing colon, one with a character XML must
  // escape, and one left empty.
  catalogs.Write("ORKPrtCounterBoredHoleValuePanelFormat",
                 "CBDepthLabel = Senkungstiefe:\nDiamLabel = Bohrung & Gewinde\nCBDiamLabel =\n");
  // The same keys in another kind's catalog. Its CBDiamLabel must not fill the empty one above,
  // and its DiamLabel must appear only in the simple hole.
  catalogs.Write("ORKPrtSimpleHoleValuePanelFormat",
                 "CBDiamLabel = from the wrong panel\nDiamLabel = Simple\n");
  const auto texts = TextsByKey(Labels(Svg("F_Hole20000Std00")));
  EXPECT_EQ(texts.at("CBDepthLabel"), "Senkungstiefe") << "one line, no trailing colon";
  EXPECT_EQ(texts.at("DiamLabel"), "Bohrung & Gewinde");
  EXPECT_EQ(texts.at("CBDiamLabel"), "Counterbore diameter") << "an empty title falls back";
  EXPECT_EQ(TextsByKey(Labels(Svg("F_Hole00000Std00"))).at("DiamLabel"), "Simple");
  // Labels() has already unescaped its texts, so the escaping can only be seen in the raw drawing.
  EXPECT_NE(Svg("F_Hole20000Std00").find("Bohrung &amp; Gewinde"), std::string::npos)
      << "escaped for XML";
}

TEST(StdIconDrawing, ShapeFollowsThePieces) {
  using G = StdHoleGeometry;
  // A bottom angle alone makes a hole blind: F_Hole00100Std00 declares no depth, yet is expected
  // to be blind and pointed.
  const struct {
    const char* Name;
    bool Blind, Pointed, Threaded;
    double TopRadius;  // of the opening in the top surface
  } cases[] = {
      {"F_Hole00000Std00", false, false, false, G::HoleRadius},
      {"F_Hole00000Std10", true, false, false, G::HoleRadius},
      {"F_Hole00100Std00", true, true, false, G::HoleRadius},
      {"F_Hole00001Std00", false, false, true, G::HoleRadius},
      {"F_Hole10010Std10", true, false, false, G::TaperWide},    // anchored at the top
      {"F_Hole10000Std10", true, false, false, G::TaperNarrow},  // anchored at the bottom
      {"F_Hole20100Std10", true, true, false, G::CounterBoreRadius},
      {"F_Hole300001Std00", false, false, false, G::CounterSinkRadius},
      {"F_Hole400000Std00", false, false, false, G::CounterDrillRadius},
      {"F_Hole400011Std01", false, false, true, G::CounterDrillSinkRadius},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const G g(*StdIconName::Parse(c.Name));
    EXPECT_EQ(g.Blind, c.Blind);
    // Y grows downwards, so a tip beyond HoleEnd means a cone below the cylindrical part; a flat
    // bottom has both at the same depth.
    EXPECT_EQ(g.Tip > g.HoleEnd, c.Pointed) << "a drill cone only with a bottom angle";
    // The wall is listed from the opening in the top surface downwards, so its first point carries
    // the opening's radius.
    EXPECT_DOUBLE_EQ(g.Wall.front().X, c.TopRadius);
    // A blind hole's wall closes on the axis at its tip; a through hole's reaches the bottom.
    EXPECT_EQ(g.Wall.back().X == 0, c.Blind);
    EXPECT_DOUBLE_EQ(g.Wall.back().Y, c.Blind ? g.Tip : G::Bottom);
    EXPECT_EQ(Svg(c.Name).find("id=\"thread\"") != std::string::npos, c.Threaded);
  }
  // A taper is wider at the end it is anchored at.
  const G top(*StdIconName::Parse("F_Hole10010Std10")),
      bottom(*StdIconName::Parse("F_Hole10000Std10"));
  EXPECT_GT(top.HoleRadiusAt(G::Top), top.HoleRadiusAt(top.HoleEnd));
  EXPECT_LT(bottom.HoleRadiusAt(G::Top), bottom.HoleRadiusAt(bottom.HoleEnd));
  // A counterbore steps, a countersink slopes.
  const G bored(*StdIconName::Parse("F_Hole20000Std00")),
      sunk(*StdIconName::Parse("F_Hole300000Std00"));
  // Points 1 and 2 at the same depth form the flat floor of the counterbore. In the countersink
  // the first segment already goes down and inwards at once.
  EXPECT_EQ(bored.Wall[1].Y, bored.Wall[2].Y);
  EXPECT_GT(sunk.Wall[1].Y, sunk.Wall[0].Y);
  EXPECT_LT(sunk.Wall[1].X, sunk.Wall[0].X);
  // The thread stops short of the hole's end only when its depth is declared.
  const G through(*StdIconName::Parse("F_Hole00001Std10")),
      stopped(*StdIconName::Parse("F_Hole00001Std11"));
  // A full-length thread may end up to one pitch before the hole's end, while a declared depth
  // must leave more than four pitches, so the two cases cannot be confused.
  EXPECT_GT(through.ThreadEnd, through.HoleEnd - G::Pitch);
  EXPECT_LT(stopped.ThreadEnd, stopped.HoleEnd - 4 * G::Pitch);
}

TEST(StdIconDrawing, LabelsStayApartAndInsideThePicture) {
  ORKMsgCatalog::SetResourcePath({ORK_RESOURCE_DIR});
  // German titles are longer: they must fit as well.
  for (const char* language : {"C", "de"})
    for (const StdIconName& name : StdIconName::All()) {
      ORKLanguage::Choose(language);
      SCOPED_TRACE(name.Text() + " " + language);
      const std::vector<Label> labels = Labels(StdIconGenerator::Svg(name));
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const Label& a = labels[i];
        // The boxes are estimates from TextWidth and fixed heights, so this checks the layout
        // without rendering a font.
        EXPECT_TRUE(a.Left >= 0 && a.Top >= 0 && a.Right <= StdHoleGeometry::Width &&
                    a.Bottom <= StdHoleGeometry::Height)
            << a.Text << " leaves the picture";
        // Starting at i + 1 compares each pair once and never a label with itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
          const Label& b = labels[j];
          // Two boxes are apart when they are separated along at least one axis. Touching edges
          // count as apart: a right edge at 60 and a left edge at 60 pass.
          const bool apart =
              a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
          EXPECT_TRUE(apart) << "\"" << a.Text << "\" overlaps \"" << b.Text << "\"";
        }
      }
    }
  // The chosen language is shared state like the catalog path, so later tests get the neutral one
  // back.
  ORKLanguage::Choose("C");
  ORKMsgCatalog::SetResourcePath({});
}

TEST(StdIconDrawing, CheckedInDrawingsAreWhatTheGeneratorMakes) {
  ORKMsgCatalog::SetResourcePath({ORK_RESOURCE_DIR});
  // The neutral drawings, and each language's in icons/<language>/ with its catalogs' titles.
  for (const char* language : {"", "de"}) {
    SCOPED_TRACE(language);
    // The empty entry stands for the neutral drawings: it selects language "C" here and leaves the
    // path below at the icons folder itself.
    ORKLanguage::Choose(*language ? language : "C");
    const fs::path icons = fs::path(ORK_RESOURCE_DIR) / "icons" / language;
    std::set<std::string> expected, found;
    for (const StdIconName& name : StdIconName::All()) {
      expected.insert(name.Text() + ".svg");
      // Compared whole but reported by name: a drawing is too long to print.
      EXPECT_TRUE(ReadFile(icons / (name.Text() + ".svg")) == StdIconGenerator::Svg(name))
          << name.Text() << ".svg is out of date: cmake --build <build> --target update-icons";
    }
    // Iterating a folder that does not exist would throw; skipped, it leaves found empty and the
    // comparison fails instead. The iteration does not descend, so the neutral pass does not pick
    // up the drawings in "de".
    if (fs::is_directory(icons))
      for (const auto& entry : fs::directory_iterator(icons))
        if (entry.path().extension() == ".svg") found.insert(entry.path().filename().string());
    // Comparing both sets also catches a leftover drawing whose name is no longer generated, which
    // the loop over the names cannot see.
    EXPECT_EQ(found, expected);
  }
  ORKLanguage::Choose("C");
  ORKMsgCatalog::SetResourcePath({});
}

TEST(StdIconDrawing, WritesEveryDrawingIntoAFolder) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("ork-icons-" + std::to_string(::getpid()));
  std::string why;
  // Neither "new" nor its parent exists yet, so WriteAll has to create both. The count is fixed
  // here and must be changed along with the set of names.
  EXPECT_EQ(StdIconGenerator::WriteAll((folder / "new").string(), why), 108);
  EXPECT_EQ(why, "");
  EXPECT_EQ(ReadFile(folder / "new" / "F_Hole300002Std10.svg"), Svg("F_Hole300002Std10"));
  // A file where the folder should be.
  std::ofstream(folder / "blocked") << "x";
  // With a plain file in the way nothing can be written: the result is 0 and the reason must name
  // the path.
  EXPECT_EQ(StdIconGenerator::WriteAll((folder / "blocked").string(), why), 0);
  EXPECT_NE(why.find("blocked"), std::string::npos) << why;
  fs::remove_all(folder);
}
