#include "StdMessages.h"

#include <cerrno>
#include <vector>

namespace {
StdMessages::Lookup& Installed() {
  static StdMessages::Lookup lookup = nullptr;
  return lookup;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string StdMessages::Text(const char* key, const char* english,
                              std::initializer_list<std::string> parameters) {
  // A message is often made between a failed call and the look at its errno: the catalog's
  // first look-up reads files, and leaves errno as it found it.
  const int error = errno;
  std::string text;
  const Lookup lookup = Installed();
  if (!lookup || !lookup(key, text)) text = english;
  errno = error;
  return Substitute(text, parameters);
}

void StdMessages::SetLookup(Lookup lookup) { Installed() = lookup; }

std::string StdMessages::Substitute(const std::string& text,
                                    std::initializer_list<std::string> parameters) {
  if (parameters.size() == 0) return text;
  const std::vector<std::string> values(parameters);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "/p") == 0) {
      std::size_t j = i + 2;
      std::size_t n = 0;
      while (j < text.size() && IsDigit(text[j]) && n <= values.size())
        n = n * 10 + static_cast<std::size_t>(text[j++] - '0');
      const bool moreDigits = j < text.size() && IsDigit(text[j]);
      if (j > i + 2 && !moreDigits && n >= 1 && n <= values.size()) {
        out += values[n - 1];
        i = j - 1;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}
