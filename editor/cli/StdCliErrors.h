#pragma once
// CLI11's own error texts in the user's language. CLI11 writes them in English only; they are
// recognised by their error type and wording and said again through StdMessages, so a wrong
// option reads like every other message. A text not recognised is printed as CLI11 wrote it.
#include <string>

namespace CLI {
class App;
class Error;
}  // namespace CLI

class StdCliErrors {
 public:
  // The error's text as the user reads it.
  static std::string Say(const CLI::Error& e);
  // What the program prints for a failed parse (CLI11's failure message).
  static std::string FailureMessage(const CLI::App* app, const CLI::Error& e);
};
