#include "StdDataCommands.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <memory>

#include "StdCsvExport.h"
#include "StdCsvImport.h"
#include "StdEditError.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"
#include "StdStandardDiff.h"
#include "StdUnitConverter.h"

namespace {
std::unique_ptr<StdOpenStandard> Open(const std::string& file) {
  return file.empty() ? StdOpenStandard::OpenBundled() : StdOpenStandard::OpenFile(file);
}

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
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "C";
}
}  // namespace

StdDataCommands::StdDataCommands(CLI::App& app) {
  _Export = app.add_subcommand(
      "export", StdMessages::Text("cmd.export", "write a hole section as CSV (or TSV)"));
  _Export->add_option("ARGS", _Args, "[FILE] SECTION")->expected(1, 2)->required();
  _Export
      ->add_option("--format", _Format,
                   StdMessages::Text("opt.exportFormat", "csv (the default) or tsv"))
      ->check(CLI::IsMember({"csv", "tsv"}));
  _Export->add_option("-o,--output", _Output,
                      StdMessages::Text("opt.exportOutput",
                                        "write to OUT instead of standard output (which shows "
                                        "control characters as escapes)"));
  _Export
      ->add_option("--csv-locale", _CsvLocale,
                   StdMessages::Text("opt.csvLocale",
                                     "numbers for a spreadsheet in LOCALE (de_DE: ';' between "
                                     "fields, ',' in numbers; without LOCALE the user's)"))
      ->expected(0, 1);

  _Import = app.add_subcommand(
      "import",
      StdMessages::Text(
          "cmd.import",
          "read CSV rows into a hole section, all or nothing (semicolons, tabs, a BOM taken)"));
  _Import->add_option("ARGS", _Args, "[FILE] SECTION CSV")->expected(2, 3)->required();
  _Import->add_option(
      "--mode", _Mode,
      StdMessages::Text("opt.importMode",
                        "merge (rows by name; the default), replace (exactly the file's rows) or "
                        "append"));
  _Import->add_option(
      "--map", _Map,
      StdMessages::Text("opt.importMap", "HEADER=COLUMN[,...]: the section's column for a header"));
  _Import->add_option(
      "--map-file", _MapFile,
      StdMessages::Text("opt.importMapFile",
                        "a file of HEADER=COLUMN lines (HEADER= leaves the header out)"));
  _Import->add_option("--ignore", _Ignore,
                      StdMessages::Text("opt.importIgnore", "a header whose column is left out"));
  _Import->add_option(
      "--length", _Length,
      StdMessages::Text("opt.importLength", "the unit of length headers that name none"));
  _Import->add_option(
      "--angle", _Angle,
      StdMessages::Text("opt.importAngle", "the unit of angle headers that name none"));
  SaveOptions(_Import, _Save, _InPlace);

  _Diff = app.add_subcommand(
      "diff", StdMessages::Text("cmd.diff",
                                "compare two standards (exit 0 equal, 1 different, 2 an error)"));
  _Diff->add_option("ARGS", _Args, "A B")->expected(2, 2)->required();
  _Diff
      ->add_option("--format", _Format,
                   StdMessages::Text("opt.diffFormat", "text (the default) or json"))
      ->check(CLI::IsMember({"text", "json"}));

  _Convert = app.add_subcommand(
      "convert",
      StdMessages::Text("cmd.convert", "convert a standard's units and every stored value"));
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
}

bool StdDataCommands::Parsed() const {
  return _Export->parsed() || _Import->parsed() || _Diff->parsed() || _Convert->parsed();
}

int StdDataCommands::Run(std::ostream& out) {
  if (_Export->parsed()) return Export(out);
  if (_Import->parsed()) return Import(out);
  if (_Diff->parsed()) return Diff(out);
  return Convert(out);
}

int StdDataCommands::Export(std::ostream& out) {
  const std::string file = _Args.size() > 1 ? _Args[0] : std::string();
  std::unique_ptr<StdOpenStandard> open = Open(file);
  char separator = _Format == "tsv" ? '\t' : ',';
  char decimal = '.';
  if (_Export->count("--csv-locale") > 0) {
    decimal = StdCsvExport::DecimalOf(_CsvLocale.empty() ? UsersNumberLocale() : _CsvLocale);
    if (decimal == ',' && separator == ',') separator = ';';
  }
  const std::string text = StdCsvExport::Write(*open, _Args.back(), separator, decimal);
  if (_Output.empty())
    out << text;
  else
    StdFileSaver::Save(_Output, text);
  return 0;
}

int StdDataCommands::Import(std::ostream& out) {
  const std::string file = _Args.size() > 2 ? _Args[0] : std::string();
  const std::string& section = _Args[_Args.size() - 2];
  const std::string& csv = _Args.back();
  const std::string target = Target(file, _Save, _InPlace, "import");
  StdImportOptions options;
  options.How = StdImportOptions::ModeOf(_Mode);
  for (const std::string& m : _Map) options.AddMap(m, "--map");
  if (!_MapFile.empty())
    options.AddMapFile(StdFileLoader::ReadFile(_MapFile, "a map file"), _MapFile);
  options.Ignore.insert(options.Ignore.end(), _Ignore.begin(), _Ignore.end());
  options.LengthUnit = _Length;
  options.AngleUnit = _Angle;
  std::unique_ptr<StdOpenStandard> open = Open(file);
  const StdImportPlan plan =
      StdCsvImport::Plan(*open, section, StdFileLoader::ReadFile(csv, "a CSV file"), csv, options);
  StdCsvImport::Apply(*open, plan);
  open->SaveTo(target);
  out << StdCsvImport::Summary(plan) << '\n';
  return 0;
}

int StdDataCommands::Diff(std::ostream& out) {
  std::unique_ptr<StdOpenStandard> a = Open(_Args[0]);
  std::unique_ptr<StdOpenStandard> b = Open(_Args[1]);
  const std::vector<StdDifference> d = StdStandardDiff::Compare(*a, *b);
  if (_Format == "json")
    out << StdSafeText::Json(StdStandardDiff::Json(d).dump(2)) << '\n';
  else
    out << StdStandardDiff::Text(d);
  return d.empty() ? 0 : StdEditError::Refused;
}

int StdDataCommands::Convert(std::ostream& out) {
  const std::string file = _Args.empty() ? std::string() : _Args[0];
  const std::string target = Target(file, _Save, _InPlace, "convert");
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
