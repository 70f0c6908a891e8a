#include "ORKLanguage.h"

#include <cstdlib>

namespace {
std::string& Chosen() {
  static auto* chosen = new std::string();
  return *chosen;
}
bool& HasChoice() {
  static bool has = false;
  return has;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The value of the first variable that is set and not empty; LANGUAGE may list several
// languages (de:en), of which the first is taken.
std::string FromEnvironment() {
  for (const char* name :
       {ORKLanguage::OverrideVariable, "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string text(value);
    if (const auto colon = text.find(':'); colon != std::string::npos) text.erase(colon);
    if (!text.empty()) return ORKLanguage::FolderFor(text);
  }
  return std::string();
}
}  // namespace

std::string ORKLanguage::FolderFor(const std::string& localeName) {
  std::string code;
  for (char c : localeName) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    if (!IsAsciiLetter(c)) return std::string();  // no path, no odd name reaches the folders
    code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  // ISO 639 codes have two or three letters; "C" and "POSIX" are the neutral locale.
  if (code.size() < 2 || code.size() > 3) return std::string();
  return code;
}

std::string ORKLanguage::Current() {
  try {
    return HasChoice() ? Chosen() : FromEnvironment();
  } catch (...) {
    return std::string();  // out of memory: the neutral texts
  }
}

void ORKLanguage::Choose(const std::string& localeName) {
  HasChoice() = !localeName.empty();
  Chosen() = FolderFor(localeName);
}
