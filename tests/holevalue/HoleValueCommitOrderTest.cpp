// The order of a commit's writes, as a host that watches them sees it (a notification per write,
// an undo journal of its own): for each kind and layout, every write with its column and the type
// the panel gave it, in the order the panel makes them. Equal cells look alike whatever the
// order, so only the sequence shows a value queued out of its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HoleValueHarness.h"
#include "ORKStandardValue.h"
#include "StandardFixture.h"

namespace {
struct OrderCase {
  const char* Name;
  const char* Key;
  std::vector<std::string> Columns;  // in row order
  std::vector<std::string> Writes;   // the columns written, in write order
};

// Each write order as the kind's commit lists it: the common values (description, diameter,
// depth, bottom angle, then thread diameter, pitch, thread depth, thread description), then the
// kind's own in their order. The tapered panel writes its anchor last, after the taper angle.
const std::vector<OrderCase>& Cases() {
  static const std::vector<OrderCase> cases = {
      {"simple, no optional column",
       "SimpleHoleValues",
       {"Name", "Diameter"},
       {"Name", "Diameter"}},
      {"simple, every optional column",
       "SimpleHoleValues",
       {"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "ThreadDepth", "Pitch",
        "ThreadDescription"},
       {"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "Pitch", "ThreadDepth",
        "ThreadDescription"}},
      {"counterbored, no optional column",
       "CounterBoredHoleValues",
       {"Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"},
       {"Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"}},
      {"counterbored, every optional column",
       "CounterBoredHoleValues",
       {"Name", "Diameter", "MainDepth", "CounterBoreDiameter", "CounterBoreDepth", "BottomAngle",
        "ThreadDiameter", "ThreadDepth", "Pitch", "ThreadDescription"},
       {"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "Pitch", "ThreadDepth",
        "ThreadDescription", "CounterBoreDiameter", "CounterBoreDepth"}},
      {"countersunk, no optional column",
       "CounterSunkHoleValues",
       {"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle", "CounterSunkDiameter"},
       {"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle", "CounterSunkDiameter"}},
      {"countersunk, every optional column",
       "CounterSunkHoleValues",
       {"Name", "Diameter", "MainDepth", "Mode", "CounterSunkDepth", "CounterSunkAngle",
        "CounterSunkDiameter", "BottomAngle", "ThreadDiameter", "ThreadDepth", "Pitch",
        "ThreadDescription"},
       {"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "Pitch", "ThreadDepth",
        "ThreadDescription", "Mode", "CounterSunkDepth", "CounterSunkAngle",
        "CounterSunkDiameter"}},
      {"counterdrilled plain, no optional column",
       "CounterDrilledHoleValues",
       {"Name", "Diameter", "CounterDrillDiameter", "CounterDrillDepth", "CounterDrillAngle"},
       {"Name", "Diameter", "CounterDrillDiameter", "CounterDrillDepth", "CounterDrillAngle"}},
      {"counterdrilled plain, every optional column",
       "CounterDrilledHoleValues",
       {"Name", "Diameter", "MainDepth", "CounterDrillDiameter", "CounterDrillDepth",
        "CounterDrillAngle", "BottomAngle", "ThreadDiameter", "ThreadDepth", "Pitch",
        "ThreadDescription"},
       {"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "Pitch", "ThreadDepth",
        "ThreadDescription", "CounterDrillDiameter", "CounterDrillDepth", "CounterDrillAngle"}},
      {"counterdrilled mode layout, no optional column",
       "CounterDrilledHoleValues",
       {"Name", "Diameter", "Mode", "CounterDrillDiameter", "CounterDrillDepth",
        "CounterDrillAngle", "CounterSunkDiameter"},
       {"Name", "Diameter", "Mode", "CounterDrillDiameter", "CounterDrillDepth",
        "CounterDrillAngle", "CounterSunkDiameter"}},
      {"counterdrilled mode layout, every optional column",
       "CounterDrilledHoleValues",
       {"Name", "Diameter", "MainDepth", "Mode", "CounterDrillDiameter", "CounterDrillDepth",
        "CounterDrillAngle", "CounterSunkDiameter", "BottomAngle", "ThreadDiameter", "ThreadDepth",
        "Pitch", "ThreadDescription"},
       {"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "Pitch", "ThreadDepth",
        "ThreadDescription", "Mode", "CounterDrillDiameter", "CounterDrillDepth",
        "CounterDrillAngle", "CounterSunkDiameter"}},
      {"tapered, no optional column",
       "TaperedHoleValues",
       {"Name", "Diameter", "TaperAngle", "Anchor"},
       {"Name", "Diameter", "TaperAngle", "Anchor"}},
      {"tapered, every optional column",
       "TaperedHoleValues",
       {"Name", "Diameter", "MainDepth", "TaperAngle", "Anchor", "BottomAngle", "ThreadDiameter",
        "ThreadDepth", "Pitch", "ThreadDescription"},
       {"Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "Pitch", "ThreadDepth",
        "ThreadDescription", "TaperAngle", "Anchor"}},
  };
  return cases;
}

bool IsText(const std::string& column) { return column == "Name" || column == "ThreadDescription"; }

// The type a write of the column must have: texts as texts, a mode or an anchor as an integer.
std::string TypeOf(const std::string& column) {
  if (IsText(column)) return "text";
  return column == "Mode" || column == "Anchor" ? "integer" : "number";
}

std::string TypeGiven(const ORKStandardCellValue& v) {
  if (std::holds_alternative<double>(v)) return "number";
  return std::holds_alternative<int>(v) ? "integer" : "text";
}

// Mode 1 (both mode kinds then write every own value as shown) and the top anchor; texts name
// their column, so the name and the thread description go back unchanged.
StandardFixture::Options RowOf(const OrderCase& c) {
  std::vector<ORKStandardCellValue> row;
  for (std::size_t i = 0; i < c.Columns.size(); ++i) {
    const std::string& column = c.Columns[i];
    if (IsText(column))
      row.emplace_back(ORKUnicodeString(column));
    else if (column == "Mode")
      row.emplace_back(1);
    else if (column == "Anchor")
      row.emplace_back(1.0);
    else
      row.emplace_back(static_cast<double>(i) + 1.5);
  }
  return StandardFixture::OneRow(c.Key, c.Columns, row);
}

// Clears the store's tap however the test ends.
struct TapOff {
  ORKStandardValue* Table;
  ~TapOff() { Table->SetWriteTap(nullptr); }
};

TEST(HoleValueCommitOrder, EachKindWritesInTheOrderOfItsCommit) {
  for (const OrderCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    StandardFixture f(RowOf(c));
    auto ui = f.UIForRow(1);
    HoleValueHarness h(ui.Get());
    ASSERT_NE(h.Panel(), nullptr);
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 7.0));

    std::vector<std::string> writes;
    const TapOff off{f.Values()};
    f.Values()->SetWriteTap([&](int, int column, int, const ORKStandardCellValue& given) {
      writes.push_back(c.Columns.at(static_cast<std::size_t>(column - 1)) + " " + TypeGiven(given));
    });
    ASSERT_EQ(h.Commit(), S_OK);
    std::vector<std::string> expected;
    for (const std::string& column : c.Writes) expected.push_back(column + " " + TypeOf(column));
    EXPECT_EQ(writes, expected);
  }
}
}  // namespace
