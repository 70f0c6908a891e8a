// Script lines: verbs, words, the rest of the line, quoted texts, and errors naming the line.
#include <gtest/gtest.h>

#include "NumberRuleCases.h"
#include "StdEditError.h"
#include "StdScriptParser.h"

using V = StdScriptCommand::Verb;

// Verbs cut their line differently: select and save take the whole rest as Text, inner blanks
// included, while type, choose, pick and click first take one word as Control. Blanks around the
// line are dropped, so a text that begins or ends with blanks has to be quoted.
TEST(StdScriptParser, ParsesEachVerbsArguments) {
  const struct {
    const char* Line;
    V Verb;
    const char* Control;
    const char* Text;
  } cases[] = {
      {"select TorvexMetric/TaperedHoleValues/1 1/4 NPT", V::Select, "",
       "TorvexMetric/TaperedHoleValues/1 1/4 NPT"},
      {"  select CounterBoredHoleValues#3  ", V::Select, "", "CounterBoredHoleValues#3"},
      {"type DescEditor M3 fine", V::Type, "DescEditor", "M3 fine"},
      {"type DescEditor \"  padded \"", V::Type, "DescEditor", "  padded "},
      {"type DescEditor \"\"", V::Type, "DescEditor", ""},
      {"type DescEditor", V::Type, "DescEditor", ""},
      {"choose ComboMode Depth & Angle", V::Choose, "ComboMode", "Depth & Angle"},
      {"pick ListStd 2", V::Pick, "ListStd", "2"},
      {"click Top_Radio_Button", V::Click, "Top_Radio_Button", ""},
      {"save /tmp/out dir/holes.json", V::Save, "", "/tmp/out dir/holes.json"},
      {"save", V::Save, "", ""},
      {"commit", V::Commit, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    auto command = StdScriptParser::ParseLine(c.Line, 7, "s");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->Action, c.Verb);
    EXPECT_EQ(command->Control, c.Control);
    EXPECT_EQ(command->Text, c.Text);
    EXPECT_EQ(command->Line, 7);
  }
}

TEST(StdScriptParser, SetTakesANumberAndAnOptionalUnit) {
  auto plain = StdScriptParser::ParseLine("set DiamSpinner 3.5", 1, "s");
  EXPECT_DOUBLE_EQ(plain->Number, 3.5);
  // With no unit typed, Unit holds no value at all rather than an empty text, so it may be
  // dereferenced only after a line that gives one.
  EXPECT_FALSE(plain->Unit);
  auto inches = StdScriptParser::ParseLine("set DiamSpinner -1e-1 in", 1, "s");
  EXPECT_DOUBLE_EQ(inches->Number, -0.1);
  EXPECT_EQ(*inches->Unit, "in");
  auto expect = StdScriptParser::ParseLine("expect DiamSpinner display 2.54 mm", 1, "s");
  // expect keeps its value as text: 2.54 mm is not split into number and unit as set would do.
  EXPECT_EQ(expect->Field, "display");
  EXPECT_EQ(expect->Value, "2.54 mm");
}

// A script's set reads numbers by the rule every reader of numbers shares (the window's tests
// run the same table through files, CSV cells, spin boxes and table cells).
TEST(StdScriptParser, SetReadsNumbersByTheOneNumberRule) {
  for (const NumberRuleCase& c : kNumberRuleCases) {
    SCOPED_TRACE(c.Text);
    try {
      // A refusal arrives as an exception, so reaching the next line means the text was taken.
      // Taken says which of the two branches is the right one for the row.
      const auto set = StdScriptParser::ParseLine(std::string("set DiamSpinner ") + c.Text, 1, "s");
      EXPECT_TRUE(c.Taken) << "taken as " << set->Number;
      // Compared exactly, not within a tolerance: the parsed double must equal the table's.
      EXPECT_EQ(set->Number, c.Value);
    } catch (const StdEditError& e) {
      EXPECT_FALSE(c.Taken) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.Why), std::string::npos) << e.what();
      EXPECT_EQ(e.ExitCode(), StdEditError::BadInput);
    }
  }
}

TEST(StdScriptParser, CommentsAndBlankLinesAreSkipped) {
  auto commands =
      StdScriptParser::ParseScript("# a comment\n\n   # indented\nshow\n\ncommit\n", "s");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[1].Line, 6);
}

TEST(StdScriptParser, ErrorsNameTheSourceAndLine) {
  // The third row is 65 levels deep, one object around 64 arrays, and so just over the limit of
  // 64; the brackets inside its string add nothing, and the escaped quote does not end that
  // string.
  const struct {
    std::string Line;
    const char* Expected;
  } cases[] = {
      {"frobnicate", "s.txt:4: unknown verb \"frobnicate\""},
      {"expect CBDiamSpinner display " + std::string(100000, '['),
       "s.txt:4: the expected value is nested more than 64 levels deep"},
      {"expect A b {\"k\": " + std::string(64, '[') + "\"[{\\\"[\"" + std::string(64, ']') + "}",
       "nested more than 64 levels deep"},
      {"set DiamSpinner three", "s.txt:4: \"three\" is not a number"},
      {"set DiamSpinner 3,5", "\"3,5\" is not a number"},  // never 35
      {"set DiamSpinner 3 mm extra", "\"3 mm extra\" is not a number"},
      {"set", "missing control name; usage: set CONTROL NUMBER [UNIT]"},
      {"select", "missing argument; usage: select NODE"},
      {"type DescEditor \"open", "bad quoted text"},
      {"click A B", "unexpected \"B\""},
      {"expect DiamSpinner value", "missing value"},
      {"commit now", "unexpected \"now\""},
      {"quit", "unknown verb \"quit\""},  // the interactive session's own
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    try {
      StdScriptParser::ParseScript("show\n\n# x\n" + c.Line + "\n", "s.txt");
      ADD_FAILURE() << "parsed";
    } catch (const StdEditError& e) {
      EXPECT_EQ(e.ExitCode(), 2);
      EXPECT_NE(std::string(e.what()).find(c.Expected), std::string::npos) << e.what();
    }
  }
  // The last argument admits quit, which the table above sees refused without it.
  EXPECT_TRUE(StdScriptParser::ParseLine("quit", 1, "s", true));
  // Brackets in strings do not count.
  EXPECT_TRUE(StdScriptParser::ParseLine(
      "expect A b " + std::string(64, '[') + "\"[[[\\\"[[\"" + std::string(64, ']'), 1, "s"));
}
