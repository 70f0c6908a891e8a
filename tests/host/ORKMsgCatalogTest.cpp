// Message catalogs: the file format and its problems, the resource path, caching, and
// BuildMessage's parameters and default text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ORKMsgCatalog.h"
#include "ORKResourcePath.h"
#include "TempCatalogs.h"

namespace {
// The text starts as a marker, and a failed look-up leaves it alone. A key that is absent thus
// gives <missing>, while a key with an empty text gives an empty string.
ORKUnicodeString Text(const char* catalog, const char* key) {
  ORKUnicodeString text("<missing>");
  ORKMsgCatalog::Lookup(catalog, key, text);
  return text;
}
}  // namespace

TEST(ORKMsgCatalog, ReadsKeysTextsCommentsAndEscapes) {
  TempCatalogs catalogs;
  // The file starts with a UTF-8 byte order mark and mixes both kinds of line end. Neither may end
  // up in a key or a text.
  catalogs.Write("Panel",
                 "\xEF\xBB\xBF# a comment\r\n"
                 "\n"
                 "   \t\n"
                 "DiamLabel = Diameter\r\n"
                 "  DepthLabel=Depth   \n"
                 "Multi = first\\nsecond \\\\n and \\t stays\n"
                 "Hash = # not a comment = still text\n"
                 "Accent = Ø Senkung\n"
                 "Empty =\n"
                 "Last = no newline at the end");
  EXPECT_EQ(Text("Panel", "DiamLabel"), ORKUnicodeString("Diameter"));
  // Blanks before the key, around the equals sign and at the end of the line are dropped.
  EXPECT_EQ(Text("Panel", "DepthLabel"), ORKUnicodeString("Depth"));
  // The file holds single backslashes where the literal above doubles them. Backslash-n becomes a
  // line break, a double backslash becomes one backslash so that the n after it stays a letter,
  // and backslash-t is no known escape and is left as written.
  EXPECT_EQ(Text("Panel", "Multi"), ORKUnicodeString("first\nsecond \\n and \\t stays"));
  // A # starts a comment only at the start of a line, and only the first equals sign divides key
  // from text.
  EXPECT_EQ(Text("Panel", "Hash"), ORKUnicodeString("# not a comment = still text"));
  // Counted in characters: Ø, a blank and seven letters make 9, though Ø takes two bytes in UTF-8.
  EXPECT_EQ(Text("Panel", "Accent").GetLengthInChar(), 9);
  EXPECT_EQ(Text("Panel", "Empty"), ORKUnicodeString());
  EXPECT_EQ(Text("Panel", "Last"), ORKUnicodeString("no newline at the end"));
  EXPECT_EQ(Text("Panel", "diamlabel"), ORKUnicodeString("<missing>"));  // keys are case-sensitive
  EXPECT_TRUE(ORKMsgCatalog::Problems().empty());
}

TEST(ORKMsgCatalog, MalformedLinesAreReportedWithFileAndLineAndSkipped) {
  TempCatalogs catalogs;
  catalogs.Write("Bad",
                 "Good = yes\n"
                 "no equals sign here\n"
                 " = no key\n"
                 "Two words = bad key\n"
                 "Good = second definition\n"
                 "Broken = \xC3(\n"
                 "After = still read\n");
  EXPECT_EQ(Text("Bad", "Good"), ORKUnicodeString("yes"));
  EXPECT_EQ(Text("Bad", "After"), ORKUnicodeString("still read"));
  EXPECT_EQ(Text("Bad", "Broken"), ORKUnicodeString("<missing>"));
  const std::string file = catalogs.Folder() + "/catalogs/Bad.msg";
  const auto& problems = ORKMsgCatalog::Problems();
  ASSERT_EQ(problems.size(), 5u);
  const int lines[] = {2, 3, 4, 5, 6};
  for (std::size_t i = 0; i < problems.size(); ++i)
    EXPECT_EQ(problems[i].rfind(file + ":" + std::to_string(lines[i]) + ": ", 0), 0u)
        << problems[i];
  EXPECT_NE(problems[3].find("duplicate"), std::string::npos);
  // Reload forgets the problems along with the catalogs. The list stays empty because the file is
  // not read again until the next look-up.
  ORKMsgCatalog::Reload();
  EXPECT_TRUE(ORKMsgCatalog::Problems().empty());
}

TEST(ORKMsgCatalog, ReadOnceUntilReload) {
  TempCatalogs catalogs;
  catalogs.Write("Cached", "Key = old\n");
  EXPECT_EQ(Text("Cached", "Key"), ORKUnicodeString("old"));
  // The file on disk changes after it was read, so the old text below can only come from memory.
  catalogs.Write("Cached", "Key = new\n");
  EXPECT_EQ(Text("Cached", "Key"), ORKUnicodeString("old"));
  // A catalog that was missing is remembered as missing too.
  EXPECT_EQ(Text("Later", "Key"), ORKUnicodeString("<missing>"));
  catalogs.Write("Later", "Key = here now\n");
  EXPECT_EQ(Text("Later", "Key"), ORKUnicodeString("<missing>"));
  ORKMsgCatalog::Reload();
  EXPECT_EQ(Text("Cached", "Key"), ORKUnicodeString("new"));
  EXPECT_EQ(Text("Later", "Key"), ORKUnicodeString("here now"));
}

TEST(ORKMsgCatalog, ResourcePathOrderEnvironmentAndDefault) {
  TempCatalogs catalogs;
  const std::string first = catalogs.MakeFolder("first");
  const std::string second = catalogs.MakeFolder("second");
  TempCatalogs::WriteInto(first, "Shared", "Key = from first\n");
  TempCatalogs::WriteInto(second, "Shared", "Key = from second\nOnlySecond = x\n");
  TempCatalogs::WriteInto(second, "Second", "Key = second only\n");
  ORKMsgCatalog::SetResourcePath({first, second});
  EXPECT_EQ(Text("Shared", "Key"), ORKUnicodeString("from first"));
  // The first folder holding the catalog is the catalog: it is not merged with later ones.
  EXPECT_EQ(Text("Shared", "OnlySecond"), ORKUnicodeString("<missing>"));
  EXPECT_EQ(Text("Second", "Key"), ORKUnicodeString("second only"));
  // Names that would leave the catalogs folder are no catalog.
  EXPECT_EQ(Text("../catalogs/Shared", "Key"), ORKUnicodeString("<missing>"));

  // Without an explicit path: the environment's folders, else share/torvex beside the host
  // library's folder, which the build tree holds as the installed tree does.
  const char* saved = std::getenv("ORK_RESOURCE_PATH");
  // Copied because setenv and unsetenv may invalidate what getenv returned. From here on the
  // pointer only tells whether the variable was set at all.
  const std::string savedText = saved ? saved : "";
  // The double colon makes an empty entry, which is dropped. The folders stand in the opposite
  // order to the explicit path, so the result shows which path was used.
  setenv("ORK_RESOURCE_PATH", (second + "::" + first).c_str(), 1);
  ORKMsgCatalog::SetResourcePath({});
  EXPECT_EQ(ORKMsgCatalog::ResourcePath(), (std::vector<std::string>{second, first}));
  // The same key gave "from first" above, so a change of path also discards the catalogs already
  // read.
  EXPECT_EQ(Text("Shared", "Key"), ORKUnicodeString("from second"));
  unsetenv("ORK_RESOURCE_PATH");
  // No path is set between unsetenv and this call, so the environment is looked at afresh.
  EXPECT_EQ(ORKMsgCatalog::ResourcePath(),
            (std::vector<std::string>{ORKResourcePath::DefaultFolder()}));
  EXPECT_TRUE(ORKResourcePath::DefaultFolder().ends_with("/share/torvex"));
  EXPECT_TRUE(std::filesystem::exists(ORKResourcePath::DefaultFolder() +
                                      "/catalogs/ORKPrtUIStdShellPanel.msg"));
  if (saved) setenv("ORK_RESOURCE_PATH", savedText.c_str(), 1);
}

TEST(ORKMsgCatalog, BuildMessageSubstitutesParametersOrGivesTheDefault) {
  TempCatalogs catalogs;
  catalogs.Write("Msg",
                 "Two = /p1 of /p2\n"
                 "Repeat = /p1, /p1!\n"
                 "Ten = /p10|/p1\n"
                 "Odd = /p0 /p3 /px /p\n");
  const ORKUnicodeString two[] = {"A", "Ø"};
  // Parameters are numbered from 1, so /p10 takes the last element, at index 9.
  const ORKUnicodeString ten[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"};
  const struct {
    const char* key;
    const ORKUnicodeString* params;
    int count;
    const char* expected;
  } cases[] = {
      {"Two", two, 2, "A of Ø"},
      {"Two", two, 1, "A of /p2"},  // a parameter not given stays as written
      {"Two", nullptr, 0, "/p1 of /p2"},
      {"Repeat", two, 2, "A, A!"},
      {"Ten", ten, 10, "ten|1"},  // the whole digit run is the number
      {"Ten", two, 2, "/p10|A"},
      {"Odd", two, 2, "/p0 /p3 /px /p"},
      {"Missing", two, 2, "default A"},  // the default text takes parameters too
  };
  // The count, not the array's length, decides what is given: with a count of 1, /p2 stays
  // although the array has a second element. In Odd nothing is replaced, as 0 is below the first
  // number, 3 is above the count, and the other two have no digits.
  for (const auto& c : cases)
    EXPECT_EQ(
        ORKMsgCatalog::BuildMessage("Msg", c.key, c.params, c.count, "default /p1").ConvertToUTF8(),
        c.expected)
        << c.key << " with " << c.count;
  // Without a default text, a message that cannot be found is empty.
  EXPECT_EQ(ORKMsgCatalog::BuildMessage("NoCatalog", "Two"), ORKUnicodeString());
  EXPECT_EQ(ORKMsgCatalog::BuildMessage("NoCatalog", "Two", nullptr, 0, "Fallback"),
            ORKUnicodeString("Fallback"));
}

TEST(ORKMsgCatalog, CatalogsMissingFromThePathAreNotedEachTimeTheyAreAskedFor) {
  TempCatalogs catalogs;
  catalogs.Write("Present", "Key = here\n");
  EXPECT_EQ(Text("Present", "Key"), ORKUnicodeString("here"));
  EXPECT_EQ(Text("Absent", "Key"), ORKUnicodeString("<missing>"));
  EXPECT_EQ(Text("Absent", "Other"), ORKUnicodeString("<missing>"));
  // Absent was asked for twice but is listed once, by its path relative to the resource folders,
  // and Present is not listed.
  EXPECT_EQ(ORKResourcePath::Missing(), (std::vector<std::string>{"catalogs/Absent.msg"}));
  const std::string said = ORKResourcePath::DescribeMissing();
  EXPECT_NE(said.find("catalogs/Absent.msg"), std::string::npos) << said;
  EXPECT_NE(said.find(catalogs.Folder()), std::string::npos) << said;

  // A catalog already known to be absent is noted again after the notes were forgotten.
  ORKResourcePath::ForgetMissing();
  EXPECT_EQ(Text("Absent", "Key"), ORKUnicodeString("<missing>"));
  EXPECT_EQ(ORKResourcePath::Missing(), (std::vector<std::string>{"catalogs/Absent.msg"}));
  // Reload clears these notes too, so nothing is missing until the next look-up.
  ORKMsgCatalog::Reload();
  EXPECT_TRUE(ORKResourcePath::Missing().empty());
}
