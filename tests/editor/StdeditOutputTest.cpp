// Where a command's output goes: never over a file the same command reads (whatever name reaches
// it), and a write that fails is an error with its reason, for every command.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>

#include "MiniStandard.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "TempFolder.h"

namespace {
const std::string kSection = "CounterBoredHoleValues";

std::map<std::string, std::string> Contents(const TempFolder& dir) {
  std::map<std::string, std::string> all;
  std::string listing = dir.Listing();
  for (std::size_t at = 0, end; (end = listing.find(' ', at)) != std::string::npos; at = end + 1) {
    const std::string name = listing.substr(at, end - at);
    all[name] = TempFolder::Read(dir.File(name));
  }
  return all;
}
}  // namespace

// Each output lands on an input of its own command: refused with both named, exit 1, and every
// file of the folder as it was, no temporary file left.
TEST(CommandOutput, AnOutputOverAFileTheCommandReadsIsRefused) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  TempFolder dir;
  const std::string standard = dir.Write("ex.json", MiniStandard::Text());
  const std::string link = dir.File("link.json");
  ASSERT_EQ(symlink("ex.json", link.c_str()), 0);
  const StdeditResult exported = StdeditProcess::Run({"export", standard, kSection});
  ASSERT_EQ(exported.ExitCode, 0) << exported.Err;
  const std::string csv = dir.Write("rows.csv", exported.Out);
  const std::string map = dir.Write("map.txt", "Name=Name\n");
  const std::string exportScript =
      dir.Write("export.txt", "export " + kSection + " " + standard + "\n");
  const std::string selectScript = dir.Write("select.txt", "select " + kSection + "/M3\n");
  const std::string reads = ", which this command reads, and would be lost: write elsewhere";
  const struct {
    const char* What;
    std::vector<std::string> Args;
    std::string Output;  // standard output appended to this file
    std::string Says;
  } cases[] = {
      {"export -o the standard",
       {"export", standard, kSection, "-o", standard},
       "",
       standard + ": cannot write: it is " + standard + reads},
      {"export -o a link to it",
       {"export", standard, kSection, "-o", link},
       "",
       link + ": cannot write: it is " + standard + reads},
      {"a script's export over its standard",
       {"run", standard, exportScript},
       "",
       exportScript + ":1: " + standard + ": cannot write: it is " + standard + reads},
      {"--save over the script",
       {"run", standard, selectScript, "--save", selectScript},
       "",
       selectScript + ": cannot write: it is " + selectScript + reads},
      {"--save over the rows imported",
       {"import", standard, kSection, csv, "--save", csv},
       "",
       csv + ": cannot write: it is " + csv + reads},
      {"--save over the map file",
       {"import", standard, kSection, csv, "--map-file", map, "--save", map},
       "",
       map + ": cannot write: it is " + map + reads},
      {"export into standard output appended to the standard",
       {"export", standard, kSection},
       standard,
       standard + ": cannot read it: standard output goes into this file"},
      {"table into standard output appended to the standard",
       {"table", link, kSection},
       standard,
       link + ": cannot read it: standard output goes into this file"},
  };
  const std::map<std::string, std::string> before = Contents(dir);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const StdeditResult r = StdeditProcess::Run(c.Args, "", c.Output);
    EXPECT_EQ(r.ExitCode, 1) << r.Err;
    EXPECT_NE(r.Err.find("stdedit: " + c.Says), std::string::npos) << r.Err;
    EXPECT_EQ(Contents(dir), before);
  }
  // Written elsewhere, the same commands go through.
  EXPECT_EQ(StdeditProcess::Run({"export", standard, kSection, "-o", dir.File("out.csv")}).ExitCode,
            0);
  EXPECT_EQ(TempFolder::Read(dir.File("out.csv")), exported.Out);
}

// Every command's standard output into a full device: exit 2 and the reason, whatever the
// command's own result would have been (diff of two different standards is 1).
TEST(CommandOutput, AFailedWriteToStandardOutputIsAnError) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  TempFolder dir;
  const std::string standard = dir.Write("ex.json", MiniStandard::Text());
  const std::string other = StdeditProcess::Standards("metric.json");
  const std::string script = dir.Write("show.txt", "select " + kSection + "/M3\nshow\n");
  const struct {
    std::vector<std::string> Args;
    std::string Input;
  } cases[] = {
      {{"tree", standard}, ""},
      {{"table", standard, kSection}, ""},
      {{"table", standard, kSection, "--format", "csv"}, ""},
      {{"export", standard, kSection}, ""},
      {{"diff", standard, other}, ""},
      {{"check", other}, ""},
      {{"show", standard, kSection + "/M3"}, ""},
      {{"run", standard, script}, ""},
      {{"edit", standard}, "select " + kSection + "/M4\nshow\n"},
      {{"registry"}, ""},
      {{"--help"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args.front());
    const StdeditResult r = StdeditProcess::Run(c.Args, c.Input, "/dev/full");
    EXPECT_EQ(r.ExitCode, 2) << r.Err;
    EXPECT_NE(r.Err.find("stdedit: could not write the output: No space left on device\n"),
              std::string::npos)
        << r.Err;
  }
  EXPECT_EQ(TempFolder::Read(standard), MiniStandard::Text());
}
