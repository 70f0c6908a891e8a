// Names lists come from a pool and row navigators from one block per list; built with
// AddressSanitizer both are plain allocations, so a use after release is still reported.
#include <gtest/gtest.h>

#include <memory>

#include "ORKINavigateObject.h"
#include "ORKStandardUIObject.h"
#include "StandardFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORK_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORK_TEST_ASAN 1
#endif
#endif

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
