// Saving when the system says no: no permission on the folder, the folder gone, the disk full
// (a small tmpfs when one can be mounted, and a file size limit), and the program's writes refused
// at chosen bytes while it saves a large standard. The error is reported and the file on disk is
// always a whole standard: the old one, or (only after a save that completed) the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "StandardText.h"
#include "StdEditError.h"
#include "StdOpenStandard.h"
#include "SweepReport.h"

namespace {
// Opens the standard at path, and saves the one text given over it; true when it saved.
bool SaveOver(const std::string& path, const std::string& newText, std::string* error = nullptr) {
  try {
    std::unique_ptr<StdOpenStandard> fresh = StdOpenStandard::OpenText(newText, "new");
    fresh->SaveTo(path);
    return true;
  } catch (const StdEditError& e) {
    if (error) *error = e.what();
    return false;
  }
}

// Runs body in a child process and gives its exit code (-signal when killed).
int InChild(const std::function<int()>& body) {
  std::fflush(nullptr);  // or the child flushes the parent's pending output a second time
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

struct Folder {
  std::string Path = StandardText::NewFolder();
  ~Folder() {
    chmod(Path.c_str(), 0700);
    StandardText::RemoveFolder(Path);
  }
};
}  // namespace

TEST(SaveFailure, NoPermissionReportsAndKeepsTheFile) {
  Folder f;
  const std::string path = f.Path + "/std.json";
  const std::string original = StandardText::Make(2);
  StandardText::Write(path, original);
  chmod(f.Path.c_str(), 0555);
  // Root writes anywhere: the save runs as an ordinary user then.
  const int code = InChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    std::string error;
    if (SaveOver(path, StandardText::Make(5), &error)) return 1;
    return error.find("cannot save") != std::string::npos ? 0 : 2;
  });
  EXPECT_EQ(code, 0) << "1: saved anyway, 2: not the save's error, 3: could not drop root";
  EXPECT_EQ(StandardText::Read(path), original);
  EXPECT_EQ(StandardText::Listing(f.Path), "std.json");
}

TEST(SaveFailure, FolderGoneReportsAndCreatesNothing) {
  Folder f;
  const std::string folder = f.Path + "/sub";
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/std.json";
  StandardText::Write(path, StandardText::Make(2));
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(path);
  StandardText::RemoveFolder(folder);
  EXPECT_THROW(open->SaveTo(path), StdEditError);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(SaveFailure, FileSizeLimitReportsAndKeepsTheFile) {
  Folder f;
  const std::string path = f.Path + "/std.json";
  const std::string original = StandardText::Make(2);
  StandardText::Write(path, original);
  const std::string bigger = StandardText::Make(2000);
  const int code = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);  // so the write fails with EFBIG instead of killing the program
    const rlimit limit{16384, 16384};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    std::string error;
    if (SaveOver(path, bigger, &error)) return 1;
    return error.find("cannot save") != std::string::npos ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(StandardText::Read(path), original);
  EXPECT_EQ(StandardText::Listing(f.Path), "std.json");
}

TEST(SaveFailure, FullDiskReportsAndKeepsTheFile) {
  Folder f;
  const std::string mountPoint = f.Path + "/disk";
  std::filesystem::create_directory(mountPoint);
  if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here; the file size limit case covers a refused write";
  const std::string path = mountPoint + "/std.json";
  const std::string original = StandardText::Make(2);
  StandardText::Write(path, original);
  std::string error;
  EXPECT_FALSE(SaveOver(path, StandardText::Make(3000), &error));
  EXPECT_NE(error.find("No space"), std::string::npos) << error;
  EXPECT_EQ(StandardText::Read(path), original);
  EXPECT_EQ(StandardText::Listing(mountPoint), "std.json");
  umount(mountPoint.c_str());
}

#ifdef STDEDIT_PROGRAM
namespace {
// Runs the program on file with script, saving in place. With a limit, the system refuses the
// write that would take a file past limit bytes (the program ignores SIGXFSZ, which would kill
// it): loading writes nothing, so that is the chosen write of the new standard's temporary file.
// Its standard error goes to err.
pid_t StartProgram(const std::string& file, const std::string& script, rlim_t limit = RLIM_INFINITY,
                   const std::string& err = "/dev/null") {
  std::fflush(nullptr);  // or the child flushes the parent's pending output a second time
  const pid_t pid = fork();
  if (pid == 0) {
    freopen("/dev/null", "w", stdout);
    if (limit != RLIM_INFINITY) {
      freopen(err.c_str(), "w", stderr);
      signal(SIGXFSZ, SIG_DFL);  // as a shell starts it
      const rlimit noCore{0, 0};
      const rlimit size{limit, limit};
      if (setrlimit(RLIMIT_CORE, &noCore) != 0 || setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(126);
    }
    execl(STDEDIT_PROGRAM, STDEDIT_PROGRAM, "run", file.c_str(), script.c_str(), "--in-place",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

bool TemporaryFileIn(const std::string& folder) {
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().find(".tmp-") != std::string::npos) return true;
  return false;
}
}  // namespace

// The program saving a standard of 20 000 rows over its file, its write refused at chosen bytes
// of the new file (its first byte, early, halfway, its last byte): it says why and exits 2
// instead of dying of SIGXFSZ, the file is always the old standard, no partial temporary file is
// left, and a save whose every byte fits replaces it by the whole new one.
TEST(SaveFailure, RefusedWritesDuringALargeSaveLeaveAWholeFile) {
  Folder f;
  const std::string path = f.Path + "/big.json";
  const std::string script = f.Path + "/edit.txt";
  const std::string original = StandardText::Make(20000);
  StandardText::Write(path, original);
  StandardText::Write(script, "select SimpleHoleValues/M7\nset DiamSpinner 7.75\ncommit\n");
  // A whole run, on a copy, gives the new file.
  const std::string copy = f.Path + "/copy.json";
  std::filesystem::copy_file(path, copy);
  int status = 0;
  waitpid(StartProgram(copy, script), &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string expected = StandardText::Read(copy);
  ASSERT_NE(expected, original);
  ASSERT_GT(expected.size(), 8192u);
  std::filesystem::remove(copy);

  const rlim_t size = expected.size();
  const std::string err = f.Path + "/err.txt";
  int refused = 0;
  for (rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{4096}, size / 2, size - 1}) {
    SCOPED_TRACE(testing::Message() << "refused at byte " << limit << " of " << size);
    waitpid(StartProgram(path, script, limit, err), &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2)
        << "status " << status << (WIFSIGNALED(status) ? ": killed" : "");
    const std::string said = StandardText::Read(err);
    // The message is a file too: under a limit of a byte or none it cannot be written either.
    if (limit < 4096 || said.find("cannot save: cannot write: File too large") != std::string::npos)
      ++refused;
    const std::string now = StandardText::Read(path);
    EXPECT_TRUE(now == original) << "left " << now.size() << " bytes";
    EXPECT_FALSE(TemporaryFileIn(f.Path));
    std::filesystem::remove(err);
  }
  EXPECT_EQ(refused, 5) << "a refused write was not reported as such";
  // Every byte of the new file fits: the save completes.
  waitpid(StartProgram(path, script, size), &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_TRUE(StandardText::Read(path) == expected);
  EXPECT_FALSE(TemporaryFileIn(f.Path));
  SweepReport::Line("[ refuse   ] 5 writes refused in a save of " + std::to_string(size) +
                    " bytes, " + std::to_string(refused) + " reported as too large");
}
#endif
