// Hostile values in standards files: numbers no double holds, and stored modes, anchors and
// names a panel would not write itself, which an edit of another value keeps as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "ORKDlgFrame.h"
#include "ORKDlgSpinner.h"
#include "ORKUserActions.h"
#include "StandardText.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdOpenStandard.h"

TEST(HostileFile, NumbersNoDoubleHoldsAreRefused) {
  // The text must contain 2.4, since that is the number replaced below.
  const std::string text = StandardText::Make(2);
  // 1e400 is beyond the largest double, about 1.8e308, and 1e-400 is below the smallest, about
  // 4.9e-324. NaN, Infinity and 0x10 are not numbers in JSON.
  for (const char* number : {"1e400", "-1e400", "NaN", "Infinity", "0x10", "1e-400"}) {
    SCOPED_TRACE(number);
    // Only the first match is replaced, so the rest of the text stays valid and the bad number is
    // the one thing to object to.
    const std::string bad = std::regex_replace(text, std::regex("2\\.4"), number,
                                               std::regex_constants::format_first_only);
    // Two outcomes pass: a StdEditError, or an accepted text that is written back without inf or
    // nan. An exception of another type leaves the test and fails it.
    try {
      std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(bad, "hostile");
      // Whatever it accepts is a finite number, and it writes it back as such.
      EXPECT_EQ(open->CurrentText().find("inf"), std::string::npos);
      EXPECT_EQ(open->CurrentText().find("nan"), std::string::npos);
    } catch (const StdEditError& e) {
      // The refusal must name the document, for which the name given to OpenText is looked for.
      EXPECT_NE(std::string(e.what()).find("hostile"), std::string::npos) << e.what();
    }
  }
}

// Edits the three rows one after another in one session, then checks the saved text, so a later
// edit that damages an earlier row is also caught.
TEST(HostileFile, StoredValuesOutsideTheLinesSurviveAnEditOfTheRow) {
  // In the raw string the backslashes reach the parser as JSON escapes, so the first name really
  // contains quotes.
  const std::string text =
      R"({"format": "torvex-standard", "version": 1, "name": "H", "lateType": "ORKStd_Standard",
    "readOnly": false, "notes": [], "sectionTypes": {
      "Sunk": ["Name", "Diameter", {"name": "Mode", "type": "integer"}, "CounterSunkDepth", "CounterSunkAngle", "CounterSunkDiameter"],
      "Taper": ["Name", "Diameter", "TaperAngle", {"name": "Anchor", "type": "integer"}]},
    "children": [{"name": "Units", "lateType": "ORKStd_Units", "children": [
        {"name": "Length", "lateType": "ORKStd_UnitEntry", "text": "mm"}, {"name": "Angle", "lateType": "ORKStd_UnitEntry", "text": "deg"}]},
      {"name": "CounterSunkHoleValues", "lateType": "ORKStd_CounterSunkHoleFormat", "sectionType": "Sunk",
       "rows": [["Ø6 \"x\"/ä", 6.6, 10, 3.4, 90, 13.44], ["M8", 9, -1, 0, 90, 17.92]]},
      {"name": "TaperedHoleValues", "lateType": "ORKStd_TaperedHoleFormat", "sectionType": "Taper",
       "rows": [["P/6", 6, 0.573, 3]]}]}
)";
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(text, "hostile");
  // Built on the open standard, so it is declared after it and destroyed before it.
  StdEditorSession session(*open);
  for (const char* row :
       {"CounterSunkHoleValues#1", "CounterSunkHoleValues#2", "TaperedHoleValues#1"}) {
    SCOPED_TRACE(row);
    session.Select(row);
    auto* diameter =
        dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(session.Editor(), "DiamSpinner"));
    // 7.0 differs from the stored 6.6, 9 and 6, so each commit has a change to write.
    ASSERT_TRUE(ORKUserActions::Set(diameter, 7.0));
    EXPECT_EQ(session.Commit().Code, S_OK);
  }
  const std::string saved = open->CurrentText();
  // Opening the saved text again proves that it can be read; a refusal would throw and fail the
  // test.
  std::unique_ptr<StdOpenStandard> again = StdOpenStandard::OpenText(saved, "saved");
  // Each fragment joins the name, the new 7 and the untouched value, which ties them to one row.
  // The comma or bracket at the end makes the last number match in full, so 10 cannot pass as the
  // start of 100.
  EXPECT_NE(saved.find("\"Ø6 \\\"x\\\"/ä\", 7, 10,"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"M8\", 7, -1,"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"P/6\", 7, 0.573, 3]"), std::string::npos) << saved;
}
