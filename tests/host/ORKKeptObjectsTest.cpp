// A parameter keeps its last value object and a magnitude look-up its last magnitude, to take
// them up again on the next read or look-up. Nothing of that may show: a released object counts
// as gone, a held one keeps what it read, and the next one is as fallible as a new one. Built
// with AddressSanitizer nothing is kept, so that a use after release is still reported.
#include <gtest/gtest.h>

#include "ORKFaultInjection.h"
#include "ORKILvxParm.h"
#include "ORKLiveCounter.h"
#include "ORKParmDictionary.h"
#include "OrkTestAsan.h"
#include "StandardFixture.h"

namespace {
ORKILvxParm_var Parm(ORKStandardUIObject* ui, int column) {
  return ORKILvxParm_var((*ui->GetValues())[column]);
}

TEST(ORKKeptObjects, AReadValueIsACopyAndAReleasedOneCountsAsGone) {
  StandardFixture f({.Columns = {"Name", "Diameter"}, .Rows = {{"M3", 3.4}}});
  auto ui = f.UIForRow(1);
  ORKILvxParm_var diameter = Parm(ui.Get(), 2);
  const long before = ORKLiveCounter::Live();
  for (int read = 0; read < 3; ++read) {  // made, then taken up again
    ORKILvxValue_var v = diameter->Value();
    ASSERT_TRUE(v);
    EXPECT_EQ(ORKLiveCounter::Live(), before + 1);
    EXPECT_EQ(v->RefCount(), 1u);
    EXPECT_EQ(v->AsReal(), 3.4);
  }
  EXPECT_EQ(ORKLiveCounter::Live(), before);

  ORKILvxValue_var held = diameter->Value();
  ASSERT_EQ(diameter->Valuate(5.0), S_OK);
  ORKILvxValue_var now = diameter->Value();
  EXPECT_NE(held.Get(), now.Get());
  EXPECT_EQ(held->AsReal(), 3.4);  // what it read, not what the cell holds now
  EXPECT_EQ(now->AsReal(), 5.0);
  EXPECT_EQ(ORKLiveCounter::Live(), before + 2);
  held = nullptr;
  now = nullptr;
  EXPECT_EQ(ORKLiveCounter::Live(), before);

  // A text after a number, from another parameter, and a value outliving its parameter.
  ORKILvxValue_var name = Parm(ui.Get(), 1)->Value();
  ASSERT_TRUE(name && name->IsText());
  EXPECT_EQ(name->AsString(), "M3");
  ui = nullptr;
  diameter = nullptr;
  EXPECT_EQ(name->AsString(), "M3");
}

TEST(ORKKeptObjects, ATakenUpObjectFailsWhereANewOneWould) {
  StandardFixture f({.Columns = {"Name", "Diameter"}, .Rows = {{"M3", 3.4}}});
  auto ui = f.UIForRow(1);
  ORKILvxParm_var diameter = Parm(ui.Get(), 2);
  ASSERT_TRUE(diameter->Value());  // kept
  const long before = ORKLiveCounter::Live();
  ORKFaultInjection::Arm(2);  // 1: the read, 2: its allocation
  EXPECT_FALSE(diameter->Value());
  EXPECT_EQ(ORKFaultInjection::FiredSite(), "operator new");
  ORKFaultInjection::Disarm();
  EXPECT_EQ(ORKLiveCounter::Live(), before);

  {
    ORKILvxMagnitude_var angle = ORKParmDictionary::FindMagnitude("Angle");
    ORKListValORKILvxUnit_var units;
    ASSERT_EQ(angle->GetUnits(units), S_OK);
  }
  // As for a magnitude never used: the look-up, its allocation, the listing, its units' ones.
  ORKFaultInjection::Arm(2);
  EXPECT_FALSE(ORKParmDictionary::FindMagnitude("Angle"));
  EXPECT_EQ(ORKFaultInjection::FiredSite(), "operator new");
  ORKFaultInjection::Arm(4);
  ORKILvxMagnitude_var angle = ORKParmDictionary::FindMagnitude("Angle");
  ASSERT_TRUE(angle);
  ORKListValORKILvxUnit_var units;
  EXPECT_EQ(angle->GetUnits(units), E_OUTOFMEMORY);
  EXPECT_EQ(units.Size(), 0);
  ORKFaultInjection::Disarm();
  EXPECT_EQ(angle->GetUnits(units), S_OK);
  EXPECT_EQ(units.Size(), 3);
  EXPECT_EQ(angle->GetName(), "Angle");
}

#ifdef ORK_TEST_ASAN
TEST(ORKKeptObjectsDeathTest, UseOfAReleasedValueIsReported) {
  StandardFixture f({.Columns = {"Name", "Diameter"}, .Rows = {{"M3", 3.4}}});
  auto ui = f.UIForRow(1);
  ORKILvxParm_var diameter = Parm(ui.Get(), 2);
  EXPECT_DEATH(
      {
        ORKILvxValue* v = diameter->Value().Detach();
        v->Release();
        volatile double d = v->AsReal();
        (void)d;
      },
      "use-after-free|does not point to an object of type");
}
#endif
}  // namespace
