#pragma once
// The language the host shows its texts in, as a catalog folder name ("de"), or empty for the
// language-neutral catalogs. Chosen as the host does: an explicit choice (a program's
// --language), else ORK_LANGUAGE, else the user's locale from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, the first one set and not empty.
#include <string>

class ORKLanguage {
 public:
  static constexpr const char* OverrideVariable = "ORK_LANGUAGE";

  // The catalog folder for a language or locale name: "de_DE.UTF-8", "de-AT" and "de" give "de";
  // "C", "POSIX" and anything that is not a language code give "" (neutral).
  static std::string FolderFor(const std::string& localeName);
  // The folder in use now: the choice made by Choose, else the environment's.
  static std::string Current();
  // A program's own choice, which beats the environment; an empty name goes back to it.
  static void Choose(const std::string& localeName);
};
