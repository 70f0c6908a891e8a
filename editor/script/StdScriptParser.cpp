/*
 * Turns script text into commands, driven by one table that holds a verb's name, usage, help text
 * and whether it belongs to the interactive session alone. ParseStream hands lines to ParseLine,
 * which splits off the verb, looks it up and applies that verb's argument rules to the remaining
 * text; help and verb lists are read from the same table. The helpers take words off the front of
 * a shared rest string, so the order of their calls is the order of the arguments. A malformed
 * line ends in a StdEditError that opens with the source and line number.
 */
#include "StdScriptParser.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "StdDidYouMean.h"
#include "StdEditError.h"
#include "StdMessages.h"
#include "StdNumberEntry.h"
#include "StdSafeText.h"

namespace {
using V = StdScriptCommand::Verb;

// One row of the verb table. The pointers refer to string literals, so they stay valid for the
// whole run and can be handed out without copying.
struct VerbInfo {
  const char* Name;
  V Verb;
  const char* Usage;
  // When true, a script that uses the verb is told that it is unknown.
  bool InteractiveOnly;
  const char* Meaning;
  const char* Example;
};

// The order of the rows is the order in which help and the verb lists show them. The table is
// built on first use and not changed after, so pointers to its rows may be kept.
const std::vector<VerbInfo>& Table() {
  static const std::vector<VerbInfo> table = {
      {"select", V::Select, "select NODE", false,
       "open the editor of a node: a path as tree shows it, SECTION/NAME, or SECTION#N (rows "
       "count from 1)",
       "select CounterBoredHoleValues/M5"},
      {"type", V::Type, "type CONTROL TEXT", false, "type a text into a text field",
       "type DescEditor M5 fine"},
      {"set", V::Set, "set CONTROL NUMBER [UNIT]", false,
       "enter a number into a number field, in the unit it shows or the one named",
       "set CBDiamSpinner 11 mm"},
      {"choose", V::Choose, "choose CONTROL LINE", false,
       "choose a line of a drop-down list, by its text or its number (lines count from 0)",
       "choose ComboMode 1"},
      {"click", V::Click, "click CONTROL", false, "click a button or a radio button",
       "click CreateButton"},
      {"pick", V::Pick, "pick CONTROL LINE", false,
       "pick a line of a list, by its text or its number (lines count from 0)", "pick ListStd M5"},
      {"ok", V::Ok, "ok", false, "press OK in the dialog box that is open", "ok"},
      {"cancel", V::Cancel, "cancel", false, "press Cancel in the dialog box that is open",
       "cancel"},
      {"close", V::Close, "close", false, "close the dialog box that is open", "close"},
      {"commit", V::Commit, "commit", false,
       "write the values typed into the standard; the panel is then shown as stored", "commit"},
      {"discard", V::Discard, "discard", false, "throw away the values typed since the last commit",
       "discard"},
      {"show", V::Show, "show", false, "print the editor as a person sees it", "show"},
      {"dump", V::Dump, "dump", false, "print the editor as JSON", "dump"},
      {"expect", V::Expect, "expect CONTROL FIELD VALUE | expect find TEXT [SECTION]", false,
       "stop with exit 1 unless a field of a control (as dump shows it) has the value; "
       "CONTROL . is the whole view; expect find: unless a row matches",
       "expect CBDiamSpinner value 0.011"},
      {"save", V::Save, "save [FILE]", false,
       "save the standard (to FILE, or where --save, --in-place or the session's file says)",
       "save out.json"},
      {"reload", V::Reload, "reload", false,
       "read the file again, dropping this session's changes (say, after a refused save)",
       "reload"},
      {"tree", V::Tree, "tree", true, "print the standard's tree", "tree"},
      {"undo", V::Undo, "undo", false, "take back the last change to the standard", "undo"},
      {"redo", V::Redo, "redo", false, "make the last change taken back again", "redo"},
      {"history", V::History, "history", false, "list the changes made, and those undone",
       "history"},
      {"find", V::Find, "find TEXT [SECTION]", false,
       "list the rows whose name holds the text, letter case aside (in one section, or all)",
       "find M5 CounterBoredHoleValues"},
      {"import", V::Import,
       "import SECTION CSV [merge|replace|append] [keep|clear|refuse] [MAPFILE]", false,
       "read a section's rows from a CSV file (merge by name, the default; replace; or append), "
       "an empty cell kept (the default), cleared or refused",
       "import CounterBoredHoleValues cb.csv merge"},
      {"export", V::Export, "export SECTION [FILE|-] [designations|cut-json]", false,
       "write a section's rows as CSV, to the file or to standard output (-); designations: "
       "inch holes by their drill (#38, 17/64); cut-json: a counterbored or countersunk section "
       "as cut-type JSON",
       "export CounterBoredHoleValues cb.csv"},
      {"convert", V::Convert, "convert LENGTH|- [ANGLE]", false,
       "store the standard in other units (- keeps the length unit)", "convert in"},
      {"copy", V::Copy, "copy SECTION[/ROW] FILE [SECTION] [as NAME] [replace]", false,
       "copy rows of the open standard into another standards file, converting their units, and "
       "save it (a name it has already is refused unless replace)",
       "copy CounterBoredHoleValues/M5 inch.json"},
      {"sort", V::Sort, "sort SECTION", false,
       "put a hole section's rows in size order (M2 < M2.5 < M10; #10 < 1/4 < 1 1/8)",
       "sort ClearanceHoles/Fine/SimpleHoleValues"},
      {"derive", V::Derive, "derive SECTION [CLASS|-] [include-edited]", false,
       "recompute the diameters of a section's rows from their thread sizes: tap drills, or a "
       "clearance class (- or none: the class folder's); hand edits are kept unless "
       "include-edited",
       "derive CounterBoredHoleValues coarse"},
      {"help", V::Help, "help [VERB]", true, "list the verbs, or say what one does", "help set"},
      {"quit", V::Quit, "quit", true, "leave the session", "quit"},
  };
  return table;
}

// How deep the arrays and objects of a JSON text nest, strings skipped.
int Depth(const std::string& text) {
  // Counts in one loop without recursion, so a deeply nested text cannot exhaust the stack here.
  // {"a":[1,2]} gives 2 and a bare word gives 0.
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets after it are still taken as text.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The depth is raised before the comparison, so the innermost bracket counts itself.
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::string VerbList(bool interactive) {
  std::string all;
  for (const std::string& v : StdScriptParser::Verbs(interactive))
    all += (all.empty() ? "" : ", ") + v;
  return all;
}

// The carriage return is in the set because getline leaves it at the end of a line from a file
// with CRLF line ends.
std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  // Text of blanks only has no first character to keep, and substr from npos would throw.
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Splits off the first word; the rest is trimmed.
std::string Word(std::string& rest) {
  rest = Trim(rest);
  // With no blank left, end is npos: the word is then all of rest, and rest must become empty
  // rather than be cut at npos. "M5   fine" gives the word M5 and leaves "fine".
  std::size_t end = rest.find_first_of(" \t");
  std::string word = rest.substr(0, end);
  rest = end == std::string::npos ? std::string() : Trim(rest.substr(end));
  return word;
}

// Holds the source and line number of the line being read, so that its argument readers can report
// a fault with its place. It keeps no position: the text still to be read is passed in, and the
// readers that take a non-const rest shorten it.
class LineParser {
 public:
  // The first argument: a word, or a JSON string when it starts with a quote (for spaces).
  std::string FirstArgument(std::string& rest) const {
    rest = Trim(rest);
    if (rest.empty() || rest.front() != '"') return Word(rest);
    // Starts behind the opening quote and steps over an escape as two characters, so "a\"b" Holes
    // ends at the third quote and leaves Holes in rest. A backslash as the last character carries
    // end one past the size, which the >= below covers.
    std::size_t end = 1;
    while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
    if (end >= rest.size())
      Fail(StdMessages::Text("script.badQuoted", "bad quoted text /p1 (write it as a JSON string)",
                             {rest}));
    std::string quoted = rest.substr(0, end + 1);
    rest = Trim(rest.substr(end + 1));
    // The quoted part is never empty, so the missing-argument message cannot arise and an empty
    // usage will do.
    return RestText(quoted, "", false);
  }
  // After expect CONTROL: FIELD VALUE, or for expect find: TEXT [SECTION].
  void Expect(StdScriptCommand& c, std::string& rest, const char* usage) const {
    // The word find in the control's place selects the other form of expect, with the text in
    // Field and the section in Value.
    if (c.Control == "find") return Find(c.Field, c.Value, rest, usage);
    // Only the field is split off as a word; the value is the rest of the line and may hold
    // blanks.
    c.Field = Word(rest);
    if (c.Field.empty())
      Fail(StdMessages::Text("script.missingField", "missing field; usage: /p1", {usage}));
    c.Value = Value(rest, usage);
  }
  // TEXT [SECTION] of find and expect find.
  void Find(std::string& text, std::string& section, std::string& rest, const char* usage) const {
    // The text is a single word unless quoted, because a section may follow it: find "M5 fine"
    // Holes looks for "M5 fine" in Holes.
    text = FirstArgument(rest);
    if (text.empty())
      Fail(StdMessages::Text("script.missingText", "missing text; usage: /p1", {usage}));
    // An empty section is allowed here and means that none was named.
    section = RestText(rest, usage, true);
  }
  LineParser(std::string source, int line) : _Source(std::move(source)), _Line(line) {}
  [[noreturn]] void Fail(const std::string& what) const {
    // Gives messages of the form source:12: what, with BadInput as their kind.
    throw StdEditError(StdEditError::BadInput, _Source + ":" + std::to_string(_Line) + ": " + what);
  }
  // The rest of the line as an argument: a JSON string when it starts with a quote.
  std::string RestText(const std::string& rest, const char* usage, bool mayBeEmpty) const {
    // Unquoted text is returned as it stands, inner blanks included, so "type DescEditor M5 fine"
    // types "M5 fine". Quotes are needed for outer blanks, which trimming removes, and for
    // escapes.
    if (!rest.empty() && rest.front() == '"') {
      try {
        // The whole rest must be one JSON string. Words after the closing quote make the parse
        // throw, and control then falls through to the message below.
        nlohmann::json j = nlohmann::json::parse(rest);
        if (j.is_string()) return j.get<std::string>();
      } catch (const nlohmann::json::exception&) {
      }
      Fail(StdMessages::Text("script.badQuoted", "bad quoted text /p1 (write it as a JSON string)",
                             {StdSafeText::Cut(rest)}));
    }
    // A quoted empty string has returned by now, so this refuses only an argument that was left
    // out.
    if (rest.empty() && !mayBeEmpty)
      Fail(StdMessages::Text("script.missingArgument", "missing argument; usage: /p1", {usage}));
    return rest;
  }
  // An expected value as written: JSON or a bare word, not nested past the bound.
  std::string Value(const std::string& rest, const char* usage) const {
    if (rest.empty())
      Fail(StdMessages::Text("script.missingValue", "missing value; usage: /p1", {usage}));
    // Depth is measured on the raw text, before a JSON parser sees it. A value exactly as deep as
    // the bound still passes.
    if (Depth(rest) > StdScriptParser::MaxValueDepth)
      Fail(StdMessages::Text("script.tooDeep",
                             "the expected value is nested more than /p1 levels deep",
                             {std::to_string(StdScriptParser::MaxValueDepth)}));
    return rest;
  }

 private:
  std::string _Source;
  int _Line;
};

// set's number as a person types it: "17/64 in", "1 1/4", "#7", "20 tpi".
void ParseNumber(const LineParser& p, const std::string& rest, StdScriptCommand& c,
                 const char* usage) {
  if (rest.empty())
    p.Fail(StdMessages::Text("script.missingNumber", "missing number; usage: /p1", {usage}));
  std::string why;
  // An unreadable number comes back as an empty optional with the reason in why, which then
  // becomes the error text.
  std::optional<StdTypedNumber> typed = StdNumberEntry::Read(rest, why);
  if (!typed) p.Fail(why);
  c.Number = typed->Value;
  // Unit stays unset when none was typed, which is distinct from a named unit: the number is then
  // in the unit the control shows.
  if (!typed->Unit.empty()) c.Unit = typed->Unit;
  c.ThreadsPerInch = typed->ThreadsPerInch;
}

// import SECTION CSV [MODE] [EMPTY] [MAPFILE], export SECTION [CSV], convert LENGTH|- [ANGLE], sort
// SECTION.
void ParseData(const LineParser& p, std::string& rest, StdScriptCommand& c, const char* usage) {
  // The first word becomes Text, the second Field and what remains Value. For "export Holes
  // cut-json" the second word is a form and not a file, so it is swapped into rest and Field is
  // left empty.
  c.Text = Word(rest);
  if (c.Text.empty())
    p.Fail(StdMessages::Text("script.missingArgument", "missing argument; usage: /p1", {usage}));
  // Sort takes one argument, so a second word stays in rest and is refused by the check at the
  // end.
  if (c.Action != V::Sort) c.Field = Word(rest);
  if (c.Field.empty() && c.Action == V::Import)
    p.Fail(StdMessages::Text("script.missingCsv", "missing CSV file; usage: /p1", {usage}));
  if (c.Field.empty() && c.Action == V::Copy)
    p.Fail(StdMessages::Text("script.missingFile", "missing standards file; usage: /p1", {usage}));
  // export's form of output may come without a file.
  if (c.Action == V::Export && rest.empty() && (c.Field == "designations" || c.Field == "cut-json"))
    std::swap(c.Field, rest);
  // From here on an empty Field stands for standard output, whether "-" was written or the file
  // left out. This must follow the swap above, which may itself empty Field.
  if (c.Action == V::Export && c.Field == "-") c.Field.clear();
  c.Value = rest;
  // Import and copy pass on their further words unchecked, since StdDataVerbs reads those itself.
  // Export and derive accept only their exact keywords, and convert and sort accept nothing more.
  const bool allowed = c.Action == V::Import || c.Action == V::Copy || rest.empty() ||
                       (c.Action == V::Export && (rest == "designations" || rest == "cut-json")) ||
                       (c.Action == V::Derive && rest == "include-edited");
  if (!allowed)
    p.Fail(StdMessages::Text("script.unexpected", "unexpected /p1; usage: /p2",
                             {"\"" + rest + "\"", usage}));
}
}  // namespace

// Both lists are built once and returned by reference, so callers may hold on to the result.
const std::vector<std::string>& StdScriptParser::Verbs(bool interactive) {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v;
    for (const VerbInfo& i : Table()) v.push_back(i.Name);
    return v;
  }();
  static const std::vector<std::string> script = [] {
    std::vector<std::string> v;
    for (const VerbInfo& i : Table())
      if (!i.InteractiveOnly) v.push_back(i.Name);
    return v;
  }();
  return interactive ? all : script;
}

// Returns an empty string, not null, for a verb without a row.
const char* StdScriptParser::Usage(StdScriptCommand::Verb verb) {
  for (const VerbInfo& i : Table())
    if (i.Verb == verb) return i.Usage;
  return "";
}

namespace {
// Names match exactly, letter case included. A session-only verb in a script gives null, the same
// as a verb that does not exist.
const VerbInfo* Find(const std::string& verb, bool interactive) {
  for (const VerbInfo& i : Table())
    if (verb == i.Name && (interactive || !i.InteractiveOnly)) return &i;
  return nullptr;
}

// The hint and the list use the same interactive flag, so a script is not pointed to a verb it may
// not use.
std::string UnknownVerb(const std::string& verb, bool interactive) {
  return StdMessages::Text(
      "script.unknownVerb", "unknown verb /p1/p2 (verbs: /p3)",
      {StdSafeText::Quote(verb), StdDidYouMean::Hint(verb, StdScriptParser::Verbs(interactive)),
       VerbList(interactive)});
}
}  // namespace

const char* StdScriptParser::Name(StdScriptCommand::Verb verb) {
  for (const VerbInfo& i : Table())
    if (i.Verb == verb) return i.Name;
  return "";
}

namespace {
// A verb's meaning in the user's language: key "verb.<name>". The verb itself and its usage are
// script text and stay as they are.
std::string Meaning(const VerbInfo& i) {
  return StdMessages::Text((std::string("verb.") + i.Name).c_str(), i.Meaning);
}
}  // namespace

void StdScriptParser::Help(std::ostream& out, bool interactive, const std::string& verb) {
  if (!verb.empty()) {
    // A named verb is looked for in the whole table whatever interactive says, and the hint for an
    // unknown one draws on the full list too.
    for (const VerbInfo& i : Table()) {
      if (verb != i.Name) continue;
      out << i.Usage << "\n  " << Meaning(i) << "\n  "
          << StdMessages::Text("help.example", "example: /p1", {i.Example}) << '\n';
      return;
    }
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("help.noVerb", "no verb /p1/p2; help lists them",
                          {StdSafeText::Quote(verb), StdDidYouMean::Hint(verb, Verbs(true))}));
  }
  // Meanings line up after the usual usages; a longer usage has its meaning on the next line.
  constexpr std::size_t kWidth = 26;
  // Meanings start at column 30: two blanks, the usage padded to 26, two more. "select NODE" has
  // 11 characters and gets 17 blanks, 2 + 11 + 17 = 30, which is also the kWidth + 4 used after a
  // longer usage.
  for (const VerbInfo& i : Table()) {
    if (i.InteractiveOnly && !interactive) continue;
    std::string usage = i.Usage;
    if (usage.size() > kWidth)
      out << "  " << usage << "\n" << std::string(kWidth + 4, ' ') << Meaning(i) << '\n';
    else
      out << "  " << usage << std::string(kWidth - usage.size() + 2, ' ') << Meaning(i) << '\n';
  }
}

std::vector<std::string> StdScriptParser::Usages(bool interactive) {
  std::vector<std::string> usages;
  for (const VerbInfo& i : Table())
    if (interactive || !i.InteractiveOnly) usages.emplace_back(i.Usage);
  return usages;
}

// Checks only the form of a line; whether the node, control or file it names exists is not looked
// at here. An empty result means that there is nothing to run, while a faulty line throws.
std::optional<StdScriptCommand> StdScriptParser::ParseLine(const std::string& text, int number,
                                                           const std::string& source,
                                                           bool interactive) {
  std::string rest = Trim(text);
  // Tested after trimming, so an indented '#' also starts a comment. A '#' further along is
  // ordinary text, as in SECTION#N.
  if (rest.empty() || rest.front() == '#') return std::nullopt;
  LineParser p(source, number);
  std::string verb = Word(rest);
  const VerbInfo* info = Find(verb, interactive);
  if (!info) p.Fail(UnknownVerb(verb, interactive));

  StdScriptCommand c;
  c.Action = info->Verb;
  c.Line = number;
  // Takes the control name off the front of rest, so it must run before the rest is read as the
  // verb's argument.
  auto control = [&] {
    c.Control = Word(rest);
    if (c.Control.empty())
      p.Fail(StdMessages::Text("script.missingControl", "missing control name; usage: /p1",
                               {info->Usage}));
  };
  // Must come after the verb's arguments have been taken, since it refuses whatever is still in
  // rest.
  auto noMore = [&] {
    if (!rest.empty())
      p.Fail(StdMessages::Text("script.unexpected", "unexpected /p1; usage: /p2",
                               {StdSafeText::Quote(rest), info->Usage}));
  };
  switch (c.Action) {
    case V::Select:
      // The whole rest is the node, so a path with blanks needs no quotes.
      c.Text = p.RestText(rest, info->Usage, false);
      break;
    case V::Type:
      control();
      // Text may be left out here, which types an empty text; choose and pick below insist on a
      // line.
      c.Text = p.RestText(rest, info->Usage, true);
      break;
    case V::Set:
      control();
      ParseNumber(p, rest, c, info->Usage);
      break;
    case V::Choose:
    case V::Pick:
      control();
      c.Text = p.RestText(rest, info->Usage, false);
      break;
    case V::Click:
      control();
      noMore();
      break;
    case V::Find:
      // Unlike select and type, find takes one word or a quoted string as its text, leaving the
      // rest for the section.
      p.Find(c.Text, c.Value, rest, info->Usage);
      break;
    case V::Expect:
      // For "expect find M5" this reads find as the control, which Expect then recognises.
      control();
      p.Expect(c, rest, info->Usage);
      break;
    case V::Save:
      // A missing file is accepted and leaves Text empty.
      c.Text = p.RestText(rest, info->Usage, true);
      break;
    case V::Help:
      c.Text = Word(rest);
      noMore();
      break;
    case V::Import:
    case V::Export:
    case V::Convert:
    case V::Copy:
    case V::Sort:
    case V::Derive:
      ParseData(p, rest, c, info->Usage);
      break;
    // Verbs without arguments end up here. A new verb that takes some needs its own case, or its
    // arguments are refused as unexpected.
    default:
      noMore();
      break;
  }
  return c;
}

// Gives the complete list or throws: a fault on the last line means that the caller gets none of
// the commands before it.
std::vector<StdScriptCommand> StdScriptParser::ParseScript(const std::string& text,
                                                           const std::string& source) {
  std::vector<StdScriptCommand> commands;
  std::istringstream in(text);
  ParseStream(in, source, [&commands](const StdScriptCommand& c) {
    commands.push_back(c);
    return true;
  });
  return commands;
}

// Parses and hands over line by line, so commands ahead of a faulty line have already been passed
// to each when the error is thrown. When each returns false, the remaining lines are neither read
// nor checked.
void StdScriptParser::ParseStream(std::istream& in, const std::string& source,
                                  const std::function<bool(const StdScriptCommand&)>& each) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in a message matches the line in the file.
    ++number;
    if (auto c = ParseLine(line, number, source))
      if (!each(*c)) return;
  }
  // The loop also ends at the normal end of the input; bad() is set only by a real read error,
  // which would otherwise pass for a shorter script.
  if (in.bad())
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("script.cannotRead", "/p1: cannot read the script", {source}));
}
