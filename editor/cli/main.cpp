// stdedit: the standards editor program.
#include <csignal>
#include <exception>
#include <iostream>

#include "StdEditApp.h"
#include "StdSafeText.h"

int main(int argc, char** argv) {
  // Past a file size limit a write then fails and the save says "File too large".
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return StdEditApp::Main(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "stdedit: " << StdSafeText::Escape(e.what()) << '\n';
    return 2;
  } catch (...) {
    std::cerr << "stdedit: unknown error\n";
    return 2;
  }
}
