#pragma once
// Message catalogs: text files resources/catalogs/<Catalog>.msg (format in host/README.md),
// found along the resource path (ORK_RESOURCE_PATH, else share/torvex beside the host library;
// see ORKResourceFolders). The user's language (ORKLanguage) has its own catalogs in
// catalogs/<language>/, asked first; a key missing there is taken from the neutral catalog.
#include <string>
#include <vector>

#include "ORKString.h"
#include "ORKUnicodeString.h"

class ORKMsgCatalog {
 public:
  // The key's text with "/p1".."/pn" replaced by the parameters; the default text when the
  // catalog or the key is missing.
  static ORKUnicodeString BuildMessage(const ORKString& catalog, const ORKString& key,
                                       const ORKUnicodeString* parameters = nullptr, int count = 0,
                                       const ORKUnicodeString& defaultText = ORKUnicodeString());
  // True and the text when the catalog holds the key (in the current language, else neutral).
  static bool Lookup(const ORKString& catalog, const ORKString& key, ORKUnicodeString& text);
  // True and the text when the current language's own catalog holds the key; false in the
  // neutral language. For texts whose neutral wording is the program's own.
  static bool LookupTranslation(const ORKString& catalog, const ORKString& key,
                                ORKUnicodeString& text);

  static void SetResourcePath(const std::vector<std::string>& folders);
  static std::vector<std::string> ResourcePath();
  // Forgets the catalogs read so far (they are read once, on first use) and the resource files
  // noted as missing.
  static void Reload();
  // Problems met while reading catalogs (file, line, what), for tests and the editor's check.
  static const std::vector<std::string>& Problems();
};
