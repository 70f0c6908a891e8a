// Inch values as designers write them, and numbers rounded for reading.
#include <gtest/gtest.h>

#include "StdShownNumber.h"
#include "StdeditProcess.h"
#include "TempFolder.h"

using Name = StdShownNumber::Name;

namespace {
// True when part occurs anywhere in text; an empty part is found at position 0 and so counts as
// present.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
}  // namespace

// Text rounds to four decimals and drops trailing zeros, but the name is looked up from the exact
// value: 0.265625 + 1e-10 still gets 17/64, while 0.265625 + 1e-8 prints the same 0.2656 without a
// name. A pitch is named by its inverse, 1 / 0.041667 being close to 24. The unit with fractions
// is the exception to the rounding: its value comes out with all nine decimals.
TEST(StdShownNumber, RoundsForTheUnitAndNamesDrillsFractionsAndThreads) {
  const struct {
    double Value;
    const char* Unit;
    Name As;
    const char* Text;
  } cases[] = {
      {0.1015, "in", Name::Drill, "0.1015 (#38)"},
      {0.265625, "in", Name::Drill, "0.2656 (17/64)"},
      {0.15625, "in", Name::Drill, "0.1563 (5/32)"},  // halves round up, as people do
      {0.25, "in", Name::Drill, "0.25 (1/4)"},        // a fraction before the letter drill E
      {0.238, "in", Name::Drill, "0.238 (B)"},
      {1.03125, "in", Name::Drill, "1.0313 (1-1/32)"},
      {1, "in", Name::Drill, "1 (1)"},
      {0.265625 + 1e-10, "in", Name::Drill, "0.2656 (17/64)"},  // within the resolution
      {0.265625 + 1e-8, "in", Name::Drill, "0.2656"},
      {0.0944881889763779, "in", Name::Drill, "0.0945"},
      {0.073, "in", Name::None, "0.073"},  // a thread's diameter is no drill #49
      {0.041667, "in", Name::Pitch, "0.0417 (24 tpi)"},
      {0.05, "in", Name::Pitch, "0.05 (20 tpi)"},
      {0.1015, "mm", Name::Drill, "0.1015"},
      {3.2639, "mm", Name::Drill, "3.2639"},
      {3.75123456, "mm", Name::Drill, "3.7512"},
      {1.7899, "deg", Name::None, "1.7899"},
      {-0.00001, "mm", Name::None, "0"},
      {0, "in", Name::Drill, "0"},
      {0.123456789, "Feet,Inch,Fraction/64", Name::Drill, "0.123456789"},
  };
  // Whole strings are compared, so a missing or extra designation fails just as a wrong digit
  // does.
  for (const auto& c : cases)
    EXPECT_EQ(StdShownNumber::Text(c.Value, c.Unit, c.As), c.Text) << c.Value << " " << c.Unit;
  // The column or control decides what may be named; ThreadDiameter gives None, which keeps the
  // drill lookup away from it.
  EXPECT_EQ(StdShownNumber::ForColumn("Diameter", 2), Name::Drill);
  EXPECT_EQ(StdShownNumber::ForColumn("CounterDrillDiameter", 3), Name::Drill);
  EXPECT_EQ(StdShownNumber::ForColumn("ThreadDiameter", 5), Name::None);
  EXPECT_EQ(StdShownNumber::ForControl("PitchSpinner"), Name::Pitch);
}

TEST(Designations, ShowAndTableNameThemAndExportWritesThemForImportToReadBack) {
  const std::string inch = StdeditProcess::Standards("inch.json");
  StdeditResult r =
      StdeditProcess::Run({"show", inch, "ClearanceHoles/Normal/SimpleHoleValues/#2"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(r.Out.find("Hole diameter   0.1015 in (#38) {DiamSpinner}"), std::string::npos)
      << r.Out;
  r = StdeditProcess::Run({"table", inch, "TappedHoles/SimpleHoleValues", "--format", "csv"});
  // The newlines at both ends pin the complete CSV row, so an added column, or a "(1/4)" after the
  // thread diameter 0.25, would fail.
  EXPECT_NE(r.Out.find("\n1/4-20 UNC,0.201 (#7),0.25,0.05 (20 tpi),1/4-20 UNC\n"),
            std::string::npos)
      << r.Out;

  TempFolder dir;
  // Import writes in place, so the work is done on a copy and the bundled file stays as the
  // reference for the diff below.
  const std::string copy = dir.Write("inch.json", TempFolder::Read(inch));
  // The three passes write the same named.csv. The counterbored section has to come last, because
  // the check after the loop reads its rows from that file.
  for (const char* section : {"ClearanceHoles/Loose/SimpleHoleValues",
                              "TappedHoles/SimpleHoleValues", "CounterBoredHoleValues"}) {
    SCOPED_TRACE(section);
    r = StdeditProcess::Run(
        {"export", copy, section, "--designations", "-o", dir.File("named.csv")});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    // Names such as #30 must turn back into their numbers here, or the diff against the bundled
    // file would not exit with 0.
    r = StdeditProcess::Run(
        {"import", copy, section, dir.File("named.csv"), "--mode", "replace", "--in-place"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
  }
  // Only the hole's diameter is named; a counterbore is cut to its decimal.
  EXPECT_NE(TempFolder::Read(dir.File("named.csv")).find("\n4-40,#30,0.22,0.135\n"),
            std::string::npos);
  const std::string loose =
      StdeditProcess::Run(
          {"export", copy, "ClearanceHoles/Loose/SimpleHoleValues", "--designations"})
          .Out;
  EXPECT_NE(loose.find("\n#10,B\n"), std::string::npos) << loose;
  EXPECT_NE(loose.find("\n1/4,19/64\n"), std::string::npos) << loose;
  // Exit code 0 stands for no difference, which covers the three imported sections together.
  EXPECT_EQ(StdeditProcess::Run({"diff", inch, copy}).ExitCode, 0) << "read back to the same";
  // The same in a script: export SECTION [FILE|-] designations.
  r = StdeditProcess::Run({"run", inch, "-"},
                          "export ClearanceHoles/Loose/SimpleHoleValues designations\n"
                          "export CounterBoredHoleValues - designations\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(r.Out, "\n#10,B\n")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "\n4-40,#30,0.22,0.135\n")) << r.Out;
  // Millimetre standards have no drills to name.
  r = StdeditProcess::Run({"export", "ClearanceHoles/Fine/SimpleHoleValues", "--designations"});
  EXPECT_NE(r.Out.find("\nM5,5.3\n"), std::string::npos) << r.Out;
}
