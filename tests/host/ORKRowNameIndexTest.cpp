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

// The section's names as the test keeps them, row 1 first, and the steps that change them.
class Model {
 public:
  Model(const StandardFixture& f, const Case& c)
      : _F(f), _C(c), _T(f.Values()), _Section(f.Values()->FindSection(f.Section())) {
    for (int r = 0; r < c.Rows; ++r) {
      _Names.push_back("N" + std::to_string(r % c.Names));
      EXPECT_EQ(_T->AppendRow(f.Section(), {ORKUnicodeString(_Names.back()), 1.0 * r}), S_OK);
    }
  }

  // One step picked at random: a removal (mostly of a row before the last, the ones that move
  // the others up), a row put in, a rename or an add. Returns what it did; touched gets the names
  // concerned.
  std::string Step(int step, std::mt19937& random, std::vector<std::string>& touched) {
    const int rows = static_cast<int>(_Names.size());
    const unsigned pick = random() % 10;
    if (pick < 5 && rows > 1) {
      const int row = pick == 0 ? rows : 1 + static_cast<int>(random() % rows);
      touched.push_back(Name(row));
      EXPECT_EQ(_T->RemoveRow(_F.Section(), row), S_OK);
      _Removed = {row, Name(row)};
      _Names.erase(_Names.begin() + row - 1);
      return "removed row " + std::to_string(row);
    }
    if (pick == 5 && rows > 0) {
      // A row put back where the last removed one was (as its undo does), or anywhere.
      const bool back = _Removed.first > 0 && _Removed.first <= rows + 1 && random() % 2;
      const int row = back ? _Removed.first : 1 + static_cast<int>(random() % (rows + 1));
      const std::string name = back        ? _Removed.second
                               : _C.Unique ? "I" + std::to_string(step)
                                           : "N" + std::to_string(random() % _C.Names);
      EXPECT_EQ(_T->InsertRow(_Section, row, {ORKUnicodeString(name), 2.0}), S_OK);
      _Names.insert(_Names.begin() + row - 1, name);
      _Removed = {};
      touched.push_back(name);
      return "put row " + std::to_string(row) + " " + name + (back ? " back" : " in");
    }
    if (pick < 8 && rows > 0) {
      const int row = 1 + static_cast<int>(random() % rows);
      const std::string name =
          _C.Unique ? "R" + std::to_string(step) : "N" + std::to_string(random() % _C.Names);
      touched.push_back(Name(row));
      Rename(row, name, touched);
      return "renamed row " + std::to_string(row) + " " + name;
    }
    int row = 0;
    EXPECT_EQ(_T->AddRow(_F.Section(), row), S_OK);  // an empty name
    _Names.emplace_back();
    touched.emplace_back();
    if (_C.Unique) Rename(row, "A" + std::to_string(step), touched);  // as the panel names it
    return "added row " + std::to_string(row);
  }
  const std::string& Name(int row) const { return _Names[static_cast<std::size_t>(row - 1)]; }
  std::size_t Size() const { return _Names.size(); }

  // The index agrees with a walk of the names for each of these.
  void Expect(const std::vector<std::string>& names, const std::string& when) const {
    for (const std::string& name : names) {
      const auto it = std::find(_Names.begin(), _Names.end(), name);
      const int walked = it == _Names.end() ? 0 : static_cast<int>(it - _Names.begin()) + 1;
      ASSERT_EQ(_T->FindRowByName(_Section, ORKUnicodeString(name)), walked)
          << '"' << name << "\" " << when;
    }
  }
  void ExpectAll(const std::string& when) const {
    std::vector<std::string> all = _Names;
    all.push_back("absent");
    Expect(all, when);
    ASSERT_EQ(static_cast<int>(_Names.size()), _F.Rows());
  }

 private:
  void Rename(int row, const std::string& name, std::vector<std::string>& touched) {
    EXPECT_EQ(_T->SetStringValue(_F.Key("Name"), row, ORKUnicodeString(name)), S_OK);
    _Names[static_cast<std::size_t>(row - 1)] = name;
    touched.push_back(name);
  }

  const StandardFixture& _F;
  const Case& _C;
  ORKStandardValue* _T;
  int _Section;
  std::vector<std::string> _Names;
  std::pair<int, std::string> _Removed;  // the last row removed and its name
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
    Model m(f, c);
    std::mt19937 random(7);
    m.ExpectAll("at the start");  // builds the index
    for (int step = 1; step <= c.Steps && !testing::Test::HasFatalFailure(); ++step) {
      std::vector<std::string> touched;
      const std::string when =
          "after step " + std::to_string(step) + " (" + m.Step(step, random, touched) + ")";
      // What the step touched, a few rows picked at random, and now and then every name.
      for (int k = 0; k < 4 && m.Size() > 0; ++k)
        touched.push_back(m.Name(1 + static_cast<int>(random() % m.Size())));
      m.Expect(touched, when);
      if (step % 50 == 0) m.ExpectAll(when);
    }
    m.ExpectAll("at the end");
  }
}

}  // namespace
