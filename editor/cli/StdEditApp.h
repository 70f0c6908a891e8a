#pragma once
// The command line of stdedit: its commands, options, and exit codes (0 done, 1 a refused
// action, a failed expectation or a check with warnings, 2 bad usage or bad input).
#include <iostream>

class StdEditApp {
 public:
  static int Main(int argc, char** argv, std::istream& in = std::cin, std::ostream& out = std::cout,
                  std::ostream& err = std::cerr);
};
