// Saving replaces the file whole or not at all.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <functional>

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
      {dir.File("taken"), "it is a folder, not a regular file"},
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

namespace {
// The exit code an attempt to save ends with; 0 when it saved.
int SaveCode(const std::string& path, const std::string& bytes, std::string* message = nullptr) {
  try {
    StdFileSaver::Save(path, bytes);
    return 0;
  } catch (const StdEditError& e) {
    if (message) *message = e.what();
    return e.ExitCode();
  }
}

// Runs body in a child process as the user and groups given (the suite may run as root, who
// writes anything); its exit code, or 99 when it could not become that user.
int AsUser(uid_t uid, gid_t gid, std::vector<gid_t> groups, const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 &&
        (setgroups(groups.size(), groups.data()) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
      _exit(99);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}
}  // namespace

// What is not a plain file the user may write is left as it is, with a message saying why.
TEST(StdFileSaver, RefusesTargetsThatAreNotWritableRegularFiles) {
  TempFolder dir;
  mkfifo(dir.File("fifo").c_str(), 0644);
  symlink("fifo", dir.File("to-fifo").c_str());
  symlink("loop-b", dir.File("loop-a").c_str());
  symlink("loop-a", dir.File("loop-b").c_str());
  chmod(dir.Write("released.json", "old").c_str(), 0444);
  dir.Write("linked.json", "old");
  link(dir.File("linked.json").c_str(), dir.File("other-name.json").c_str());
  const struct {
    std::string Path;
    int Code;
    const char* Says;
  } cases[] = {
      {dir.File("fifo"), 2, "it is a FIFO, not a regular file"},
      {dir.File("to-fifo"), 2, "/fifo is a FIFO, not a regular file"},
      {dir.File("loop-a"), 2, "its symbolic links lead in a loop"},
      {"", 2, "the file name is empty"},
      {dir.File("released.json"), 1, "the file is read-only (mode 0444)"},
      {dir.File("linked.json"), 1, "the file has 2 hard links"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    std::string message;
    EXPECT_EQ(SaveCode(c.Path, "new", &message), c.Code);
    EXPECT_NE(message.find(c.Says), std::string::npos) << message;
  }
  struct stat st {};
  EXPECT_TRUE(lstat(dir.File("fifo").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
  EXPECT_TRUE(lstat(dir.File("loop-a").c_str(), &st) == 0 && S_ISLNK(st.st_mode));
  EXPECT_EQ(TempFolder::Read(dir.File("released.json")), "old");
  EXPECT_EQ(TempFolder::Read(dir.File("other-name.json")), "old");
  EXPECT_EQ(dir.Listing(), "fifo linked.json loop-a loop-b other-name.json released.json to-fifo ");
}

TEST(StdFileSaver, RefusesAFileTheUserMayNotWrite) {
  TempFolder dir;
  chmod(dir.Path().c_str(), 0777);
  const std::string path = dir.Write("theirs.json", "old");  // root's, 0644
  const int code = AsUser(65534, 65534, {}, [&] { return SaveCode(path, "new"); });
  EXPECT_EQ(code, 1) << "99: could not become another user";
  EXPECT_EQ(TempFolder::Read(path), "old");
}

TEST(StdFileSaver, ADanglingLinkGetsItsFileMadeAndStaysALink) {
  TempFolder dir;
  mkdir(dir.File("sub").c_str(), 0755);
  symlink("sub/middle", dir.File("link.json").c_str());  // link -> middle -> final, not there yet
  symlink("final.json", dir.File("sub/middle").c_str());
  StdFileSaver::Save(dir.File("link.json"), "new");
  EXPECT_EQ(TempFolder::Read(dir.File("sub/final.json")), "new");
  struct stat st {};
  EXPECT_TRUE(lstat(dir.File("link.json").c_str(), &st) == 0 && S_ISLNK(st.st_mode));
  EXPECT_TRUE(lstat(dir.File("sub/middle").c_str(), &st) == 0 && S_ISLNK(st.st_mode));
}

// A team file 1001:2000 0664 saved by a member of group 2000 stays the team's; root keeps the
// owner as well.
TEST(StdFileSaver, KeepsTheGroupAndForRootTheOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "making files of other users needs root";
  TempFolder dir;
  chmod(dir.Path().c_str(), 0777);
  const std::string team = dir.Write("team.json", "old");
  ASSERT_EQ(chown(team.c_str(), 1001, 2000), 0);
  chmod(team.c_str(), 0664);
  EXPECT_EQ(AsUser(1002, 1002, {1002, 2000}, [&] { return SaveCode(team, "new"); }), 0);
  struct stat st {};
  stat(team.c_str(), &st);
  EXPECT_EQ(TempFolder::Read(team), "new");
  EXPECT_EQ(st.st_gid, 2000u);
  EXPECT_EQ(st.st_uid, 1002u);  // an ordinary user cannot give a file away
  EXPECT_EQ(st.st_mode & 07777, 0664u);

  ASSERT_EQ(chown(team.c_str(), 1001, 2000), 0);
  StdFileSaver::Save(team, "by root");
  stat(team.c_str(), &st);
  EXPECT_EQ(st.st_uid, 1001u);
  EXPECT_EQ(st.st_gid, 2000u);

  // Not a member of the file's group: the save would take the file from the group.
  ASSERT_EQ(chown(team.c_str(), 1001, 2000), 0);
  chmod(team.c_str(), 0666);
  EXPECT_EQ(AsUser(1003, 1003, {1003}, [&] { return SaveCode(team, "lost"); }), 1);
  EXPECT_EQ(TempFolder::Read(team), "by root");
  EXPECT_EQ(dir.Listing(), "team.json ");
}

// Only this user's temporaries of this target, old enough that no save is still writing them.
TEST(StdFileSaver, RemovesItsOwnStaleTemporariesOfTheTarget) {
  TempFolder dir;
  const std::string path = dir.Write("holes.json", "old");
  const timespec old[2] = {{std::time(nullptr) - StdFileSaver::StaleSeconds - 60, 0},
                           {std::time(nullptr) - StdFileSaver::StaleSeconds - 60, 0}};
  for (const char* name :
       {".holes.json.tmp-aB3xY9", ".holes.json.tmp-zzzzzz", ".other.json.tmp-aB3xY9",
        ".holes.json.tmp-aB3", "holes.json.tmp-aB3xY9"}) {
    dir.Write(name, "left over");
    utimensat(AT_FDCWD, dir.File(name).c_str(), old, 0);
  }
  dir.Write(".holes.json.tmp-Fresh1", "being written");
  StdFileSaver::Save(path, "new");
  EXPECT_EQ(dir.Listing(),
            ".holes.json.tmp-Fresh1 .holes.json.tmp-aB3 .other.json.tmp-aB3xY9 holes.json "
            "holes.json.tmp-aB3xY9 ");
}
