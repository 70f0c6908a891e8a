// Saving when the system says no: no permission on the folder, the folder gone, the disk full
// (a small tmpfs when one can be mounted, and a file size limit), and the program killed in the
// middle of saving a large standard. The error is reported and the file on disk is always a
// whole standard: the old one, or (only after a save that completed) the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "StandardText.h"
#include "StdEditError.h"
#include "StdOpenStandard.h"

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
pid_t StartProgram(const std::string& file, const std::string& script) {
  const pid_t pid = fork();
  if (pid == 0) {
    freopen("/dev/null", "w", stdout);
    execl(STDEDIT_PROGRAM, STDEDIT_PROGRAM, "run", file.c_str(), script.c_str(), "--in-place",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// The program as a user runs it under a file size limit (ulimit -f).
int RunLimited(const std::vector<std::string>& args, rlim_t limit, const std::string& err) {
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit l{limit, limit};
    setrlimit(RLIMIT_FSIZE, &l);
    freopen("/dev/null", "w", stdout);
    freopen(err.c_str(), "w", stderr);
    std::vector<char*> argv{const_cast<char*>(STDEDIT_PROGRAM)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(STDEDIT_PROGRAM, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool TemporaryFileIn(const std::string& folder) {
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().find(".tmp-") != std::string::npos) return true;
  return false;
}
}  // namespace

// The program saving a standard of 20 000 rows over its file, killed while it loads and at
// moments from the instant its temporary file appears: the file is always the old standard or
// the whole new one.
TEST(SaveFailure, KillDuringALargeSaveLeavesAWholeFile) {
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
  std::filesystem::remove(copy);

  int midSave = 0;
  for (int delayMs : {-1, 0, 0, 1, 2, 4, 8, 16}) {
    const pid_t pid = StartProgram(path, script);
    if (delayMs < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // still loading
    } else {
      for (int waited = 0; waited < 60000 && !TemporaryFileIn(f.Path); ++waited)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    const std::string now = StandardText::Read(path);
    EXPECT_TRUE(now == original || now == expected)
        << "kill after " << delayMs << " ms left " << now.size() << " bytes";
    if (TemporaryFileIn(f.Path)) ++midSave;
    for (const auto& e : std::filesystem::directory_iterator(f.Path))
      if (e.path().filename().string().find(".tmp-") != std::string::npos)
        std::filesystem::remove(e.path());
  }
  EXPECT_GT(midSave, 0) << "no kill came while the new file was being written";
  std::cout << "[ kill     ] 8 kills of a save of " << expected.size() << " bytes, " << midSave
            << " in the middle of writing the new file\n";
}

// Past the limit the save answers with the system's reason instead of the program dying of
// SIGXFSZ, and leaves no partial temporary file.
TEST(SaveFailure, TheProgramUnderAFileSizeLimitSaysSo) {
  Folder f;
  const std::string path = f.Path + "/big.json";
  const std::string original = StandardText::Make(2000);
  StandardText::Write(path, original);
  StandardText::Write(f.Path + "/edit.txt",
                      "select SimpleHoleValues/M7\nset DiamSpinner 7.75\ncommit\n");
  const std::string err = f.Path + "/err.txt";
  const int code =
      RunLimited({"run", path, f.Path + "/edit.txt", "--in-place"}, original.size() / 2, err);
  EXPECT_EQ(code, 2) << "128 + " << SIGXFSZ << ": killed by SIGXFSZ";
  EXPECT_NE(StandardText::Read(err).find("cannot save: cannot write: File too large"),
            std::string::npos)
      << StandardText::Read(err);
  EXPECT_EQ(StandardText::Read(path), original);
  EXPECT_EQ(StandardText::Listing(f.Path), "big.json edit.txt err.txt");
}
#endif
