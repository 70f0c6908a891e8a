// Adding and removing hole sizes through the management panel, a refused duplicate, and a
// read-only standard refusing every edit.
#include <gtest/gtest.h>

#include "StdFileLoader.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "TempFolder.h"

namespace {
const StdNode& Node(const StdDocument& doc, const std::string& name) {
  for (const StdNode& n : doc.Children)
    if (n.Name == name) return n;
  throw std::runtime_error("no node " + name);
}
}  // namespace

TEST(Management, AHoleSizeIsAddedAsACopyThenRemoved) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleFormat");
  TempFolder dir;
  std::string bundled = TempFolder::Read(StdeditProcess::Standards("metric.json"));
  std::string file = dir.Write("metric.json", bundled);

  // Everything after the widget name is the text, so the new name keeps its blank. M3 is picked as
  // the row to copy, and the closing expect holds only if no message was raised. With --in-place
  // the result goes back into the file that the next runs read.
  StdeditResult add =
      StdeditProcess::Run({"run", file, "-", "--in-place"},
                          "select CounterBoredHoleValues\nclick CreateButton\n"
                          "type Editor M3 long\npick ListStd M3\nok\nexpect . messages []\n");
  ASSERT_EQ(add.ExitCode, 0) << add.Err;
  const StdDocument added = StdFileLoader::LoadFile(file).Document;
  const StdNode& section = Node(added, "CounterBoredHoleValues");
  ASSERT_EQ(section.Rows.size(), 14u);
  // A new size goes to the end and differs from its model only in the name. The row is copied by
  // value so that the rename leaves the loaded document as it is.
  StdRow copy = section.Rows[2];
  copy[0] = std::string("M3 long");
  EXPECT_TRUE(section.Rows.back() == copy);

  StdeditResult tree = StdeditProcess::Run({"tree", file});
  EXPECT_NE(tree.Out.find("#14 \"M3 long\""), std::string::npos) << tree.Out;

  StdeditResult remove = StdeditProcess::Run(
      {"run", file, "-", "--in-place"},
      "select CounterBoredHoleValues\nclick DeleteButton\npick ListStd M3 long\nok\n");
  ASSERT_EQ(remove.ExitCode, 0) << remove.Err;
  // Back to the bundled standard: the canonical text of a file we wrote is the file itself.
  EXPECT_EQ(TempFolder::Read(file), bundled);
}

TEST(Management, ADuplicateNameIsRefusedWithItsMessage) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleFormat");
  TempFolder dir;
  std::string out = dir.File("out.json");
  // The expect has to be a single script line, so the pieces of its JSON join without a newline;
  // the line break in the message is sent as a backslash and an n, which the JSON parser turns
  // into one. A duplicate is answered with a message and not with a failed command, which is why
  // the exit code is 0.
  StdeditResult run = StdeditProcess::Run(
      {"run", "-", "--save", out},
      "select CounterBoredHoleValues\nclick CreateButton\ntype Editor M4\nok\nshow\n"
      "expect . messages [{\"title\": \"Hole size not added\", \"text\": \"A hole size of this "
      "name already exists in the list.\\nType a name that is not used yet and press OK "
      "again.\"}]\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_NE(run.Out.find("message: Hole size not added: A hole size of this name already exists"),
            std::string::npos)
      << run.Out;
  EXPECT_EQ(TempFolder::Read(out), TempFolder::Read(StdeditProcess::Standards("metric.json")));
}

TEST(Management, DeleteIsRefusedWhenOneHoleSizeIsLeft) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleFormat");
  TempFolder dir;
  std::string file =
      dir.Write("one.json", R"({"format": "torvex-standard", "version": 1, "name": "One",
    "lateType": "ORKStd_Standard", "sectionTypes": {"S": ["Name", "Diameter"]}, "children": [
    {"name": "Units", "lateType": "ORKStd_Units", "children": [
      {"name": "Length", "lateType": "ORKStd_UnitEntry", "text": "mm"},
      {"name": "Angle", "lateType": "ORKStd_UnitEntry", "text": "deg"}]},
    {"name": "SimpleHoleValues", "lateType": "ORKStd_SimpleHoleFormat", "sectionType": "S", "rows": [["M3", 3.4]]}]})");
  StdeditResult run = StdeditProcess::Run(
      {"run", file, "-"},
      "select SimpleHoleValues\nexpect DeleteButton sensitive false\nclick DeleteButton\n");
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Err.find("-:3: refused"), std::string::npos) << run.Err;
}

TEST(ReadOnly, EveryEditIsRefusedAndNothingIsWritten) {
  std::string file = StdeditProcess::Standards("readonly.json");
  const struct {
    const char* LateType;
    const char* Script;
  } cases[] = {
      {"ORKStd_SimpleHoleValueFormat", "select SimpleHoleValues/M4\nset DiamSpinner 5\n"},
      {"ORKStd_SimpleHoleValueFormat", "select SimpleHoleValues/M4\ntype DescEditor M4 new\n"},
      {"ORKStd_CounterBoredHoleValueFormat",
       "select CounterBoredHoleValues/M4\nset CBDepthSpinner 1 in\n"},
      {"ORKStd_CounterBoredHoleFormat", "select CounterBoredHoleValues\nclick CreateButton\n"},
      {"ORKStd_CounterBoredHoleFormat", "select CounterBoredHoleValues\nclick DeleteButton\n"},
      {"ORKStd_Shell", "select Shell\nset DefaultThicknessSpinner 4\n"},
      {"ORKStd_Shell", "select Shell\nchoose SideCombo 0\n"},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Script);
    if (!StdeditRegistry::HasEditorFor(c.LateType)) continue;
    // The path is shared by all cases. That works because a refused run leaves no file; if one did
    // write it, the checks after it could fail as well.
    std::string out = dir.File("out.json");
    StdeditResult run = StdeditProcess::Run({"run", file, "-", "--save", out}, c.Script);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find("-:2: refused"), std::string::npos) << run.Err;
    EXPECT_FALSE(TempFolder::Exists(out));
  }
  // A commit writes nothing: the saved file is the released one, byte for byte.
  if (!StdeditRegistry::HasEditorFor("ORKStd_SimpleHoleValueFormat"))
    GTEST_SKIP() << "no simple hole panel yet";
  std::string out = dir.File("committed.json");
  // Nothing was typed, so the commit succeeds even here and the save goes ahead. The exact match
  // on the output also shows that a select and an expect that holds print nothing.
  StdeditResult commit = StdeditProcess::Run(
      {"run", file, "-", "--save", out},
      "select SimpleHoleValues/M4\nexpect ORKPrtSimpleHoleFrame sensitive false\ncommit\n");
  ASSERT_EQ(commit.ExitCode, 0) << commit.Err;
  EXPECT_EQ(commit.Out, "commit: 0x00000000\n");
  EXPECT_EQ(TempFolder::Read(out), TempFolder::Read(file));
}
