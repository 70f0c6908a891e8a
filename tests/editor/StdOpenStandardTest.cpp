// An open standard knows whether it changed, and saves an unchanged one as the very bytes it was
// read from while the file still holds them.
#include <gtest/gtest.h>

#include <limits>

#include "MiniStandard.h"
#include "ORKStandard.h"
#include "StdEditError.h"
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

// A file larger than the pieces it is hashed in when looked at again (and not a multiple of a
// word long), saved over itself unchanged and then changed: neither is taken for someone else's
// change.
TEST(StdOpenStandard, LargeFileSavedOverItselfIsNotTakenForChangedOnDisk) {
  TempFolder dir;
  nlohmann::ordered_json j = MiniStandard::Json();
  for (int i = 0; i < 4000; ++i)
    j["children"][1]["rows"].push_back({"R" + std::to_string(i), 1.5 + i, 8, 3});
  std::string layout = j.dump(3);
  layout += std::string(7 - layout.size() % 8, ' ');
  ASSERT_GT(layout.size(), 200000u);
  const std::string file = dir.Write("large.json", layout);
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(file);
  EXPECT_EQ(open->ChangedOnDisk(), "");
  open->SaveTo(file);
  EXPECT_EQ(TempFolder::Read(file), layout);
  ORKStandardValue& values = *open->Standard().Values();
  ASSERT_EQ(values.WriteCell(values.FindSection("Mini/CounterBoredHoleValues"), 2, 1, 9.5), S_OK);
  open->SaveTo(file);
  EXPECT_EQ(TempFolder::Read(file), open->CurrentText());
  EXPECT_FALSE(open->Changed());  // saved over its file
  // Written in pieces: what it knows of the file it wrote is still the file.
  ASSERT_EQ(values.WriteCell(values.FindSection("Mini/CounterBoredHoleValues"), 2, 2, 7.25), S_OK);
  EXPECT_NO_THROW(open->SaveTo(file));
  EXPECT_EQ(TempFolder::Read(file), open->CurrentText());
}

TEST(StdOpenStandard, ASaveRefusedAfterItsFirstPiecesLeavesTheFileAndNoTemporary) {
  TempFolder dir;
  nlohmann::ordered_json j = MiniStandard::Json();
  for (int i = 0; i < 4000; ++i)
    j["children"][1]["rows"].push_back({"R" + std::to_string(i), 1.5 + i, 8, 3});
  const std::string file = dir.Write("large.json", j.dump());
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(file);
  ORKStandardValue& values = *open->Standard().Values();
  const int section = values.FindSection("Mini/CounterBoredHoleValues");
  // A number no file can hold, in the last row: the text before it is already written.
  ASSERT_EQ(values.WriteCell(section, 2, values.RowCount(section),
                             std::numeric_limits<double>::infinity()),
            S_OK);
  EXPECT_THROW(open->SaveTo(file), StdEditError);
  EXPECT_EQ(TempFolder::Read(file), j.dump());
  EXPECT_EQ(dir.Listing(), "large.json ");
}

// A change saved elsewhere is still a change to the file the standard was read from: saving
// over that file afterwards writes it, not the bytes read.
TEST(StdOpenStandard, ChangesSavedElsewhereStillReachTheOwnFile) {
  TempFolder dir;
  const std::string layout = MiniStandard::Json().dump(5);
  const std::string file = dir.Write("mini.json", layout);
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(file);
  ORKStandardValue& values = *open->Standard().Values();
  ASSERT_EQ(values.WriteCell(values.FindSection("Mini/CounterBoredHoleValues"), 2, 1, 9.5), S_OK);
  open->SaveTo(dir.File("copy.json"));
  EXPECT_TRUE(open->Changed());
  open->SaveTo(file);
  EXPECT_EQ(TempFolder::Read(file), open->CurrentText());
  EXPECT_NE(TempFolder::Read(file), layout);
  EXPECT_FALSE(open->Changed());
}
