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
    Help,
    Quit,  // the interactive session's own
  };

  Verb Action = Verb::Show;
  int Line = 0;         // from 1
  std::string Control;  // type, set, choose, click, pick, expect
  std::string Text;     // select: the node; type: the text; choose, pick: the line; save: the file
  std::string Field;    // expect
  std::string Value;    // expect: the value as written
  double Number = 0;    // set
  std::optional<std::string> Unit;  // set
};
