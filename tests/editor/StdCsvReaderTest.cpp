// CSV as spreadsheets and other tools write it: quoting, separators, line ends, a byte-order mark,
// comment lines; and the errors, each with its line and field.
#include <gtest/gtest.h>

#include "StdCsvReader.h"
#include "StdCsvWriter.h"
#include "StdEditError.h"

namespace {
// Keeps the field texts and drops line and field numbers, so a whole read compares with a table by
// ==.
std::vector<std::vector<std::string>> Texts(const std::vector<StdCsvRecord>& records) {
  std::vector<std::vector<std::string>> out;
  for (const StdCsvRecord& r : records) {
    out.emplace_back();
    for (const StdCsvField& f : r.Fields) out.back().push_back(f.Text);
  }
  return out;
}
using Table = std::vector<std::vector<std::string>>;
}  // namespace

TEST(CsvReader, ReadsQuotingSeparatorsLineEndsAndMark) {
  // In the third case the mark is skipped and the semicolon separates, so 1,5 stays one field. In
  // the sixth the blank line gives no record, yet "1," gives an empty second field.
  const struct {
    const char* Text;
    Table Expected;
  } cases[] = {
      {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"\xEF\xBB\xBF"
       "a;b\r\n1,5;2\r\n",
       {{"a", "b"}, {"1,5", "2"}}},
      {"a\tb\n1\t\"x\ty\"\n", {{"a", "b"}, {"1", "x\ty"}}},
      {"a,b\n\"say \"\"hi\"\"\",\"two\nlines\"\n", {{"a", "b"}, {"say \"hi\"", "two\nlines"}}},
      {"# a comment\n# another\na,b\n\n1,\n", {{"a", "b"}, {"1", ""}}},
      {"a,b\n#10,x\n", {{"a", "b"}, {"#10", "x"}}},  // only lines before the header are comments
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Texts(StdCsvReader::Read(c.Text, "t.csv")), c.Expected);
  }
}

TEST(CsvReader, RecordsKeepTheLineTheyStartOn) {
  auto records = StdCsvReader::Read("# c\na,b\n\"x\ny\",1\n\n2,3\n", "t.csv");
  ASSERT_EQ(records.size(), 3U);
  EXPECT_EQ(records[0].Line, 2);
  EXPECT_EQ(records[1].Line, 3);
  EXPECT_EQ(records[2].Line, 6);
  EXPECT_EQ(records[2].Fields[1].Column, 2);
}

TEST(CsvReader, ErrorsNameLineAndField) {
  const struct {
    const char* Text;
    const char* Message;
  } cases[] = {
      {"a,b\n1,\"open\n", "t.csv: 2:2: a quoted field is never closed"},
      {"a,b\n1,\"x\"y\n", "t.csv: 2:2: text after the closing quote"},
      {"a,b\n1,x\"y\n", "t.csv: 2:2: a quote inside a field"},
      {"", "t.csv: no header line"},
      {"# only a comment\n", "t.csv: no header line"},
      // Not UTF-8: a Latin-1 byte, an overlong form, a sequence cut short, a surrogate.
      {"a,b\n1,M\xff"
       "3\n",
       "t.csv: 2:2: the field is not valid UTF-8: character 2 starts with the byte \\xff"},
      {"a,b\n\xc0\xaf,1\n", "t.csv: 2:1: the field is not valid UTF-8: character 1"},
      {"a,b\n1,M\xe2\x82", "t.csv: 2:2: the field is not valid UTF-8: character 2"},
      {"a\xed\xa0\x80,b\n",
       "t.csv: 1:1: the field is not valid UTF-8: character 2 starts with "
       "the byte \\xed"},
      {"a,b\n1,\"x\ny\xed\xb0\x80\"\n", "t.csv: 2:2: the field is not valid UTF-8: character 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    try {
      StdCsvReader::Read(c.Text, "t.csv");
      ADD_FAILURE() << "read";
    } catch (const StdEditError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
      EXPECT_EQ(e.ExitCode(), 2);
    }
  }
}

// The reader passes over ordinary bytes several at a time: each byte that ends a field or needs
// a look is found wherever it stands in a long field.
TEST(CsvReader, FindsEveryByteThatMattersAnywhereInALongField) {
  const struct {
    char Separator;
    const char* Byte;
    // The data record's fields joined by '|' (<x> and <y>: the field's text before and after the
    // byte), or the error after "error: " (<n>: the byte's place in the field).
    const char* Expected;
  } cases[] = {
      {',', ",", "1|<x>|<y>"},
      {';', ";", "1|<x>|<y>"},
      {'\t', "\t", "1|<x>|<y>"},
      {';', ",", "1|<x>,<y>"},
      {',', ";", "1|<x>;<y>"},
      {',', "\t", "1|<x>\t<y>"},
      {',', " ", "1|<x> <y>"},
      {',', "!", "1|<x>!<y>"},
      {',', "\x01", "1|<x>\x01<y>"},
      {',', "\n", "1|<x>"},
      {',', "\r\n", "1|<x>"},
      {',', "\xc3\xa9", "1|<x>\xc3\xa9<y>"},
      {',', "\"", "error: a quote inside a field that is not quoted"},
      {',', "\r", "error: a carriage return alone inside a field"},
      {',', "\xff",
       "error: the field is not valid UTF-8: character <n> starts with the byte \\xff"},
  };
  for (const auto& c : cases) {
    for (std::size_t before = 1; before <= 20; ++before) {
      const std::string x(before, 'x'), y(16, 'y');
      std::string text = std::string("a") + c.Separator + "b\n1" + c.Separator;
      text.append(x).append(c.Byte).append(y).append("\n");
      std::string expected = c.Expected;
      for (const auto& [mark, by] : {std::pair<std::string, std::string>{"<x>", x},
                                     {"<y>", y},
                                     {"<n>", std::to_string(before + 1)}})
        if (const std::size_t at = expected.find(mark); at != std::string::npos)
          expected.replace(at, mark.size(), by);
      SCOPED_TRACE(text);
      try {
        const std::vector<StdCsvRecord> records = StdCsvReader::Read(text, "t.csv");
        std::string got;
        for (const StdCsvField& f : records.at(1).Fields) {
          if (!got.empty()) got += '|';
          got += f.Text;
        }
        EXPECT_EQ(got, expected);
      } catch (const StdEditError& e) {
        EXPECT_EQ(expected.rfind("error: ", 0), 0U) << e.what();
        EXPECT_NE(std::string(e.what()).find("t.csv: 2:2: " + expected.substr(7)),
                  std::string::npos)
            << e.what();
      }
    }
  }
}

TEST(CsvWriter, QuotesWhatNeedsItAndReadsBack) {
  const std::vector<std::string> fields = {"plain", "a,b", "say \"hi\"", "two\nlines", " pad", ""};
  StdCsvWriter w(',');
  w.Record(fields);
  // A leading space is enough for quotes, while the empty last field leaves just its comma.
  EXPECT_EQ(w.Text(), "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" pad\",\n");
  EXPECT_EQ(Texts(StdCsvReader::Read(w.Text(), "t.csv")), Table{fields});
}
