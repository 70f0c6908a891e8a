// Text stored as UTF-8 but indexed by character, and row navigators that share one block.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ORKINavigateObject.h"
#include "ORKLiveCounter.h"
#include "ORKUnicodeString.h"
#include "StandardFixture.h"

namespace {

TEST(ORKUnicodeString, SearchAndSubStringCountCharactersInNonAsciiText) {
  // Two-, three- and four-byte characters before the match shift its byte position, not its index.
  const ORKUnicodeString s("Ø€𝄞 M8 Ø€𝄞 M8");
  EXPECT_EQ(s.GetLengthInChar(), 13);
  struct Case {
    int start;
    int mode;
    int found;
  } cases[] = {
      {0, ORKUnicodeString::ForwardSearch, 4},   {5, ORKUnicodeString::ForwardSearch, 11},
      {12, ORKUnicodeString::ForwardSearch, -1}, {-1, ORKUnicodeString::BackwardSearch, 11},
      {10, ORKUnicodeString::BackwardSearch, 4}, {3, ORKUnicodeString::BackwardSearch, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(s.SearchSubString("M8", c.start, c.mode), c.found) << c.start << " " << c.mode;
  EXPECT_EQ(s.SearchSubString("€", 2), 8);
  EXPECT_EQ(s.SearchSubString("", 13), 13);
  EXPECT_EQ(s.SearchSubString("", 14), -1);
  EXPECT_EQ(s.SubString(1, 3), ORKUnicodeString("€𝄞 "));
  EXPECT_EQ(s.SubString(9, 100), ORKUnicodeString("𝄞 M8"));
  EXPECT_EQ(s.SubString(9, 100).GetLengthInChar(), 4);
  EXPECT_EQ(s.SubString(13, 1), ORKUnicodeString());
}

TEST(ORKUnicodeString, MalformedBytesBecomeOneReplacementEach) {
  const struct {
    std::string bytes;
    std::u32string chars;
  } cases[] = {
      {std::string("a\xC3", 2), U"a\uFFFD"},
      {std::string("\xE2\x82", 2), U"\uFFFD\uFFFD"},
      {std::string("\x80x\xFF", 3), U"\uFFFDx\uFFFD"},
      {std::string("\xC3\xA9\xE2\x28\xA1", 5), U"\u00E9\uFFFD(\uFFFD"},
  };
  for (const auto& c : cases) {
    const ORKUnicodeString s(c.bytes);
    EXPECT_EQ(s.Chars(), c.chars);
    EXPECT_EQ(s.GetLengthInChar(), static_cast<int>(c.chars.size()));
    // The same text however it came in: equal, same hash, and it goes out as well-formed UTF-8.
    EXPECT_EQ(s, ORKUnicodeString(c.chars));
    EXPECT_EQ(ORKUnicodeStringHash()(s), ORKUnicodeStringHash()(ORKUnicodeString(c.chars)));
    EXPECT_EQ(ORKUnicodeString::BuildFromUTF8(s.ConvertToUTF8()).Chars(), c.chars);
  }
}

TEST(ORKUnicodeString, OrdersByCharacterAndAppendsCounts) {
  // By code point: U+00E9 sorts before U+20AC, and both after every ASCII character.
  EXPECT_LT(ORKUnicodeString("z"), ORKUnicodeString("é"));
  EXPECT_LT(ORKUnicodeString("é"), ORKUnicodeString("€"));
  EXPECT_LT(ORKUnicodeString("M8"), ORKUnicodeString("M8 "));
  ORKUnicodeString s("Ø");
  s += s;
  s += "8 long enough to leave the small buffer";
  EXPECT_EQ(s.GetLengthInChar(), 41);
  EXPECT_EQ(s.SearchSubString("8"), 2);
  EXPECT_EQ(ORKUnicodeString(U"Ø8").ConvertToUTF8(), "Ø8");
}

// Texts up to 24 bytes live in the string itself, longer ones on the heap: every way of making,
// copying, moving and growing one must keep its bytes and its count on both sides of that line.
TEST(ORKUnicodeString, KeepsItsTextOnBothSidesOfTheInlineLimit) {
  const std::vector<std::string> texts = {"",
                                          "M",
                                          std::string(23, 'a'),
                                          std::string(24, 'b'),
                                          std::string(25, 'c'),
                                          "Ø8 Senkung Ø8 Senkung Ø8",  // 24 characters, 27 bytes
                                          std::string(22, 'd') + "é",  // 24 bytes
                                          std::string(300, 'e')};
  auto chars = [](const std::string& t) {
    return static_cast<int>(std::count_if(
        t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  };
  for (const std::string& a : texts) {
    SCOPED_TRACE("text of " + std::to_string(a.size()) + " bytes");
    const ORKUnicodeString fromLiteral(a.c_str()), fromString(a),
        built(ORKUnicodeString::BuildFromUTF8(a));
    for (const ORKUnicodeString* s : {&fromLiteral, &fromString, &built}) {
      EXPECT_EQ(s->ConvertToUTF8(), a);
      EXPECT_EQ(s->GetLengthInChar(), chars(a));
    }
    ORKUnicodeString copy(fromString);
    ORKUnicodeString moved(std::move(copy));
    EXPECT_EQ(moved, fromString);
    EXPECT_TRUE(copy.IsNull());  // NOLINT(bugprone-use-after-move): a moved-from string is empty
    for (const std::string& b : texts) {
      ORKUnicodeString target(b);
      target = fromString;
      EXPECT_EQ(target.ConvertToUTF8(), a);
      ORKUnicodeString joined(b);
      joined += fromString;
      EXPECT_EQ(joined.ConvertToUTF8(), b + a);
      EXPECT_EQ(joined.GetLengthInChar(), chars(b) + chars(a));
      EXPECT_EQ(joined.SubString(chars(b), chars(a)), fromString);
      EXPECT_EQ(joined == ORKUnicodeString(b + a), true);
      EXPECT_EQ(ORKUnicodeString(b) < fromString, b < a);
    }
    ORKUnicodeString twice(a);
    twice += twice;
    EXPECT_EQ(twice.ConvertToUTF8(), a + a);
  }
}

TEST(ORKStandardNavigator, RowNavigatorsOutliveTheirListInAnyOrder) {
  StandardFixture f({.Rows = {{"M2", 2.4}, {"M3", 3.4}, {"M4", 4.5}, {"M5", 5.5}}});
  auto ui = f.UIForSection();
  ORKVar<ORKINavigateObject> nav(static_cast<ORKBaseUnknown*>(ui.Get()));
  ASSERT_TRUE(nav);
  const long before = ORKLiveCounter::Live();
  std::vector<ORKVar<ORKINavigateObject>> kept;
  {
    std::unique_ptr<ORKListValORKBaseUnknown_var> children(nav->GetChildren());
    ASSERT_TRUE(children);
    ASSERT_EQ(children->Size(), 4);
    kept.emplace_back((*children)[3]);
    kept.emplace_back((*children)[1]);
  }
  // The list is gone; the two kept navigators still answer for their rows.
  EXPECT_EQ(ORKLiveCounter::Live(), before + 2);
  std::unique_ptr<ORKListValORKUnicodeString> third(kept[0]->GetNames());
  ASSERT_TRUE(third);
  EXPECT_EQ((*third)[1], "M4");
  third.reset();
  kept.erase(kept.begin());
  std::unique_ptr<ORKListValORKUnicodeString> first(kept[0]->GetNames());
  EXPECT_EQ((*first)[1], "M2");
  first.reset();
  kept.clear();
  EXPECT_EQ(ORKLiveCounter::Live(), before);
}

}  // namespace
