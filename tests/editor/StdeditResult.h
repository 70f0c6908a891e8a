#pragma once
// How a run of the program ended: its exit code and what it printed.
#include <string>

struct StdeditResult {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};
