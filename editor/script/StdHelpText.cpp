#include "StdHelpText.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "ORKMsgCatalog.h"
#include "ORKResourcePath.h"
#include "ORKUnitTable.h"
#include "StdModuleLoader.h"
#include "StdScriptParser.h"

namespace {
std::string Absolute(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : real.string();
}
}  // namespace

std::string StdHelpText::ExitCodes() {
  return "Exit codes:\n"
         "  0  done\n"
         "  1  the editor refused an action (read-only, disabled, out of range, duplicate\n"
         "     name, failed commit), an expect failed, a value was typed and not committed,\n"
         "     or check warned\n"
         "  2  something was written wrong: a bad value, unit, control, node, verb, command\n"
         "     or option, a malformed file or script, a missing resource\n";
}

std::string StdHelpText::DiffExitCodes() {
  return "Exit codes:\n"
         "  0  the two standards are equal\n"
         "  1  they differ\n"
         "  2  something was written wrong: a bad option, a missing or malformed file\n";
}

std::string StdHelpText::Footer() {
  return ExitCodes() +
         "\n"
         "Environment:\n"
         "  " +
         ORKResourcePath::EnvironmentVariable +
         "  the resource folders (':' between them) holding catalogs/ and panels/ "
         "(default: " +
         ORKResourcePath::InstalledFolder +
         " beside the host library's folder)\n"
         "  QT_QPA_PLATFORM  the window's platform (offscreen runs it without a display)\n"
         "  DISPLAY, WAYLAND_DISPLAY  the display the window opens on\n";
}

std::string StdHelpText::ScriptFooter() {
  std::ostringstream verbs;
  StdScriptParser::Help(verbs, false);
  std::string text = "Script verbs (one a line; '#' starts a comment line):\n" + verbs.str();
  text +=
      "NODE: a path as tree shows it, SECTION/NAME, or SECTION#N for row N (rows count from 1);\n"
      "LINE: a line's text, or its number (lines of lists and drop-down lists count from 0).\n"
      "Units for set, by magnitude:\n";
  for (const char* magnitude : {"Length", "Angle"}) {
    std::string symbols;
    for (const ORKUnitDefinition* u : ORKUnitTable::Offered(magnitude))
      symbols += (symbols.empty() ? "" : ", ") + std::string(u->Symbol);
    text.append("  ").append(magnitude).append(": ").append(symbols).append("\n");
  }
  return text + "Without a UNIT the number is in the unit the control shows.\n\n" + ExitCodes();
}

std::string StdHelpText::SessionFooter() {
  const std::vector<std::string> script = StdScriptParser::Usages(false);
  std::string text = "The session takes every script verb (see run --help), and:\n";
  for (const std::string& usage : StdScriptParser::Usages(true))
    if (std::find(script.begin(), script.end(), usage) == script.end())
      text.append("  ").append(usage).append("\n");
  return text + "Tab completes verbs, node names and control names on a terminal.\n";
}

std::string StdHelpText::Version(const std::string& version, const std::string& pluginPath) {
  StdModuleLoader::Load(pluginPath);
  std::string text = "stdedit " + version + "\nmodule: " + Absolute(StdModuleLoader::LoadedPath());
  const std::vector<std::string> folders = ORKMsgCatalog::ResourcePath();
  if (folders.empty())
    return text + "\nresources: none found (" + ORKResourcePath::DefaultFolder() +
           " does not exist)\n";
  for (const std::string& folder : folders) text += "\nresources: " + Absolute(folder);
  return text + '\n';
}
