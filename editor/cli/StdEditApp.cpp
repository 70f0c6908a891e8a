/*
 * Turns one command line into one action and an exit code. Main wraps the streams and calls
 * Command, which picks the language, describes the options to CLI11, parses, and hands over to the
 * function of the subcommand given, or to the interactive session when there is none. The
 * functions here take their input from one Options struct; the data commands keep their own. Order
 * matters: texts need the language, and the tolerance defaults and the module are set up before a
 * session is made. Failures travel as StdEditError and end as a line on err and an exit code.
 */
#include "StdEditApp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ORKLanguage.h"
#include "ORKResourcePath.h"
#include "ORKTolerance.h"
#include "StdCliErrors.h"
#include "StdCommandFiles.h"
#include "StdDataCommands.h"
#include "StdDecimal.h"
#include "StdDidYouMean.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdEditorView.h"
#include "StdHelpText.h"
#include "StdInteractiveSession.h"
#include "StdMessageCatalog.h"
#include "StdMessages.h"
#include "StdModuleLoader.h"
#include "StdOpenStandard.h"
#include "StdOutputBuffer.h"
#include "StdRegistryPrinter.h"
#include "StdSafeOutput.h"
#include "StdSafeText.h"
#include "StdScriptParser.h"
#include "StdScriptRunner.h"
#include "StdStandardChecker.h"
#include "StdSystemError.h"
#include "StdTablePrinter.h"
#include "StdTreePrinter.h"

namespace {
// All subcommands declared in this file bind their positionals to the same Args, which works
// because the parser accepts at most one subcommand per call. A Resolution or UpperLimit of 0
// means the option was not given: the validator lets no 0 through.
struct Options {
  std::string Plugin;
  double Resolution = 0;
  double UpperLimit = 0;
  std::vector<std::string> Args;  // the command's positionals
  std::string SaveOut;
  // Tells --save "" from no --save at all, which both leave SaveOut empty. It is filled after
  // parsing from the option's count.
  bool SaveGiven = false;
  bool InPlace = false;
  bool Verbose = false;
  bool Trace = false;
  bool All = false;
  std::string TableFormat = "text";
  bool BySize = false;
  bool Version = false;
  std::string Language;  // as given to --language; chosen before parsing
};

// An empty name selects the bundled standard, and that is also what Split yields for a lone
// argument. The error_code overload keeps is_directory from throwing on a path that does not
// exist; such a path goes on to OpenFile.
std::unique_ptr<StdOpenStandard> Open(const std::string& file) {
  std::error_code ec;
  if (!file.empty() && std::filesystem::is_directory(file, ec))
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("app.isFolder",
                          "/p1 is a folder; give the standards file in it, such as /p1/metric.json",
                          {file}));
  return file.empty() ? StdOpenStandard::OpenBundled() : StdOpenStandard::OpenFile(file);
}

// Whether a lone argument names a standards file rather than a node or a script.
bool LooksLikeStandard(const std::string& arg) {
  // For run, "-" is standard input, so it is not looked up as a file of that name.
  if (arg == "-") return false;
  // The name alone decides here, so "a.json" counts even if no such file exists. The bare name
  // ".json" has just 5 characters and falls through to the test of the content.
  if (arg.size() > 5 && arg.compare(arg.size() - 5, 5, ".json") == 0) return true;
  // Otherwise the first character that is not blank decides: "\n  {" makes a standard. A name that
  // cannot be opened, such as a node's, or a file with nothing but blanks leaves the stream failed
  // and gives false.
  std::ifstream in(arg, std::ios::binary);
  char first = 0;
  while (in.get(first) && (first == ' ' || first == '\n' || first == '\r' || first == '\t')) {
  }
  return in && first == '{';
}

// [FILE] THING: the last positional is the thing, one before it the file.
void Split(const std::vector<std::string>& args, std::string& file, std::string& thing) {
  // Needs at least one argument, since back() of an empty vector is undefined; the callers'
  // subcommands demand one or two. {"a.json", "x"} gives file "a.json" and thing "x"; {"x"} gives
  // an empty file and thing "x".
  thing = args.back();
  file = args.size() > 1 ? args.front() : std::string();
}

// A script in a regular file is read twice: checked whole first, so a mistake on its last line
// still changes nothing, then run; from a pipe it is run as it comes. Either way only a line at
// a time is held.
std::istream& OpenScript(const std::string& path, std::istream& in, std::ifstream& file) {
  // The result refers either to in or to the caller's file object, so both must outlive its use.
  if (path == "-") return in;
  struct stat st {};
  // Asked before opening, because on Linux a folder can be opened for reading and fails only once
  // it is read, which would give a less helpful message.
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("run.scriptIsFolder", "/p1 is a folder, not a script", {path}));
  file.open(path, std::ios::binary);
  // The second stat runs after the open succeeded and fills st for the lines below; with either
  // call failed there is no identity to register and no type to test.
  if (!file || stat(path.c_str(), &st) != 0)
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("run.cannotRead", "/p1: cannot read the script: /p2",
                                         {path, StdSystemError::Text(errno)}));
  // Device and inode name the file itself, so a link or another spelling of its path still counts
  // as the same file.
  StdCommandFiles::Read({st.st_dev, st.st_ino}, path);
  if (S_ISREG(st.st_mode)) {
    // The callback does nothing with the commands: this pass is made for the errors the parser
    // raises.
    StdScriptParser::ParseStream(file, path, [](const StdScriptCommand&) { return true; });
    // Reading to the end leaves the stream's end and fail bits set, and seekg does nothing on a
    // failed stream, so the state is cleared before going back to the start.
    file.clear();
    file.seekg(0);
  }
  return file;
}

// Another editor holding the file is no reason to stop: a save here that would overwrite its
// save is refused anyway.
void TellHolder(StdOpenStandard& open, std::ostream& err) {
  // An empty result from Lock means no other holder. The notice goes to err, which keeps the
  // command's own output unchanged for whoever reads it.
  const std::string holder = open.Lock();
  if (!holder.empty())
    err << "stdedit: "
        << StdMessages::Text("open.heldElsewhere",
                             "/p1 is also open in /p2: if it saves first, saving here is refused",
                             {StdSafeText::Escape(open.Path()), holder})
        << '\n';
}

// Mistakes in the arguments are refused first, then the script is opened and checked, and only
// then is the standard opened.
int Run(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string file, scriptPath;
  Split(o.Args, file, scriptPath);
  // With one argument Split takes it as the script, so "run metric.json" would feed the standard
  // to the script parser and run it on the bundled standard.
  if (o.Args.size() == 1 && LooksLikeStandard(scriptPath))
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("run.needsScript",
                                         "run needs a script after the standards file: stdedit run "
                                         "/p1 SCRIPT (- reads the script from standard input)",
                                         {scriptPath}));
  if (o.InPlace && file.empty())
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("run.inPlaceNeedsFile",
                          "--in-place needs a FILE: the bundled standard is never written over",
                          {}));
  // Further down an empty target means that nothing is to be saved, so without this test --save ""
  // would run the whole script and drop the result without a word.
  if (o.SaveGiven && o.SaveOut.empty())
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("run.saveNeedsName", "--save needs a file name: it was given \"\"", {}));
  std::ifstream scriptFile;
  std::istream& script = OpenScript(scriptPath, in, scriptFile);
  std::unique_ptr<StdOpenStandard> open = Open(file);
  // Without --in-place the lock is not asked for, and no notice is printed.
  if (o.InPlace) TellHolder(*open, err);
  StdEditorSession session(*open);
  StdScriptRunner runner(session, out, scriptPath);
  // The parser refuses --in-place together with --save, so at most one of them supplies the name.
  // With neither, target is empty and the final save is skipped.
  std::string target = o.InPlace ? file : o.SaveOut;
  runner.SetSaveTarget(target);
  runner.SetVerbose(o.Verbose);
  runner.SetTrace(o.Trace);
  try {
    runner.RunStream(script);
  } catch (const StdEditError& e) {
    // Say what the stop leaves unwritten: nothing is saved after a failed step.
    out.flush();
    // Caught here and not left to Command, because the runner, which knows what remains unwritten,
    // exists only in this function.
    err << "stdedit: " << StdSafeText::Escape(e.what()) << '\n';
    if (const std::string unwritten = runner.Unwritten(); !unwritten.empty())
      err << "stdedit: " << unwritten << '\n';
    return e.ExitCode();
  }
  // Reached only when every step went through. An error from Close or SaveTo is not caught here:
  // it goes up to Command, which prints it and returns its exit code.
  session.Close();
  if (!target.empty()) open->SaveTo(target);
  return 0;
}

// Works on the opened standard without an editor session, which is why Command can call it before
// the module is loaded.
int PrintTable(const Options& o, std::ostream& out) {
  std::string file, section;
  Split(o.Args, file, section);
  std::unique_ptr<StdOpenStandard> open = Open(file);
  StdTablePrinter::Print(out, open->Standard(), section,
                         StdTablePrinter::ParseFormat(o.TableFormat), o.BySize);
  return 0;
}

// The exit code carries the result for scripts: 0 without warnings, Refused with at least one.
int CheckStandard(const Options& o, std::ostream& out) {
  std::unique_ptr<StdOpenStandard> open = Open(o.Args.empty() ? std::string() : o.Args.front());
  std::vector<std::string> warnings = StdStandardChecker::Check(open->Document(), open->Standard());
  const std::string label = StdSafeText::Escape(open->Label());
  for (const std::string& w : warnings) out << label << ": " << StdSafeText::Escape(w) << '\n';
  // Notes count neither in the total nor in the exit code: two warnings and three notes end with a
  // count of 2, and notes alone still end with 0.
  if (o.All)
    for (const std::string& n : StdStandardChecker::Notes(open->Document(), open->Standard()))
      out << label << ": " << StdMessages::Text("check.note", "note: /p1", {StdSafeText::Escape(n)})
          << '\n';
  out << label << ": "
      << (warnings.empty() ? StdMessages::Text("check.none", "no warnings")
                           : StdMessages::Text("check.count", "/p1 warning(s)",
                                               {std::to_string(warnings.size())}))
      << '\n';
  return warnings.empty() ? 0 : StdEditError::Refused;
}

// show or dump: printed whole or not at all, since a text a missing catalog left empty is an
// error, not output.
int ShowNode(const Options& o, bool asShown, std::ostream& out) {
  std::string file, node;
  Split(o.Args, file, node);
  const char* command = asShown ? "show" : "dump";
  // A lone "metric.json" would otherwise be looked for as a node in the bundled standard.
  if (o.Args.size() == 1 && LooksLikeStandard(node))
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("show.needsNode",
                                         "/p1 needs a node after the standards file: stdedit /p1 "
                                         "/p2 NODE (stdedit tree /p2 lists them)",
                                         {command, node}));
  std::unique_ptr<StdOpenStandard> open = Open(file);
  StdEditorSession session(*open);
  // Show and Dump are given just the session, so the node has to be selected before either is
  // called.
  session.Select(node);
  std::ostringstream text;
  if (asShown)
    StdEditorView::Show(text, session, o.Verbose);
  else
    text << StdSafeText::Json(StdEditorView::Dump(session).dump(2)) << '\n';
  // Resources are looked for while the text is being built, so this can be asked only afterwards;
  // the text is held in a string stream until then.
  if (!ORKResourcePath::Missing().empty())
    throw StdEditError(StdEditError::BadInput, node + ": " + ORKResourcePath::DescribeMissing());
  out << text.str();
  return 0;
}

// The window is a program of its own, so this one links no Qt; it replaces this process.
int StartWindow(const Options& o, std::ostream& out) {
  // Leaves only by an exception, since a successful execv does not return. The name is appended
  // without a separator, so ProgramFolder has to end in one.
  std::string program = StdModuleLoader::ProgramFolder() + "stdedit-gui";
  // Tested ahead of execv so that a window that was not built gets its own message, apart from one
  // that exists but fails to start.
  if (access(program.c_str(), X_OK) != 0)
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("app.noWindow",
                                         "the window was not built: Qt 6 was not found when "
                                         "stdedit was configured (no /p1); the packages "
                                         "qt6-base-dev and qt6-svg-dev bring it, then configure "
                                         "and build again with -DORK_BUILD_GUI=ON",
                                         {program}));
  std::vector<std::string> args = {program};
  if (!o.Plugin.empty()) args.insert(args.end(), {"--plugin", o.Plugin});
  // Passed on exactly: std::to_string would write 1e-12 as 0.000000.
  if (o.Resolution > 0) args.insert(args.end(), {"--resolution", StdDecimal::Exact(o.Resolution)});
  // As with the other options, a value that was not given is left out, so the window program falls
  // back on its own default.
  if (o.UpperLimit > 0) args.insert(args.end(), {"--upper-limit", StdDecimal::Exact(o.UpperLimit)});
  if (!o.Language.empty()) args.insert(args.end(), {"--language", o.Language});
  args.insert(args.end(), o.Args.begin(), o.Args.end());
  // execv wants an array of pointers ended by a null: the program and one file make three entries.
  // The pointers lead into the strings of args, so args must not change once this is filled.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Text still in the buffer would be lost, since replacing the process runs no destructors and
  // flushes no streams.
  out.flush();
  execv(program.c_str(), argv.data());
  // Read at once, before building the message can make calls that change errno.
  const std::string why = StdSystemError::Text(errno);
  throw StdEditError(StdEditError::BadInput,
                     StdMessages::Text("app.cannotStartWindow",
                                       "cannot start the window /p1: /p2 (it is built only where "
                                       "Qt 6 is found)",
                                       {program, why}));
}

// A misspelt command is the common slip: it is named, with the command it was likely meant as.
int ParseFailed(CLI::App& app, const CLI::ParseError& e, int argc, char** argv, std::ostream& out,
                std::ostream& err) {
  // Stays empty unless the parser was left with arguments it could not place and no subcommand was
  // recognised. When empty, CLI11's own report is printed instead.
  std::string word;
  if (dynamic_cast<const CLI::ExtrasError*>(&e) && app.get_subcommands().empty())
    for (int i = 1; i < argc && word.empty(); ++i) {
      const std::string arg = argv[i];
      // The first argument without a dash is the presumed command: "--verbose tabel" gives
      // "tabel". An empty argument leaves word empty, so the search goes on past it.
      if (arg.empty() || arg[0] != '-') {
        word = arg;
        continue;
      }
      // An option's value is no command: "--language de --bogus" names no command "de".
      const CLI::Option* option =
          arg.find('=') == std::string::npos ? app.get_option_no_throw(arg) : nullptr;
      // A flag has a minimum of 0, so the argument after it is still looked at. The form with "="
      // holds its value already and is therefore not looked up above.
      if (option && option->get_items_expected_min() > 0) ++i;
    }
  if (!word.empty()) {
    std::vector<std::string> commands;
    // The filter that accepts everything is needed: without one, get_subcommands returns just the
    // commands that were parsed, here none.
    for (const CLI::App* c :
         app.get_subcommands(std::function<bool(CLI::App*)>([](CLI::App*) { return true; })))
      commands.push_back(c->get_name());
    err << "stdedit: "
        << StdMessages::Text("app.noCommand",
                             "no command \"/p1\"/p2; stdedit --help lists the commands",
                             {word, StdDidYouMean::Hint(word, commands)})
        << '\n';
    return StdEditError::BadInput;
  }
  // A request for help also arrives as a ParseError, for which exit prints the help and returns 0.
  // CLI11's various error codes are folded into BadInput.
  int code = app.exit(e, out, err);
  return code == 0 ? 0 : StdEditError::BadInput;
}

// The help texts are made before the options are parsed, in the language they are shown in, so
// --language is looked for first. Without it the environment decides, on every call.
void ChooseLanguage(int argc, char** argv) {
  // The last --language wins, and when none is found the string stays empty.
  std::string chosen;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // After "--" everything is a positional, even if it looks like an option.
    if (arg == "--") break;
    // The value is stepped over, so it is not itself examined as an option. A --language at the
    // very end has no value and is left for the parser to report.
    if (arg == "--language" && i + 1 < argc) chosen = argv[++i];
    // "--language=" is 11 characters long, so "--language=de" leaves "de".
    if (arg.rfind("--language=", 0) == 0) chosen = arg.substr(11);
  }
  ORKLanguage::Choose(chosen);
}

// CLI11's own words in its help.
void Translate(CLI::FormatterBase& f) {
  // The keys are CLI11's own English words and must match them exactly. Subcommands take over the
  // program's formatter, so these labels appear in their help as well.
  f.label("Usage", StdMessages::Text("cli.usage", "Usage"));
  f.label("OPTIONS", StdMessages::Text("cli.options", "OPTIONS"));
  f.label("SUBCOMMAND", StdMessages::Text("cli.command", "SUBCOMMAND"));
  f.label("SUBCOMMANDS", StdMessages::Text("cli.commands", "SUBCOMMANDS"));
  f.label("Positionals", StdMessages::Text("cli.positionals", "Positionals"));
  f.label("REQUIRED", StdMessages::Text("cli.required", "REQUIRED"));
  f.label("Excludes", StdMessages::Text("cli.excludes", "Excludes"));
  f.label("Needs", StdMessages::Text("cli.needs", "Needs"));
}

// help [COMMAND]: the same text as --help, also for a command.
int PrintHelp(CLI::App& app, const std::vector<std::string>& topic, std::ostream& out) {
  // Not App::help, which shows the command parsed, here help itself.
  if (topic.empty()) {
    out << app.get_formatter()->make_help(&app, "stdedit", CLI::AppFormatMode::Normal);
    return 0;
  }
  for (CLI::App* c :
       app.get_subcommands(std::function<bool(CLI::App*)>([](CLI::App*) { return true; })))
    if (c->get_name() == topic.front()) {
      // The name is passed with "stdedit " in front so that the usage line shows the command as it
      // is typed.
      out << c->get_formatter()->make_help(c, "stdedit " + c->get_name(),
                                           CLI::AppFormatMode::Normal);
      return 0;
    }
  throw StdEditError(StdEditError::BadInput,
                     StdMessages::Text("help.noCommand",
                                       "help: no command \"/p1\"; stdedit help lists the commands",
                                       {topic.front()}));
}
}  // namespace

namespace {
// A positive number for an option, read by the one number rule.
CLI::Validator Positive(const char* option) {
  // CLI11 takes an empty string from a validator as acceptance and any other as the error text.
  // The option's name is captured as a bare pointer, so it must outlive the validator, as the
  // string literals passed here do.
  return CLI::Validator(
      [option](std::string& text) {
        double v = 0;
        const StdDecimal::Verdict verdict = StdDecimal::Read(text, v);
        // Zero, negative numbers and anything from 1e300 up are refused: "0.01" passes, while "-1"
        // reads as a number but ends in the message below.
        if (verdict == StdDecimal::Verdict::Number && v > 0 && v < 1e300) return std::string();
        // These two say why the number could not be held, which tells more than that it is not
        // positive.
        if (verdict == StdDecimal::Verdict::TooLarge || verdict == StdDecimal::Verdict::TooSmall)
          return StdDecimal::Why(verdict, text);
        return StdMessages::Text("opt.notPositive",
                                 "/p1 takes a positive number such as 0.01; /p2 is not one",
                                 {option, StdSafeText::Quote(text)});
      },
      "NUMBER > 0");
}

// The catalog and the language come first because each StdMessages::Text call below yields its
// text immediately; a text made earlier would stay in the wrong language.
int Command(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
  StdMessageCatalog::Install();
  ChooseLanguage(argc, argv);
  CLI::App app{
      StdMessages::Text(
          "app.summary",
          "stdedit: looks at and changes hole, shell and thickness standards with the TorvexUI "
          "editors.\n"
          "Without a command it opens the interactive session on the bundled metric standard."),
      "stdedit"};
  app.footer(StdHelpText::Footer());
  app.failure_message(StdCliErrors::FailureMessage);
  Translate(*app.get_formatter());
  // New options copy these defaults when they are made, so the group has to be set before the
  // first one is added.
  app.option_defaults()->group(StdMessages::Text("cli.optionsGroup", "Options"));
  app.set_help_flag("-h,--help", StdMessages::Text("opt.help", "print this help and exit"));
  // Lets the program's options follow the command, as in "show NODE --verbose". Subcommands
  // inherit the setting when they are created, so it stands before them.
  app.fallthrough();
  // None is allowed as well, which leads to the interactive session at the end.
  app.require_subcommand(0, 1);
  Options o;
  app.add_flag(
      "--version", o.Version,
      StdMessages::Text("opt.version",
                        "print the version, the module loaded and the resource folder, then exit"));
  app.add_option(
      "--plugin", o.Plugin,
      StdMessages::Text(
          "opt.plugin",
          "the module to load (default: libTorvexUI.so beside the program, else in ../lib)"));
  app.add_option("--resolution", o.Resolution,
                 StdMessages::Text("opt.resolution",
                                   "the model resolution commits round to, in the standard's unit"))
      ->check(Positive("--resolution"));
  app.add_option("--upper-limit", o.UpperLimit,
                 StdMessages::Text("opt.upperLimit",
                                   "the largest model value a spinner takes (metres or radians)"))
      ->check(Positive("--upper-limit"));
  app.add_option("--language", o.Language,
                 StdMessages::Text("opt.language",
                                   "the language of the texts: de, or C for English (default: "
                                   "ORK_LANGUAGE, else the locale's LANGUAGE, LC_ALL, "
                                   "LC_MESSAGES, LANG)"));
  app.add_flag("--verbose", o.Verbose,
               StdMessages::Text("opt.verbose",
                                 "commits also print their result code; show and find add late "
                                 "types and the toolkit's class names"));

  // For commands that can do without a file: with no argument Args stays empty, and the callers
  // then open the bundled standard.
  auto fileArg = [&o](CLI::App* c, const std::string& help) {
    c->add_option("FILE", o.Args, help)->expected(0, 1);
  };
  CLI::App* tree = app.add_subcommand(
      "tree",
      StdMessages::Text("cmd.tree", "print the tree with each node's late type and editor"));
  fileArg(tree, StdMessages::Text("arg.defaultFile",
                                  "the standards file (default: the bundled metric standard)"));
  CLI::App* show = app.add_subcommand(
      "show",
      StdMessages::Text("cmd.show", "build a node's editor and print it as a person sees it"));
  show->add_option("ARGS", o.Args, "[FILE] NODE")->expected(1, 2)->required();
  CLI::App* dump = app.add_subcommand(
      "dump", StdMessages::Text("cmd.dump", "build a node's editor and print it as JSON"));
  dump->add_option("ARGS", o.Args, "[FILE] NODE")->expected(1, 2)->required();
  CLI::App* run = app.add_subcommand(
      "run",
      StdMessages::Text("cmd.run", "run a script of user actions (SCRIPT - reads standard input)"));
  run->add_option("ARGS", o.Args, "[FILE] SCRIPT")->expected(1, 2)->required();
  run->footer(StdHelpText::ScriptFooter());
  CLI::Option* save = run->add_option(
      "--save", o.SaveOut,
      StdMessages::Text("opt.runSave", "after the script, save the standard to OUT"));
  run->add_flag(
         "--in-place", o.InPlace,
         StdMessages::Text("opt.runInPlace", "after the script, save the standard over FILE"))
      ->excludes(save);
  run->add_flag(
      "--trace", o.Trace,
      StdMessages::Text("opt.runTrace",
                        "print after each step whether the panel is modified, and every value each "
                        "commit writes (column, type, value)"));
  CLI::App* table = app.add_subcommand(
      "table",
      StdMessages::Text("cmd.table",
                        "print a section's rows as a table, with the panels' titles and units (a "
                        "folder of fit classes: the classes side by side)"));
  table->add_option("ARGS", o.Args, "[FILE] SECTION|FOLDER")->expected(1, 2)->required();
  table->add_flag("--by-size", o.BySize,
                  StdMessages::Text("opt.bySize",
                                    "rows in size order (M2 < M2.5 < M10) instead of the stored "
                                    "one"));
  // Other words are refused during parsing, so PrintTable gets one of these three.
  table
      ->add_option("--format", o.TableFormat,
                   StdMessages::Text("opt.tableFormat", "text (aligned, the default), csv or json"))
      ->check(CLI::IsMember({"text", "csv", "json"}));
  CLI::App* check = app.add_subcommand(
      "check", StdMessages::Text("cmd.check",
                                 "warn of what a designer should know before using a standard"));
  fileArg(check, StdMessages::Text("arg.defaultFile",
                                   "the standards file (default: the bundled metric standard)"));
  check->add_flag(
      "--all", o.All,
      StdMessages::Text("opt.checkAll", "also print notes (such as names holding \"/\")"));
  CLI::App* registry = app.add_subcommand(
      "registry",
      StdMessages::Text("cmd.registry", "list the dictionary's entries in registration order"));
  CLI::App* edit = app.add_subcommand(
      "edit", StdMessages::Text("cmd.edit", "the interactive session (the default command)"));
  fileArg(edit, StdMessages::Text("arg.defaultFile",
                                  "the standards file (default: the bundled metric standard)"));
  edit->footer(StdHelpText::SessionFooter());
  CLI::App* gui = app.add_subcommand(
      "gui",
      StdMessages::Text("cmd.gui",
                        "the window (stdedit-gui beside the program, built where Qt 6 is found)"));
  gui->add_option("FILE", o.Args,
                  StdMessages::Text("arg.guiFiles",
                                    "the standards files, one tab each (default: "
                                    "the bundled metric standard)"))
      ->expected(0, -1);
  // Adds its own subcommands to app, so it must be made before the parse and before the loop that
  // sets the groups, and it must live until its Run is called.
  StdDataCommands data(app);
  std::vector<std::string> helpTopic;
  CLI::App* help = app.add_subcommand(
      "help", StdMessages::Text("cmd.help", "print the help of the program or of a command"));
  help->add_option("COMMAND", helpTopic, StdMessages::Text("arg.helpTopic", "the command"))
      ->expected(0, 1);
  // Stands after the last add_subcommand, since a command added later would miss its group.
  for (CLI::App* c :
       app.get_subcommands(std::function<bool(CLI::App*)>([](CLI::App*) { return true; }))) {
    c->group(StdMessages::Text("cli.commandsGroup", "Subcommands"));
    // A command's own help flag is made before the program's group name is set.
    if (CLI::Option* h = c->get_help_ptr()) h->group(app.get_help_ptr()->get_group());
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return ParseFailed(app, e, argc, argv, out, err);
  }

  try {
    // Help and version are answered before anything is opened or loaded, so they work even where
    // the module or a standard cannot be read. Help comes first if both are asked for.
    if (help->parsed()) return PrintHelp(app, helpTopic, out);
    if (o.Version) {
      out << StdHelpText::Version(STDEDIT_VERSION, o.Plugin);
      return 0;
    }
    // These are defaults for the whole process, so they are set before a standard is opened or a
    // session made. A 0 leaves the existing default in place.
    if (o.Resolution > 0) ORKTolerance::SetDefaultResolution(o.Resolution);
    if (o.UpperLimit > 0) ORKTolerance::SetDefaultUpperLimit(o.UpperLimit);
    o.SaveGiven = save->count() > 0;
    // The four kinds of command from here to the load run without the module in this process; a
    // missing module does not stop them.
    if (data.Parsed()) return data.Run(out);
    if (check->parsed()) return CheckStandard(o, out);
    if (gui->parsed()) return StartWindow(o, out);
    if (table->parsed()) return PrintTable(o, out);
    StdModuleLoader::Load(o.Plugin);
    if (registry->parsed()) {
      StdRegistryPrinter::Print(out);
      return 0;
    }
    if (tree->parsed()) {
      std::unique_ptr<StdOpenStandard> open = Open(o.Args.empty() ? std::string() : o.Args.front());
      StdTreePrinter::Print(out, open->Standard());
      return 0;
    }
    if (show->parsed() || dump->parsed()) return ShowNode(o, show->parsed(), out);
    if (run->parsed()) return Run(o, in, out, err);
    // Reached by edit and by a call without a command, which has no positionals and so opens the
    // bundled standard.
    std::unique_ptr<StdOpenStandard> open = Open(o.Args.empty() ? std::string() : o.Args.front());
    TellHolder(*open, err);
    StdEditorSession session(*open);
    // The terminal is asked about only if in really is std::cin: a caller that passes a string
    // stream gets no terminal behaviour, even when the process has one.
    return StdInteractiveSession::Run(session, in, out, err,
                                      &in == &std::cin && isatty(STDIN_FILENO), o.Trace, o.Verbose);
  } catch (const StdEditError& e) {
    // Puts what was already printed ahead of the error when both streams go to the same place.
    out.flush();
    err << "stdedit: " << StdSafeText::Escape(e.what()) << '\n';
    return e.ExitCode();
  }
}

// The file standard output goes into, when it is one: nothing the command reads may be it.
std::optional<StdCommandFiles::File> RegularOutput() {
  // A terminal, a pipe or a device gives nullopt, as does a standard output that is closed.
  struct stat st {};
  if (fstat(STDOUT_FILENO, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return StdCommandFiles::File{st.st_dev, st.st_ino};
}
}  // namespace

// Every command ends here: output that did not reach its file is an error, whatever the command
// made of it.
int StdEditApp::Main(int argc, char** argv, std::istream& in, std::ostream& out,
                     std::ostream& err) {
  int code = 0;
  {
    // Has to live as long as Command runs, because the files read there are registered while it
    // exists. The block also ends both stream wrappers before out is examined below.
    const StdCommandFiles::Command command(RegularOutput());
    // Whatever a command prints reaches the terminal only through these.
    StdSafeOutput safeOut(out);
    StdSafeOutput safeErr(err);
    code = Command(argc, argv, in, safeOut.Stream(), safeErr.Stream());
  }
  // A failed write replaces whatever code the command returned, even 0. The message goes to err
  // directly, as the wrapper around it is gone by now.
  const std::string failure = StdOutputBuffer::Failure(out);
  if (failure.empty()) return code;
  err << "stdedit: " << failure << '\n';
  return StdEditError::BadInput;
}
