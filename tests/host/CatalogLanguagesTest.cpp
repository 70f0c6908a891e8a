// The shipped catalogs in every language: a language catalog for each neutral one, holding each
// of its keys (a key missing would show the neutral text in the middle of a translated panel),
// no key the neutral catalog does not know, the same parameters, and no malformed line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "ORKLanguage.h"
#include "ORKMsgCatalog.h"

namespace fs = std::filesystem;

namespace {
// The editor's own messages have their English in the code; their keys are checked against
// the sources (editor_tests).
const char* const kCodeNeutral = "StdEdit";

// Key -> text, read by the host's own parser (so the test sees what the panels see).
std::map<std::string, std::string> Keys(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    const auto first = line.find_first_not_of(" \t");
    if (eq == std::string::npos || first == std::string::npos || line[first] == '#') continue;
    std::string key = line.substr(first, eq - first);
    key.erase(key.find_last_not_of(" \t") + 1);
    keys[key] = line.substr(eq + 1);
  }
  return keys;
}

std::set<std::string> Parameters(const std::string& text) {
  std::set<std::string> found;
  for (std::size_t at = text.find("/p"); at != std::string::npos; at = text.find("/p", at + 2)) {
    std::size_t end = at + 2;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end > at + 2) found.insert(text.substr(at, end - at));
  }
  return found;
}

std::vector<std::string> Languages(const fs::path& catalogs) {
  std::vector<std::string> languages;
  for (const auto& entry : fs::directory_iterator(catalogs))
    if (entry.is_directory()) languages.push_back(entry.path().filename().string());
  return languages;
}
}  // namespace

TEST(CatalogLanguages, EveryNeutralKeyIsTranslatedWithItsParametersAndNothingElse) {
  const fs::path catalogs = fs::path(ORK_RESOURCE_DIR) / "catalogs";
  const std::vector<std::string> languages = Languages(catalogs);
  ASSERT_FALSE(languages.empty());
  for (const std::string& language : languages) {
    EXPECT_EQ(ORKLanguage::FolderFor(language), language) << "folder name is no language code";
    for (const auto& entry : fs::directory_iterator(catalogs / language)) {
      const std::string name = entry.path().stem().string();
      EXPECT_TRUE(name == kCodeNeutral || fs::exists(catalogs / (name + ".msg")))
          << language << "/" << name << ".msg translates no neutral catalog";
    }
    for (const auto& entry : fs::directory_iterator(catalogs)) {
      if (entry.is_directory()) continue;
      const std::string name = entry.path().filename().string();
      const fs::path translated = catalogs / language / name;
      ASSERT_TRUE(fs::exists(translated)) << language << " has no " << name;
      const auto neutral = Keys(entry.path());
      const auto texts = Keys(translated);
      for (const auto& [key, text] : neutral) {
        auto it = texts.find(key);
        if (it == texts.end()) {
          ADD_FAILURE() << language << "/" << name << " lacks the key " << key;
          continue;
        }
        EXPECT_EQ(Parameters(it->second), Parameters(text))
            << language << "/" << name << " " << key;
      }
      for (const auto& [key, text] : texts)
        EXPECT_TRUE(neutral.count(key))
            << language << "/" << name << ": " << key << " is no key of the neutral catalog";
    }
  }
  // Read once through the host: no line of any catalog is malformed.
  ORKMsgCatalog::SetResourcePath({ORK_RESOURCE_DIR});
  for (const std::string& language : languages) {
    ORKLanguage::Choose(language);
    for (const auto& entry : fs::directory_iterator(catalogs / language)) {
      ORKUnicodeString text;
      ORKMsgCatalog::LookupTranslation(entry.path().stem().string(), "none", text);
    }
  }
  ORKLanguage::Choose("");
  EXPECT_TRUE(ORKMsgCatalog::Problems().empty())
      << testing::PrintToString(ORKMsgCatalog::Problems());
  ORKMsgCatalog::SetResourcePath({});
}
