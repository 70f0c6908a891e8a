// Saving replaces the file whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "StdEditError.h"
#include "StdFileSaver.h"
#include "TempFolder.h"

TEST(StdFileSaver, ReplacesTheFileKeepingItsPermissions) {
  TempFolder dir;
  std::string path = dir.Write("holes.json", "old");
  chmod(path.c_str(), 0640);
  StdFileSaver::Save(path, "new contents");
  EXPECT_EQ(TempFolder::Read(path), "new contents");
  struct stat st {};
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.Listing(), "holes.json ");  // no temporary file left
}

TEST(StdFileSaver, FailureLeavesTheTargetAsItWasAndNoTemporaryFile) {
  TempFolder dir;
  mkdir(dir.File("taken").c_str(), 0755);  // a folder where the file should go: the rename fails
  dir.Write("taken/keep", "x");
  const struct {
    std::string Path;
    const char* Reason;
  } cases[] = {
      {dir.File("missing/holes.json"), "cannot create a temporary file"},
      {dir.File("taken"), "cannot replace the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    try {
      StdFileSaver::Save(c.Path, "data");
      ADD_FAILURE() << "saved";
    } catch (const StdEditError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Path + ": cannot save: " + c.Reason),
                std::string::npos)
          << e.what();
    }
  }
  EXPECT_EQ(TempFolder::Read(dir.File("taken/keep")), "x");
  EXPECT_EQ(dir.Listing(), "taken ");
}

TEST(StdFileSaver, WritesThroughASymbolicLink) {
  TempFolder dir;
  std::string real = dir.Write("real.json", "old");
  symlink(real.c_str(), dir.File("link.json").c_str());
  StdFileSaver::Save(dir.File("link.json"), "new");
  EXPECT_EQ(TempFolder::Read(real), "new");
  struct stat st {};
  lstat(dir.File("link.json").c_str(), &st);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}
