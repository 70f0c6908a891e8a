// The interactive session driven through standard input: the same verbs plus tree, help and
// quit, the editor shown after a select and each other verb saying what it changed, and the first
// error ending a piped session.
#include <gtest/gtest.h>

#include "StdFileLoader.h"
#include "StdeditProcess.h"
#include "StdeditRegistry.h"
#include "StdeditTalk.h"
#include "TempFolder.h"

// The edits go to a copy of the bundled metric.json in a temporary folder, because save writes
// over the file the session was opened with. The show after quit is there to catch a session that
// reads on: it would print the panel a second time and fail the check that the panel appears once.
TEST(Session, VerbsFromStandardInputEditAndSaveTheStandard) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  std::string file =
      dir.Write("metric.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  StdeditResult r = StdeditProcess::Run(
      {"edit", file},
      "help\nselect SimpleHoleValues/M3\nset DiamSpinner 2.6\ncommit\nsave\nquit\nshow\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(r.Out.find("select NODE"), std::string::npos) << r.Out;  // help
  // The panel once, after the select; the other verbs say what they changed, and where.
  const std::size_t panel = r.Out.find("2.5 mm {DiamSpinner}\n");
  ASSERT_NE(panel, std::string::npos) << r.Out;
  // The text "2.5 mm {" is 8 characters long, so the search starts just after the opening brace of
  // the first match. That match can't be found again, and any hit is a second printing of the
  // panel.
  EXPECT_EQ(r.Out.find("{DiamSpinner}", panel + 8), std::string::npos) << r.Out;
  // One unbroken string is expected, so nothing may be printed between the answers of set, commit
  // and save, and they must come in that order.
  EXPECT_NE(r.Out.find("\nHole diameter: 2.6 mm (not committed)\n"
                       "committed M3 (Hole diameter 2.5 → 2.6 mm)\n"
                       "saved TorvexMetric to " +
                       file + " (1 change)\n"),
            std::string::npos)
      << r.Out;
  // The file is read back from disk, so the check doesn't rely on what the session said about
  // itself. Rows are indexed from 0 here and from 1 in the program: Rows[2] is the row selected as
  // M3 (SimpleHoleValues#3), and column 1 is its hole diameter.
  const StdDocument saved = StdFileLoader::LoadFile(file).Document;
  EXPECT_DOUBLE_EQ(std::get<double>(saved.Children[1].Rows[2][1]), 2.6);
}

TEST(Session, WithoutACommandItOpensTheBundledStandard) {
  StdeditResult r = StdeditProcess::Run({}, "tree\nsave\nquit\n");
  EXPECT_EQ(r.ExitCode, 2);  // the bundled standard has no file to save over
  EXPECT_NE(r.Out.find("TorvexMetric  "), std::string::npos) << r.Out;
  EXPECT_NE(r.Err.find("-:2: save needs a file here"), std::string::npos) << r.Err;
}

TEST(Session, APipedSessionStopsAtTheFirstErrorWithItsCode) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  StdeditResult r =
      StdeditProcess::Run({"edit"}, "select SimpleHoleValues/M3\nset NoSuch 1\ntree\n");
  EXPECT_EQ(r.ExitCode, 2);  // a control that is not there was written wrong
  EXPECT_NE(r.Err.find("stdedit: -:2: no control \"NoSuch\""), std::string::npos) << r.Err;
  EXPECT_EQ(r.Out.find("TorvexMetric  "), std::string::npos) << "tree ran after the error";
  // What a stop, or the end of input, leaves unwritten is said, as run says it.
  for (const char* end : {"set NoSuch 1\n", ""}) {
    SCOPED_TRACE(end);
    r = StdeditProcess::Run({"edit"}, std::string("select SimpleHoleValues/M3\nset DiamSpinner "
                                                  "2.6\ncommit\n") +
                                          end);
    // An ending with a bad command must give 2, and plain end of input must give 0: a committed
    // change left unwritten is reported on standard error but is not a failure by itself. The
    // message is expected in both cases.
    EXPECT_EQ(r.ExitCode, *end ? 2 : 0);
    EXPECT_NE(r.Err.find("stdedit: nothing saved: 1 committed change was not written\n"),
              std::string::npos)
        << r.Err;
  }
}

TEST(Session, ThePanelSpeaksAsAPersonAndTheToolkitOnlyWhenVerbose) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleFormat");
  // The script opens the add dialog, picks a line in it and cancels, so both the panel and the
  // dialog get a chance to print toolkit names. It has no quit: the end of input ends the session,
  // with exit code 0 since nothing typed is left open.
  const std::string script =
      "select CounterBoredHoleValues\nclick CreateButton\npick ListStd M6\ncancel\nshow\n";
  StdeditResult plain = StdeditProcess::Run({"edit"}, script);
  ASSERT_EQ(plain.ExitCode, 0) << plain.Err;
  EXPECT_NE(plain.Out.find("TorvexMetric/CounterBoredHoleValues (counterbored holes)\n"
                           "[ Add a hole size... ] {CreateButton}\n"),
            std::string::npos)
      << plain.Out;
  EXPECT_NE(plain.Out.find("\nCopy the values of: M6\nclosed the dialog box\n"), std::string::npos)
      << plain.Out;
  // These prefixes cover the names that the verbose run below does print: the format, the panel's
  // class and, in parentheses, the frame's type. A new message that lets one of them through
  // without --verbose fails here.
  for (const char* word : {"ORKStd_", "ORKPrt", "(ORKDlg"})
    EXPECT_EQ(plain.Out.find(word), std::string::npos) << word << "\n" << plain.Out;
  StdeditResult verbose = StdeditProcess::Run({"--verbose", "edit"}, script);
  EXPECT_NE(
      verbose.Out.find("ORKStd_CounterBoredHoleFormat  editor from "
                       "ORKPrtCounterBoredHoleFormat\n"
                       "ORKPrtHoleAddRemoveManagementPanel {ORKPrtHoleAddRemoveManagementPanel} "
                       "(ORKDlgFrame)\n"),
      std::string::npos)
      << verbose.Out;
}

TEST(Session, EachEditorCommitsThroughItsOwnAdapter) {
  // The second commit must reach the second panel: an adapter left over from the first panel
  // would write nothing (its panel is gone) or the wrong row.
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  std::string out = dir.File("saved.json");
  // With run, the file named by --save is written when the script ends well, without a save verb
  // in it.
  StdeditResult r =
      StdeditProcess::Run({"run", "-", "--save", out},
                          "select SimpleHoleValues/M3\nset DiamSpinner 2.6\ncommit\n"
                          "select SimpleHoleValues/M4\nset DiamSpinner 3.4\ncommit\ncommit\n"
                          "select SimpleHoleValues/M3\ncommit\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // The whole output is compared, so select and set must print nothing under run, unlike in an
  // edit session. The repeated commit on M4 and the one after going back to M3 have nothing typed,
  // and must say "no change" instead of reporting the earlier change again.
  EXPECT_EQ(r.Out,
            "committed M3 (Hole diameter 2.5 → 2.6 mm)\ncommitted M4 (Hole diameter 3.3 → 3.4 mm)\n"
            "committed M4 (no change)\ncommitted M3 (no change)\n");
  const StdDocument saved = StdFileLoader::LoadFile(out).Document;
  // Both rows are checked because a commit sent to the wrong panel could leave one right and the
  // other stale: M3 is index 2 with 2.6, M4 is index 3 with 3.4.
  EXPECT_DOUBLE_EQ(std::get<double>(saved.Children[1].Rows[2][1]), 2.6);
  EXPECT_DOUBLE_EQ(std::get<double>(saved.Children[1].Rows[3][1]), 3.4);
}

TEST(Session, NothingTypedIsDroppedWithoutAWord) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  TempFolder dir;
  std::string file =
      dir.Write("holes.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  const std::string original = TempFolder::Read(file);
  const std::string typed = "select CounterBoredHoleValues/M3\nset CBDiamSpinner 0.25 in\n";
  const struct {
    std::vector<std::string> Args;
    std::string Script;
    const char* Err;
  } cases[] = {
      {{"run", file, "-", "--save", dir.File("out.json")},
       typed,
       "stdedit: -: at the end: M3: Counterbore diameter typed but not committed; add `commit` "
       "or `discard`"},
      {{"run", file, "-", "--in-place"}, typed + "save\n", "stdedit: -:3: M3: Counterbore"},
      {{"run", file, "-", "--in-place"},
       typed + "select CounterBoredHoleValues/M4\n",
       "stdedit: -:3: M3: Counterbore diameter typed but not committed"},
      {{"run", file, "-", "--in-place"},
       typed + "type DescEditor M3a\n",
       "M3: Counterbore diameter and Name typed but not committed"},
      // A piped session stops as a script does, at quit and at the end of its input.
      {{"edit", file}, typed + "quit\n", "stdedit: -:3: M3: Counterbore"},
      {{"edit", file}, typed, "stdedit: -: at the end: M3: Counterbore"},
  };
  // The cases share one file, written once before the loop. Each must leave it as it was, which
  // the comparison with original checks, or the next case would start from changed values.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Script);
    StdeditResult r = StdeditProcess::Run(c.Args, c.Script);
    // Values left open give 1, while a command written wrong, such as an unknown control or verb,
    // gives 2 in the other tests. Keep the two codes apart when changing how a script stops.
    EXPECT_EQ(r.ExitCode, 1) << r.Err;
    EXPECT_NE(r.Err.find(c.Err), std::string::npos) << r.Err;
    EXPECT_EQ(TempFolder::Read(file), original);
    // The first case is the one that names out.json. Its --save must not create the file when the
    // script stops over a value not committed.
    EXPECT_FALSE(TempFolder::Exists(dir.File("out.json")));
  }
  // Discarded on purpose, nothing stops and nothing changes.
  StdeditResult discarded =
      StdeditProcess::Run({"run", file, "-", "--in-place"}, typed + "discard\nshow\n");
  EXPECT_EQ(discarded.ExitCode, 0) << discarded.Err;
  EXPECT_NE(discarded.Out.find("discarded M3 (Counterbore diameter)\n"), std::string::npos)
      << discarded.Out;
  // After discard the field shows the stored 6 mm again, not the 0.25 in that was typed (6.35 mm).
  EXPECT_NE(discarded.Out.find("6 mm {CBDiamSpinner}"), std::string::npos) << discarded.Out;
  EXPECT_EQ(TempFolder::Read(file), original);
}

TEST(Session, AFailingScriptSaysWhatItDidNotSave) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  TempFolder dir;
  std::string file =
      dir.Write("holes.json", TempFolder::Read(StdeditProcess::Standards("metric.json")));
  const std::string original = TempFolder::Read(file);
  StdeditResult r = StdeditProcess::Run(
      {"run", file, "-", "--in-place"},
      "select CounterBoredHoleValues/M3\ntype DescEditor M3 long\ncommit\n"
      "select CounterBoredHoleValues/M4\nset CBDepthSpinner 5\ncommit\nsave " +
          dir.File("early.json") + "\nset CBDepthSpinner 6\ncommit\nset NoSuch 1\n");
  EXPECT_EQ(r.ExitCode, 2);
  // Only what came after the save is lost, and it is counted.
  EXPECT_NE(r.Err.find("stdedit: -:10: no control \"NoSuch\""), std::string::npos) << r.Err;
  EXPECT_NE(r.Err.find("stdedit: nothing saved: 1 committed change was not written"),
            std::string::npos)
      << r.Err;
  EXPECT_EQ(TempFolder::Read(file), original);
  // The same edits without a save in between: both commits are still unwritten when the select
  // fails, so the count is 2 and the message turns to the plural. The --in-place file again stays
  // as it was, since a failed script does not write it.
  StdeditResult two =
      StdeditProcess::Run({"run", file, "-", "--in-place"},
                          "select CounterBoredHoleValues/M3\ntype DescEditor M3 long\ncommit\n"
                          "select CounterBoredHoleValues/M4\nset CBDepthSpinner 5\ncommit\n"
                          "select Nowhere\n");
  EXPECT_NE(two.Err.find("nothing saved: 2 committed changes were not written"), std::string::npos)
      << two.Err;
  EXPECT_EQ(TempFolder::Read(file), original);
}

TEST(Session, AfterACommitThePanelShowsWhatIsStored) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  // With a resolution of 1, the typed 7.4 stays 7.4 in the field until the commit, and the stored
  // value is 7. The two expect lines stand on either side of the commit to pin this, and the exit
  // code tells whether they held.
  StdeditResult r = StdeditProcess::Run(
      {"--resolution", "1", "run", "-"},
      "select CounterBoredHoleValues/M3\nset CBDiamSpinner 7.4\nexpect CBDiamSpinner display "
      "7.4 mm\ncommit\nexpect CBDiamSpinner display 7 mm\n");
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  // Every value the rounding changed is said, not only the one typed.
  EXPECT_NE(r.Out.find("committed M3 (Hole diameter 3.4 → 3 mm, Counterbore diameter 6 → 7 mm, "
                       "Counterbore depth 3.4 → 3 mm)"),
            std::string::npos)
      << r.Out;
}

TEST(Session, CommitWordsWarningsAndTheResultCodeOnlyWhenAskedFor) {
  SKIP_UNLESS_EDITOR("ORKStd_CounterBoredHoleValueFormat");
  // A counterbore of 2 mm in a 4.5 mm hole makes no sense as a size, but the commit is accepted
  // and the run still ends with 0: the warning informs and does not stop the script. The expect
  // line reads the result code in both runs, though only the verbose one prints it.
  const std::string script =
      "select CounterBoredHoleValues/M4\nset CBDiamSpinner 2\ncommit\nexpect . lastCommitResult "
      "0\n";
  StdeditResult plain = StdeditProcess::Run({"run", "-"}, script);
  EXPECT_EQ(plain.ExitCode, 0) << plain.Err;
  // The commit goes in as the panel does it; check's word on the row follows.
  EXPECT_EQ(plain.Out,
            "committed M4 (Counterbore diameter 8 → 2 mm)\n"
            "warning: M4 (counterbored holes): Counterbore diameter 2 mm is not larger than the "
            "hole diameter 4.5 mm\n");
  StdeditResult verbose = StdeditProcess::Run({"--verbose", "run", "-"}, script);
  EXPECT_NE(verbose.Out.find("committed M4 (Counterbore diameter 8 → 2 mm) result 0x00000000\n"),
            std::string::npos)
      << verbose.Out;
}

TEST(Session, HelpSaysWhatEachVerbDoesAndGivesAnExample) {
  StdeditResult r = StdeditProcess::Run({"edit"}, "help\nhelp set\nhelp discard\n");
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  // The expected pieces include their line breaks and indentation, so changing the layout of the
  // help text means changing them too.
  for (const char* said :
       {"  commit                      write the values typed into the standard",
        "Rows count from 1 (SECTION#N); lines of lists and drop-down lists count from 0.",
        "set CONTROL NUMBER [UNIT]\n  enter a number into a number field, in the unit it shows "
        "or the one named\n  example: set CBDiamSpinner 11 mm\n",
        "discard\n  throw away the values typed since the last commit\n  example: discard\n"})
    EXPECT_NE(r.Out.find(said), std::string::npos) << said << "\n" << r.Out;
  // Asking help about an unknown verb counts as a command written wrong and ends the piped session
  // with 2. The closest verb is offered as a suggestion.
  StdeditResult wrong = StdeditProcess::Run({"edit"}, "help sett\n");
  EXPECT_EQ(wrong.ExitCode, 2);
  EXPECT_NE(wrong.Err.find("no verb \"sett\" (did you mean \"set\"?)"), std::string::npos)
      << wrong.Err;
}

TEST(Session, TheRootAndTheUnitsShowWhatTheFileHolds) {
  StdeditResult root = StdeditProcess::Run({"show", "TorvexMetric"});
  EXPECT_EQ(root.ExitCode, 0) << root.Err;
  // The units stand four spaces deep under the root, but two when the Units section is shown by
  // itself below, so the two expectations differ in indentation on purpose.
  for (const char* said : {"TorvexMetric  (read-only: nothing here is edited)\n",
                           "  Standard: TorvexMetric\n", "    Length: mm\n    Angle: deg\n",
                           "  Notes and sources:\n    - Sizes from published tables"})
    EXPECT_NE(root.Out.find(said), std::string::npos) << said << "\n" << root.Out;
  StdeditResult units = StdeditProcess::Run({"show", "Units/Angle"});
  EXPECT_EQ(units.ExitCode, 0) << units.Err;
  EXPECT_NE(units.Out.find("  Angle: deg\n"), std::string::npos) << units.Out;
}

// A script is run as it is read: the first commands are carried out while the rest is still
// to come, and an error names its line. A script file with a mistake on its last line changes
// nothing, as it is checked whole first.
TEST(Session, ScriptsRunAsTheyAreRead) {
  SKIP_UNLESS_EDITOR("ORKStd_SimpleHoleValueFormat");
  TempFolder dir;
  const std::string out = dir.File("out.json");
  StdeditTalk run({"run", "-", "--save", out});
  run.Say("select SimpleHoleValues/M3\nshow\n");
  // Nothing more is sent until the panel has appeared. A program that read its whole input before
  // running it would stay quiet here, Await would return without the text, and the check would
  // fail.
  EXPECT_NE(run.Await("{DiamSpinner}").find("2.5 mm {DiamSpinner}"), std::string::npos);
  run.Say("\n# still typing\nset DiamSpinner 2.6\ncommit\nfrobnicate\n");
  const std::string said = run.Await("frobnicate");
  // End closes the program's input, so it comes after the last Await.
  EXPECT_EQ(run.End(), 2);
  EXPECT_NE(said.find("committed M3 (Hole diameter 2.5 → 2.6 mm)"), std::string::npos) << said;
  EXPECT_NE(said.find("stdedit: -:7: unknown verb \"frobnicate\""), std::string::npos) << said;
  EXPECT_FALSE(TempFolder::Exists(out)) << "a script that failed saves nothing";

  const std::string script =
      dir.Write("edit.txt", "select SimpleHoleValues/M3\nshow\nsave " + out + "\n" +
                                std::string(100000, '#') + "\nfrobnicate\n");
  StdeditResult r = StdeditProcess::Run({"run", script});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Out, "");
  EXPECT_NE(r.Err.find(script + ":5: unknown verb"), std::string::npos) << r.Err;
  EXPECT_FALSE(TempFolder::Exists(out));
}
