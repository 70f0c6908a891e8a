// Names and input that would drive a terminal (set its title, colours, clear it) are printed as
// escapes by every command, and input echoed in a message is cut.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "MiniStandard.h"
#include "StdSafeText.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "TempFolder.h"

namespace {
// Bytes a terminal acts on: C0 but newline (and a tab, which only moves to the next stop, as TSV
// needs), DEL, and C1 in UTF-8.
bool Raw(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7f) return true;
    if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0 &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80)
      return true;
  }
  return false;
}
}  // namespace

TEST(HostileText, NamesAreEscapedByTreeShowCheckAndMessages) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  TempFolder dir;
  const std::string evil =
      "\x1b]0;PWNED\x07\x1b[31mRED\x7f\xc2\x9b"
      "2J";
  const std::string shown = "\\u001b]0;PWNED\\u0007\\u001b[31mRED\\u007f\\u009b2J";
  nlohmann::ordered_json j = MiniStandard::Json();
  j["children"][1]["rows"][0][0] = evil;
  j["children"][1]["rows"][1][0] = evil;  // repeated: check warns, naming it
  const std::string file = dir.Write("evil.json", j.dump(2));
  const struct {
    std::vector<std::string> Args;
    std::string Input;
    bool Names = true;  // the output names something hostile
    int Code = -1;      // the exit code, where the run must go to its end
  } runs[] = {
      {{"tree", file}, ""},
      {{"show", file, "CounterBoredHoleValues#1"}, ""},
      {{"dump", file, "CounterBoredHoleValues#1"}, ""},
      {{"check", file}, ""},
      {{"run", file, "-"},
       "select CounterBoredHoleValues#1\ntype DescEditor " + evil + "\nshow\ndump\n"},
      {{"run", file, "-"}, "select CounterBoredHoleValues/" + evil + "x\n"},
      {{"run", file, "-"}, evil + "\n"},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.Args.front() + " " + r.Input);
    const StdeditResult result = StdeditProcess::Run(r.Args, r.Input);
    EXPECT_FALSE(Raw(result.Out)) << result.Out;
    EXPECT_FALSE(Raw(result.Err)) << result.Err;
    EXPECT_NE((result.Out + result.Err).find(shown), std::string::npos) << result.Out << result.Err;
  }
}

TEST(HostileText, InputEchoedInAMessageIsCut) {
  TempFolder dir;
  nlohmann::ordered_json j = MiniStandard::Json();
  const std::string key(1 << 20, 'k');
  j[key] = 1;
  const std::string file = dir.Write("long.json", j.dump());
  const std::string bad = dir.Write("bad.json", "{\"format\": \xff" + std::string(5000, 'x'));
  const struct {
    std::vector<std::string> Args;
    std::string Input;
    const char* Says;
  } runs[] = {
      {{"tree", file}, "", "unknown member \"kkkk"},
      {{"tree", bad}, "", "syntax error"},
      {{"run", "-"}, "select " + key + "\n", "no node \"kkkk"},
      {{"run", "-"}, key + "\n", "unknown verb \"kkkk"},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.Args.front());
    const StdeditResult result = StdeditProcess::Run(r.Args, r.Input);
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_NE(result.Err.find(r.Says), std::string::npos) << result.Err.substr(0, 400);
    // A name of 1048576 characters goes in and under 1000 bytes come out, while the text in Says
    // proves that its start is kept. The failure texts are cut to 400 so that a miss does not
    // flood the log.
    EXPECT_LT(result.Err.size(), 1000u) << result.Err.substr(0, 400);
    EXPECT_FALSE(Raw(result.Err)) << result.Err.substr(0, 400);
  }
}

namespace {
const std::string kEvil =
    "\x1b]0;PWNED\x07\x1b[31mRED\x7f\xc2\x9b"
    "2J";
const std::string kShown = "\\u001b]0;PWNED\\u0007\\u001b[31mRED\\u007f\\u009b2J";

// The mini standard with the text in its name, its notes, a node's name, a column's name, a
// row's name and that column's cells.
nlohmann::ordered_json HostileStandard() {
  nlohmann::ordered_json j = MiniStandard::Json();
  j["name"] = "Mini" + kEvil;
  j["notes"] = {kEvil};
  j["sectionTypes"]["CB"].push_back({{"name", "Note" + kEvil}, {"type", "text"}});
  j["children"][1]["rows"] = {{"M3" + kEvil, 3.4, 6, 3.4, kEvil}, {"M4", 4.5, 8, 4.4, kEvil}};
  j["children"][2]["name"] = "Shell" + kEvil;
  return j;
}

// A child process whose name (as the system shows it) is hostile holds the lock on a file.
class HostileHolder {
 public:
  explicit HostileHolder(const std::string& path) {
    int ready[2];
    if (pipe(ready) != 0 || pipe(_Stop) != 0) return;
    _Pid = fork();
    if (_Pid == 0) {
      close(_Stop[1]);
      prctl(PR_SET_NAME, "\x1b[2J\x07\xc2\x9bx", 0, 0, 0);
      const int fd = open(path.c_str(), O_RDONLY);
      flock(fd, LOCK_EX);
      char c = 1;
      (void)!write(ready[1], &c, 1);
      (void)!read(_Stop[0], &c, 1);
      _exit(0);
    }
    char c = 0;
    close(_Stop[0]);
    close(ready[1]);
    (void)!read(ready[0], &c, 1);
    close(ready[0]);
  }
  ~HostileHolder() {
    close(_Stop[1]);
    if (_Pid > 0) waitpid(_Pid, nullptr, 0);
  }
  HostileHolder(const HostileHolder&) = delete;
  HostileHolder& operator=(const HostileHolder&) = delete;

 private:
  int _Stop[2] = {-1, -1};
  pid_t _Pid = -1;
};
}  // namespace

// Every command and every verb on a standard whose texts carry C0 and C1 controls and DEL: not
// one byte of them reaches standard output or standard error raw, whichever printer wrote it.
TEST(HostileText, EveryCommandAndVerbPrintsControlsAsEscapes) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  TempFolder dir;
  const std::string file = dir.Write("evil.json", HostileStandard().dump(2));
  nlohmann::ordered_json changed = HostileStandard();
  changed["children"][1]["rows"][1][0] = "M4" + kEvil;
  const std::string other = dir.Write("other.json", changed.dump(2));
  const std::string csv =
      dir.Write("evil.csv", "Name,Diameter [mm]\n\"M5" + kEvil + "\",5.5\nM4,4.6\n");
  const std::string badCsv = dir.Write("bad.csv", "Name,Dia" + kEvil + "\nM5,5.5\n");
  const std::string script =
      "select CounterBoredHoleValues#1\n"
      "type DescEditor " +
      kEvil +
      "\n"
      "discard\n"
      "set CBDiamSpinner 7\n"
      "commit\n"
      "show\n"
      "dump\n"
      "undo\n"
      "redo\n"
      "history\n"
      "find M\n"
      "find M3" +
      kEvil +
      "\n"
      "export CounterBoredHoleValues\n"
      "import CounterBoredHoleValues " +
      csv +
      "\n"
      "convert in\n"
      "select CounterBoredHoleValues\n"
      "click CreateButton\n"
      "type Editor M6" +
      kEvil +
      "\n"
      "pick ListStd 0\n"
      "ok\n"
      "click DeleteButton\n"
      "cancel\n"
      "save " +
      dir.File("saved.json") +
      "\n"
      "reload\n";
  const struct {
    std::vector<std::string> Args;
    std::string Input;
    bool Names = true;  // the output names something hostile
    int Code = -1;      // the exit code, where the run must go to its end
  } runs[] = {
      {{"tree", file}, ""},
      {{"show", file, "CounterBoredHoleValues#1"}, ""},
      {{"show", file, "CounterBoredHoleValues"}, ""},
      {{"dump", file, "CounterBoredHoleValues#1"}, ""},
      {{"check", "--all", file}, "", false},
      {{"table", file, "CounterBoredHoleValues"}, ""},
      {{"table", file, "CounterBoredHoleValues", "--format", "csv"}, ""},
      {{"table", file, "CounterBoredHoleValues", "--format", "json"}, ""},
      {{"export", file, "CounterBoredHoleValues"}, ""},
      {{"export", file, "CounterBoredHoleValues", "--format", "tsv"}, ""},
      // Its report counts rows and names no row here.
      {{"import", file, "CounterBoredHoleValues", csv, "--save", dir.File("i.json")}, "", false},
      {{"import", file, "CounterBoredHoleValues", badCsv, "--save", dir.File("j.json")}, ""},
      {{"diff", file, other}, ""},
      {{"diff", file, other, "--format", "json"}, ""},
      {{"convert", file, "--length", "in", "--save", dir.File("c.json")}, "", false},
      {{"run", file, "-"}, script, true, 0},
      {{"edit", file},
       "select CounterBoredHoleValues#1\nset CBDiamSpinner "
       "7\ncommit\nundo\nhistory\ntree\nhelp\nquit\n",
       true,
       0},
      {{"run", file, "-"}, "select CounterBoredHoleValues#1\nexpect DescEditor text x\n"},
      {{"run", file, "-"}, "select CounterBoredHoleValues#1\nchoose " + kEvil + " 1\n"},
      {{"run", file, "-"}, "select CounterBoredHoleValues/" + kEvil + "x\n"},
      {{"run", file, "-"}, kEvil + "\n"},
      {{"run", file, "-", "--save", dir.File(kEvil + "/out.json")},
       "select CounterBoredHoleValues#1\n"},
      {{"table", file, "CounterBoredHoleValues/" + kEvil}, ""},
      {{"tree", dir.File(kEvil + ".json")}, ""},
      {{"--plugin", kEvil, "tree"}, ""},
      {{"--plugin", kEvil, "--version"}, ""},
      {{kEvil}, ""},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(StdSafeText::Escape(r.Args.front() + " " + r.Args.back() + " " + r.Input));
    const StdeditResult result = StdeditProcess::Run(r.Args, r.Input);
    EXPECT_FALSE(Raw(result.Out)) << StdSafeText::Escape(result.Out);
    EXPECT_FALSE(Raw(result.Err)) << StdSafeText::Escape(result.Err);
    if (r.Code >= 0) {
      EXPECT_EQ(result.ExitCode, r.Code) << StdSafeText::Escape(result.Err);
    }
    if (r.Names) {
      EXPECT_NE((result.Out + result.Err).find("\\u001b"), std::string::npos)
          << result.Out << result.Err;
    }
  }
  // A folder named in the environment.
  setenv("ORK_RESOURCE_PATH", ("/nowhere/" + kEvil).c_str(), 1);
  for (const auto& args : {std::vector<std::string>{"--version"},
                           std::vector<std::string>{"show", file, "CounterBoredHoleValues#1"}}) {
    SCOPED_TRACE(args.front());
    const StdeditResult result = StdeditProcess::Run(args);
    EXPECT_FALSE(Raw(result.Out + result.Err)) << StdSafeText::Escape(result.Out + result.Err);
    EXPECT_NE((result.Out + result.Err).find("/nowhere/" + kShown), std::string::npos)
        << result.Out << result.Err;
  }
  unsetenv("ORK_RESOURCE_PATH");
  // Another process's name, as the system gives it, in "is also open in ...".
  const HostileHolder holder(file);
  const StdeditResult held =
      StdeditProcess::Run({"run", file, "-", "--in-place"}, "select CounterBoredHoleValues#1\n");
  EXPECT_NE(held.Err.find("is also open in \\u001b[2J\\u0007\\u009bx (process "), std::string::npos)
      << held.Err;
  EXPECT_FALSE(Raw(held.Err)) << StdSafeText::Escape(held.Err);
}
