#pragma once
// Why the host's toolkit refused a user action, in a person's words and language. The toolkit
// names its action ("Set refused: ...", which the caller's own line already says) and writes
// "insensitive" where a person reads "disabled"; it speaks English only, so the refusals a person
// meets every day are recognised and said again through StdMessages. Any other text is kept.
#include <string>

class StdToolkitRefusal {
 public:
  static std::string Why(const std::string& message);
};
