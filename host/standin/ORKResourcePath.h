#pragma once
// Where the host's resources (catalogs/, panels/, icons/) are: the folders of ORK_RESOURCE_PATH
// (':' between them), else share/torvex beside the folder that holds this library, which is
// ../share/torvex from lib/ in an installed tree and from bin/ in a build tree. Resource files
// asked for and found in none of the folders are noted, so a program can say what is missing
// instead of showing raw keys.
#include <string>
#include <vector>

class ORKResourcePath {
 public:
  static constexpr const char* EnvironmentVariable = "ORK_RESOURCE_PATH";
  static constexpr const char* InstalledFolder = "share/torvex";

  // The folders searched, in order. Without the variable, the default folder when it exists.
  static std::vector<std::string> Folders();
  // The folder looked for when the variable is not set (whether it exists or not).
  static std::string DefaultFolder();

  // Notes that the file (relative to a resource folder, e.g. "catalogs/X.msg") is in none.
  static void NoteMissing(const std::string& relativeFile);
  // The files noted since the last Forget, each once, in the order first noted.
  static const std::vector<std::string>& Missing();
  static void ForgetMissing();
  // One line for a person: what is missing and which folders were searched (or that none was
  // found, and where it was looked for).
  static std::string DescribeMissing();
};
