/*
 * Assembles the help and version texts from message catalog entries and from the program's own
 * tables. Verb lists come from the script parser, unit symbols from the unit table and variable
 * names from the constants passed as placeholders, so only the prose is written here. The English
 * text beside a key also carries the layout, such as line breaks and indents, which the callers
 * join without adding more.
 */
#include "StdHelpText.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "ORKLanguage.h"
#include "ORKMsgCatalog.h"
#include "ORKResourcePath.h"
#include "ORKUnitTable.h"
#include "StdMessages.h"
#include "StdModuleLoader.h"
#include "StdScriptParser.h"

namespace {
// Also resolves a path whose last parts do not exist. If resolving fails, the path is returned as
// it was given, so printing it does not throw a filesystem error.
std::string Absolute(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : real.string();
}
}  // namespace

std::string StdHelpText::ExitCodes() {
  return StdMessages::Text(
      "help.exitCodes",
      "Exit codes:\n"
      "  0  done\n"
      "  1  the editor refused an action (read-only, disabled, out of range, duplicate\n"
      "     name, failed commit), an expect failed, a value was typed and not committed,\n"
      "     or check warned\n"
      "  2  something was written wrong: a bad value, unit, control, node, verb, command\n"
      "     or option, a malformed file or script, a missing resource\n");
}

// Kept apart from ExitCodes because 1 is an ordinary answer for diff, not a refusal.
std::string StdHelpText::DiffExitCodes() {
  return StdMessages::Text("help.diffExitCodes",
                           "Exit codes:\n"
                           "  0  the two standards are equal\n"
                           "  1  they differ\n"
                           "  2  something was written wrong: a bad option, a missing or malformed "
                           "file\n");
}

// The values in braces fill /p1, /p2 and /p3 in that order, so a changed order there must be
// matched in the text.
std::string StdHelpText::Footer() {
  return ExitCodes() + "\n" +
         StdMessages::Text(
             "help.environment",
             "Environment:\n"
             "  /p1  the resource folders (':' between them) holding catalogs/ and panels/ "
             "(default: /p2 beside the host library's folder)\n"
             "  /p3  the language of the texts (de; C for English), before LANGUAGE, LC_ALL,\n"
             "    LC_MESSAGES and LANG\n"
             "  QT_QPA_PLATFORM  the window's platform (offscreen runs it without a display)\n"
             "  DISPLAY, WAYLAND_DISPLAY  the display the window opens on\n",
             {ORKResourcePath::EnvironmentVariable, ORKResourcePath::InstalledFolder,
              ORKLanguage::OverrideVariable});
}

std::string StdHelpText::ScriptFooter() {
  std::ostringstream verbs;
  // Passing false leaves out the verbs that only the interactive session takes.
  StdScriptParser::Help(verbs, false);
  std::string text = StdMessages::Text("help.scriptVerbs",
                                       "Script verbs (one a line; '#' starts a comment line):\n") +
                     verbs.str();
  text += StdMessages::Text(
      "help.scriptWords",
      "NODE: a path as tree shows it, SECTION/NAME, or SECTION#N for row N (rows count from 1);\n"
      "LINE: a line's text, or its number (lines of lists and drop-down lists count from 0).\n"
      "Units for set, by magnitude:\n");
  // The names are lookup keys of the unit table and are printed untranslated as the line's label.
  // Another magnitude gets its line by being added to this list.
  for (const char* magnitude : {"Length", "Angle"}) {
    std::string symbols;
    for (const ORKUnitDefinition* u : ORKUnitTable::Offered(magnitude))
      symbols += (symbols.empty() ? "" : ", ") + std::string(u->Symbol);
    text.append("  ").append(magnitude).append(": ").append(symbols).append("\n");
  }
  return text +
         StdMessages::Text("help.noUnit",
                           "Without a UNIT the number is in the unit the control shows.\n") +
         "\n" + ExitCodes();
}

// Prints only what the session adds to the script verbs, by leaving out each usage that the script
// list has too. With the present table that leaves tree, help and quit. The match is on the whole
// usage string, which works because both lists are made from the same entries.
std::string StdHelpText::SessionFooter() {
  const std::vector<std::string> script = StdScriptParser::Usages(false);
  std::string text = StdMessages::Text(
      "help.sessionVerbs", "The session takes every script verb (see run --help), and:\n");
  for (const std::string& usage : StdScriptParser::Usages(true))
    if (std::find(script.begin(), script.end(), usage) == script.end())
      text.append("  ").append(usage).append("\n");
  return text + StdMessages::Text("help.tab",
                                  "Tab completes verbs, node names and control names on a "
                                  "terminal.\n");
}

std::string StdHelpText::Version(const std::string& version, const std::string& pluginPath) {
  // Must come first: the path printed below is that of the module just loaded, and a failed load
  // throws before a text is built.
  StdModuleLoader::Load(pluginPath);
  // The labels are the user's words; the version, paths and folder names stay as they are.
  std::string text =
      "stdedit " + version + "\n" +
      StdMessages::Text("version.module", "module: /p1", {Absolute(StdModuleLoader::LoadedPath())});
  // With no folder found, the text names the default folder instead, so the user sees where one
  // was expected.
  const std::vector<std::string> folders = ORKMsgCatalog::ResourcePath();
  if (folders.empty())
    return text + "\n" +
           StdMessages::Text("version.noResources", "resources: none found (/p1 does not exist)",
                             {ORKResourcePath::DefaultFolder()}) +
           '\n';
  // Each entry starts with its own line break, which is why the final one is added after the loop.
  for (const std::string& folder : folders)
    text += "\n" + StdMessages::Text("version.resources", "resources: /p1", {Absolute(folder)});
  return text + '\n';
}
