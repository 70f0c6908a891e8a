// The host's own messages: the neutral catalog holds exactly the code's English, and what the
// host says of missing resources comes in the user's language, the code's English where the
// language has no catalog.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "ORKHostMessages.h"
#include "ORKLanguage.h"
#include "ORKMsgCatalog.h"
#include "ORKResourcePath.h"
#include "TempCatalogs.h"

namespace {
// The language chosen and the resource path set while it lives.
class Speaking {
 public:
  Speaking(const char* language, const std::vector<std::string>& folders) {
    ORKMsgCatalog::SetResourcePath(folders);
    ORKLanguage::Choose(language);
  }
  ~Speaking() {
    ORKLanguage::Choose("");
    ORKMsgCatalog::SetResourcePath({});
  }
  Speaking(const Speaking&) = delete;
  Speaking& operator=(const Speaking&) = delete;
};

std::set<std::string> KeysOf(const std::string& file) {
  std::set<std::string> keys;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#' && line.find(" = ") != std::string::npos)
      keys.insert(line.substr(0, line.find(" = ")));
  return keys;
}
}  // namespace

TEST(ORKHostMessages, TheNeutralCatalogHoldsTheCodesEnglishAndNothingElse) {
  Speaking neutral("C", {ORK_RESOURCE_DIR});
  std::set<std::string> keys;
  for (int i = 0; i < static_cast<int>(ORKHostText::Count); ++i) {
    const ORKHostMessage& m = ORKHostMessages::Message(static_cast<ORKHostText>(i));
    EXPECT_TRUE(keys.insert(m.Key).second) << m.Key << " twice";
    ORKUnicodeString text;
    ASSERT_TRUE(ORKMsgCatalog::Lookup(ORKHostMessages::Catalog, m.Key, text)) << m.Key;
    EXPECT_EQ(text.ConvertToUTF8(), m.English) << m.Key;
  }
  EXPECT_EQ(KeysOf(std::string(ORK_RESOURCE_DIR) + "/catalogs/ORKHost.msg"), keys);
  EXPECT_TRUE(ORKMsgCatalog::Problems().empty());
}

TEST(ORKHostMessages, MissingResourcesAreToldInTheUsersLanguage) {
  TempCatalogs elsewhere;  // a resource folder without the host's catalogs
  const std::string shipped = ORK_RESOURCE_DIR;
  const std::string nowhere = elsewhere.Folder() + "/nowhere";
  const struct {
    const char* language;
    std::vector<std::string> folders;
    std::string said;
  } cases[] = {
      {"C",
       {shipped, nowhere},
       "missing resource file(s) panels/a/p2.panel, catalogs/X.msg in " + shipped + ", " + nowhere +
           " (no such folder) (searched in this order)"},
      {"de",
       {shipped, nowhere},
       "fehlende Ressourcendatei(en) panels/a/p2.panel, catalogs/X.msg in " + shipped + ", " +
           nowhere + " (Ordner gibt es nicht) (in dieser Reihenfolge durchsucht)"},
      {"de",
       {shipped},
       "fehlende Ressourcendatei(en) panels/a/p2.panel, catalogs/X.msg in " + shipped},
      // A host without its German catalog still says what is missing, in its own English.
      {"de",
       {elsewhere.Folder()},
       "missing resource file(s) panels/a/p2.panel, catalogs/X.msg in " + elsewhere.Folder()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    Speaking speaking(c.language, c.folders);
    ORKResourcePath::NoteMissing("panels/a/p2.panel");  // "/p2" in a name stays as it is
    ORKResourcePath::NoteMissing("catalogs/X.msg");
    EXPECT_EQ(ORKResourcePath::DescribeMissing(), c.said);
    // Telling it noted nothing more: the host's catalog is no resource a panel lacks.
    EXPECT_EQ(ORKResourcePath::Missing().size(), 2u);
  }
}
