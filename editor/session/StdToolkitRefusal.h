#pragma once
// Why the host's toolkit refused a user action, as a person reads it. The toolkit names its
// action ("Set refused: ...", which the caller's own line already says) and writes "insensitive"
// where a person reads "disabled"; the host says the rest in the user's language itself.
#include <string>

class StdToolkitRefusal {
 public:
  static std::string Why(const std::string& message);
};
