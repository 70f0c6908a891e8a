#pragma once
// The texts of stdedit --help, run --help and --version. The man page is made from them at
// build time, so what they list (script verbs, units, exit codes, environment) is the program's
// own and a new verb or unit shows up without editing the page.
#include <string>

class StdHelpText {
 public:
  // What each exit code means; in the help of the program and of run.
  static std::string ExitCodes();
  // diff's own: 1 means the standards differ.
  static std::string DiffExitCodes();
  static std::string Footer();
  static std::string ScriptFooter();
  static std::string SessionFooter();
  // "stdedit VERSION", the module loaded and the resource folders, one a line. Loads the module
  // (pluginPath, or the default one); throws StdEditError when it cannot.
  static std::string Version(const std::string& version, const std::string& pluginPath);
};
