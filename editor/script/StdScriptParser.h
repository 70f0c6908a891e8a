#pragma once
// Parses scripts of user actions, one a line; a line whose first character (after blanks) is
// "#" is a comment. Arguments are words, and the last one of a verb takes the rest of the line
// (so node names and texts may hold blanks); written as a JSON string ("..."), it may also be
// empty or begin or end with blanks.
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "StdScriptCommand.h"

class StdScriptParser {
 public:
  // An expected value nested deeper is refused: no control's field is, and deeper values would
  // only cost stack.
  static constexpr int MaxValueDepth = 64;

  // Null for a blank or comment line. Throws StdEditError (exit 2) naming source and line.
  static std::optional<StdScriptCommand> ParseLine(const std::string& line, int number,
                                                   const std::string& source,
                                                   bool interactive = false);
  static std::vector<StdScriptCommand> ParseScript(const std::string& text,
                                                   const std::string& source);
  // Parses the script line by line as it is read, holding one line at a time, and hands each
  // command on until each returns false.
  static void ParseStream(std::istream& in, const std::string& source,
                          const std::function<bool(const StdScriptCommand&)>& each);
  // The verbs, for help and completion.
  static const std::vector<std::string>& Verbs(bool interactive);
  static const char* Usage(StdScriptCommand::Verb verb);
  static const char* Name(StdScriptCommand::Verb verb);
  // One line of meaning per verb (the script verbs only unless interactive); with a verb, its
  // usage, meaning and an example. Throws StdEditError (exit 2) for an unknown verb.
  static void Help(std::ostream& out, bool interactive, const std::string& verb = "");
  // Every verb's usage line, in the table's order.
  static std::vector<std::string> Usages(bool interactive);
};
