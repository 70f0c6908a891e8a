// Node addresses: paths, rows by name (names holding "/"), rows by number, the root left out.
#include <gtest/gtest.h>

#include "MiniStandard.h"
#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"

namespace {
// Resolves typed addresses to nodes and checks the address each node reports for itself. Open adds
// three awkward rows to the two of the mini standard's hole section: row 3 has a slash in its
// name, row 4 has no name and row 5 repeats M3. Both tests count on these five rows in this order.
std::unique_ptr<StdOpenStandard> Open() {
  auto j = MiniStandard::Json();
  j["children"][1]["rows"].push_back({"1/4-20", 7, 11, 5});
  j["children"][1]["rows"].push_back({"", 1, 2, 3});
  j["children"][1]["rows"].push_back({"M3", 9, 9, 9});
  return StdOpenStandard::OpenText(j.dump(), "mini.json");
}
}  // namespace

// Rows are always given back as section#number, since a name may be empty, repeated or hold a
// slash. "1/4-20" after the section is thus taken as one row name and becomes #3.
TEST(StdNodeResolver, FindsNodesAndRowsByPathNameAndNumber) {
  auto open = Open();
  const struct {
    const char* Text;
    const char* Address;
  } cases[] = {
      {"Mini", "Mini"},
      {"Mini/Units/Length", "Mini/Units/Length"},
      {"Units/Length", "Mini/Units/Length"},
      {"CounterBoredHoleValues", "Mini/CounterBoredHoleValues"},
      {"CounterBoredHoleValues/M4", "Mini/CounterBoredHoleValues#2"},
      {"Mini/CounterBoredHoleValues/1/4-20", "Mini/CounterBoredHoleValues#3"},
      {"CounterBoredHoleValues/M3",
       "Mini/CounterBoredHoleValues#1"},  // the first of a repeated name
      {"CounterBoredHoleValues#5", "Mini/CounterBoredHoleValues#5"},
      {"CounterBoredHoleValues#4", "Mini/CounterBoredHoleValues#4"},  // the row with no name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    StdNodeRef ref = StdNodeResolver::Resolve(open->Standard(), c.Text);
    // Stops before the node is dereferenced below.
    ASSERT_NE(ref.Node, nullptr);
    EXPECT_EQ(ref.Address, c.Address);
    // Going back from the node must give the same address, whichever way the text was written.
    EXPECT_EQ(StdNodeResolver::AddressOf(*ref.Node), c.Address);
  }
}

// Rows run from 1 to 5, so 0 and 6 are the nearest numbers outside on either side.
TEST(StdNodeResolver, UnknownNodesAndRowsOutOfRangeAreErrors) {
  auto open = Open();
  const struct {
    const char* Text;
    const char* Expected;
  } cases[] = {
      {"CounterBoredHoleValues#0", "no row 0 in Mini/CounterBoredHoleValues (it has 5)"},
      {"CounterBoredHoleValues#6", "no row 6 in Mini/CounterBoredHoleValues (it has 5)"},
      {"CounterBoredHoleValues/M5", "no node \"CounterBoredHoleValues/M5\""},
      {"Nowhere", "no node \"Nowhere\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    try {
      StdNodeResolver::Resolve(open->Standard(), c.Text);
      ADD_FAILURE() << "resolved";
    } catch (const StdEditError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Expected), std::string::npos) << e.what();
    }
  }
}
