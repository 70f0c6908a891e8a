// Rows appended and read in bulk: the same cells as one row at a time, and a refused call that
// changes nothing.
#include <gtest/gtest.h>

#include "ORKFaultInjection.h"
#include "StandardFixture.h"

namespace {
StandardFixture::Options TwoRows() {
  return {.Columns = {"Name", "Diameter", "Mode", "ThreadDescription"},
          .Rows = {{"M2", 2.4, 1, "M2x0.4"}, {"M3", 3.4, 2, "M3x0.5"}}};
}

// Turns each row into one string, so a single vector comparison covers the cells and the row
// count. Reals are printed with six decimals, 2.4 as 2.400000.
std::vector<std::string> Dump(const StandardFixture& f) {
  std::vector<std::string> out;
  for (int r = 1; r <= f.Rows(); ++r)
    out.push_back(f.Text("Name", r) + "|" + std::to_string(f.Real("Diameter", r)) + "|" +
                  std::to_string(f.Integer("Mode", r)) + "|" + f.Text("ThreadDescription", r));
  return out;
}
}  // namespace

TEST(ORKStandardValueBulk, AppendRowsGivesTheCellsAppendRowGives) {
  // Converted numbers, a text beyond ASCII and a malformed one (mended as the string mends it).
  const std::vector<std::vector<ORKStandardCellValue>> rows = {
      {ORKUnicodeString("Ø5"), 5, 2.9, ORKUnicodeString("fine")},
      {ORKUnicodeString("M6"), 6.5, -3.7, ORKUnicodeString(std::string("bad \xC3 end"))},
      {ORKUnicodeString(""), 0.0, 0, ORKUnicodeString("")}};
  // The same three rows laid flat, row after row, so a cell's column follows from its position
  // alone. The malformed text is passed raw here but went through ORKUnicodeString above, so equal
  // dumps mean that the bulk path mends it in the same way.
  const std::vector<ORKStandardCellView> views = {"Ø5",           5,  2.9, "fine", "M6", 6.5, -3.7,
                                                  "bad \xC3 end", "", 0.0, 0,      ""};
  // Two tables with the same start, one filled row by row and the other by the single bulk call.
  StandardFixture one(TwoRows()), bulk(TwoRows());
  for (const auto& r : rows) ASSERT_EQ(one.Values()->AppendRow(one.Section(), r), S_OK);
  ORKStandardValue* t = bulk.Values();
  // A row node made before: the tree must learn of the rows that follow.
  ASSERT_NE(bulk.UIForPath("ISO/CounterBoredHoleValues/M3").Get(), nullptr);
  const long writes = t->WriteCount();
  ASSERT_EQ(t->AppendRows(t->FindSection(bulk.Section()), views.data(), views.size()), S_OK);
  EXPECT_EQ(Dump(bulk), Dump(one));
  // Three rows of four columns: writes are counted per cell, not per call or per row.
  EXPECT_EQ(t->WriteCount() - writes, 12);
  // The tree sees the new rows, by path and by number.
  EXPECT_EQ(t->FindRowByName(t->FindSection(bulk.Section()), ORKUnicodeString("M6")), 4);
  EXPECT_NE(bulk.UIForPath("ISO/CounterBoredHoleValues/Ø5").Get(), nullptr);
  EXPECT_NE(bulk.UIForPath("ISO/CounterBoredHoleValues/M6").Get(), nullptr);
  EXPECT_NE(bulk.UIForPath("ISO/CounterBoredHoleValues/M3").Get(), nullptr);

  ORKStandardCellView cell;
  const int section = t->FindSection(bulk.Section());
  // ViewCell takes the column before the row, both from 1. Row 3 is the first appended row, after
  // the two the fixture made.
  ASSERT_EQ(t->ViewCell(section, 1, 3, cell), S_OK);
  EXPECT_EQ(std::get<std::string_view>(cell), "Ø5");
  ASSERT_EQ(t->ViewCell(section, 3, 4, cell), S_OK);
  // The -3.7 was cut toward zero, to -3 and not to -4.
  EXPECT_EQ(std::get<int>(cell), -3);
  ASSERT_EQ(t->ViewCell(section, 2, 1, cell), S_OK);
  EXPECT_EQ(std::get<double>(cell), 2.4);
  // Pairs of column and row that lie just outside the four columns and the five rows the table now
  // has.
  for (auto [column, row] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 6}})
    EXPECT_EQ(t->ViewCell(section, column, row, cell), E_FAIL);
}

TEST(ORKStandardValueBulk, ARefusedAppendChangesNothing) {
  StandardFixture f(TwoRows());
  ORKStandardValue* t = f.Values();
  const int section = t->FindSection(f.Section());
  const std::vector<std::string> before = Dump(f);
  const long writes = t->WriteCount();
  // In the first four cases the opening row M5 is complete and valid and the fault comes after it.
  // A call that stored rows as it checked them would leave M5 behind, so all values have to be
  // checked before the first is stored. The real 3e9 is refused because it exceeds 2147483647, the
  // largest 32-bit int.
  const struct {
    const char* Case;
    int Section;
    std::vector<ORKStandardCellView> Values;
  } cases[] = {
      {"part of a row", section, {"M5", 5.0, 1, "x", "M6"}},
      {"a number for a text", section, {"M5", 5.0, 1, "x", 6.0, 6.0, 1, "y"}},
      {"a text for a number", section, {"M5", 5.0, 1, "x", "M6", "6", 1, "y"}},
      {"a real no integer holds", section, {"M5", 5.0, 1, "x", "M6", 6.0, 3e9, "y"}},
      {"no such section", 7, {"M5", 5.0, 1, "x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    EXPECT_EQ(t->AppendRows(c.Section, c.Values.data(), c.Values.size()), E_FAIL);
    EXPECT_EQ(Dump(f), before);
    // The count must stand still too, which rules out cells that were written and then put back.
    EXPECT_EQ(t->WriteCount(), writes);
  }
  EXPECT_EQ(t->AppendRows(section, nullptr, 0), S_OK);  // nothing to add
  EXPECT_EQ(Dump(f), before);
}

// A bulk change's rows: built apart, put in at once with the old ones handed back, row nodes
// kept by number and dropped past the new count; rows of other columns refused untouched.
TEST(ORKStandardValueBulk, ReplaceRowsExchangesTheSectionsRowsWhole) {
  StandardFixture f(TwoRows());
  ORKStandardValue* t = f.Values();
  const int section = t->FindSection(f.Section());
  ORKBaseUnknown_var m3 = f.UIForPath("ISO/CounterBoredHoleValues/M3");
  ASSERT_NE(m3.Get(), nullptr);
  const std::vector<std::string> before = Dump(f);

  ORKStandardSectionRows rows = t->NoRows(section);
  ASSERT_EQ(rows.Columns(), 4);
  const int r = rows.AppendRow();
  rows.SetText(r, 1, "Ø7");
  rows.SetReal(r, 2, 7.5);
  rows.SetInteger(r, 3, 1);
  rows.SetText(r, 4, "M7x1");
  rows.SetText(r, 4, "M7x1");  // unchanged: no room taken
  const unsigned long long revision = t->Revision();
  ASSERT_EQ(t->ReplaceRows(section, rows), S_OK);
  EXPECT_EQ(Dump(f), (std::vector<std::string>{"Ø7|7.500000|1|M7x1"}));
  EXPECT_GT(t->Revision(), revision);
  EXPECT_EQ(t->FindRowByName(section, ORKUnicodeString("Ø7")), 1);
  EXPECT_EQ(t->FindRowByName(section, ORKUnicodeString("M3")), 0);
  // The rows handed back are the old ones, and put back they give the section as it was.
  EXPECT_EQ(rows.Rows(), 2);
  EXPECT_EQ(rows.Text(2, 1), "M3");
  ASSERT_EQ(t->ExchangeRows(section, rows), S_OK);
  EXPECT_EQ(Dump(f), before);
  EXPECT_NE(f.UIForPath("ISO/CounterBoredHoleValues/M3").Get(), nullptr);

  ORKStandardSectionRows copy = t->CopyRows(section);
  copy.SetReal(1, 2, 2.5);
  const struct {
    const char* Case;
    int Section;
    ORKStandardSectionRows Rows;
  } refused[] = {
      {"no such section", 7, t->CopyRows(section)},
      {"no columns", section, ORKStandardSectionRows()},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.Case);
    ORKStandardSectionRows given = c.Rows;
    EXPECT_EQ(t->ReplaceRows(c.Section, given), E_FAIL);
    EXPECT_EQ(Dump(f), before);
  }
  ORKFaultInjection::Arm(1);
  EXPECT_EQ(t->ReplaceRows(section, copy), E_FAIL);
  EXPECT_EQ(ORKFaultInjection::FiredSite(), "ReplaceRows");
  ORKFaultInjection::Disarm();
  EXPECT_EQ(Dump(f), before);
  ASSERT_EQ(t->ReplaceRows(section, copy), S_OK);
  EXPECT_EQ(f.Real("Diameter", 1), 2.5);
}
