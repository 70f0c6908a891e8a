#pragma once
// The editor's own messages from the host's catalogs: catalog "StdEdit", in the user's language
// (catalogs/de/StdEdit.msg). The English texts are in the code, so there is no neutral catalog
// file; a key a language lacks is printed in English.
class StdMessageCatalog {
 public:
  static constexpr const char* Catalog = "StdEdit";
  // Makes StdMessages ask the catalog; a program calls it once, before its first message.
  static void Install();
};
