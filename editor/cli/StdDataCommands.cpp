/*
 * Runs the commands that export, import, compare, convert, merge, copy, sort, make and derive
 * standards. The constructor declares them as CLI11 subcommands whose options write into members
 * of this one object; after the parse, Parsed tells whether one of them was chosen and Run calls
 * its method. The usual path of a changing command is to settle the target, open the input, change
 * it in memory, save it and then print a summary. Members such as _Args, _Format, _Length and
 * _Class serve several commands, so what they hold depends on the command parsed.
 */
#include "StdDataCommands.h"

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <memory>

#include "ORKStandard.h"
#include "StdClassDeriver.h"
#include "StdCsvExport.h"
#include "StdCsvImport.h"
#include "StdCutJson.h"
#include "StdEditError.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdHelpText.h"
#include "StdHistory.h"
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdRowTransfer.h"
#include "StdSafeText.h"
#include "StdSizeOrder.h"
#include "StdStandardDiff.h"
#include "StdStandardMaker.h"
#include "StdStandardMerge.h"
#include "StdUnitConverter.h"

namespace {
// An empty name stands for a FILE left out and opens the bundled standard.
std::unique_ptr<StdOpenStandard> Open(const std::string& file) {
  return file.empty() ? StdOpenStandard::OpenBundled() : StdOpenStandard::OpenFile(file);
}

// Shared by import, convert, copy, sort and derive, which pass the two values on to Target. The
// parser refuses both options together. CLI11 keeps references to save and inPlace, so these must
// still exist when the arguments are parsed.
void SaveOptions(CLI::App* c, std::string& save, bool& inPlace) {
  CLI::Option* s = c->add_option(
      "--save", save, StdMessages::Text("opt.dataSave", "save the changed standard to OUT"));
  c->add_flag("--in-place", inPlace,
              StdMessages::Text("opt.dataInPlace", "save the changed standard over FILE"))
      ->excludes(s);
}

// Where the standard goes: over FILE or to OUT; one of them is asked for.
std::string Target(const std::string& file, const std::string& save, bool inPlace,
                   const char* command) {
  // Callers settle the target before they open a standard, so bad usage ends the command before
  // any input is read. The bundled standard has no file name, which is how an empty file is told
  // apart here.
  if (inPlace && file.empty())
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("run.inPlaceNeedsFile",
                          "--in-place needs a FILE: the bundled standard is never written over"));
  if (!inPlace && save.empty())
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("data.needsTarget", "/p1 needs --in-place or --save OUT", {command}));
  return inPlace ? file : save;
}

// The locale numbers are written in, as the C library chooses it.
std::string UsersNumberLocale() {
  // Searched in order of precedence: LC_ALL overrides LC_NUMERIC, which overrides LANG. A variable
  // set to nothing counts as unset, so an empty LC_ALL with LANG=de_DE gives de_DE.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "C";
}
}  // namespace

// The help texts are fetched here, not when help is printed, so the catalog has to be installed
// before this object is made. The options refer to its members, so it must stay in place until the
// parse and Run are done.
StdDataCommands::StdDataCommands(CLI::App& app) {
  _Export = app.add_subcommand(
      "export", StdMessages::Text("cmd.export", "write a hole section as CSV (or TSV)"));
  // One list takes both positional arguments, as the optional one comes first. Export tells them
  // apart by count: the last is the section, and a first of two is the file.
  _Export->add_option("ARGS", _Args, "[FILE] SECTION")->expected(1, 2)->required();
  // The check admits only these three words, so Export can compare _Format without handling an
  // unknown one. diff fills the same member from a different set.
  _Export
      ->add_option("--format", _Format,
                   StdMessages::Text("opt.exportFormat",
                                     "csv (the default), tsv, or cut-json (a counterbored or "
                                     "countersunk section as cut-type JSON, in mm)"))
      ->check(CLI::IsMember({"csv", "tsv", "cut-json"}));
  _Export->add_option("-o,--output", _Output,
                      StdMessages::Text("opt.exportOutput",
                                        "write to OUT instead of standard output (which shows "
                                        "control characters as escapes)"));
  _Export->add_flag("--designations", _Designations,
                    StdMessages::Text("opt.designations",
                                      "write an inch size that is a drill or a 1/64 fraction by "
                                      "its name (#38, B, 17/64), for purchasing; import reads "
                                      "them back"));
  // The option may stand without a value. _CsvLocale is then empty, just as when the option is
  // absent, so Export has to ask for its count.
  _Export
      ->add_option("--csv-locale", _CsvLocale,
                   StdMessages::Text("opt.csvLocale",
                                     "numbers for a spreadsheet in LOCALE (de_DE: ';' between "
                                     "fields, ',' in numbers; without LOCALE the user's)"))
      ->expected(0, 1);

  _Import = app.add_subcommand(
      "import", StdMessages::Text("cmd.import",
                                  "read CSV rows (or a cut-type JSON hole table) into a hole "
                                  "section, all or nothing (semicolons, tabs, a BOM taken)"));
  // Two or three values: the section and the CSV file are the last two, whether or not a standard
  // comes before them.
  _Import->add_option("ARGS", _Args, "[FILE] SECTION CSV")->expected(2, 3)->required();
  _Import->add_option(
      "--mode", _Mode,
      StdMessages::Text("opt.importMode",
                        "merge (rows paired by name as diff pairs them; the default), replace "
                        "(exactly the file's rows) or append"));
  // No delimiter is set here, unlike for the lists of new, so AddMap receives each value whole,
  // commas included.
  _Import->add_option(
      "--map", _Map,
      StdMessages::Text("opt.importMap", "HEADER=COLUMN[,...]: the section's column for a header"));
  _Import->add_option(
      "--map-file", _MapFile,
      StdMessages::Text("opt.importMapFile",
                        "a file of HEADER=COLUMN lines (HEADER= leaves the header out)"));
  _Import->add_option("--ignore", _Ignore,
                      StdMessages::Text("opt.importIgnore", "a header whose column is left out"));
  _Import->add_option("--length", _Length,
                      StdMessages::Text("opt.importLength",
                                        "the unit of length headers that name none (without it: "
                                        "the standard's, which the report says it assumed)"));
  _Import->add_option(
      "--angle", _Angle,
      StdMessages::Text("opt.importAngle", "the unit of angle headers that name none"));
  _Import->add_option("--empty", _Empty,
                      StdMessages::Text("opt.importEmpty",
                                        "keep (the default: an empty cell leaves the row's value "
                                        "as it was, a new row's 0), clear (an empty cell stores 0 "
                                        "or no text) or refuse (an empty cell is an error); never "
                                        "the name, which may be empty"));
  _Import->add_option("--class", _Class,
                      StdMessages::Text("opt.importClass",
                                        "for a cut-type JSON table: the clearance class of its "
                                        "holes (fine, medium (the default), coarse)"));
  SaveOptions(_Import, _Save, _InPlace);

  _Diff = app.add_subcommand(
      "diff", StdMessages::Text("cmd.diff",
                                "compare two standards (exit 0 equal, 1 different, 2 an error)"));
  _Diff->footer(StdHelpText::DiffExitCodes());
  // The range spans both forms: two standards, or the seven arguments that git passes to a diff
  // driver.
  _Diff->add_option("ARGS", _Args, "A B")->expected(2, 7)->required();
  _Diff->add_flag("--git", _Git,
                  StdMessages::Text("opt.diffGit",
                                    "take the seven arguments git gives a diff driver (PATH "
                                    "OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE) and exit "
                                    "0 after a comparison"));
  _Diff
      ->add_option("--format", _Format,
                   StdMessages::Text("opt.diffFormat", "text (the default) or json"))
      ->check(CLI::IsMember({"text", "json"}));

  _Convert = app.add_subcommand(
      "convert",
      StdMessages::Text("cmd.convert", "convert a standard's units and every stored value"));
  // Not required: with no argument _Args stays empty and Convert takes the bundled standard, which
  // then needs --save.
  _Convert
      ->add_option("FILE", _Args,
                   StdMessages::Text("arg.defaultFile",
                                     "the standards file (default: the bundled metric standard)"))
      ->expected(0, 1);
  _Convert->add_option("--length", _Length,
                       StdMessages::Text("opt.convertLength", "the new length unit (mm, in, ...)"));
  _Convert->add_option(
      "--angle", _Angle,
      StdMessages::Text("opt.convertAngle", "the new angle unit (deg, rad, grad)"));
  SaveOptions(_Convert, _Save, _InPlace);

  _Merge = app.add_subcommand(
      "merge",
      StdMessages::Text("cmd.merge",
                        "merge two edits (OURS, THEIRS) of one standard (BASE) by row and cell, "
                        "into OURS (exit 0 merged, 1 conflicts and nothing written, 2 an error); "
                        "a git merge driver"));
  // All three files must be named, in this order; Merge relies on the positions and has no bundled
  // default.
  _Merge->add_option("ARGS", _Args, "BASE OURS THEIRS")->expected(3, 3)->required();
  _Merge->add_option(
      "-o,--output", _Output,
      StdMessages::Text("opt.mergeOutput", "write the merged standard to OUT, not over OURS"));
  // Left out, _Take matches neither word and Merge reads it as Take::None.
  _Merge
      ->add_option(
          "--take", _Take,
          StdMessages::Text("opt.mergeTake", "resolve every conflict as ours or theirs has it"))
      ->check(CLI::IsMember({"ours", "theirs"}));
  _Merge->add_option(
      "--resolve", _Resolve,
      StdMessages::Text("opt.mergeResolve",
                        "ours|theirs|- for each conflict in the order listed, comma-separated (- "
                        "leaves one to --take)"));

  _Copy = app.add_subcommand(
      "copy",
      StdMessages::Text("cmd.copy",
                        "copy rows from one standard into a section of another (or the same), "
                        "converting their units; a name the section has already is refused "
                        "unless --replace"));
  // The fourth value may be left out; Copy then uses the section the rows came from.
  _Copy->add_option("ARGS", _Args, "FROM SECTION[/ROW] TO [SECTION]")->expected(3, 4)->required();
  _Copy->add_option("--as", _As,
                    StdMessages::Text("opt.copyAs", "the name of the one row copied, in TO"));
  _Copy->add_flag("--replace", _Replace,
                  StdMessages::Text("opt.copyReplace", "overwrite TO's rows of the names copied"));
  SaveOptions(_Copy, _Save, _InPlace);
  _Sort = app.add_subcommand(
      "sort",
      StdMessages::Text("cmd.sort", "put a hole section's rows in size order (M2 < M2.5 < M10)"));
  _Sort->add_option("ARGS", _Args, "[FILE] SECTION")->expected(1, 2)->required();
  SaveOptions(_Sort, _Save, _InPlace);

  _New = app.add_subcommand(
      "new", StdMessages::Text("cmd.new",
                               "make a standard from thread sizes and the published hole tables, "
                               "and save it"));
  // FILE is the output here, not an input, and it is the only positional argument, so the sizes
  // and kinds have to come through options.
  _New->add_option(
          "FILE", _Args,
          StdMessages::Text("arg.newFile", "the new standards file (it must not exist yet)"))
      ->expected(1, 1)
      ->required();
  // Only a short name: the options below bind to the fields of the member _NewOptions, which
  // outlives this constructor.
  StdNewOptions& n = _NewOptions;
  _New->add_option(
      "--series", n.Series,
      StdMessages::Text("opt.newSeries",
                        "metric-coarse (the default), metric-fine, unc or unf: every size of it"));
  // The delimiter splits one value into several: "M5,M8x1" arrives as the two sizes M5 and M8x1. A
  // size with a space in it, such as #10-24 UNC, stays whole.
  _New->add_option("--sizes", n.Sizes,
                   StdMessages::Text("opt.newSizes",
                                     "SIZE[,...] in place of a series: M5,M8x1 or #10-24 UNC"))
      ->delimiter(',');
  _New->add_option(
          "--kinds", n.Kinds,
          StdMessages::Text(
              "opt.newKinds",
              "KIND[,...] of clearance, threaded, counterbored, countersunk, counterdrilled "
              "(default: all)"))
      ->delimiter(',');
  _New->add_option(
          "--classes", n.Classes,
          StdMessages::Text(
              "opt.newClasses",
              "the clearance classes made: fine, medium, coarse (metric) or close, normal, "
              "loose (inch); default: all three"))
      ->delimiter(',');
  // Goes into the options of new, not into _Class, which import and derive share.
  _New->add_option(
      "--class", n.HoleClass,
      StdMessages::Text("opt.newClass",
                        "the class of the counterbored, countersunk and counterdrilled holes "
                        "(default: medium, inch normal)"));
  _New->add_option(
      "--units", n.Length,
      StdMessages::Text("opt.newUnits", "the standard's length unit (default: mm, inch in)"));
  _New->add_option("--name", n.Name,
                   StdMessages::Text("opt.newName", "the standard's name (default: Shop)"));
  // Commas separate the classes, so a rule cannot contain one: "Shop=d + 0.3 mm,Loose=d + 1 mm"
  // makes two entries.
  _New->add_option("--custom", n.Custom,
                   StdMessages::Text(
                       "opt.newCustom",
                       "NAME=RULE[,...]: a clearance class of your own beside the published ones, "
                       "its holes by a rule of the thread's diameter d (\"Shop=d + 0.3 mm\")"))
      ->delimiter(',');

  _Derive = app.add_subcommand(
      "derive",
      StdMessages::Text("cmd.derive",
                        "recompute a section's diameters from its rows' thread sizes, listing "
                        "each change (without --in-place or --save, only the list)"));
  _Derive->add_option("ARGS", _Args, "[FILE] SECTION")->expected(1, 2)->required();
  _Derive->add_option(
      "--class", _Class,
      StdMessages::Text("opt.deriveClass",
                        "the clearance class (fine, medium, coarse; close, normal, loose; or a "
                        "custom class of the standard); default: the section's class folder"));
  _Derive->add_flag(
      "--include-edited", _IncludeEdited,
      StdMessages::Text(
          "opt.deriveEdited",
          "also recompute rows whose diameter was edited by hand (listed either way)"));
  SaveOptions(_Derive, _Save, _InPlace);
}

// A new subcommand has to be added here and in Run alike.
bool StdDataCommands::Parsed() const {
  return _Export->parsed() || _Import->parsed() || _Diff->parsed() || _Convert->parsed() ||
         _Merge->parsed() || _Copy->parsed() || _Sort->parsed() || _New->parsed() ||
         _Derive->parsed();
}

// Convert is what remains when no other command matches, so call this only when Parsed() is true;
// otherwise Convert would run on options nobody gave. A command missing from this list would end
// up there too.
int StdDataCommands::Run(std::ostream& out) {
  if (_Export->parsed()) return Export(out);
  if (_Import->parsed()) return Import(out);
  if (_Diff->parsed()) return Diff(out);
  if (_Merge->parsed()) return Merge(out);
  if (_Copy->parsed()) return Copy(out);
  if (_Sort->parsed()) return Sort(out);
  if (_New->parsed()) return New(out);
  if (_Derive->parsed()) return Derive(out);
  return Convert(out);
}

int StdDataCommands::Export(std::ostream& out) {
  const std::string file = _Args.size() > 1 ? _Args[0] : std::string();
  std::unique_ptr<StdOpenStandard> open = Open(file);
  // Anything but tsv starts with a comma; for cut-json the separator is not used at all.
  char separator = _Format == "tsv" ? '\t' : ',';
  char decimal = '.';
  if (_Export->count("--csv-locale") > 0) {
    decimal = StdCsvExport::DecimalOf(_CsvLocale.empty() ? UsersNumberLocale() : _CsvLocale);
    // A decimal comma would clash with a comma between fields, so with de_DE and csv the number
    // 5,5 is set apart by semicolons. With tsv the tab stays, since it cannot clash.
    if (decimal == ',' && separator == ',') separator = ';';
  }
  // The JSON form takes neither separator, designations nor decimal sign, so those options have no
  // effect on it.
  const std::string text =
      _Format == "cut-json"
          ? StdCutJson::Write(*open, _Args.back())
          : StdCsvExport::Write(*open, _Args.back(), separator, _Designations, decimal);
  // Only text for standard output goes through out; a file gets it directly from StdFileSaver.
  if (_Output.empty())
    out << text;
  else
    StdFileSaver::Save(_Output, text);
  return 0;
}

int StdDataCommands::Import(std::ostream& out) {
  const std::string file = _Args.size() > 2 ? _Args[0] : std::string();
  // Counted from the end, so an optional FILE in front does not shift them: of three arguments
  // these are numbers 1 and 2, of two they are 0 and 1.
  const std::string& section = _Args[_Args.size() - 2];
  const std::string& csv = _Args.back();
  const std::string target = Target(file, _Save, _InPlace, "import");
  StdImportOptions options;
  options.How = StdImportOptions::ModeOf(_Mode);
  options.Cells = StdImportOptions::EmptyOf(_Empty);
  // The maps from the command line are added before those from the map file; keep the order, since
  // AddMap and AddMapFile work on the same options.
  for (const std::string& m : _Map) options.AddMap(m, "--map");
  if (!_MapFile.empty())
    options.AddMapFile(StdFileLoader::ReadFile(_MapFile, StdFileLoader::FileKind::Map), _MapFile);
  // Appended, not assigned, so that headers already in the list at this point stay in it.
  options.Ignore.insert(options.Ignore.end(), _Ignore.begin(), _Ignore.end());
  options.LengthUnit = _Length;
  options.AngleUnit = _Angle;
  std::unique_ptr<StdOpenStandard> open = Open(file);
  // CSV and cut-type JSON both take this one call; nothing here looks at which of them the file
  // holds. _Class matters only for the JSON table.
  const StdImportPlan plan =
      StdCutJson::Import(*open, section, StdFileLoader::ReadFile(csv, StdFileLoader::FileKind::Csv),
                         csv, options, _Class);
  // A command of its own undoes nothing: the rows the import replaced go before the save.
  open->History().Clear();
  // Saved before the summary is printed, so a save that throws leaves no report of success behind.
  open->SaveTo(target);
  out << StdCsvImport::Summary(plan) << '\n';
  return 0;
}

int StdDataCommands::Diff(std::ostream& out) {
  if (_Git != (_Args.size() == 7))
    throw StdEditError(
        StdEditError::BadInput,
        _Git ? StdMessages::Text("data.diffGitArgs",
                                 "diff --git takes the seven arguments git gives a "
                                 "diff driver")
             : StdMessages::Text("data.diffArgs", "diff takes two standards, A and B"));
  if (_Git) {
    // git shows what a driver prints and stops at an exit other than 0.
    const std::string& a = _Args[1];
    // Positions follow git's order PATH, OLD-FILE, OLD-HEX, OLD-MODE, NEW-FILE, NEW-HEX, NEW-MODE,
    // so the two files are numbers 1 and 4.
    const std::string& b = _Args[4];
    // The path can hold any character a file name may, so it is escaped before it is printed. It
    // also labels both sides below, because the files git passes may be temporary ones with names
    // that mean nothing to the reader.
    out << "stdedit diff " << StdSafeText::Escape(_Args[0]) << '\n';
    // git passes /dev/null for a side that does not exist. It holds no standard to open, so one
    // line says what happened instead of a comparison.
    if (a == "/dev/null" || b == "/dev/null")
      out << (a == "/dev/null" ? StdMessages::Text("data.diffNew", "a new standard")
                               : StdMessages::Text("data.diffRemoved", "the standard is removed"))
          << '\n';
    else
      out << StdStandardDiff::Text(StdStandardDiff::Compare(*Open(a), *Open(b)), "a/" + _Args[0],
                                   "b/" + _Args[0]);
    return 0;
  }
  std::unique_ptr<StdOpenStandard> a = Open(_Args[0]);
  std::unique_ptr<StdOpenStandard> b = Open(_Args[1]);
  const std::vector<StdDifference> d = StdStandardDiff::Compare(*a, *b);
  if (_Format == "json")
    out << StdSafeText::Json(StdStandardDiff::Json(d, a->Label(), b->Label()).dump(2)) << '\n';
  else
    out << StdStandardDiff::Text(d, a->Label(), b->Label());
  // A difference is a result, not an error: the code 1 is returned, with no exception and no
  // message. Code 2 is left for bad input, which is thrown.
  return d.empty() ? 0 : StdEditError::Refused;
}

int StdDataCommands::Convert(std::ostream& out) {
  const std::string file = _Args.empty() ? std::string() : _Args[0];
  const std::string target = Target(file, _Save, _InPlace, "convert");
  // One unit is enough; the other goes on to StdUnitConverter as an empty string. Checked before
  // the standard is opened.
  if (_Length.empty() && _Angle.empty())
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("convert.needsUnit", "convert needs --length UNIT or --angle UNIT"));
  std::unique_ptr<StdOpenStandard> open = Open(file);
  const std::string summary = StdUnitConverter::Convert(*open, _Length, _Angle);
  open->SaveTo(target);
  out << summary << '\n';
  return 0;
}

int StdDataCommands::Merge(std::ostream& out) {
  using Take = StdStandardMerge::Take;
  // Take::None leaves conflicts open unless --resolve settles them.
  const Take take = _Take == "ours" ? Take::Ours : _Take == "theirs" ? Take::Theirs : Take::None;
  // OpenFile is called directly, so an empty argument does not turn into the bundled standard as
  // it would through Open.
  std::unique_ptr<StdOpenStandard> base = StdOpenStandard::OpenFile(_Args[0]);
  std::unique_ptr<StdOpenStandard> ours = StdOpenStandard::OpenFile(_Args[1]);
  std::unique_ptr<StdOpenStandard> theirs = StdOpenStandard::OpenFile(_Args[2]);
  const StdMergeResult result =
      StdStandardMerge::Merge(*base, *ours, *theirs, take, StdStandardMerge::Choices(_Resolve));
  // Printed before the test below, so that the user sees the conflicts even when the command ends
  // in an error.
  out << StdStandardMerge::Text(result, take);
  // Thrown before SaveTo, which leaves OURS on disk untouched. Refused makes the exit code 1, by
  // which git knows that a merge driver left conflicts.
  if (!result.Resolved)
    throw StdEditError(StdEditError::Refused,
                       StdMessages::Text("data.mergeConflicts",
                                         "/p1 conflict(s): nothing written; --take ours or --take "
                                         "theirs resolves them all, --resolve one by one",
                                         {std::to_string(result.Conflicts.size())}));
  // An unchanged OURS is written back as its very bytes.
  ours->SaveTo(_Output.empty() ? _Args[1] : _Output);
  return 0;
}

// TO is the third argument, so that is the file --in-place writes over; FROM is only read.
int StdDataCommands::Copy(std::ostream& out) {
  const std::string target = Target(_Args[2], _Save, _InPlace, "copy");
  std::unique_ptr<StdOpenStandard> from = Open(_Args[0]);
  const StdTransfer rows = StdRowTransfer::Address(*from, _Args[1]);
  // Opened separately even when TO is the same file as FROM, so the rows come from one copy in
  // memory and go into another.
  std::unique_ptr<StdOpenStandard> to = Open(_Args[2]);
  // "a.json S b.json" has three arguments, so the rows go into the section of the same name in
  // b.json; a fourth argument names another.
  const std::string section = _Args.size() > 3 ? _Args[3] : rows.Section;
  StdTransferOptions options;
  options.As = _As;
  options.Replace = _Replace;
  const std::string step = StdRowTransfer::Into(*to, section, rows, options, "copy");
  to->SaveTo(target);
  // Both parts can carry names from a standard or the command line, so they are escaped before
  // they are printed.
  out << StdMessages::Text("data.copiedInto", "/p1 into /p2",
                           {StdSafeText::Escape(step), StdSafeText::Escape(section)})
      << '\n';
  return 0;
}

// Without FILE the bundled standard is sorted, and Target then insists on --save, so the result
// lands in a file of the user's.
int StdDataCommands::Sort(std::ostream& out) {
  const std::string file = _Args.size() > 1 ? _Args[0] : std::string();
  const std::string target = Target(file, _Save, _InPlace, "sort");
  std::unique_ptr<StdOpenStandard> open = Open(file);
  const std::string summary = StdSizeOrder::Sort(*open, _Args.back());
  open->SaveTo(target);
  out << summary << '\n';
  return 0;
}

int StdDataCommands::New(std::ostream& out) {
  const std::string& file = _Args.front();
  struct stat st;
  // lstat does not follow a symbolic link, so a link counts as existing even when what it points
  // to is gone, and new refuses it as well.
  if (lstat(file.c_str(), &st) == 0)
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("data.newExists", "/p1 exists: new writes only a file that does not",
                          {StdSafeText::Quote(file)}));
  // Made entirely in memory first: if Make throws, no file has been written.
  std::unique_ptr<StdOpenStandard> open = StdStandardMaker::Make(_NewOptions);
  open->SaveTo(file);
  // Adds up the rows of all sections: sections of 10, 12 and 0 rows are reported as 22. The values
  // belong to the standard in open, which has to stay alive while they are read.
  int rows = 0;
  const ORKStandardValue& values = *open->Standard().Values();
  for (int s = 0; s < values.SectionCount(); ++s) rows += values.RowCount(s);
  out << StdMessages::Text("data.newMade", "/p1: /p2, /p3 row(s)",
                           {StdSafeText::Escape(file), StdSafeText::Escape(open->Document().Name),
                            std::to_string(rows)})
      << '\n';
  return 0;
}

int StdDataCommands::Derive(std::ostream& out) {
  const std::string file = _Args.size() > 1 ? _Args[0] : std::string();
  // Without --in-place or --save the list is all: what would change, before anything is.
  const bool write = _InPlace || !_Save.empty();
  // Target throws when neither option is given, which is allowed here, so it is asked only when
  // something is to be written.
  const std::string target = write ? Target(file, _Save, _InPlace, "derive") : std::string();
  std::unique_ptr<StdOpenStandard> open = Open(file);
  // Runs the same way with or without a target: the change is made to the standard in memory, and
  // without a save it is dropped along with open.
  const std::string summary = StdClassDeriver::Derive(*open, _Args.back(), _Class, _IncludeEdited);
  if (write) open->SaveTo(target);
  // The summary is printed without a line end of its own. When nothing was written a second line
  // says so, and the last '\n' closes whichever line came last.
  out << summary;
  if (!write)
    out << '\n'
        << StdMessages::Text("data.deriveNotWritten",
                             "nothing written: --in-place or --save OUT writes it");
  out << '\n';
  return 0;
}
