// Names and input that would drive a terminal (set its title, colours, clear it) are printed as
// escapes by every command, and input echoed in a message is cut.
#include <gtest/gtest.h>

#include "MiniStandard.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "TempFolder.h"

namespace {
// Bytes a terminal acts on: C0 but newline, DEL, and C1 in UTF-8.
bool Raw(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast matters: where char is signed, bytes from 0x80 up would be negative and so below
    // 0x20. In UTF-8, U+0080 to U+009F are 0xc2 followed by 0x80 to 0x9f, so c2 9b counts and c2
    // a0, a no-break space, does not.
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7f) return true;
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
    // The escaped name has to appear as well, so a command that merely drops it fails. Both
    // streams are joined because some runs print the name and others complain about it.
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
