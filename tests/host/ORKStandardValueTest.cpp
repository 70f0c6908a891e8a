// The value table: keys, rows, types, entries and failures that change nothing.
#include <gtest/gtest.h>

#include "ORKFaultInjection.h"
#include "StandardFixture.h"

namespace {

// The columns cover texts, a real and an integer. Row 3 has a diameter of 4.5, whose fraction
// shows what an integer read does with it.
StandardFixture::Options ThreeRows() {
  return {.Columns = {"Name", "Diameter", "Mode", "ThreadDescription"},
          .Rows = {{"M2", 2.4, 1, "M2x0.4"}, {"M3", 3.4, 2, "M3x0.5"}, {"M4", 4.5, 3, "M4x0.7"}}};
}

// Everything a caller can see of a section, to prove that a refused call changed nothing.
std::vector<std::string> Dump(const StandardFixture& f) {
  // Each row becomes one line such as "M2|2.400000|1|M2x0.4". Reals carry six decimals, so a
  // smaller change would not show here.
  std::vector<std::string> out;
  for (int r = 1; r <= f.Rows(); ++r)
    out.push_back(f.Text("Name", r) + "|" + std::to_string(f.Real("Diameter", r)) + "|" +
                  std::to_string(f.Integer("Mode", r)) + "|" + f.Text("ThreadDescription", r));
  return out;
}

// The section path, the key and the row name all hold dots here. Cut at its last dot, "DIN
// 7.2/CounterBoredHoleValues.v2.Diameter" gives the section up to "v2" and the column "Diameter";
// a cut at the first dot would end the section at "DIN 7".
TEST(ORKStandardValue, KeysSplitAtTheLastDotSoSectionPathsMayHoldDots) {
  StandardFixture f({.Root = "DIN 7.2",
                     .Key = "CounterBoredHoleValues.v2",
                     .Columns = {"Name", "Diameter"},
                     .Rows = {{"M2.5", 2.9}}});
  ORKStandardValue* t = f.Values();
  double d = 0;
  EXPECT_EQ(t->GetDoubleValue("DIN 7.2/CounterBoredHoleValues.v2.Diameter", 1, d), S_OK);
  EXPECT_EQ(d, 2.9);
  ORKUnicodeString name;
  EXPECT_EQ(t->GetStringValue("DIN 7.2/CounterBoredHoleValues.v2.Name", 1, name), S_OK);
  EXPECT_EQ(name, "M2.5");
  // A row's name is a value, never part of a key.
  EXPECT_EQ(t->GetDoubleValue("DIN 7.2/CounterBoredHoleValues.v2.M2.5", 1, d), E_FAIL);
  // A section key alone is no cell key: its last dot makes "v2" the column of a section that does
  // not exist.
  EXPECT_EQ(t->GetDoubleValue("DIN 7.2/CounterBoredHoleValues.v2", 1, d), E_FAIL);
  // An empty column name and, on the next line, an empty section name are both refused.
  EXPECT_EQ(t->GetDoubleValue("DIN 7.2/CounterBoredHoleValues.v2.", 1, d), E_FAIL);
  EXPECT_EQ(t->GetDoubleValue(".Diameter", 1, d), E_FAIL);
}

TEST(ORKStandardValue, SectionTypeColumnsAndRowCount) {
  StandardFixture f(ThreeRows());
  ORKStandardValue* t = f.Values();
  ORKUnicodeString type;
  ASSERT_EQ(t->GetSectionType(f.Section(), type), S_OK);
  ORKListVal<ORKUnicodeString> names;
  // A list handed in with content is emptied before it is filled; otherwise the size below would
  // be 5.
  names.Append("stale");
  ASSERT_EQ(t->GetColumnNames(type, names), S_OK);
  ASSERT_EQ(names.Size(), 4);
  EXPECT_EQ(names[1], "Name");
  EXPECT_EQ(names[4], "ThreadDescription");
  int count = -1;
  EXPECT_EQ(t->GetRowCount(f.Section(), count), S_OK);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(t->GetSectionType("ISO/Nothing", type), E_FAIL);
  EXPECT_EQ(t->GetColumnNames("NoType", names), E_FAIL);
  // The failed call for an unknown type leaves the four names of the earlier call in the list.
  EXPECT_EQ(names.Size(), 4);

  const struct {
    const char* Column;
    int Type;
  } cases[] = {{"Name", 18}, {"Diameter", 8}, {"Mode", 3}, {"ThreadDescription", 18}};
  for (const auto& c : cases) {
    int code = 0;
    EXPECT_EQ(t->GetValueType(f.Key(c.Column), code), S_OK) << c.Column;
    EXPECT_EQ(code, c.Type) << c.Column;
  }
  // None of the columns above reports 11, so finding it unchanged afterwards shows that a failed
  // call does not write its output.
  int code = 11;
  EXPECT_EQ(t->GetValueType(f.Key("Pitch"), code), E_FAIL);
  EXPECT_EQ(code, 11);
}

// A unit entry is addressed by its whole path, without a column part. It counts as one row, so
// only row 1 can be read.
TEST(ORKStandardValue, UnitEntriesAreSingleValuedTexts) {
  StandardFixture f({.LengthUnit = "in", .AngleUnit = "rad"});
  ORKStandardValue* t = f.Values();
  int count = 0, type = 0;
  ORKUnicodeString symbol;
  EXPECT_EQ(t->GetRowCount("ISO/Units/Length", count), S_OK);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(t->GetValueType("ISO/Units/Length", type), S_OK);
  EXPECT_EQ(type, 18);
  EXPECT_EQ(t->GetStringValue("ISO/Units/Length", 1, symbol), S_OK);
  EXPECT_EQ(symbol, "in");
  EXPECT_EQ(t->GetStringValue("ISO/Units/Angle", 1, symbol), S_OK);
  EXPECT_EQ(symbol, "rad");
  EXPECT_EQ(t->GetStringValue("ISO/Units/Angle", 2, symbol), E_FAIL);
  EXPECT_EQ(t->GetStringValue("ISO/Units/Angle", 0, symbol), E_FAIL);
  double d = 7;
  // The entry is a text, so reading it as a number fails and leaves d at 7.
  EXPECT_EQ(t->GetDoubleValue("ISO/Units/Angle", 1, d), E_FAIL);
  EXPECT_EQ(d, 7);
  // Setting the units again rewrites the entries instead of adding nodes.
  ASSERT_EQ(f.Standard()->SetUnits("mm", "deg"), S_OK);
  EXPECT_EQ(t->GetStringValue("ISO/Units/Length", 1, symbol), S_OK);
  EXPECT_EQ(symbol, "mm");
}

TEST(ORKStandardValue, GettersAndSettersConvertNumbersAndRefuseTextNumberMixes) {
  StandardFixture f(ThreeRows());
  ORKStandardValue* t = f.Values();
  // Numbers convert both ways; an integer column truncates a real.
  EXPECT_EQ(t->SetIntValue(f.Key("Diameter"), 2, 7), S_OK);
  EXPECT_EQ(f.Real("Diameter", 2), 7.0);
  // Truncation goes toward zero: -2.9 becomes -2, where rounding down would give -3.
  EXPECT_EQ(t->SetDoubleValue(f.Key("Mode"), 2, -2.9), S_OK);
  EXPECT_EQ(f.Integer("Mode", 2), -2);
  int i = 0;
  EXPECT_EQ(t->GetIntValue(f.Key("Diameter"), 3, i), S_OK);
  // Row 3 holds 4.5, and reading it as an integer cuts it to 4 in the same way.
  EXPECT_EQ(i, 4);
  double d = 0;
  EXPECT_EQ(t->GetDoubleValue(f.Key("Mode"), 3, d), S_OK);
  EXPECT_EQ(d, 3.0);

  // Taken after the conversions above, which did change cells, so that the comparison covers only
  // the refused calls.
  const std::vector<std::string> before = Dump(f);
  const long writes = t->WriteCount();
  ORKUnicodeString s = "kept";
  d = 9;
  i = 9;
  // A text is refused for a number column even when it reads as a number; nothing is parsed.
  EXPECT_EQ(t->SetStringValue(f.Key("Diameter"), 1, "3.5"), E_FAIL);
  EXPECT_EQ(t->SetDoubleValue(f.Key("Name"), 1, 3.5), E_FAIL);
  EXPECT_EQ(t->SetIntValue(f.Key("ThreadDescription"), 1, 3), E_FAIL);
  EXPECT_EQ(t->SetDoubleValue(f.Key("Mode"), 1, 1e12), E_FAIL);  // no such integer
  EXPECT_EQ(t->GetStringValue(f.Key("Diameter"), 1, s), E_FAIL);
  EXPECT_EQ(t->GetDoubleValue(f.Key("Name"), 1, d), E_FAIL);
  EXPECT_EQ(t->GetIntValue(f.Key("ThreadDescription"), 1, i), E_FAIL);
  EXPECT_EQ(s, "kept");
  EXPECT_EQ(d, 9);
  EXPECT_EQ(i, 9);
  EXPECT_EQ(Dump(f), before);
  // A refused write is not counted either, so the counter follows only writes that went in.
  EXPECT_EQ(t->WriteCount(), writes);
}

TEST(ORKStandardValue, RowsOutsideTheSectionAreRefused) {
  StandardFixture f(ThreeRows());
  ORKStandardValue* t = f.Values();
  const std::vector<std::string> before = Dump(f);
  // Row numbers start at 1, so 0 is before the first row and 4 is just past the last of three.
  for (int row : {0, -1, 4, 1000}) {
    double d = 5;
    EXPECT_EQ(t->GetDoubleValue(f.Key("Diameter"), row, d), E_FAIL) << row;
    EXPECT_EQ(d, 5) << row;
    EXPECT_EQ(t->SetDoubleValue(f.Key("Diameter"), row, 1.0), E_FAIL) << row;
    EXPECT_EQ(t->RemoveRow(f.Section(), row), E_FAIL) << row;
  }
  EXPECT_EQ(t->RemoveRow("ISO/Nothing", 1), E_FAIL);
  int row = 77;
  EXPECT_EQ(t->AddRow("ISO/Nothing", row), E_FAIL);
  // The new row's number is written only on success.
  EXPECT_EQ(row, 77);
  EXPECT_EQ(Dump(f), before);
}

// A new row goes to the end with empty texts and zeros in its cells, and its number is handed
// back. Removing a row moves each later one up by one, so row numbers held from before a removal
// may name another row.
TEST(ORKStandardValue, AddRowAppendsPresetCellsAndRemoveRowShiftsTheRest) {
  StandardFixture f(ThreeRows());
  ORKStandardValue* t = f.Values();
  int row = 0;
  ASSERT_EQ(t->AddRow(f.Section(), row), S_OK);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(f.Text("Name", 4), "");
  EXPECT_EQ(f.Real("Diameter", 4), 0.0);
  EXPECT_EQ(f.Integer("Mode", 4), 0);
  EXPECT_EQ(f.Text("ThreadDescription", 4), "");
  ASSERT_EQ(t->SetStringValue(f.Key("Name"), 4, "M5"), S_OK);

  // M3 goes, M4 moves from row 3 to row 2, and M5 from row 4 to row 3.
  ASSERT_EQ(t->RemoveRow(f.Section(), 2), S_OK);
  EXPECT_EQ(Dump(f), (std::vector<std::string>{"M2|2.400000|1|M2x0.4", "M4|4.500000|3|M4x0.7",
                                               "M5|0.000000|0|"}));
  // The two removals depend on their order: taking the last row first leaves M2 and M4 as rows 1
  // and 2, and removing row 1 then leaves M4 alone.
  ASSERT_EQ(t->RemoveRow(f.Section(), 3), S_OK);  // the last
  ASSERT_EQ(t->RemoveRow(f.Section(), 1), S_OK);  // the first
  EXPECT_EQ(Dump(f), (std::vector<std::string>{"M4|4.500000|3|M4x0.7"}));
  ASSERT_EQ(t->RemoveRow(f.Section(), 1), S_OK);  // the table allows none; panels keep one
  EXPECT_EQ(f.Rows(), 0);
  // An emptied section keeps its columns, and numbering starts again at 1.
  ASSERT_EQ(t->AddRow(f.Section(), row), S_OK);
  EXPECT_EQ(row, 1);
}

TEST(ORKStandardValue, TextsSurviveManyRewritesAndRemovals) {
  // Rewriting texts leaves garbage in the section's text store; it must be reclaimed without
  // moving any other cell's text.
  StandardFixture f({.Columns = {"Name", "ThreadDescription"}});
  ORKStandardValue* t = f.Values();
  for (int r = 1; r <= 50; ++r)
    ASSERT_EQ(t->AppendRow(f.Section(), {"R" + std::to_string(r), "T"}), S_OK);
  // Each round rewrites rows 1, 8, 15 and so on to 50, eight texts, which makes 1600 rewrites in
  // all. The rows between keep "T" and show whether a neighbour's text was disturbed.
  for (int round = 0; round < 200; ++round)
    for (int r = 1; r <= 50; r += 7)
      ASSERT_EQ(t->SetStringValue(f.Key("ThreadDescription"), r,
                                  "text " + std::to_string(round) + " of " + std::to_string(r)),
                S_OK);
  // Removing the first row shifts all the others, so the checks below also cover texts whose row
  // number changed.
  ASSERT_EQ(t->RemoveRow(f.Section(), 1), S_OK);
  for (int r = 1; r <= 49; ++r) {
    EXPECT_EQ(f.Text("Name", r), "R" + std::to_string(r + 1));
    // Row r was row r + 1 before the removal, and the rewritten rows were those with remainder 1
    // when divided by 7. Row 7, for example, was row 8 and must read "text 199 of 8".
    EXPECT_EQ(f.Text("ThreadDescription", r),
              (r + 1) % 7 == 1 ? "text 199 of " + std::to_string(r + 1) : "T");
  }
  // The limit is 800 bytes for 100 cells plus 8192 of slack, 8992 in all. The 1600 rewritten texts
  // have at least 11 characters each, over 17,000 bytes together, so a store that kept them all
  // would exceed it.
  EXPECT_LT(t->CellBytes(), 50u * 2u * 8u + 8192u);
}

TEST(ORKStandardValue, UnicodeTextsKeepTheirCharacters) {
  StandardFixture f({.Columns = {"Name", "Diameter"}, .Rows = {{"Ø8 Senkung", 8.4}}});
  EXPECT_EQ(f.Text("Name", 1), "Ø8 Senkung");
  ORKUnicodeString name;
  ASSERT_EQ(f.Values()->GetStringValue(f.Key("Name"), 1, name), S_OK);
  // Characters are counted, not bytes: in UTF-8 the "Ø" takes two bytes, so the same text is 11
  // bytes long.
  EXPECT_EQ(name.GetLengthInChar(), 10);
}

// A table made without the fixture, so that types and sections can be declared from nothing. The
// refused declarations use the name "U" throughout, which lets one later call show that none of
// them left a type behind.
TEST(ORKStandardValue, DeclarationsAreCheckedOnce) {
  ORKStandardValue* t = ORKStandardValue::Create();
  ASSERT_NE(t, nullptr);
  const ORKStandardColumn name{"Name", ORKStdValueType_Text};
  EXPECT_EQ(t->DeclareSectionType("T", {name, {"Diameter"}}), S_OK);
  EXPECT_EQ(t->DeclareSectionType("T", {name}), E_FAIL);  // already declared
  EXPECT_EQ(t->DeclareSectionType("U", {}), E_FAIL);
  EXPECT_EQ(t->DeclareSectionType("U", {{"Name", ORKStdValueType_Real}}),
            E_FAIL);  // the name is a text
  // A dot in a column name would make the split of a key at its last dot ambiguous.
  EXPECT_EQ(t->DeclareSectionType("U", {name, {"A.B"}}), E_FAIL);
  // Two columns of one name could not be told apart by key; the next line tries a type code the
  // table does not accept.
  EXPECT_EQ(t->DeclareSectionType("U", {name, {"A"}, {"A"}}), E_FAIL);
  EXPECT_EQ(t->DeclareSectionType("U", {name, {"A", 4}}), E_FAIL);
  // Fails because no declaration of "U" went in.
  EXPECT_EQ(t->AddSection("S", "U"), E_FAIL);
  EXPECT_EQ(t->AddSection("S", "T"), S_OK);
  EXPECT_EQ(t->AddSection("S", "T"), E_FAIL);
  EXPECT_EQ(t->SetEntry("S", ORKUnicodeString("mm")), E_FAIL);  // a key names one thing
  EXPECT_EQ(t->AppendRow("S", {"a", 1.0, 2.0}), E_FAIL);        // more values than columns
  EXPECT_EQ(t->AppendRow("S", {1.0}), E_FAIL);                  // a number for the name
  // Section 0 is the first one added. Neither refused append left a partly filled row in it.
  EXPECT_EQ(t->RowCount(0), 0);
  // The table was created here and not by a fixture, so the test gives up its reference itself.
  t->Release();
}

// Each call is made to fail once by fault injection. The lambdas work on the same s, names, d and
// i, so a single check after the loop shows that no failing getter wrote to its output.
TEST(ORKStandardValue, EveryTableCallIsFallibleAndAFailureChangesNothing) {
  StandardFixture f(ThreeRows());
  ORKStandardValue* t = f.Values();
  const std::vector<std::string> before = Dump(f);
  ORKUnicodeString s = "kept";
  ORKListVal<ORKUnicodeString> names;
  double d = 5;
  int i = 5;
  const struct {
    const char* Name;
    std::function<HRESULT()> Call;
  } calls[] = {
      {"GetSectionType", [&] { return t->GetSectionType(f.Section(), s); }},
      {"GetColumnNames", [&] { return t->GetColumnNames("CounterBoredHoleValuesType", names); }},
      {"GetRowCount", [&] { return t->GetRowCount(f.Section(), i); }},
      {"GetValueType", [&] { return t->GetValueType(f.Key("Diameter"), i); }},
      {"GetStringValue", [&] { return t->GetStringValue(f.Key("Name"), 1, s); }},
      {"GetDoubleValue", [&] { return t->GetDoubleValue(f.Key("Diameter"), 1, d); }},
      {"GetIntValue", [&] { return t->GetIntValue(f.Key("Mode"), 1, i); }},
      {"SetStringValue", [&] { return t->SetStringValue(f.Key("Name"), 1, "X"); }},
      {"SetDoubleValue", [&] { return t->SetDoubleValue(f.Key("Diameter"), 1, 1.0); }},
      {"SetIntValue", [&] { return t->SetIntValue(f.Key("Mode"), 1, 9); }},
      {"AddRow", [&] { return t->AddRow(f.Section(), i); }},
      {"RemoveRow", [&] { return t->RemoveRow(f.Section(), 1); }},
  };
  for (const auto& c : calls) {
    // The first fallible point reached must be the call itself. The site it reports has to equal
    // the name in the table above, so a renamed call needs its entry changed as well.
    ORKFaultInjection::Arm(1);
    EXPECT_TRUE(FAILED(c.Call())) << c.Name;
    EXPECT_TRUE(ORKFaultInjection::Fired()) << c.Name;
    EXPECT_EQ(ORKFaultInjection::FiredSite(), c.Name);
    // Disarmed before the next call is armed, and before Dump reads the cells through calls of its
    // own.
    ORKFaultInjection::Disarm();
  }
  EXPECT_EQ(s, "kept");
  EXPECT_EQ(d, 5);
  EXPECT_EQ(i, 5);
  // The list was empty from the start, so this shows that GetColumnNames added nothing before it
  // failed.
  EXPECT_EQ(names.Size(), 0);
  EXPECT_EQ(Dump(f), before);
}

// The tap hears every write that went in, a text written back as it was included (a commit
// writes the row's name back unchanged), with the type the writer gave; the table stores only
// what changes, and a refused write is not heard.
TEST(ORKStandardValue, EveryWriteThatWentInReachesTheTap) {
  StandardFixture f(ThreeRows());
  ORKStandardValue* t = f.Values();
  const int section = t->FindSection(f.Section());
  // This look-up comes before any write, so the rename further down has to update what the table
  // already knows about names. The last two lines of the test check that.
  ASSERT_EQ(t->FindRowByName(section, ORKUnicodeString("M3")), 2);
  std::vector<std::string> heard;
  // The tap gets the section, which is ignored here, then the column, the row and the value as
  // given.
  t->SetWriteTap([&](int, int column, int row, const ORKStandardCellValue& given) {
    heard.push_back(std::to_string(column) + "/" + std::to_string(row) +
                    (std::holds_alternative<ORKUnicodeString>(given) ? " text"
                     : std::holds_alternative<int>(given)            ? " integer"
                                                                     : " number"));
  });
  const unsigned long long revision = t->Revision();
  EXPECT_EQ(t->WriteCell(section, 1, 2, ORKUnicodeString("M3")), S_OK);
  EXPECT_EQ(t->WriteCell(section, 4, 2, ORKUnicodeString("M3x0.5")), S_OK);
  EXPECT_EQ(t->WriteCell(section, 3, 2, 2), S_OK);
  EXPECT_EQ(t->Revision(), revision);  // nothing changed
  EXPECT_EQ(t->WriteCell(section, 1, 2, ORKUnicodeString("M3.5")), S_OK);
  // The revision moves only when a cell's content changes, so it can stand still while the tap
  // still hears writes.
  EXPECT_GT(t->Revision(), revision);
  EXPECT_EQ(t->WriteCell(section, 2, 2, ORKUnicodeString("3.5")), E_FAIL);
  // The tap refers to heard, which is destroyed before the fixture, so it is taken off while the
  // list still exists.
  t->SetWriteTap(nullptr);
  // Five writes were tried and four are heard; the text for the number column is absent.
  EXPECT_EQ(heard, (std::vector<std::string>{"1/2 text", "4/2 text", "3/2 integer", "1/2 text"}));
  EXPECT_EQ(t->FindRowByName(section, ORKUnicodeString("M3.5")), 2);
  EXPECT_EQ(t->FindRowByName(section, ORKUnicodeString("M3")), 0);
}

TEST(ORKStandardValue, ALargeSectionStaysCompact) {
  // 100,000 rows of a name and six numbers: 8 bytes a cell plus the names' characters.
  StandardFixture f({.Columns = {"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter",
                                 "ThreadDepth", "Pitch"}});
  ORKStandardValue* t = f.Values();
  const int rows = 100000;
  // Room for the whole section is asked for up front, before the rows are appended one by one.
  t->ReserveRows(t->FindSection(f.Section()), rows);
  std::size_t raw = 0;
  for (int r = 1; r <= rows; ++r) {
    std::string name = "M" + std::to_string(r);
    // The plain size of a row is its name's characters plus 48 bytes for six doubles, so "M1"
    // counts as 50.
    raw += name.size() + 6 * sizeof(double);
    ASSERT_EQ(t->AppendRow(f.Section(), {name, 1.0 * r, 2.0, 118.0, 3.0, 4.0, 0.5}), S_OK);
  }
  // The plain sizes add up to about 5.4 million bytes, which puts the limit near 16 million. That
  // leaves room for spare capacity, but not for a heavy object per cell.
  EXPECT_LT(t->CellBytes(), 3 * raw);
  ORKIStandardObject* row = nullptr;
  ASSERT_EQ(f.Standard()->FindObject("ISO/CounterBoredHoleValues/M99999", row), S_OK);
  ORKUnicodeString name;
  row->GetName(name);
  // The object's name is its full path, not just the name in the row.
  EXPECT_EQ(name, "ISO/CounterBoredHoleValues/M99999");
  // The names were numbered in the order of appending, so M99999 must be row 99999. The cast is
  // needed because Row is called on the concrete class.
  EXPECT_EQ(static_cast<ORKStandardObject*>(row)->Row(), 99999);
}

}  // namespace
