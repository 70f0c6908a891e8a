// The clipboard's payload between the bundled metric and inch standards: rows and blocks carry
// their units and arrive converted by convert's rule as one undo step named for what came from
// where; a paste that does not fit says why and changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "ORKStandard.h"
#include "StdClipboard.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "StdRowTransfer.h"
#include "StdSectionTable.h"
#include "StdUnitConverter.h"

namespace {
// The escaped bytes are the UTF-8 form of the right arrow U+2192, with a space on each side, so
// the expected messages do not depend on how this source is encoded.
const std::string kArrow = " \xE2\x86\x92 ";

// Each call opens the file anew, so a test can hold metric.json twice, once as the source and once
// as the target of a paste.
std::unique_ptr<StdOpenStandard> Bundled(const char* name) {
  return StdOpenStandard::OpenFile(std::string(STDEDIT_STANDARDS) + "/" + name);
}

// Keeps a reference into the open standard's values, so the standard must outlive it. Index is
// looked up once, under the document's name and the path, as in "TorvexInch/SimpleHoleValues";
// Values is declared first because Index's initializer uses it.
struct Section {
  ORKStandardValue& Values;
  int Index;
  Section(const StdOpenStandard& open, const std::string& path)
      : Values(*open.Standard().Values()),
        Index(Values.FindSection(open.Document().Name + "/" + path)) {}
  // Rows count from 1 here: after rows are appended to a section of n rows, the first of them is
  // row n + 1.
  int Row(const char* name) const { return Values.FindRowByName(Index, ORKUnicodeString(name)); }
  int Rows() const { return Values.RowCount(Index); }
  // Takes the row first, while ReadCell wants the column first. std::get throws when the cell
  // holds something other than a double, so reading the name column this way ends the test.
  double Number(int row, int column) const {
    ORKStandardCellValue v;
    Values.ReadCell(Index, column, row, v);
    return std::get<double>(v);
  }
};
}  // namespace

TEST(StdClipboard, RowsCarryTheirUnitsAndArriveConvertedAsOneStep) {
  auto metric = Bundled("metric.json");
  auto inch = Bundled("inch.json");
  const Section from(*metric, "CounterBoredHoleValues");
  const StdTransfer rows = StdRowTransfer::Rows(*metric, "CounterBoredHoleValues",
                                                {from.Row("M5"), from.Row("M6"), from.Row("M8")});
  const StdClipboardContent content = StdClipboard::Encode(*metric, rows);
  // The plain text is the table's own copy of those cells.
  StdSectionTable table(*metric, "CounterBoredHoleValues");
  // The table counts rows and columns from 0, the section from 1, hence the minus one. Both
  // corners are included: m5 to m5 + 2 are three rows and 0 to 3 the four columns from name to
  // counterbore depth. This needs M5, M6 and M8 to stand next to each other in the metric section.
  const int m5 = from.Row("M5") - 1;
  EXPECT_EQ(content.Text, table.Copy(m5, 0, m5 + 2, 3));

  // Decoding must give back all that a paste relies on: the cells, the length and angle units they
  // are in, whether they are whole rows, and the file named in the message.
  const StdTransfer back = StdClipboard::Decode(content.Payload);
  EXPECT_EQ(back.Rows, rows.Rows);
  EXPECT_EQ(back.Units, (StdUnits{"mm", "deg"}));
  EXPECT_TRUE(back.WholeRows);
  EXPECT_EQ(back.Source, "metric.json");

  // The whole document's text is kept, so that the undo below is compared with everything and not
  // just with this section.
  const std::string before = inch->CurrentText();
  const Section to(*inch, "CounterBoredHoleValues");
  const int count = to.Rows();
  const StdPasteResult r = StdClipboard::Paste(*inch, "CounterBoredHoleValues", content.Payload);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "paste of 3 rows from metric.json (mm" + kArrow + "in)");
  ASSERT_EQ(to.Rows(), count + 3);
  const int m6 = to.Row("M6");
  // A row past the old count proves that the rows were appended. The section starts with 9 rows,
  // so M5, M6 and M8 become rows 10, 11 and 12.
  ASSERT_GT(m6, count);
  // A figure worked out by hand, independent of the converter: 11 / 25.4 = 0.43307, which is
  // within 5e-5 of 0.4331.
  EXPECT_NEAR(to.Number(m6, 3), 0.4331, 5e-5);  // 11 mm
  // Columns 2 to 4 hold the numbers, column 1 the name. Equality is exact, so a paste that rounded
  // differently from the converter would fail here.
  for (int c = 2; c <= 4; ++c)
    EXPECT_EQ(to.Number(m6, c),
              StdUnitConverter::Value("Length", from.Number(from.Row("M6"), c), "mm", "in"));
  // Exactly one entry for three rows, and its text is the very message the paste returned; a step
  // per row would break the single undo that follows.
  EXPECT_EQ(inch->History().Texts(), std::vector<std::string>{r.Message});
  ASSERT_TRUE(inch->History().Undo());
  EXPECT_EQ(inch->CurrentText(), before);
  EXPECT_FALSE(metric->Changed());
}

TEST(StdClipboard, ABlockOverwritesItsColumnsFromTheFirstRow) {
  auto metric = Bundled("metric.json");
  auto inch = Bundled("inch.json");
  const Section from(*metric, "CounterBoredHoleValues");
  const Section to(*inch, "CounterBoredHoleValues");
  // The block starts at M4 and takes the two rows after it by position, whatever their names.
  const int top = from.Row("M4");
  // Counterbore diameter and depth of three rows onto rows 2 to 4.
  const StdTransfer block =
      StdRowTransfer::Block(*metric, "CounterBoredHoleValues", {top, top + 1, top + 2}, 3, 4);
  // Column 2 lies outside the block, so its old value in the first target row must survive the
  // paste.
  const double diameter = to.Number(2, 2);
  StdPasteResult r = StdClipboard::Paste(*inch, "CounterBoredHoleValues",
                                         StdClipboard::Encode(*metric, block).Payload, 2);
  ASSERT_TRUE(r.Ok) << r.Message;
  // A block is counted in cells, not rows: 3 rows by 2 columns make 6.
  EXPECT_EQ(r.Message, "paste of 6 cells from metric.json (mm" + kArrow + "in)");
  EXPECT_EQ(to.Number(2, 2), diameter);
  // The last source row, top + 2, lands on row 4 because the paste began at row 2.
  EXPECT_EQ(to.Number(4, 4),
            StdUnitConverter::Value("Length", from.Number(top + 2, 4), "mm", "in"));
  // Within one standard nothing is converted and the step says no units; the rows go in the
  // order they were taken (a sorted view's).
  auto copy = Bundled("metric.json");
  // Two rows taken in reverse with the one between them left out. They must land on the adjacent
  // rows 1 and 2, the later source row first, so neither the gap nor the table's order is carried
  // over.
  const StdTransfer sorted =
      StdRowTransfer::Block(*metric, "CounterBoredHoleValues", {top + 2, top}, 3, 3);
  r = StdClipboard::Paste(*copy, "CounterBoredHoleValues",
                          StdClipboard::Encode(*metric, sorted).Payload, 1);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "paste of 2 cells from metric.json");
  const Section pasted(*copy, "CounterBoredHoleValues");
  EXPECT_EQ(pasted.Number(1, 3), from.Number(top + 2, 3));
  EXPECT_EQ(pasted.Number(2, 3), from.Number(top, 3));
}

TEST(StdClipboard, APasteThatDoesNotFitSaysWhyAndChangesNothing) {
  auto metric = Bundled("metric.json");
  auto inch = Bundled("inch.json");
  const Section from(*metric, "CounterBoredHoleValues");
  const std::string m6 =
      StdClipboard::Encode(
          *metric, StdRowTransfer::Rows(*metric, "CounterBoredHoleValues", {from.Row("M6")}))
          .Payload;
  // This paste has to succeed before the cases run: it puts M6 in row 10, which the duplicate name
  // case then meets, and it leaves the one history entry counted at the end.
  ASSERT_TRUE(StdClipboard::Paste(*inch, "CounterBoredHoleValues", m6).Ok);
  const std::string clearance =
      StdClipboard::Encode(
          *metric, StdRowTransfer::Rows(*metric, "ClearanceHoles/Medium/SimpleHoleValues", {1}))
          .Payload;
  // Turns the number 6.6 into a JSON string, so the payload still parses and just the kind of the
  // cell is wrong. Were 6.6 not in the payload, replace would throw instead of leaving the case
  // without effect. The row is still called M6, a name the section has by now, yet the message
  // must name the column.
  std::string wrongKind = m6;
  wrongKind.replace(wrongKind.find("6.6"), 3, "\"wide\"");
  // Why is a part of the message, not all of it. In the block case two rows starting at row 10
  // would need row 11, and the section has 10.
  const struct {
    const char* Name;
    std::string Section, Payload;
    int FirstRow;
    std::string Why;
  } cases[] = {
      {"counterbored rows into a simple section", "SimpleHoleValues", m6, 1,
       "the columns do not match: TorvexInch/SimpleHoleValues has no CounterBoreDiameter, "
       "CounterBoreDepth (its columns are Name, Diameter)"},
      {"simple rows into a counterbored section", "CounterBoredHoleValues", clearance, 1,
       "the columns do not match: the rows of metric.json have no CounterBoreDiameter, "
       "CounterBoreDepth, which TorvexInch/CounterBoredHoleValues has"},
      {"a name the section has", "CounterBoredHoleValues", m6, 1,
       "TorvexInch/CounterBoredHoleValues has a row \"M6\" (row 10)"},
      {"a block beyond the last row", "CounterBoredHoleValues",
       StdClipboard::Encode(*metric,
                            StdRowTransfer::Block(*metric, "CounterBoredHoleValues", {1, 2}, 2, 3))
           .Payload,
       10,
       "the block of 2 rows does not fit from row 10 of TorvexInch/CounterBoredHoleValues, which "
       "has 10"},
      {"not ours", "CounterBoredHoleValues", "M6\t6.6\n", 1,
       "is not usable: it is not a JSON object"},
      {"a text in a length column", "CounterBoredHoleValues", wrongKind, 1,
       "row 1, column Diameter is not a number"},
  };
  // Taken after the M6 paste. All cases share this one document, so each also relies on the
  // earlier ones having left it alone.
  const std::string before = inch->CurrentText();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const StdPasteResult r = StdClipboard::Paste(*inch, c.Section, c.Payload, c.FirstRow);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message.find(c.Why), std::string::npos) << r.Message;
    EXPECT_NE(r.Message.find("nothing was pasted"), std::string::npos) << r.Message;
    EXPECT_EQ(inch->CurrentText(), before);
    // The single entry is the M6 paste from the setup; a refused paste must not add a step that
    // undoes nothing.
    EXPECT_EQ(inch->History().Texts().size(), 1u);
  }
}
