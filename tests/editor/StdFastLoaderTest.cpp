// The one-pass loader builds the very standard the full loader and the builder make, down to the
// bits of every number, whatever the order of the members.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "MiniStandard.h"
#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdFastLoader.h"
#include "StdFileLoader.h"
#include "StdFileWriter.h"
#include "StdStoreBuilder.h"
#include "StdStoreReader.h"
#include "StdeditProcess.h"
#include "TempFolder.h"

namespace {
// Owns one reference to Standard and gives it back in the destructor, so a test that leaves early
// through an ASSERT still releases it. Pass it by reference: a copy would release the same
// standard a second time.
struct Loaded {
  ORKStandard* Standard = nullptr;
  StdDocument Document;
  ~Loaded() {
    if (Standard) Standard->Release();
  }
};

// Clears the rows at every depth. The one-pass loader leaves the cells to the standard and returns
// a document without them, so the full loader's tree must lose its rows before the two are
// compared.
void DropRows(std::vector<StdNode>& nodes) {
  for (StdNode& n : nodes) {
    n.Rows.clear();
    DropRows(n.Children);
  }
}

// Both ways; false when the one pass refused.
bool LoadBoth(const std::string& text, Loaded& fast, Loaded& full) {
  // Build needs the rows still in the document, so the move and DropRows come after it. LoadText
  // throws on text it refuses, so this helper suits only text the full loader accepts.
  StdLoadedFile file = StdFileLoader::LoadText(text, "t.json");
  full.Standard = StdStoreBuilder::Build(file.Document, "t.json");
  full.Document = std::move(file.Document);
  DropRows(full.Document.Children);
  return StdFastLoader::Load(text, fast.Standard, fast.Document);
}

// Joins the skeleton with the cells read back from the standard, so comparing two results compares
// the cells too. Standard must not be null.
std::string Written(const Loaded& l) {
  return StdFileWriter::Write(StdStoreReader::Read(l.Document, *l.Standard));
}
}  // namespace

TEST(StdFastLoader, BuildsWhatTheFullLoaderBuilds) {
  std::vector<std::pair<std::string, std::string>> files = {{"mini", MiniStandard::Text()}};
  for (const char* name : {"metric.json", "inch.json", "readonly.json"})
    files.emplace_back(name, TempFolder::Read(StdeditProcess::Standards(name)));
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    Loaded fast, full;
    ASSERT_TRUE(LoadBoth(text, fast, full));
    EXPECT_TRUE(fast.Document == full.Document);
    EXPECT_EQ(fast.Standard->ReadOnly(), full.Standard->ReadOnly());
    EXPECT_EQ(Written(fast), Written(full));
  }
}

TEST(StdFastLoader, NumbersKeepEveryBit) {
  // Spellings at the edges of decimal to double conversion: 9007199254740993 is 2^53 + 1, halfway
  // between two doubles, and rounds to the even one, 9007199254740992; 1e22 is the last power of
  // ten a double holds exactly.
  const char* spellings[] = {"0.1",
                             "3.4",
                             "-12",
                             "1e-7",
                             "0.000001234",
                             "1e22",
                             "1e23",
                             "9007199254740993",
                             "123456789012345678901234",
                             "0.30000000000000004",
                             "1.7976931348623157e308",
                             "2.2250738585072014e-308",
                             "4.9e-324",
                             "-0.0",
                             "-0",
                             "1E+2",
                             "118.00000000000001",
                             "0.1000000000000000055511151231257827"};
  for (const char* spelling : spellings) {
    SCOPED_TRACE(spelling);
    std::string text = MiniStandard::Json().dump(2);
    // Spliced into the text, since a json number would be dumped in its own spelling. The first
    // 3.4 in the mini standard must be the Diameter of row 1, the cell read back below.
    text.replace(text.find("3.4"), 3, spelling);
    Loaded fast, full;
    ASSERT_TRUE(LoadBoth(text, fast, full));
    auto cell = [](const Loaded& l) {
      ORKStandardValue* v = l.Standard->Values();
      ORKStandardCellValue value;
      EXPECT_EQ(v->ReadCell(v->FindSection("Mini/CounterBoredHoleValues"), 2, 1, value), S_OK);
      // As doubles 0.0 and -0.0 compare equal; as integers they differ, 0 against
      // 0x8000000000000000.
      return std::bit_cast<std::uint64_t>(std::get<double>(value));
    };
    EXPECT_EQ(cell(fast), cell(full));
    if (std::strncmp(spelling, "-0", 2) == 0) {
      EXPECT_EQ(cell(fast), 0u) << "-0 is kept as 0, the way it is written";
    }
  }
}

// Every object's members in the reverse of their order, at every depth.
nlohmann::ordered_json Reversed(const nlohmann::ordered_json& j) {
  if (j.is_array()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // Arrays keep their order: cells and columns are matched by position, so turning them round
    // would make a different standard.
    for (const auto& e : j) out.push_back(Reversed(e));
    return out;
  }
  if (!j.is_object()) return j;
  std::vector<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (auto k = keys.rbegin(); k != keys.rend(); ++k) out[*k] = Reversed(j[*k]);
  return out;
}

TEST(StdFastLoader, TakesAnyMemberOrderInOnePass) {
  std::vector<std::pair<std::string, std::string>> files = {{"mini", MiniStandard::Text()}};
  for (const char* name : {"metric.json", "inch.json", "readonly.json"})
    files.emplace_back(name, TempFolder::Read(StdeditProcess::Standards(name)));
  for (const auto& [name, text] : files) {
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
    nlohmann::ordered_json childrenFirst;
    childrenFirst["children"] = j["children"];  // before the section types and name it needs
    for (const auto& [key, value] : j.items())
      if (key != "children") childrenFirst[key] = value;
    // The plain json type sorts its keys, so parsing and dumping is enough to reorder. Only the
    // reversed text is indented, so white space varies as well.
    const std::pair<const char*, std::string> orders[] = {
        {"sorted", nlohmann::json::parse(text).dump()},  // rows before their section type
        {"reversed", Reversed(j).dump(1)},
        {"children first", childrenFirst.dump()}};
    for (const auto& [order, reordered] : orders) {
      SCOPED_TRACE(name + std::string(", ") + order);
      Loaded fast, full;
      ASSERT_TRUE(LoadBoth(reordered, fast, full));
      EXPECT_TRUE(fast.Document == full.Document);
      EXPECT_EQ(Written(fast), Written(full));
    }
  }
}

TEST(StdFastLoader, TakesARowLateTypeNamedAfterTheRows) {
  nlohmann::ordered_json j = MiniStandard::Json();
  j["children"][1]["rowLateType"] = "ORKStd_SimpleHoleValueFormat";  // member order: last
  Loaded fast, full;
  ASSERT_TRUE(LoadBoth(j.dump(), fast, full));
  // The rows have gone by before the type that governs them is read, so it has to reach rows
  // already taken in.
  for (const Loaded* l : {&fast, &full}) {
    ORKStandardObject* row = nullptr;
    ASSERT_EQ(l->Standard->GetRowNode("Mini/CounterBoredHoleValues", 1, row), S_OK);
    ORKString late;
    ASSERT_EQ(row->GetLateType(late), S_OK);
    EXPECT_EQ(late, ORKString("ORKStd_SimpleHoleValueFormat"));
  }
}

TEST(StdFastLoader, LeavesEscapesAndBrokenReorderingsToTheFullLoader) {
  nlohmann::ordered_json escaped = MiniStandard::Json();
  // The quotes are dumped as backslash escapes, which the one pass declines by returning false,
  // while the full loader reads them. LoadBoth fills full first, so it can be written out below.
  escaped["children"][1]["rows"][0][0] = "M3 \"fine\"";
  Loaded fast, full;
  EXPECT_FALSE(LoadBoth(escaped.dump(), fast, full));
  EXPECT_EQ(fast.Standard, nullptr);
  EXPECT_FALSE(Written(full).empty());
  // Deferred members are skipped first: a fault inside one is still refused when it is read.
  nlohmann::ordered_json j = MiniStandard::Json();
  const std::string good = Reversed(j).dump();
  const struct {
    const char* What;
    std::string From, To;
  } faults[] = {{"a number with a tail", "3.4", "3.4x"},
                {"a text in a number column", "3.4", "\"3.4\""},
                {"an unclosed row", "3.4]", "3.4"}};
  for (const auto& f : faults) {
    SCOPED_TRACE(f.What);
    std::string text = good;
    ASSERT_NE(text.find(f.From), std::string::npos);
    text.replace(text.find(f.From), f.From.size(), f.To);
    ORKStandard* standard = nullptr;
    StdDocument skeleton;
    // The one pass only says no and leaves the pointer null; the message comes from the full
    // loader's exception.
    EXPECT_FALSE(StdFastLoader::Load(text, standard, skeleton));
    EXPECT_EQ(standard, nullptr);
    EXPECT_THROW(StdFileLoader::LoadText(text, "t.json"), StdEditError);
  }
}
