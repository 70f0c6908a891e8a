// Look-ups by name after rows come and go: the index must always name the first row bearing the
// name, as a walk of the section would, however many rows before the last were removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "StandardFixture.h"

namespace {
struct Case {
  const char* What;
  int Rows;
  int Steps;
  int Names;    // fewer names than rows: some are borne by several rows
  bool Unique;  // renames and adds take new names, so no name is ever repeated
};

// The section's names as the test keeps them, row 1 first.
class Model {
 public:
  explicit Model(const StandardFixture& f)
      : _F(f), _T(f.Values()), _Section(f.Values()->FindSection(f.Section())) {}
  std::vector<std::string> Names;

  // The index agrees with a walk of the names for each of these.
  void Expect(const std::vector<std::string>& names, const std::string& when) const {
    for (const std::string& name : names) {
      const auto it = std::find(Names.begin(), Names.end(), name);
      const int walked = it == Names.end() ? 0 : static_cast<int>(it - Names.begin()) + 1;
      ASSERT_EQ(_T->FindRowByName(_Section, ORKUnicodeString(name)), walked)
          << '"' << name << "\" " << when;
    }
  }
  void ExpectAll(const std::string& when) const {
    std::vector<std::string> all = Names;
    all.push_back("absent");
    Expect(all, when);
    ASSERT_EQ(static_cast<int>(Names.size()), _F.Rows());
  }

 private:
  const StandardFixture& _F;
  ORKStandardValue* _T;
  int _Section;
};

TEST(ORKRowNameIndex, FollowsRemovalsRenamesAndAddsAsAWalkWould) {
  const Case cases[] = {
      {"unique names, past the renumbering of many removals", 400, 900, 400, true},
      {"repeated names", 120, 300, 40, false},
      {"a few rows", 3, 80, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    StandardFixture f({.Columns = {"Name", "Diameter"}});
    ORKStandardValue* t = f.Values();
    Model m(f);
    for (int r = 0; r < c.Rows; ++r) {
      m.Names.push_back("N" + std::to_string(r % c.Names));
      ASSERT_EQ(t->AppendRow(f.Section(), {ORKUnicodeString(m.Names.back()), 1.0 * r}), S_OK);
    }
    std::mt19937 random(7);
    m.ExpectAll("at the start");  // builds the index
    for (int step = 1; step <= c.Steps; ++step) {
      const int rows = static_cast<int>(m.Names.size());
      const unsigned pick = random() % 10;
      std::vector<std::string> touched;
      std::string did;
      if (pick < 5 && rows > 1) {
        // Mostly rows before the last, the ones that move the others up.
        const int row = pick == 0 ? rows : 1 + static_cast<int>(random() % rows);
        touched.push_back(m.Names[static_cast<std::size_t>(row - 1)]);
        ASSERT_EQ(t->RemoveRow(f.Section(), row), S_OK);
        m.Names.erase(m.Names.begin() + row - 1);
        did = "removed row " + std::to_string(row);
      } else if (pick < 8 && rows > 0) {
        const int row = 1 + static_cast<int>(random() % rows);
        const std::string name =
            c.Unique ? "R" + std::to_string(step) : "N" + std::to_string(random() % c.Names);
        touched.push_back(m.Names[static_cast<std::size_t>(row - 1)]);
        touched.push_back(name);
        ASSERT_EQ(t->SetStringValue(f.Key("Name"), row, ORKUnicodeString(name)), S_OK);
        m.Names[static_cast<std::size_t>(row - 1)] = name;
        did = "renamed row " + std::to_string(row) + " " + name;
      } else {
        int row = 0;
        ASSERT_EQ(t->AddRow(f.Section(), row), S_OK);  // an empty name
        m.Names.emplace_back();
        touched.emplace_back();
        if (c.Unique) {  // named at once, as the management panel does
          m.Names.back() = "A" + std::to_string(step);
          ASSERT_EQ(t->SetStringValue(f.Key("Name"), row, ORKUnicodeString(m.Names.back())), S_OK);
          touched.push_back(m.Names.back());
        }
        did = "added row " + std::to_string(row);
      }
      // What the step touched, a few rows picked at random, and now and then every name.
      for (int k = 0; k < 4 && !m.Names.empty(); ++k)
        touched.push_back(m.Names[random() % m.Names.size()]);
      const std::string when = "after step " + std::to_string(step) + " (" + did + ")";
      m.Expect(touched, when);
      if (step % 50 == 0) m.ExpectAll(when);
    }
    m.ExpectAll("at the end");
  }
}

}  // namespace
