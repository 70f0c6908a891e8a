// Names lists come from a pool and row navigators from one block per list; built with
// AddressSanitizer both are plain allocations, so a use after release is still reported.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ORKINavigateObject.h"
#include "ORKStandardUIObject.h"
#include "OrkTestAsan.h"
#include "StandardFixture.h"

namespace {
ORKVar<ORKINavigateObject> RowNavigator(StandardFixture& f) {
  auto ui = f.UIForSection();
  ORKVar<ORKINavigateObject> nav(static_cast<ORKBaseUnknown*>(ui.Get()));
  std::unique_ptr<ORKListValORKBaseUnknown_var> children(nav->GetChildren());
  return ORKVar<ORKINavigateObject>((*children)[2]);
}
}  // namespace

TEST(ORKPooledMemory, NamesListsOfAWalkAreEachTheirOwn) {
  StandardFixture f({.Rows = {{"M2", 2.4}, {"M3", 3.4}}});
  ORKVar<ORKINavigateObject> row = RowNavigator(f);
  std::unique_ptr<ORKListValORKUnicodeString> a(row->GetNames()), b(row->GetNames());
  ASSERT_TRUE(a && b);
  (*a)[1] = "changed";
  EXPECT_EQ((*b)[1], "M3");
}

#ifdef ORK_TEST_ASAN
TEST(ORKPooledMemoryDeathTest, UseOfAReleasedNamesListIsReported) {
  StandardFixture f({.Rows = {{"M2", 2.4}, {"M3", 3.4}}});
  ORKVar<ORKINavigateObject> row = RowNavigator(f);
  EXPECT_DEATH(
      {
        ORKListValORKUnicodeString* names = row->GetNames();
        delete names;
        volatile int size = names->Size();
        (void)size;
      },
      "use-after-free");
}

TEST(ORKPooledMemoryDeathTest, UseOfAReleasedRowNavigatorIsReported) {
  StandardFixture f({.Rows = {{"M2", 2.4}, {"M3", 3.4}}});
  EXPECT_DEATH(
      {
        ORKINavigateObject* row = RowNavigator(f).Detach();
        row->Release();
        std::unique_ptr<ORKListValORKUnicodeString> names(row->GetNames());
      },
      // clang's UBSan checks the object's dynamic type before ASan sees the read.
      "use-after-free|does not point to an object of type");
}
#endif

// Large blocks given back are kept for the next lists that fit them: lists of many sizes made and
// dropped in any order each keep their own items.
TEST(ORKPooledMemory, LargeListsMadeAndDroppedInAnyOrderKeepTheirItems) {
  std::vector<std::unique_ptr<ORKListValORKUnicodeString>> lists;
  auto fill = [](int n, int tag) {
    auto l = std::make_unique<ORKListValORKUnicodeString>();
    l->Reserve(n);
    for (int i = 0; i < n; ++i) l->Append(ORKUnicodeString(std::to_string(tag * 100000 + i)));
    return l;
  };
  auto check = [](const ORKListValORKUnicodeString& l, int n, int tag) {
    ASSERT_EQ(l.Size(), n);
    for (int i = 0; i < n; i += 97)
      EXPECT_EQ(l[i + 1].ConvertToUTF8(), std::to_string(tag * 100000 + i));
  };
  const int sizes[] = {5000, 70000, 5001, 9000, 70001, 4000, 120000};
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 7; ++k) lists.push_back(fill(sizes[k], k));
    for (int k = 0; k < 7; ++k) check(*lists[static_cast<size_t>(k)], sizes[k], k);
    // Dropped out of order, so that later lists reuse blocks of other sizes.
    for (int k : {3, 0, 6, 1}) lists[static_cast<size_t>(k)].reset();
    lists.push_back(fill(5000, 7));
    lists.push_back(fill(69999, 8));
    check(*lists[7], 5000, 7);
    check(*lists[8], 69999, 8);
    for (int k : {2, 4, 5}) check(*lists[static_cast<size_t>(k)], sizes[k], k);
    lists.clear();
  }
}
