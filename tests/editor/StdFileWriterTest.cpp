// The canonical writer: a file written by us reads back to the same standard and writes back to
// the same bytes.
#include <gtest/gtest.h>

#include "StdEditError.h"
#include "StdFileLoader.h"
#include "StdFileWriter.h"
#include "StdeditProcess.h"
#include "TempFolder.h"

// Checks that writing and loading undo each other, in both directions. Bundled files are loaded
// and written again and must come out byte for byte the same. A document built by hand is written,
// loaded and compared, then written once more. The last test pins down how single numbers are
// spelt.
TEST(StdFileWriter, BundledStandardsAreInCanonicalForm) {
  for (const char* name : {"metric.json", "inch.json", "readonly.json"}) {
    SCOPED_TRACE(name);
    std::string bytes = TempFolder::Read(StdeditProcess::Standards(name));
    // Ends the test on an empty read, which would otherwise show up as a less helpful parse error.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(StdFileWriter::Write(StdFileLoader::LoadText(bytes, name).Document), bytes);
  }
}

TEST(StdFileWriter, EveryStandardThePanelsCanProduceRoundTrips) {
  // Names the value panels write without a check, and numbers at the edges of their forms.
  StdDocument doc;
  doc.Name = "Odd";
  doc.Notes = {"quotes \" and \\ and a tab\t", "Ø8 ünïcode"};
  // The rows below follow these types: 18 goes with text cells, 8 with real ones and 3 with
  // integers.
  doc.SectionTypes = {
      {"T", {{"Name", 18}, {"Diameter", 8}, {"Mode", 3}, {"ThreadDescription", 18}, {"Note", 18}}}};
  StdNode section;
  section.NodeKind = StdNode::Kind::Section;
  section.Name = "CounterSunkHoleValues";
  section.LateType = "ORKStd_CounterSunkHoleFormat";
  section.SectionType = "T";
  section.RowLateType = "ORKStd_SimpleHoleValueFormat";
  // Row names may be empty, repeated or contain quotes and a slash, and the loader has to accept
  // them all. The integer column goes up to 2147483647, and 118.00000000000001 loses its last
  // digit if written with too few places.
  section.Rows = {
      {std::string(""), 0.1, 0LL, std::string(""), std::string("")},
      {std::string("M3"), 1e-7, -1LL, std::string("M3x0.5"), std::string("a")},
      {std::string("M3"), 1e21, 2147483647LL, std::string("x"), std::string("b")},
      {std::string("1/4-20 \"UNC\""), 0.03125, 3LL, std::string("1/4-20 UNC"), std::string("c")},
      {std::string("Ø8"), 118.00000000000001, 10LL, std::string(""), std::string("\n")},
  };
  StdNode empty;
  empty.NodeKind = StdNode::Kind::Plain;
  empty.Name = "Empty";
  empty.LateType = "ORKStd_Folder";
  // The loader refuses a hole section unless a Units node with exactly one Length and one Angle
  // entry stands beside it, so the document needs this one to be read back.
  StdNode units;
  units.Name = "Units";
  units.LateType = "ORKStd_Units";
  for (const auto& [name, symbol] : {std::pair{"Length", "mm"}, std::pair{"Angle", "deg"}}) {
    StdNode entry;
    entry.NodeKind = StdNode::Kind::Entry;
    entry.Name = name;
    entry.LateType = "ORKStd_UnitEntry";
    entry.Text = symbol;
    units.Children.push_back(entry);
  }
  doc.Children = {units, section, empty};

  std::string text = StdFileWriter::Write(doc);
  StdDocument back = StdFileLoader::LoadText(text, "odd.json").Document;
  EXPECT_TRUE(back == doc) << text;
  // Equal documents alone would not show a text that changes with each save.
  EXPECT_EQ(StdFileWriter::Write(back), text);
}

// Shortest means the fewest digits that still read back as the same double. Negative zero gives up
// its sign, and infinity throws because JSON has no way to write it.
TEST(StdFileWriter, NumbersInTheirShortestExactForm) {
  const struct {
    double Value;
    const char* Text;
  } cases[] = {{6.0, "6"},           {0.1, "0.1"},    {-0.0, "0"},
               {0.03125, "0.03125"}, {1e21, "1e+21"}, {2.54, "2.54"}};
  for (const auto& c : cases) EXPECT_EQ(StdFileWriter::Number(c.Value), c.Text);
  EXPECT_THROW(StdFileWriter::Number(1.0 / 0.0), StdEditError);
}
