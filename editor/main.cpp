// stdedit: the standards editor program.
#include <exception>
#include <iostream>

#include "StdEditApp.h"

// Turns an exception that escapes the application into one line on standard error and exit code 2.
int main(int argc, char** argv) {
  try {
    return StdEditApp::Main(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "stdedit: " << e.what() << '\n';
    return 2;
  } catch (...) {
    std::cerr << "stdedit: unknown error\n";
    return 2;
  }
}
