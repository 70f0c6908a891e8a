/*
 * Checks the string and list classes at their edges, without a fixture or a table. Unicode strings
 * are measured, searched and cut by character, from position 0, while lists count from 1 and use 0
 * to say that nothing was found. The list tests then compare copies, moves and growth across sizes
 * on both sides of the step from in-place storage to a block. Lists made with new are followed
 * through the live counter, which must return to its starting value after the delete.
 */
#include <gtest/gtest.h>

#include <string>

#include "ORKLists.h"
#include "ORKLiveCounter.h"
#include "ORKString.h"
#include "ORKUnicodeString.h"

TEST(ORKUnicodeString, CountsCharactersNotBytes) {
  ORKUnicodeString s("Ø8 Senkung");
  EXPECT_EQ(s.GetLengthInChar(), 10);
  EXPECT_EQ(s.ConvertToUTF8(), "Ø8 Senkung");
  EXPECT_EQ(s.SubString(0, 2), ORKUnicodeString("Ø8"));
  // Malformed UTF-8 never yields an invalid string.
  ORKUnicodeString bad(std::string("a\xC3", 2));
  // The lone lead byte after the a counts as one character of its own and is not dropped.
  EXPECT_EQ(bad.GetLengthInChar(), 2);
}

TEST(ORKUnicodeString, SearchSubStringEdges) {
  const ORKUnicodeString path("ISO/CounterBoredHoleValues/CounterBoredHoleValues-M3");
  const ORKUnicodeString key("CounterBoredHoleValues");
  // ISO/ takes positions 0 to 3 and the key is 22 characters long, so it occurs at 4 and, after
  // another slash, at 27. A forward search treats a negative start as 0, while a backward search
  // takes -1 as the end of the text. A backward match must begin at or before the start, so 26
  // finds 4 and 3 finds nothing.
  const struct {
    int start, mode, expected;
  } cases[] = {
      {0, ORKUnicodeString::ForwardSearch, 4},  // the first occurrence is the section's
      {5, ORKUnicodeString::ForwardSearch, 27},   {28, ORKUnicodeString::ForwardSearch, -1},
      {-3, ORKUnicodeString::ForwardSearch, 4},   {999, ORKUnicodeString::ForwardSearch, -1},
      {-1, ORKUnicodeString::BackwardSearch, 27}, {26, ORKUnicodeString::BackwardSearch, 4},
      {3, ORKUnicodeString::BackwardSearch, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(path.SearchSubString(key, c.start, c.mode), c.expected) << c.start << "/" << c.mode;
  // An empty text is found right at the start, even though nothing is compared.
  EXPECT_EQ(ORKUnicodeString("abc").SearchSubString("", 0), 0);
  EXPECT_EQ(ORKUnicodeString("").SearchSubString("a", 0), -1);
}

TEST(ORKUnicodeString, SubStringClipsAndComparesWholeText) {
  const ORKUnicodeString s("abcdef");
  EXPECT_EQ(s.SubString(2, 100), ORKUnicodeString("cdef"));
  // A start at the very end, a negative start and a zero length all give a null string instead of
  // an error.
  EXPECT_TRUE(s.SubString(6, 1).IsNull());
  EXPECT_TRUE(s.SubString(-1, 3).IsNull());
  EXPECT_TRUE(s.SubString(0, 0).IsNull());
  EXPECT_NE(ORKUnicodeString("mm"), ORKUnicodeString("MM"));
  EXPECT_NE(ORKUnicodeString("mm"), ORKUnicodeString("mm "));
}

TEST(ORKString, AppendsDecimalText) {
  ORKString name = "F_Hole";
  int kind = 3, big = 10, negative = -1;
  name += kind;
  name += big;
  name += negative;
  // The numbers 3, 10 and -1 follow each other without a separator, so different numbers can give
  // the same text.
  EXPECT_EQ(name.Str(), "F_Hole310-1");
  EXPECT_EQ((name + "Std").Str(), "F_Hole310-1Std");
}

TEST(ORKListVal, LocateAndIndexingAreOneBased) {
  ORKListValORKUnicodeString names;
  for (const char* n : {"Name", "Diameter", "MainDepth", "Diameter"}) names.Append(n);
  // The result is the first match at or after the start, so Diameter from 3 gives 4. Starts below
  // 1 count as 1 and a start past the end gives 0. Case and length must match in full.
  const struct {
    const char* text;
    int start, expected;
  } cases[] = {
      {"Name", 1, 1},      {"Diameter", 1, 2},   {"Diameter", 3, 4},  {"Diameter", 5, 0},
      {"maindepth", 1, 0}, {"MainDepthX", 1, 0}, {"MainDepth", 0, 3}, {"MainDepth", -7, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(names.Locate(c.text, c.start), c.expected) << c.text << " " << c.start;
  EXPECT_EQ(names[1], ORKUnicodeString("Name"));
  EXPECT_EQ(names[4], ORKUnicodeString("Diameter"));
  // An index outside 1 to Size throws, so the 0 that Locate returns for a miss cannot pass as an
  // item.
  EXPECT_THROW(names[0], std::out_of_range);
  EXPECT_THROW(names[5], std::out_of_range);
  names.RemoveAll();
  EXPECT_EQ(names.Size(), 0);
}

TEST(ORKListVal, HandedOutListsAreCountedAsLive) {
  const long before = ORKLiveCounter::Live();
  auto* list = new ORKListValORKUnicodeString();
  EXPECT_EQ(ORKLiveCounter::Live(), before + 1);
  delete list;
  EXPECT_EQ(ORKLiveCounter::Live(), before);
}

// The first item lives in the list itself and more move to a block: copies, moves, growth and
// removal must give the same items whichever side of that line a list is on.
TEST(ORKListVal, KeepsItsItemsInPlaceAndInABlock) {
  // Each text carries as many x as its number, such as item 2xx, so both content and length differ
  // and a mixed-up item is noticed.
  auto make = [](int n) {
    ORKListValORKUnicodeString l;
    for (int i = 1; i <= n; ++i)
      l.Append(
          ORKUnicodeString("item " + std::to_string(i) + std::string(static_cast<size_t>(i), 'x')));
    return l;
  };
  auto same = [](const ORKListValORKUnicodeString& a, const ORKListValORKUnicodeString& b) {
    if (a.Size() != b.Size()) return false;
    for (int i = 1; i <= a.Size(); ++i)
      if (!(a[i] == b[i])) return false;
    return true;
  };
  // Sizes 0 and 1 fit in the list itself, and 2, 5 and 40 need a block.
  for (int n : {0, 1, 2, 5, 40}) {
    SCOPED_TRACE(n);
    const ORKListValORKUnicodeString original = make(n);
    ORKListValORKUnicodeString copy(original);
    EXPECT_TRUE(same(copy, make(n)));
    ORKListValORKUnicodeString moved(std::move(copy));
    EXPECT_TRUE(same(moved, original));
    EXPECT_EQ(copy.Size(), 0);  // NOLINT(bugprone-use-after-move): a moved-from list is empty
    // The target is filled first, in place or in a block, so assignment must also replace what it
    // already held.
    for (int m : {0, 1, 3}) {
      ORKListValORKUnicodeString target = make(m);
      target = original;
      EXPECT_TRUE(same(target, original));
      ORKListValORKUnicodeString other = make(m);
      other = std::move(target);
      EXPECT_TRUE(same(other, original));
    }
    if (n > 0) {
      // An item of the list itself appended as the list grows out of its place.
      ORKListValORKUnicodeString self = make(n);
      // The argument refers to an item inside the list, so growing must not destroy the old
      // storage before that item has been copied.
      for (int k = 0; k < 6; ++k) self.Append(self[1]);
      EXPECT_EQ(self.Size(), n + 6);
      EXPECT_EQ(self[n + 6], original[1]);
      self.RemovePosition(1);
      EXPECT_EQ(self.Size(), n + 5);
      // With n at 1 the item that moves to the front is one of the appended copies, and the
      // original has no second item to compare with.
      if (n > 1) {
        EXPECT_EQ(self[1], original[2]);
      }
    }
  }
}
