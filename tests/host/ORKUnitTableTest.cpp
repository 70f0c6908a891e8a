// The unit table, the magnitudes built on it and the scale services.
#include <gtest/gtest.h>

#include <cmath>

#include "ORKFaultInjection.h"
#include "ORKParmDictionary.h"
#include "ORKUnitTable.h"
#include "ORKVastraServices.h"
#include "StandardFixture.h"

namespace {

// Written with more digits than a double holds, so it becomes the double nearest to pi. The angle
// rows below are compared without a tolerance and depend on that.
constexpr double kPi = 3.14159265358979323846;

TEST(ORKUnitTable, EveryUnitWithItsFactorAndDialogCode) {
  const struct {
    const char* Magnitude;
    const char* Symbol;
    double Factor;
    int Code;
  } cases[] = {
      {"Length", "mm", 0.001, 45},
      {"Length", "in", 0.0254, 48},
      {"Length", "m", 1.0, 43},
      {"Length", "micron", 1e-6, 44},
      {"Length", "cm", 0.01, 46},
      {"Length", "km", 1000.0, 47},
      {"Length", "ft", 0.3048, 49},
      {"Length", "Feet,Inch,Fraction/64", 0.3048, 50},
      {"Length", "Feet,Inch,Fraction/16", 0.3048, 51},
      {"Length", "Feet,Inch,Decimal", 0.3048, 52},
      {"Angle", "deg", kPi / 180.0, 12},
      {"Angle", "rad", 1.0, 11},
      {"Angle", "grad", kPi / 200.0, 15},
  };
  // The loop indexes the table with the row number of cases, so a shorter table has to stop the
  // test here before it is read past its end.
  ASSERT_EQ(ORKUnitTable::All().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const ORKUnitDefinition& u = ORKUnitTable::All()[i];  // table order is the dialogs' order
    EXPECT_STREQ(u.Symbol, c.Symbol);
    EXPECT_STREQ(u.Magnitude, c.Magnitude);
    EXPECT_EQ(u.Factor, c.Factor) << c.Symbol;  // the nearest double to the exact factor
    // The exact factor, once converted, must be the very same double as the stored factor, so the
    // two cannot drift apart.
    EXPECT_EQ(static_cast<double>(u.ExactFactor), c.Factor) << c.Symbol;
    EXPECT_EQ(u.DialogCode, c.Code) << c.Symbol;
    // Both look-ups must return the address of the table entry itself, which is why u is a
    // reference and not a copy. The four entries with factor 0.3048 are told apart only by symbol
    // and code.
    EXPECT_EQ(ORKUnitTable::FindBySymbol(c.Magnitude, c.Symbol), &u);
    EXPECT_EQ(ORKUnitTable::FindByDialogCode(c.Code), &u);

    // No factor is negative, so a call that returned S_OK without writing its result would fail
    // the comparison below.
    double model = -1;
    ASSERT_EQ(ORKVastraServices::GetMKSValue(1.0, c.Symbol,
                                             ORKParmDictionary::FindMagnitude(c.Magnitude), model),
              S_OK);
    EXPECT_EQ(model, c.Factor) << c.Symbol;  // one unit, the spinner step
  }
  // Symbols match exactly: a change of case, a trailing space or a longer spelling of the same
  // unit finds nothing.
  for (const char* other : {"MM", "", "deg ", "inch"})
    EXPECT_EQ(ORKUnitTable::FindBySymbol("Length", other), nullptr);
  // The symbol is searched within its magnitude, so mm is unknown to Angle although Length has it.
  EXPECT_EQ(ORKUnitTable::FindBySymbol("Angle", "mm"), nullptr);
  EXPECT_EQ(ORKUnitTable::FindByDialogCode(0), nullptr);
}

TEST(ORKUnitTable, MagnitudesListTheirUnitsInTableOrder) {
  ORKILvxMagnitude_var length = ORKParmDictionary::FindMagnitude("Length");
  ORKILvxMagnitude_var angle = ORKParmDictionary::FindMagnitude("Angle");
  ASSERT_TRUE(length);
  ASSERT_TRUE(angle);
  EXPECT_EQ(length->GetName(), "Length");
  // An unknown name and a null name both give an empty handle, not an error or a default
  // magnitude.
  EXPECT_FALSE(ORKParmDictionary::FindMagnitude("Mass"));
  EXPECT_FALSE(ORKParmDictionary::FindMagnitude(nullptr));
  ORKListValORKILvxUnit_var units;
  ASSERT_EQ(angle->GetUnits(units), S_OK);
  ASSERT_EQ(units.Size(), 3);
  // The list counts from 1: of the three angle units, deg is 1 and grad is 3.
  EXPECT_EQ(units[1]->GetSymbol(), "deg");
  EXPECT_EQ(units[3]->GetSymbol(), "grad");
  ASSERT_EQ(length->GetUnits(units), S_OK);  // replaces, does not append
  // Appending to the angle units would have given 3 + 10 = 13.
  EXPECT_EQ(units.Size(), 10);
  EXPECT_EQ(units[2]->GetSymbol(), "in");
  EXPECT_EQ(units[2]->ConvertFromMKS(0.0254), 1.0);
  EXPECT_EQ(units[2]->ConvertToMKS(2.0), 0.0508);
}

TEST(ORKUnitTable, ConversionsAgreeWithTheExactFactors) {
  // 90 deg is a quarter turn, 100 grad too; 12 in make a foot.
  const struct {
    const char* Magnitude;
    const char* Symbol;
    double Value;
    double Model;
  } cases[] = {
      {"Angle", "deg", 90, kPi / 2},    {"Angle", "grad", 100, kPi / 2},
      {"Angle", "deg", 180, kPi},       {"Length", "in", 12, 0.3048},
      {"Length", "ft", 1, 0.3048},      {"Length", "Feet,Inch,Decimal", 1.5, 0.4572},
      {"Length", "mm", 3.4, 0.0034},    {"Length", "km", 1.5, 1500},
      {"Length", "micron", 25, 2.5e-5},
  };
  for (const auto& c : cases) {
    double model = 0;
    ASSERT_EQ(ORKVastraServices::GetMKSValue(c.Value, c.Symbol,
                                             ORKParmDictionary::FindMagnitude(c.Magnitude), model),
              S_OK);
    // There is no tolerance here, so the conversion has to land on the double that the literal
    // names: 1.5 feet must give 0.4572 and 3.4 mm must give 0.0034.
    EXPECT_EQ(model, c.Model) << c.Value << " " << c.Symbol;
  }
}

TEST(ORKVastraServices, FailuresLeaveTheOutValueUntouched) {
  StandardFixture f({.Columns = {"Name", "Diameter"}, .Rows = {{"M3", 3.4}}});
  auto ui = f.UIForRow(1);
  // The values follow the column order and count from 1, so 1 is the text column and 2 the
  // diameter.
  ORKILvxParm_var name((*ui->GetValues())[1]);
  ORKILvxParm_var diameter((*ui->GetValues())[2]);
  ORKILvxMagnitude_var length = ORKParmDictionary::FindMagnitude("Length");
  const ORKILvxMagnitude_var none;
  const ORKILvxParm_var noParm;

  // No call below would compute 42, so the one check after all the failures shows whether any of
  // them wrote to it.
  double out = 42;
  EXPECT_EQ(ORKVastraServices::GetMKSValue(1.0, "mm", none, out), E_FAIL);
  EXPECT_EQ(ORKVastraServices::GetMKSValue(1.0, "MM", length, out), E_FAIL);
  EXPECT_EQ(ORKVastraServices::GetMKSValue(1.0, "", length, out), E_FAIL);
  // A known symbol, but not one of the units of Length.
  EXPECT_EQ(ORKVastraServices::GetMKSValue(1.0, "deg", length, out), E_FAIL);
  EXPECT_EQ(ORKVastraServices::GetMKSValue(noParm, "mm", length, out), E_FAIL);
  EXPECT_EQ(ORKVastraServices::GetMKSValue(diameter, "mm", none, out), E_FAIL);
  EXPECT_EQ(ORKVastraServices::GetMKSValue(name, "mm", length, out), E_FAIL);  // a text
  EXPECT_EQ(ORKVastraServices::GetMKSValue(diameter, "inch", length, out), E_FAIL);
  ORKFaultInjection::Arm(1);  // the parameter cannot be read
  EXPECT_EQ(ORKVastraServices::GetMKSValue(diameter, "mm", length, out), E_FAIL);
  ORKFaultInjection::Arm(1);  // the units cannot be listed
  EXPECT_EQ(ORKVastraServices::GetMKSValue(1.0, "mm", length, out), E_FAIL);
  // The site proves that the failure came from listing the units, since E_FAIL alone would look
  // the same for every cause.
  EXPECT_EQ(ORKFaultInjection::FiredSite(), "GetUnits");
  ORKFaultInjection::Disarm();
  EXPECT_EQ(out, 42);

  // The same parameter, unit and magnitude succeed once injection is off, so the failures above
  // came from what each call changed.
  EXPECT_EQ(ORKVastraServices::GetMKSValue(diameter, "mm", length, out), S_OK);
  EXPECT_EQ(out, 0.0034);
}

TEST(ORKParmDictionary, MagnitudeLookUpsAreFallible) {
  ORKFaultInjection::Arm(1);
  EXPECT_FALSE(ORKParmDictionary::FindMagnitude("Length"));
  EXPECT_EQ(ORKFaultInjection::FiredSite(), "FindMagnitude");
  ORKFaultInjection::Arm(2);  // the look-up passes, the magnitude cannot be made
  EXPECT_FALSE(ORKParmDictionary::FindMagnitude("Length"));
  // The count runs on across calls: FindMagnitude passes its two fallible steps first, so the
  // fourth falls inside GetUnits.
  ORKFaultInjection::Arm(4);  // the second unit cannot be made: no half list
  ORKILvxMagnitude_var angle = ORKParmDictionary::FindMagnitude("Angle");
  ASSERT_TRUE(angle);
  ORKListValORKILvxUnit_var units;
  EXPECT_EQ(angle->GetUnits(units), E_OUTOFMEMORY);
  EXPECT_EQ(units.Size(), 0);
}

}  // namespace
