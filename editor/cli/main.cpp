// stdedit: the standards editor program.
#include <unistd.h>

#include <csignal>
#include <exception>
#include <iostream>

#include "StdEditApp.h"
#include "StdMessages.h"
#include "StdOutputBuffer.h"
#include "StdSafeText.h"

int main(int argc, char** argv) {
  // Past a file size limit a write then fails and the save says "File too large".
  std::signal(SIGXFSZ, SIG_IGN);
  // Standard output through a buffer that keeps the reason a write failed; reading input or
  // writing an error first puts out what was printed before it.
  StdOutputBuffer buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  // Tied while out lives: the streams flush their ties again when the program ends.
  struct Ties {
    explicit Ties(std::ostream& to) {
      std::cin.tie(&to);
      std::cerr.tie(&to);
    }
    ~Ties() {
      std::cin.tie(&std::cout);
      std::cerr.tie(&std::cout);
    }
    Ties(const Ties&) = delete;
    Ties& operator=(const Ties&) = delete;
  } ties(out);
  try {
    return StdEditApp::Main(argc, argv, std::cin, out, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "stdedit: " << StdSafeText::Escape(e.what()) << '\n';
    return 2;
  } catch (...) {
    std::cerr << "stdedit: " << StdMessages::Text("app.unknownError", "unknown error") << '\n';
    return 2;
  }
}
