// An open standard knows whether it changed, and saves an unchanged one as the very bytes it was
// read from while the file still holds them.
#include <gtest/gtest.h>

#include "MiniStandard.h"
#include "ORKStandard.h"
#include "StdOpenStandard.h"
#include "TempFolder.h"

TEST(StdOpenStandard, ChangedFollowsWritesThatChangeSomething) {
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenText(MiniStandard::Text(), "m");
  ORKStandardValue& values = *open->Standard().Values();
  const int section = values.FindSection("Mini/CounterBoredHoleValues");
  ASSERT_GE(section, 0);
  EXPECT_FALSE(open->Changed());
  ASSERT_EQ(values.WriteCell(section, 2, 1, 3.4), S_OK);  // the value it holds
  ASSERT_EQ(values.WriteCell(section, 1, 1, ORKUnicodeString("M3")), S_OK);
  EXPECT_FALSE(open->Changed());
  ASSERT_EQ(values.WriteCell(section, 2, 1, 3.5), S_OK);
  EXPECT_TRUE(open->Changed());
}

TEST(StdOpenStandard, UnchangedFileIsSavedAsItsBytesOnlyWhileTheFileHoldsThem) {
  TempFolder dir;
  const std::string layout = MiniStandard::Json().dump(5);  // not the canonical form
  const std::string file = dir.Write("mini.json", layout);
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(file);
  open->SaveTo(dir.File("same.json"));
  EXPECT_EQ(TempFolder::Read(dir.File("same.json")), layout);
  // Someone rewrote the file meanwhile: its new bytes are not this standard's to save.
  dir.Write("mini.json", MiniStandard::Json().dump(1));
  open->SaveTo(dir.File("after.json"));
  EXPECT_EQ(TempFolder::Read(dir.File("after.json")), open->CurrentText());
}
