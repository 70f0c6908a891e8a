#pragma once
// Runs the built stdedit program as a user would: arguments, standard input from a text, and
// its exit code, standard output and standard error collected.
#include <string>
#include <vector>

#include "StdeditResult.h"

class StdeditProcess {
 public:
  static StdeditResult Run(const std::vector<std::string>& args, const std::string& input = "");
  static std::string Standards(const std::string& file);  // a bundled sample's path
};
