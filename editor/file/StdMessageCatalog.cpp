#include "StdMessageCatalog.h"

#include "ORKMsgCatalog.h"
#include "StdMessages.h"

namespace {
// Only a language's own catalog is asked: the neutral texts are the code's, and a neutral
// catalog missing is no missing resource to report.
bool FromCatalog(const std::string& key, std::string& text) {
  ORKUnicodeString found;
  if (!ORKMsgCatalog::LookupTranslation(StdMessageCatalog::Catalog, key.c_str(), found))
    return false;
  text = found.ConvertToUTF8();
  return true;
}
}  // namespace

void StdMessageCatalog::Install() { StdMessages::SetLookup(&FromCatalog); }
