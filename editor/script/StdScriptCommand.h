#pragma once
// One line of a script of user actions, parsed: its verb and its arguments.
#include <optional>
#include <string>

struct StdScriptCommand {
  enum class Verb {
    Select,
    Type,
    Set,
    Choose,
    Click,
    Pick,
    Ok,
    Cancel,
    Close,
    Commit,
    Discard,
    Show,
    Dump,
    Expect,
    Save,
    Reload,
    Tree,
    Undo,
    Redo,
    History,
    Find,
    Import,
    Export,
    Convert,
    Copy,
    Sort,
    Derive,
    Help,
    Quit,  // the interactive session's own
  };

  Verb Action = Verb::Show;
  int Line = 0;         // from 1
  std::string Control;  // type, set, choose, click, pick, expect
  std::string Text;     // select: the node; type: the text; choose, pick: the line; save: the file;
                        // find: the text looked for; import, export: the section; convert: the
                        // length unit; copy: the rows
  std::string Field;    // expect; expect find: the text looked for; import, export: the CSV file;
                        // convert: the angle unit; copy: the standards file
  std::string Value;    // expect: the value as written; find, expect find: the section; import:
                        // mode and map file; copy: [SECTION] [as NAME] [replace]
  double Number = 0;    // set
  std::optional<std::string> Unit;  // set
  bool ThreadsPerInch = false;      // set: "20 tpi", Number the count
};
