#pragma once
// Runs the built stdedit program as a user would: arguments, standard input from a text, and
// its exit code, standard output and standard error collected.
#include <string>
#include <vector>

#include "StdeditResult.h"

class StdeditProcess {
 public:
  // The program and its arguments as exec wants them; the pointers live as long as this.
  class Argv {
   public:
    explicit Argv(const std::vector<std::string>& args);
    Argv(const Argv&) = delete;
    Argv& operator=(const Argv&) = delete;
    char** Get() { return _Pointers.data(); }

   private:
    std::vector<std::string> _All;
    std::vector<char*> _Pointers;
  };

  // With output, standard output is appended to that file (such as /dev/full) instead of
  // collected.
  static StdeditResult Run(const std::vector<std::string>& args, const std::string& input = "",
                           const std::string& output = "");
  static std::string Standards(const std::string& file);  // a bundled sample's path
};
