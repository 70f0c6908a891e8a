// The user's language: which variable decides, how a locale name becomes a catalog folder, and
// the look-up in a language's catalogs with the neutral catalog behind them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "ORKLanguage.h"
#include "ORKMsgCatalog.h"
#include "ORKResourcePath.h"
#include "TempCatalogs.h"

namespace {
using Vars = std::map<std::string, std::string>;
// The cases below bear out this order as the order of precedence, first name strongest. A variable
// left out would keep its value from the shell running the tests and could change a result.
const char* const kVariables[] = {"ORK_LANGUAGE", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets exactly the given variables (the others unset) and drops any program choice; puts
// everything back afterwards.
class Environment {
 public:
  // Each variable is saved before it is unset, and the given values are set only after the whole
  // list is cleared.
  explicit Environment(const std::map<std::string, std::string>& values) {
    for (const char* name : kVariables) {
      const char* old = std::getenv(name);
      // The optional keeps "was not set" apart from "was set to an empty text". The value is
      // copied into a string because the pointer from getenv need not stay valid once the variable
      // changes.
      _Saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
    // An empty choice hands the decision back to the variables. Without it, a language chosen
    // earlier would beat the values just set.
    ORKLanguage::Choose("");
  }
  ~Environment() {
    for (const auto& [name, value] : _Saved)
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    ORKLanguage::Choose("");
  }
  // A copy would put the environment back a second time, possibly in the middle of another test.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  std::map<std::string, std::optional<std::string>> _Saved;
};

// Lookup's result is dropped. A key found nowhere leaves the marker in place, so a failed look-up
// can be told from an empty text.
ORKUnicodeString Text(const char* catalog, const char* key) {
  ORKUnicodeString text("<missing>");
  ORKMsgCatalog::Lookup(catalog, key, text);
  return text;
}
}  // namespace

// The name is cut at the first of _ - . or @ and put in lower case, so "DE_at" gives "de". What
// remains must be two or three letters, so "d", "deutsch", "e1_XX" and names with path characters
// give the neutral folder "".
TEST(ORKLanguage, LocaleNamesBecomeFoldersAndOddNamesAreNeutral) {
  const struct {
    const char* name;
    const char* folder;
  } cases[] = {
      {"de_DE.UTF-8", "de"}, {"de", "de"}, {"DE_at", "de"}, {"de-CH", "de"}, {"fr_FR@euro", "fr"},
      {"fil_PH", "fil"},     {"C", ""},    {"C.UTF-8", ""}, {"POSIX", ""},   {"", ""},
      {"../de", ""},         {"d", ""},    {"deutsch", ""}, {"de/x", ""},    {"e1_XX", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ORKLanguage::FolderFor(c.name), c.folder) << c.name;
}

TEST(ORKLanguage, TheFirstVariableSetDecidesAndTheProgramsChoiceBeatsThemAll) {
  const struct {
    std::map<std::string, std::string> env;
    const char* folder;
  } cases[] = {
      {{}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr"},
      {{{"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "C"}}, ""},  // C is a choice, not a gap
      {{{"LC_ALL", "it_IT"}, {"LANGUAGE", "de:en"}}, "de"},
      {{{"LANGUAGE", ""}, {"LANG", "de_DE"}}, "de"},  // set but empty is not set
      {{{"LANGUAGE", "de"}, {"ORK_LANGUAGE", "C"}}, ""},
      {{{"LANG", "C"}, {"ORK_LANGUAGE", "de"}}, "de"},
  };
  for (const auto& c : cases) {
    // Scoped to one pass, so its destructor restores the variables before the next case saves them
    // again.
    Environment env(c.env);
    EXPECT_EQ(ORKLanguage::Current(), c.folder) << testing::PrintToString(c.env);
  }
  Environment env(Vars{{"ORK_LANGUAGE", "fr"}});
  ORKLanguage::Choose("de_AT");
  EXPECT_EQ(ORKLanguage::Current(), "de");
  ORKLanguage::Choose("C");  // an explicit neutral choice also beats the environment
  EXPECT_EQ(ORKLanguage::Current(), "");
  ORKLanguage::Choose("");
  EXPECT_EQ(ORKLanguage::Current(), "fr");
}

TEST(ORKLanguage, LanguageCatalogFirstThenTheNeutralOneForAMissingKey) {
  TempCatalogs catalogs;
  catalogs.Write("Panel", "DiamLabel = Hole diameter\nDepthLabel = Hole depth\nOnly = neutral\n");
  catalogs.Write("de/Panel", "DiamLabel = Bohrungsdurchmesser\nDepthLabel = Bohrungstiefe\n");
  catalogs.Write("Other", "Title = Other panel\n");  // no German catalog at all
  Environment env(Vars{{"LANG", "de_DE.UTF-8"}});
  EXPECT_EQ(Text("Panel", "DiamLabel"), ORKUnicodeString("Bohrungsdurchmesser"));
  // The German Panel catalog exists but lacks this key, so the fall back works key by key and not
  // just for whole catalogs.
  EXPECT_EQ(Text("Panel", "Only"), ORKUnicodeString("neutral"));
  EXPECT_EQ(Text("Other", "Title"), ORKUnicodeString("Other panel"));
  EXPECT_EQ(Text("Panel", "Nowhere"), ORKUnicodeString("<missing>"));
  // A language lacking a catalog is no missing resource; the neutral catalog is.
  EXPECT_TRUE(ORKResourcePath::Missing().empty());
  EXPECT_EQ(Text("Absent", "Title"), ORKUnicodeString("<missing>"));
  // One entry, the neutral path, although no German catalog of that name exists either.
  EXPECT_EQ(ORKResourcePath::Missing(), std::vector<std::string>{"catalogs/Absent.msg"});

  ORKLanguage::Choose("C");  // switching needs no reload
  EXPECT_EQ(Text("Panel", "DiamLabel"), ORKUnicodeString("Hole diameter"));
  ORKLanguage::Choose("fr");  // a language without catalogs shows the neutral texts
  EXPECT_EQ(Text("Panel", "DepthLabel"), ORKUnicodeString("Hole depth"));
  ORKLanguage::Choose("de");
  const ORKUnicodeString p[] = {ORKUnicodeString("M3")};
  EXPECT_EQ(ORKMsgCatalog::BuildMessage("Panel", "DepthLabel", p, 1, "default"),
            ORKUnicodeString("Bohrungstiefe"));
  // The default text is used only when no catalog has the key, and its /p1 takes the first
  // parameter.
  EXPECT_EQ(ORKMsgCatalog::BuildMessage("Panel", "Nowhere", p, 1, "x /p1"),
            ORKUnicodeString("x M3"));
}

TEST(ORKLanguage, ALanguageCatalogIsTakenFromTheFirstFolderThatHasIt) {
  TempCatalogs catalogs;
  const std::string second = catalogs.MakeFolder("second");
  TempCatalogs::WriteInto(catalogs.Folder(), "Panel", "A = first neutral\nB = first neutral\n");
  TempCatalogs::WriteInto(second, "Panel", "A = second neutral\n");
  TempCatalogs::WriteInto(second, "de/Panel", "A = zweiter\nB = zweiter\n");
  ORKMsgCatalog::SetResourcePath({catalogs.Folder(), second});
  Environment env(Vars{{"ORK_LANGUAGE", "de"}});
  // The language goes before the folder order: the German text in the second folder beats the
  // neutral one in the first.
  EXPECT_EQ(Text("Panel", "A"), ORKUnicodeString("zweiter"));
  TempCatalogs::WriteInto(catalogs.Folder(), "de/Panel", "A = erster\n");
  // The first folder gained its German catalog after the earlier look-up, so the catalogs are
  // reloaded before asking again.
  ORKMsgCatalog::Reload();
  EXPECT_EQ(Text("Panel", "A"), ORKUnicodeString("erster"));
  EXPECT_EQ(Text("Panel", "B"), ORKUnicodeString("first neutral"));  // not merged across folders
}

TEST(ORKLanguage, ATranslationLookUpAsksOnlyTheLanguagesOwnCatalog) {
  TempCatalogs catalogs;
  catalogs.Write("de/Tool", "greeting = Hallo /p1\n");
  Environment env(Vars{{"ORK_LANGUAGE", "de"}});
  ORKUnicodeString text;
  EXPECT_TRUE(ORKMsgCatalog::LookupTranslation("Tool", "greeting", text));
  // The text comes back raw, with /p1 still unfilled.
  EXPECT_EQ(text, ORKUnicodeString("Hallo /p1"));
  EXPECT_FALSE(ORKMsgCatalog::LookupTranslation("Tool", "other", text));
  ORKLanguage::Choose("C");
  // The neutral choice has no translation catalog, so the look-up fails even for a key found a
  // moment ago.
  EXPECT_FALSE(ORKMsgCatalog::LookupTranslation("Tool", "greeting", text));
  EXPECT_TRUE(ORKResourcePath::Missing().empty());  // no neutral catalog is looked for
}
