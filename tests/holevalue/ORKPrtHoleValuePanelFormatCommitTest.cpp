// A commit writes the whole row or nothing, never reports lost edits as success, and never writes
// back a value it could not read as the 0 it shows.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "FakeParm.h"
#include "HoleValueHarness.h"
#include "ORKFaultInjection.h"
#include "ORKIStandardUserFrame.h"
#include "ORKStandardValue.h"
#include "ORKTolerance.h"
#include "StandardFixture.h"

namespace {
StandardFixture::Options Standard(std::string length, std::vector<std::string> columns,
                                  std::vector<ORKStandardCellValue> row) {
  return StandardFixture::OneRow("SimpleHoleValues", std::move(columns), std::move(row),
                                 std::move(length), "deg");
}

StandardFixture::Options DepthStandard(std::string length = "mm") {
  return Standard(std::move(length), {"Name", "Diameter", "MainDepth"},
                  {ORKUnicodeString("M6"), 6.4, 12.0});
}

long Writes(const StandardFixture& f) { return f.Values()->WriteCount(); }

// The UI object's own parameters, with some entries replaced.
void ReplaceEntries(ORKStandardUIObject& ui,
                    const std::vector<std::pair<int, ORKBaseUnknown*>>& replacements) {
  auto row = std::make_unique<ORKListValORKBaseUnknown_var>();
  const ORKListValORKBaseUnknown_var* own = ui.GetValues();
  for (int i = 1; i <= own->Size(); ++i) row->Append((*own)[i]);
  for (const auto& [column, entry] : replacements)
    (*row)[column] = ORKBaseUnknown_var::Adopt(entry);
  ui.ReplaceValues(std::move(row));
}
}  // namespace

TEST(HoleValueCommit, UnitTheHostDoesNotKnowWritesNoNumber) {
  StandardFixture f(DepthStandard("furlong"));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  EXPECT_EQ(h.Value("DiamSpinner"), 0.0);  // could not be read
  const long before = Writes(f);

  // Numbers that were not read and not touched stay out of the commit; the text goes in.
  ASSERT_TRUE(ORKUserActions::Type(h.Editor("DescEditor"), "M6 coarse"));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(Writes(f) - before, 1);
  EXPECT_NEAR(f.Real("Diameter", 1), 6.4, 1e-12);

  // A number the user set cannot be stored in that unit: nothing of the row is written.
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 7.0));
  EXPECT_EQ(h.Commit(), E_FAIL);
  EXPECT_EQ(Writes(f) - before, 1);
  EXPECT_NEAR(f.Real("Diameter", 1), 6.4, 1e-12);
}

TEST(HoleValueCommit, ValueThatCouldNotBeReadIsNotWrittenBackUntilTouched) {
  StandardFixture f(DepthStandard());
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  FakeParm* depth = FakeParm::Create(ORKUnicodeString("deep"));  // a text where a number belongs
  ReplaceEntries(*ui, {{3, depth}});
  HoleValueHarness h(ui.Get());
  EXPECT_EQ(h.Value("DepthSpinner"), 0.0);

  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 6.5));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_NEAR(f.Real("Diameter", 1), 6.5, 1e-9);
  EXPECT_TRUE(depth->Writes().empty());

  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DepthSpinner"), 11.0));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(depth->Writes(), (std::vector<std::string>{"11"}));
}

TEST(HoleValueCommit, TextWithoutAValueShowsEmptyAndStaysUnwrittenUntilTyped) {
  StandardFixture f(Standard("mm",
                             {"Name", "Diameter", "ThreadDiameter", "Pitch", "ThreadDescription"},
                             {ORKUnicodeString("M6"), 6.4, 6.0, 1.0, ORKUnicodeString("M6x1")}));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  FakeParm* name = FakeParm::Create();
  FakeParm* threadName = FakeParm::Create();
  ReplaceEntries(*ui, {{1, name}, {5, threadName}});
  HoleValueHarness h(ui.Get());
  EXPECT_EQ(h.Text("DescEditor"), "");
  EXPECT_EQ(h.Text("ThDescEditor"), "");

  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("PitchSpinner"), 0.75));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_NEAR(f.Real("Pitch", 1), 0.75, 1e-9);
  EXPECT_TRUE(name->Writes().empty());
  EXPECT_TRUE(threadName->Writes().empty());

  ASSERT_TRUE(ORKUserActions::Type(h.Editor("ThDescEditor"), "M6x0.75"));
  EXPECT_EQ(h.Commit(), S_OK);
  EXPECT_EQ(threadName->Writes(), (std::vector<std::string>{"M6x0.75"}));
  EXPECT_TRUE(name->Writes().empty());
}

TEST(HoleValueCommit, ValueThatCannotBeWrittenStopsTheWholeRow) {
  const struct {
    const char* what;
    int column;
    bool parameter;  // false: the entry is no parameter; true: a parameter that refuses writes
  } cases[] = {{"no parameter under a changed value", 3, false},
               {"a write the store refuses", 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StandardFixture f(DepthStandard());
    ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
    ReplaceEntries(*ui, {{c.column, c.parameter ? FakeParm::CreateNumber(12.0, true) : nullptr}});
    HoleValueHarness h(ui.Get());
    ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DepthSpinner"), 13.0));
    const long before = Writes(f);
    EXPECT_EQ(h.Commit(), E_FAIL);
    if (!c.parameter) {
      EXPECT_EQ(Writes(f), before);  // refused before the first write
    }
  }
}

TEST(HoleValueCommit, NumberThatIsNotFiniteInTheStandardsUnitFailsTheCommit) {
  struct Guard {
    ~Guard() { ORKTolerance::ResetDefaults(); }
  } guard;
  ORKTolerance::SetDefaultUpperLimit(std::numeric_limits<double>::max());
  StandardFixture f(DepthStandard("micron"));
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  ASSERT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 1.0e308, "m"));  // 1e314 microns
  const long before = Writes(f);
  EXPECT_EQ(h.Commit(), E_FAIL);
  EXPECT_EQ(Writes(f), before);
}

namespace {
// One commit after a modification, with the k-th fallible host call failing (k = 0: none).
// Returns the site that failed ("" when none) and the number of fallible calls seen.
std::string CommitWithFault(long k, ORKFaultInjection::Mode mode, long* calls = nullptr) {
  StandardFixture f(DepthStandard());
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  HoleValueHarness h(ui.Get());
  EXPECT_TRUE(ORKUserActions::Set(h.Spinner("DiamSpinner"), 7.0));
  ORKVar<ORKIStandardUserFrame> frame(static_cast<ORKBaseUnknown*>(h.Panel()));
  EXPECT_TRUE(frame);
  if (!frame) return "";
  const long before = Writes(f);
  ORKFaultInjection::Arm(k, mode);
  HRESULT hr = S_OK;
  EXPECT_NO_THROW(hr = frame->CommitModification());
  const std::string site = ORKFaultInjection::Fired() ? ORKFaultInjection::FiredSite() : "";
  if (calls) *calls = ORKFaultInjection::Count();
  ORKFaultInjection::Disarm();
  if (site.empty()) {
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(Writes(f) - before, 3);
    EXPECT_NEAR(f.Real("Diameter", 1), 7.0, 1e-9);
  } else if (hr == S_OK) {
    // Only the reading of a value to put back after a failed write may fail unnoticed: it is
    // insurance, and the commit then writes all it meant to.
    EXPECT_EQ(Writes(f) - before, 3) << site;
    EXPECT_NEAR(f.Real("Diameter", 1), 7.0, 1e-9) << site;
  } else {
    EXPECT_EQ(hr, E_FAIL) << site;
    // Only a write that the store refuses comes after the first write.
    if (site != "Valuate") {
      EXPECT_EQ(Writes(f), before) << site;
    }
  }
  return site;
}
}  // namespace

TEST(HoleValueCommit, EveryHostFailureDuringACommitIsReportedAndOnlyAWriteFailureLeavesWrites) {
  long calls = 0;
  EXPECT_EQ(CommitWithFault(0, ORKFaultInjection::Mode::Fail, &calls), "");
  EXPECT_GT(calls, 3);
  for (long k = 1; k <= calls; ++k) {
    SCOPED_TRACE(testing::Message() << "failing call " << k);
    EXPECT_FALSE(CommitWithFault(k, ORKFaultInjection::Mode::Fail).empty());
    // The same call throwing instead (an allocation still gives null: it cannot throw).
    EXPECT_FALSE(CommitWithFault(k, ORKFaultInjection::Mode::Throw).empty());
  }
}
