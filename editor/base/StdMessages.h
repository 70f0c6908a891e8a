#pragma once
// Every message the editor prints goes through Text: a key, the English text (the neutral
// language, used whenever no catalog has the key) and its parameters "/p1".."/pn". Which
// catalog is asked is decided above this room (StdMessageCatalog installs the host's catalogs),
// so the rooms that know no host still speak the user's language. Keys, not texts, are what
// scripts, files, JSON and column names use: those stay the same in every language.
#include <initializer_list>
#include <string>

class StdMessages {
 public:
  // True and the text when the catalog in use has the key.
  using Lookup = bool (*)(const std::string& key, std::string& text);

  static std::string Text(const char* key, const char* english,
                          std::initializer_list<std::string> parameters = {});
  // The catalog asked from now on; null: English only.
  static void SetLookup(Lookup lookup);
  // "/p1".."/pn" replaced; a number beyond the parameters stays as written.
  static std::string Substitute(const std::string& text,
                                std::initializer_list<std::string> parameters);
};
