// A standards file that someone else changes while it is open: the save over it is refused and
// says why, the standard can be read again, and a second editor opening it is told who has it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "MiniStandard.h"
#include "StdEditError.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdOpenStandard.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "StdeditTalk.h"
#include "TempFolder.h"

namespace {
int SaveCode(StdOpenStandard& open, const std::string& path, std::string* message = nullptr) {
  try {
    open.SaveTo(path);
    return 0;
  } catch (const StdEditError& e) {
    if (message) *message = e.what();
    return e.ExitCode();
  }
}

double Depth(const std::string& path, std::size_t row) {
  const StdDocument d = StdFileLoader::LoadFile(path).Document;
  return std::get<double>(d.Children[1].Rows[row][3]);
}

}  // namespace

// Every way the file can change under the editor, down to bytes changed with size and time
// kept: the save over it is refused (exit 1), the other change stays, and after a reload the
// save goes through.
TEST(SharedFile, ASaveOverAFileChangedOnDiskIsRefusedUntilReloaded) {
  TempFolder dir;
  const std::string text = MiniStandard::Text();
  const std::string path = dir.File("mini.json");
  std::string changed = text;
  changed.replace(changed.find("\"M4\""), 4, "\"M5\"");  // same size
  const struct {
    const char* Change;
    std::function<void()> Do;
    const char* Says;
  } cases[] = {
      {"replaced",
       [&] {
         dir.Write("new.json", changed);
         std::rename(dir.File("new.json").c_str(), path.c_str());
       },
       "another file took its place"},
      {"grown", [&] { dir.Write("mini.json", changed + "\n"); }, "its size changed"},
      {"same size and time",
       [&] {
         struct stat st {};
         stat(path.c_str(), &st);
         int fd = open(path.c_str(), O_WRONLY);
         ASSERT_EQ(pwrite(fd, changed.data(), changed.size(), 0),
                   static_cast<ssize_t>(changed.size()));
         close(fd);
         const timespec times[2] = {st.st_atim, st.st_mtim};
         utimensat(AT_FDCWD, path.c_str(), times, 0);
       },
       "its contents changed"},
      {"removed", [&] { std::filesystem::remove(path); }, "it was removed"},
      // Saving through the link would write the standard into the other file.
      {"a link in its place",
       [&] {
         dir.Write("other.json", changed);
         std::rename(path.c_str(), dir.File("moved.json").c_str());
         ASSERT_EQ(symlink("other.json", path.c_str()), 0);
       },
       "another file took its place"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Change);
    std::filesystem::remove(path);
    dir.Write("mini.json", text);
    std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(path);
    c.Do();
    const bool gone = !TempFolder::Exists(path);
    const std::string theirs = gone ? std::string() : TempFolder::Read(path);
    std::string message;
    EXPECT_EQ(SaveCode(*open, path, &message), 1);
    EXPECT_NE(message.find(path + ": cannot save: the file changed on disk since it was opened (" +
                           c.Says + "); reload it, or save elsewhere"),
              std::string::npos)
        << message;
    EXPECT_EQ(TempFolder::Exists(path), !gone);
    if (!gone) {
      EXPECT_EQ(TempFolder::Read(path), theirs);
    }
    EXPECT_NE(open->ChangedOnDisk(), "") << "so the session and the window offer to reload";
    EXPECT_EQ(SaveCode(*open, dir.File("elsewhere.json")), 0);
    if (gone) continue;
    open->Reload();
    EXPECT_EQ(SaveCode(*open, path), 0);
    EXPECT_EQ(TempFolder::Read(path), theirs);
    EXPECT_EQ(SaveCode(*open, path), 0) << "its own save is no change by someone else";
  }
}

// Two editors of one file, each changing another row: the second to save is told, and the
// first one's change is what the file holds.
TEST(SharedFile, TwoEditorsOfOneFileLoseNoChangeSilently) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  TempFolder dir;
  const std::string path = dir.Write("mini.json", MiniStandard::Text());
  StdeditTalk first({"edit", path});
  first.Say("select CounterBoredHoleValues/M3\nset CBDepthSpinner 3.1\ncommit\n");
  ASSERT_NE(first.Await("committed M3").find("committed M3 (Counterbore depth 3.4 → 3.1 mm)"),
            std::string::npos);

  StdeditResult second =
      StdeditProcess::Run({"run", path, "-", "--in-place"},
                          "select CounterBoredHoleValues/M4\nset CBDepthSpinner 4.2\ncommit\n");
  EXPECT_EQ(second.ExitCode, 0) << second.Err;
  // The program's name as the system knows it (a tool running it may show its own).
  EXPECT_NE(second.Err.find(path + " is also open in "), std::string::npos) << second.Err;
  EXPECT_NE(second.Err.find(" (process " + std::to_string(first.Pid()) + ", user "),
            std::string::npos)
      << second.Err;
  EXPECT_NE(second.Err.find("if it saves first, saving here is refused"), std::string::npos);

  first.Say("save\n");
  const std::string said = first.Await("reload it, or save elsewhere");
  EXPECT_EQ(first.End(), 1) << said;
  EXPECT_NE(said.find("stdedit: -:4: " + path + ": cannot save: the file changed on disk"),
            std::string::npos)
      << said;
  EXPECT_DOUBLE_EQ(Depth(path, 1), 4.2);
  EXPECT_DOUBLE_EQ(Depth(path, 0), 3.4);

  // Read again, the session edits what the file now holds.
  StdeditTalk third({"edit", path});
  third.Say(
      "select CounterBoredHoleValues/M3\nset CBDepthSpinner 3.1\ncommit\nreload\n"
      "select CounterBoredHoleValues/M3\nset CBDepthSpinner 3.2\ncommit\nsave\n");
  EXPECT_EQ(third.End(), 0);
  EXPECT_DOUBLE_EQ(Depth(path, 0), 3.2);
  EXPECT_DOUBLE_EQ(Depth(path, 1), 4.2);
}

// A standard opened through a link that is then pointed at another file: the save through the
// link is refused, and the other file keeps what it holds.
TEST(SharedFile, ALinkPointedElsewhereIsAChangeOnDisk) {
  TempFolder dir;
  const std::string text = MiniStandard::Text();
  dir.Write("a.json", text);
  const std::string other = dir.Write("b.json", text + "\n");
  const std::string link = dir.File("link.json");
  ASSERT_EQ(symlink("a.json", link.c_str()), 0);
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(link);
  ASSERT_EQ(unlink(link.c_str()), 0);
  ASSERT_EQ(symlink("b.json", link.c_str()), 0);
  std::string message;
  EXPECT_EQ(SaveCode(*open, link, &message), 1);
  EXPECT_NE(message.find("changed on disk since it was opened (another file took its place)"),
            std::string::npos)
      << message;
  EXPECT_EQ(TempFolder::Read(other), text + "\n");
  EXPECT_NE(open->ChangedOnDisk(), "");
}

// Two saves over one file that overlap: while the first holds the file between its check and its
// replace (paused there by the test hook), the second is refused, and the file ends with the
// first one's change and no temporary file of either.
TEST(SharedFile, OfTwoOverlappingSavesOneIsRefused) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  TempFolder dir;
  const std::string path = dir.Write("mini.json", MiniStandard::Text());
  const std::string first =
      dir.Write("first.txt", "select CounterBoredHoleValues/M3\nset CBDepthSpinner 3.1\ncommit\n");
  const std::string second =
      dir.Write("second.txt", "select CounterBoredHoleValues/M4\nset CBDepthSpinner 4.2\ncommit\n");
  ASSERT_EQ(setenv("STDEDIT_TEST_SAVE_PAUSE", "1", 1), 0);
  StdeditTalk paused({"run", path, first, "--in-place"});
  unsetenv("STDEDIT_TEST_SAVE_PAUSE");
  const std::string said = paused.Await("save paused");
  ASSERT_NE(said.find("stdedit: test hook: save paused before replacing " + path),
            std::string::npos)
      << said;

  const StdeditResult late = StdeditProcess::Run({"run", path, second, "--in-place"});
  EXPECT_EQ(late.ExitCode, 1) << late.Err;
  EXPECT_NE(late.Err.find("stdedit: " + path +
                          ": cannot save: the file changed on disk since it was opened (another "
                          "save is replacing it now); reload it, or save elsewhere"),
            std::string::npos)
      << late.Err;
  EXPECT_EQ(paused.End(), 0);
  EXPECT_DOUBLE_EQ(Depth(path, 0), 3.1);
  EXPECT_DOUBLE_EQ(Depth(path, 1), 4.4);
  EXPECT_EQ(dir.Listing(), "first.txt mini.json second.txt ");
}

// What the window's export does: bytes other than the standard, written over the file of a
// standard that is open, are refused; once it is closed the file is anyone's again.
TEST(SharedFile, NothingElseIsWrittenOverTheFileOfAnOpenStandard) {
  TempFolder dir;
  const std::string path = dir.Write("mini.json", MiniStandard::Text());
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(path);
  try {
    StdFileSaver::Save(path, "Name\nM3\n");
    ADD_FAILURE() << "written over the open standard";
  } catch (const StdEditError& e) {
    EXPECT_EQ(e.ExitCode(), 1);
    EXPECT_NE(std::string(e.what()).find(path + ": cannot write: it is " + path), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(TempFolder::Read(path), MiniStandard::Text());
  EXPECT_EQ(SaveCode(*open, path), 0) << "its own save goes through";
  open.reset();
  StdFileSaver::Save(path, "Name\nM3\n");
  EXPECT_EQ(TempFolder::Read(path), "Name\nM3\n");
}
