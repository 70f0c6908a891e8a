// The loader refuses every kind of bad input with the file, the place and what is wrong.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "MiniStandard.h"
#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdFastLoader.h"
#include "StdFileLoader.h"
#include "StdOpenStandard.h"
#include "TempFolder.h"

namespace {
using json = nlohmann::ordered_json;

// Gives the full loader's message for a text that must be refused, or "(loaded)", which holds none
// of the expected fragments, so the caller's check fails. The one-pass loader is tried first on
// the same text; if it takes it, the standard it made is released here and the failure is recorded
// without stopping the test.
std::string LoadError(const std::string& text) {
  // The one-pass loader must refuse whatever the full loader refuses.
  ORKStandard* fast = nullptr;
  StdDocument skeleton;
  if (StdFastLoader::Load(text, fast, skeleton)) {
    fast->Release();
    ADD_FAILURE() << "the one-pass loader took it";
  }
  try {
    StdFileLoader::LoadText(text, "mini.json");
  } catch (const StdEditError& e) {
    EXPECT_EQ(e.ExitCode(), StdEditError::BadInput);
    return e.what();
  }
  return "(loaded)";
}

// Sets the value at a JSON pointer in a fresh mini standard. An existing value is replaced, while
// a last member that is absent is added, which is how "/colour" becomes an unknown member.
std::string With(const char* pointer, const json& value) {
  json j = MiniStandard::Json();
  j[json::json_pointer(pointer)] = value;
  return j.dump(2);
}

// Folders inside folders, n levels.
std::string Deep(int n) {
  // Built from the inside out: the innermost folder has no children, and each turn wraps the last
  // one in another. Deep(0) gives one folder and Deep(70) gives 71, one inside the other.
  json node = {{"name", "F"}, {"lateType", "ORKStd_Folder"}, {"children", json::array()}};
  for (int i = 0; i < n; ++i)
    node = {{"name", "F"}, {"lateType", "ORKStd_Folder"}, {"children", json::array({node})}};
  json j = MiniStandard::Json();
  j["children"].push_back(node);
  return j.dump();
}

// The mini standard with its text's first `number` in a real cell spelt as given.
std::string WithNumber(const char* spelling) {
  // A json double could not carry a spelling such as 2e-400, which would already be 0 when dumped.
  // So 0.5 marks the cell and is then replaced in the text; it must be the first 0.5 there.
  std::string text = With("/children/1/rows/0/1", 0.5);
  return text.replace(text.find("0.5"), 3, spelling);
}

// Hands change the entries of the Units node by reference, so what it adds or erases shows in the
// dumped text.
std::string WithUnitEntries(const std::function<void(json&)>& change) {
  json j = MiniStandard::Json();
  change(j["children"][0]["children"]);
  return j.dump(2);
}

// The key must be there to begin with: erasing an absent one changes nothing, and the case would
// then fail as loaded.
std::string Without(const char* parent, const char* key) {
  json j = MiniStandard::Json();
  j[json::json_pointer(parent)].erase(key);
  return j.dump(2);
}
}  // namespace

TEST(StdFileLoader, ReadsTheTreeWithTypedCells) {
  StdLoadedFile f = StdFileLoader::LoadText(MiniStandard::Text(), "mini.json");
  const StdDocument& d = f.Document;
  EXPECT_EQ(d.Name, "Mini");
  ASSERT_EQ(d.Children.size(), 3u);
  EXPECT_EQ(d.Children[0].Children[0].Text, "mm");
  const StdNode& section = d.Children[1];
  EXPECT_EQ(section.NodeKind, StdNode::Kind::Section);
  ASSERT_EQ(section.Rows.size(), 2u);
  EXPECT_EQ(std::get<std::string>(section.Rows[1][0]), "M4");
  EXPECT_DOUBLE_EQ(std::get<double>(section.Rows[1][2]), 8.0);  // written "8", a real column
  const StdNode& shell = d.Children[2];
  EXPECT_EQ(shell.NodeKind, StdNode::Kind::Surface);
  // std::get throws unless the cell holds that very type, so this also proves that 0 was stored as
  // an integer and not as a real.
  EXPECT_EQ(std::get<long long>(shell.Rows[0][2]), 0);  // "Side" declared integer
  EXPECT_EQ(f.Bytes, MiniStandard::Text());
}

TEST(StdFileLoader, RefusesBadInputNamingFilePlaceAndWhat) {
  // Expected is a fragment, so a case fixes only the part of the message it is about. Faults of
  // syntax are placed by line and column, counted from 1: in the first case the stray 1 follows
  // two spaces, the nine characters of "version" in quotes and a space, hence 3:13. Faults of
  // content are placed by JSON pointer. A NUL byte is added as std::string(1, '\0'), because a
  // string made from a plain literal ends at its first NUL. The node name of 4097 bytes is one
  // over the limit.
  const struct {
    const char* Case;
    std::string Text;
    const char* Expected;  // what the message must hold
  } cases[] = {
      {"malformed JSON", "{\n  \"format\": \"torvex-standard\",\n  \"version\" 1\n}",
       "mini.json: 3:13: "},
      {"truncated", MiniStandard::Text().substr(0, 40), "mini.json: 3:"},
      {"not an object", "[1, 2]", "mini.json: /: expected an object"},
      {"member twice", "{\"format\": \"torvex-standard\", \"format\": \"x\"}",
       "mini.json: /format: member given twice"},
      {"unknown member", With("/colour", "red"), "mini.json: /colour: unknown member"},
      {"wrong format", With("/format", "other"), "/format: not a standards file"},
      {"newer version", With("/version", 2), "/version: version 2 is not known"},
      {"missing field", Without("", "children"), "mini.json: /: missing member \"children\""},
      {"missing node field", Without("/children/1", "sectionType"),
       "/children/1: missing member \"sectionType\""},
      {"wrongly typed field", With("/readOnly", "yes"),
       "/readOnly: expected true or false, found a string"},
      {"name not a string", With("/children/1/name", 7),
       "/children/1/name: expected a string, found a number"},
      {"empty node name", With("/children/1/name", ""),
       "/children/1/name: a node's name must not be empty"},
      {"slash in node name", With("/children/1/name", "a/b"),
       "/children/1/name: a node's name must not hold \"/\""},
      {"repeated sibling", With("/children/2/name", "Units"),
       "/children/2/name: a sibling already has the name"},
      {"short row", With("/children/1/rows/1", json::array({"M4", 4.5, 8})),
       "/children/1/rows/1: the row has 3 values but its section type \"CB\" has 4 columns"},
      {"long row", With("/children/1/rows/0", json::array({"M3", 1, 2, 3, 4})),
       "the row has 5 values"},
      {"surface values length", With("/children/2/values", json::array({"Shell"})),
       "/children/2/values: the row has 1"},
      {"text in a number column", With("/children/1/rows/0/1", "3.4"),
       "/children/1/rows/0/1: column \"Diameter\" holds a real, found a string"},
      {"number in the name column", With("/children/1/rows/0/0", 3),
       "/children/1/rows/0/0: column \"Name\" holds a text"},
      {"fraction in an integer column", With("/children/2/values/2", 0.5),
       "column \"Side\" holds an integer, found a number with a fraction"},
      {"integer too large", With("/children/2/values/2", 4294967296LL),
       "does not fit an integer cell"},
      {"unknown late type", With("/children/1/lateType", "ORKStd_OvalHoleFormat"),
       "/children/1/lateType: unknown late type \"ORKStd_OvalHoleFormat\""},
      {"unknown row late type", With("/children/1/rowLateType", "ORKStd_Oval"),
       "/children/1/rowLateType: unknown row late type"},
      {"unknown unit symbol", With("/children/0/children/0/text", "furlong"),
       "/children/0/children/0/text: unknown Length unit symbol \"furlong\" (known: \"mm\""},
      {"angle symbol as a length", With("/children/0/children/0/text", "deg"),
       "unknown Length unit symbol \"deg\""},
      {"unit entry without magnitude", With("/children/0/children/1/name", "Size"),
       "must contain \"Length\" or \"Angle\""},
      {"undeclared section type", With("/children/1/sectionType", "CC"),
       "/children/1/sectionType: no section type \"CC\""},
      {"first column not Name", With("/sectionTypes/CB/0", "Label"),
       "/sectionTypes/CB/0: the first column must be the name column"},
      {"column twice", With("/sectionTypes/CB/2", "Diameter"),
       "/sectionTypes/CB/2: column \"Diameter\" is given twice"},
      {"dot in a column", With("/sectionTypes/CB/3", "Depth.1"), "must not hold \".\""},
      {"unknown column type", With("/sectionTypes/ShellValues/2/type", "bool"),
       "unknown column type \"bool\""},
      {"a kind's members on another kind", With("/children/0/rows", json::array()),
       "/children/0/rows: unknown member"},
      {"number beyond a double",
       "{\"format\": \"torvex-standard\", \"children\": [{\"rows\": [[\"M3\", 1e999]]}]}",
       "mini.json: /children/0/rows/0/1: \"1e999\" is too large"},
      {"nested too deeply", Deep(70), "levels deep"},
      {"number below a double", WithNumber("2e-400"),
       "mini.json: /children/1/rows/0/1: \"2e-400\" is too small to hold"},
      {"NUL byte in a string", "{\n  \"format\": \"torvex" + std::string(1, '\0') + "\"}",
       "mini.json: 2:20: a NUL byte"},
      {"NUL byte after the document", MiniStandard::Text() + std::string(1, '\0') + "{}",
       ": a NUL byte"},
      {"node name over 4 KB", With("/children/1/name", std::string(4097, 'n')),
       "/children/1/name: the name is 4097 bytes long, more than the 4096"},
      {"standard name over 4 KB", With("/name", std::string(5000, 'n')),
       "mini.json: /name: the name is 5000 bytes long"},
      {"second length entry", WithUnitEntries([](json& e) {
         // Length2 counts as a length because an entry's magnitude is found in its name, so with
         // the one already there it makes two. In the next case erase(1) removes the Angle entry,
         // leaving none.
         e.push_back({{"name", "Length2"}, {"lateType", "ORKStd_UnitEntry"}, {"text", "in"}});
       }),
       "mini.json: /children/0/children: a units node needs exactly one Length entry, and this "
       "one has 2"},
      {"no angle entry", WithUnitEntries([](json& e) { e.erase(1); }),
       "exactly one Angle entry, and this one has 0"},
      {"no units node beside a hole section",
       [] {
         // With the Units node gone the hole section moves from index 1 to 0, which is why the
         // message names /children/0.
         json j = MiniStandard::Json();
         j["children"].erase(0);
         return j.dump();
       }(),
       "mini.json: /children/0: a hole section needs a node \"Units\" of late type "
       "ORKStd_Units beside it, and there is none"},
      {"units node of another late type", With("/children/0/lateType", "ORKStd_Folder"),
       "/children/1: a hole section needs a node \"Units\" of late type ORKStd_Units beside it, "
       "and the one there is of late type ORKStd_Folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // The text is loaded a second time only when the check fails, to print the message it gave.
    EXPECT_NE(LoadError(c.Text).find(c.Expected), std::string::npos) << LoadError(c.Text);
  }
}

TEST(StdFileLoader, MissingFileNamesThePathAndReason) {
  try {
    StdFileLoader::LoadFile("/nonexistent/holes.json");
    FAIL() << "loaded a missing file";
  } catch (const StdEditError& e) {
    EXPECT_EQ(std::string(e.what()),
              "/nonexistent/holes.json: cannot read: No such file or directory");
    // The bare number pins the value itself, which a comparison with the named constant would not.
    EXPECT_EQ(e.ExitCode(), 2);
  }
}

TEST(StdFileLoader, ReadsOnlyRegularFilesOfASensibleSize) {
  TempFolder dir;
  const std::string fifo = dir.File("pipe");
  // Opening a FIFO that nobody writes to blocks, and /dev/zero has no end, so a loader that read
  // before looking at the kind of file would hang here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Sparse: nothing of them is read. Exactly 2 GiB is the first size refused.
  auto sparse = [&](const char* name, off_t size) {
    const std::string path = dir.File(name);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(ftruncate(fd, size), 0);
    close(fd);
    return path;
  };
  // The LL keeps the product out of int, where 2147483648 would be one too many.
  const off_t gib2 = 2LL * 1024 * 1024 * 1024;
  // The limit is one byte below 2 GiB, 2^31 - 1. The text continues the sentence that the two
  // sparse cases begin with their own sizes.
  const std::string limit = " bytes a standards file may have (less than 2 GiB: 2147483647)";
  const struct {
    std::string Path;
    std::string Expected;
  } cases[] = {
      {dir.Path(), ": is a folder, not a standards file"},
      {fifo, ": is a FIFO, not a standards file"},
      {"/dev/zero", ": is a device, not a standards file"},
      {sparse("2gib.json", gib2), ": is 2147483648 bytes, more than the" + limit},
      {sparse("huge.json", gib2 + 1), ": is 2147483649 bytes, more than the" + limit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    try {
      StdFileLoader::ReadFile(c.Path);
      ADD_FAILURE() << "read";
    } catch (const StdEditError& e) {
      EXPECT_EQ(std::string(e.what()), c.Path + c.Expected);
      EXPECT_EQ(e.ExitCode(), StdEditError::BadInput);
    }
  }
}

// A repeated member is found at once however many members an object has: 100,000 of them (a
// check against every earlier key took seconds).
TEST(StdFileLoader, ManyMembersAreCheckedEachOnce) {
  // Spelt out: an ordered JSON object finds its keys one by one too.
  std::string types;
  // Each entry ends in a comma, so the run can only go in front of a member that is already there.
  for (int i = 0; i < 100000; ++i) types += "\"T" + std::to_string(i) + "\": [\"Name\"], ";
  std::string valid = MiniStandard::Json().dump();
  // 16 is the length of "sectionTypes":{ with its quotes, so the types land just inside the brace.
  // This relies on dump() writing no spaces.
  valid.insert(valid.find("\"sectionTypes\":{") + 16, types);
  // 100,000 new types and the two of the mini standard.
  EXPECT_EQ(StdOpenStandard::OpenText(valid, "many.json")->Document().SectionTypes.size(), 100002u);
  std::string repeated = valid;
  // The second T5 stands just before the last of the new types, when 99,999 of them have gone by,
  // so a check against only the neighbouring keys would miss it.
  repeated.insert(repeated.find("\"T99999\""), "\"T5\": [\"Name\"], ");
  EXPECT_NE(LoadError(repeated).find("mini.json: /sectionTypes/T5: member given twice"),
            std::string::npos)
      << LoadError(repeated);
}
