// stdedit as git's merge and diff driver for standards, registered as the README shows, in a real
// repository: two branches that changed different rows merge cleanly; two that changed the same
// cell stop with the conflict listed and the file as OURS had it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "MiniStandard.h"
#include "TempFolder.h"

namespace {
using json = nlohmann::ordered_json;

class Repository {
 public:
  Repository() {
    Git("init -q -b main");
    Git("config user.email designer@example.com");
    Git("config user.name Designer");
    // As the README registers the drivers.
    Git(std::string("config merge.stdedit.driver \"'") + STDEDIT_PROGRAM + "' merge %O %A %B\"");
    Git(std::string("config diff.stdedit.command \"'") + STDEDIT_PROGRAM + "' diff --git\"");
    _Dir.Write(".gitattributes", "*.json merge=stdedit diff=stdedit\n");
    Save(MiniStandard::Json());
    Git("add .gitattributes std.json");
    Git("commit -q -m base");
  }
  // Runs git in the repository, away from the user's and the system's configuration.
  int Git(const std::string& args) {
    const std::string command = "cd '" + _Dir.Path() + "' && HOME='" + _Dir.Path() +
                                "' GIT_CONFIG_NOSYSTEM=1 git " + args + " >'" + _Log.File("out") +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    Output = TempFolder::Read(_Log.File("out"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A commit on the branch (made from main's first commit when new) with one cell changed.
  void Commit(const std::string& branch, int row, int column, double value, bool fresh) {
    ASSERT_EQ(Git(std::string("checkout -q ") + (fresh ? "-b " + branch + " main" : branch)), 0)
        << Output;
    json j = Read();
    j["children"][1]["rows"][row][column] = value;
    Save(j);
    ASSERT_EQ(Git("commit -q -am change"), 0) << Output;
  }
  json Read() const { return json::parse(TempFolder::Read(_Dir.File("std.json"))); }
  void Save(const json& j) { _Dir.Write("std.json", j.dump(2) + "\n"); }
  std::string Output;

 private:
  TempFolder _Dir;
  TempFolder _Log;  // git's output, outside the work tree
};
}  // namespace

TEST(GitDrivers, BranchesThatChangedDifferentRowsMerge) {
  Repository repo;
  repo.Commit("other", 1, 2, 8.5, true);  // M4's counterbore
  ASSERT_EQ(repo.Git("checkout -q main"), 0);
  repo.Commit("main", 0, 1, 3.5, false);  // M3's diameter
  ASSERT_EQ(repo.Git("merge -q --no-edit other"), 0) << repo.Output;
  const json rows = repo.Read()["children"][1]["rows"];
  EXPECT_EQ(rows, json({{"M3", 3.5, 6, 3.4}, {"M4", 4.5, 8.5, 4.4}}));
  ASSERT_EQ(repo.Git("status --porcelain"), 0);
  EXPECT_EQ(repo.Output, "");
  // git diff shows the standard's differences, not its JSON lines.
  ASSERT_EQ(repo.Git("diff HEAD~2 HEAD -- std.json"), 0) << repo.Output;
  EXPECT_EQ(repo.Output,
            "stdedit diff std.json\n"
            "CounterBoredHoleValues/M3: changed: Hole diameter 3.4 \xE2\x86\x92 3.5 mm\n"
            "CounterBoredHoleValues/M4: changed: Counterbore diameter 8 \xE2\x86\x92 8.5 mm\n");
}

TEST(GitDrivers, BranchesThatChangedOneCellStopWithTheConflict) {
  Repository repo;
  repo.Commit("other", 1, 2, 9, true);
  ASSERT_EQ(repo.Git("checkout -q main"), 0);
  repo.Commit("main", 1, 2, 8.5, false);
  const json ours = repo.Read();
  EXPECT_EQ(repo.Git("merge -q --no-edit other"), 1);
  EXPECT_NE(repo.Output.find("conflict: CounterBoredHoleValues/M4: Counterbore diameter: base 8 "
                             "mm, ours 8.5 mm, theirs 9 mm"),
            std::string::npos)
      << repo.Output;
  EXPECT_NE(repo.Output.find("CONFLICT"), std::string::npos) << repo.Output;
  // The file is whole: OURS, for the designer to resolve.
  EXPECT_EQ(repo.Read(), ours);
  ASSERT_EQ(repo.Git("status --porcelain"), 0);
  EXPECT_EQ(repo.Output, "UU std.json\n");
}
