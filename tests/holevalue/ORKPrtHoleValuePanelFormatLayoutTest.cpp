// Reading a standard's layout: which section and units node the walk finds, the column flags and
// the unit symbols. Each case is a tree, written as data: the root's children in order.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "ORKPrtHoleValuePanelFormat.h"
#include "ORKStandard.h"
#include "ORKStandardUIObject.h"
#include "StandardFixture.h"

namespace {
// The eight names are the default columns of Section(), so kFull below expects a count of 8.
// Adding or dropping a name here changes what kFull must say.
const std::vector<std::string> kAllColumns = {"Name",        "Diameter",         "MainDepth",
                                              "BottomAngle", "ThreadDiameter",   "ThreadDepth",
                                              "Pitch",       "ThreadDescription"};

struct Entry {
  std::string Name;
  // Most cases store a text, but the variant also takes a number. The case with Length set to 25.4
  // uses that to show that such an entry gives no symbol.
  ORKStandardCellValue Value;  // a text is a readable unit symbol
};
// What decides which list Tree reads: Columns for a Section, Entries for a Node. The other list
// stays empty and is ignored.
struct Child {
  enum Kind { Section, Node } What;
  std::string Name;
  std::vector<std::string> Columns = {};  // of a section
  std::vector<Entry> Entries = {};        // of a node
};

// The member defaults are the reset state (0, empty texts, false), which is what kReset relies on.
// They also let a case such as {2, "mm", "deg"} leave out its trailing flags and expect them all
// to be false.
struct Layout {
  int Count = 0;
  std::string Length, Angle;
  bool BottomAngle = false, Thread = false, Depth = false, ThreadDepth = false,
       ThreadDescription = false;
};

Child Units(std::string name, std::vector<Entry> entries) {
  return {Child::Node, std::move(name), {}, std::move(entries)};
}
Child Units() {
  return Units("Units", {{"Length", ORKUnicodeString("mm")}, {"Angle", ORKUnicodeString("deg")}});
}
Child Section(std::string name, std::vector<std::string> columns = kAllColumns) {
  return {Child::Section, std::move(name), std::move(columns), {}};
}

// A standard named root with the children in order; each section gets one row named rowName.
class Tree {
 public:
  // Children are added one by one in the order given, because the walk under test depends on
  // sibling order. The checks are EXPECTs, since a constructor cannot use the ASSERT macros, so a
  // failed step is reported but building goes on.
  Tree(const std::string& root, const std::vector<Child>& children, const std::string& rowName) {
    _S = ORKStandard::Create(ORKUnicodeString(root));
    for (const Child& c : children) {
      const ORKUnicodeString path(root + "/" + c.Name);
      if (c.What == Child::Section) {
        std::vector<ORKStandardColumn> columns;
        for (const std::string& col : c.Columns)
          columns.push_back({ORKUnicodeString(col), StandardFixture::ColumnTypeFor(col)});
        // The type name comes from the section name, for example SimpleHoleValuesAType. Two
        // sections in one tree therefore get separate types and can declare different columns.
        const ORKUnicodeString type(c.Name + "Type");
        EXPECT_EQ(_S->Values()->DeclareSectionType(type, columns), S_OK);
        EXPECT_EQ(_S->AddSection(ORKUnicodeString(root), ORKUnicodeString(c.Name),
                                 "ORKStd_SimpleHoleFormat", type),
                  S_OK);
        // The row gets its name cell and nothing else, even where eight columns are declared. The
        // layout is judged by the declared columns, so the other cells need no values here.
        EXPECT_EQ(_S->Values()->AppendRow(path, {ORKUnicodeString(rowName)}), S_OK);
      } else {
        EXPECT_EQ(_S->AddNode(ORKUnicodeString(root), ORKUnicodeString(c.Name), "ORKStd_Units"),
                  S_OK);
        for (const Entry& e : c.Entries) {
          // The entry has to exist before its value can be set, and both calls address it by path:
          // the node's path first, then that path plus "/" and the entry's name, as in
          // ISO/Units/Length.
          EXPECT_EQ(_S->AddEntry(path, ORKUnicodeString(e.Name), "ORKStd_UnitEntry",
                                 ORKUnicodeString("")),
                    S_OK);
          EXPECT_EQ(_S->Values()->SetEntry(path + "/" + ORKUnicodeString(e.Name), e.Value), S_OK);
        }
      }
    }
  }
  // Gives back the reference obtained from Create. The tests declare their UI object after the
  // tree, so it is destroyed before the standard is released here.
  ~Tree() { _S->Release(); }
  ORKStandard* Standard() const { return _S; }
  // What the editor hands a panel for row 1 of a section (or for a named node).
  ORKVar<ORKStandardUIObject> UIFor(const std::string& sectionPath) const {
    ORKStandardObject* node = nullptr;
    // A path without a row 1, such as the root, makes GetRowNode fail, and the node at the path
    // itself is used instead. The case marked "@" goes this way.
    if (FAILED(_S->GetRowNode(ORKUnicodeString(sectionPath), 1, node)))
      node = _S->FindNode(ORKUnicodeString(sectionPath));
    return ORKVar<ORKStandardUIObject>::Adopt(ORKStandardUIObject::Create(_S, node));
  }

 private:
  ORKStandard* _S = nullptr;
};

// The outputs start as garbage, so a test sees that each one is written.
Layout Analyse(ORKIStandardUIObject* ui, HRESULT* result = nullptr,
               const char* key = "SimpleHoleValues") {
  int count = -7;
  ORKUnicodeString length("garbage"), angle("garbage");
  // All five start as true because the reset value is false. A flag that the call left alone would
  // fail against kReset.
  bool flags[5] = {true, true, true, true, true};
  // The flags are passed by position: bottom angle, thread, depth, thread depth, thread
  // description. Layout declares its flags in the same order and the return below fills it by
  // position, so the three must be changed together.
  const HRESULT hr = ORKPrtHoleValuePanelFormat::AnalyseStandardLayout(
      ORKUnicodeString(key), ui, &count, &length, &angle, &flags[0], &flags[1], &flags[2],
      &flags[3], &flags[4]);
  if (result) *result = hr;
  return {count,
          length.ConvertToUTF8(),
          angle.ConvertToUTF8(),
          flags[0],
          flags[1],
          flags[2],
          flags[3],
          flags[4]};
}

// Each field is compared on its own, so one failing case shows all the fields that differ and not
// just the first.
void ExpectLayout(const Layout& got, const Layout& want) {
  EXPECT_EQ(got.Count, want.Count);
  EXPECT_EQ(got.Length, want.Length);
  EXPECT_EQ(got.Angle, want.Angle);
  EXPECT_EQ(got.BottomAngle, want.BottomAngle);
  EXPECT_EQ(got.Thread, want.Thread);
  EXPECT_EQ(got.Depth, want.Depth);
  EXPECT_EQ(got.ThreadDepth, want.ThreadDepth);
  EXPECT_EQ(got.ThreadDescription, want.ThreadDescription);
}

// The result for the default Units() and Section() together: eight columns, both unit symbols and
// all five flags.
const Layout kFull = {8, "mm", "deg", true, true, true, true, true};
const Layout kReset = {};
}  // namespace

// The section is located through the edited node's path. In ISO/SimpleHoleValues the key starts at
// position 4, so the parent is the 3 characters before the slash, and that parent's children are
// walked. A key at position 0 leaves no parent, and a path without the key gives no position. Both
// cases end with the reset outputs.
TEST(AnalyseStandardLayout, FindsTheSectionAndUnitsBesideTheEditedRow) {
  const struct {
    const char* what;
    std::string root;
    // Order decides the outcome. With Units, A, B the walk ends at A, giving 3 columns. With A, B,
    // Units it goes on past A because no units node has been met, and B replaces it, giving 8. A
    // child is tested for the key before it is tested for Units, so SimpleHoleValuesUnits counts
    // as a section and its units stay empty.
    std::vector<Child> children;
    std::string
        edited;  // section (child name) whose row 1 is edited; a path from the root with '@'
    // The row's name becomes part of the edited path. A name that repeats the key puts a second
    // occurrence there, and the search must still settle on the first.
    std::string rowName;
    // Units nodes add up: OldUnits gives in and rad, then Units overwrites the length with cm and
    // has no angle, so cm and rad remain. An entry called AngleLength matches both words and is
    // taken as a length alone.
    Layout want;
  } cases[] = {
      {"key at position 4: parent is the first 3 characters",
       "ISO",
       {Units(), Section("SimpleHoleValues")},
       "SimpleHoleValues",
       "M6",
       kFull},
      {"a row whose name holds the key still finds its section (first occurrence)",
       "ISO",
       {Units(), Section("SimpleHoleValues")},
       "SimpleHoleValues",
       "SimpleHoleValues 6",
       kFull},
      {"key at the start of the path finds nothing",
       "SimpleHoleValuesISO",
       {Units(), Section("SimpleHoleValues")},
       "SimpleHoleValues",
       "M6",
       kReset},
      {"key absent from the path (the root itself is edited)",
       "ISO",
       {Units(), Section("SimpleHoleValues")},
       "@",
       "M6",
       kReset},
      {"units first: the walk stops at the first key child",
       "ISO",
       {Units(), Section("SimpleHoleValuesA", {"Name", "Diameter", "MainDepth"}),
        Section("SimpleHoleValuesB")},
       "SimpleHoleValuesA",
       "M6",
       {3, "mm", "deg", false, false, true, false, false}},
      {"two key children before the units: the second is the section",
       "ISO",
       {Section("SimpleHoleValuesA", {"Name", "Diameter", "MainDepth"}),
        Section("SimpleHoleValuesB"), Units()},
       "SimpleHoleValuesA",
       "M6",
       kFull},
      {"a child holding both the key and Units is the section",
       "ISO",
       {Section("SimpleHoleValuesUnits", {"Name", "Diameter", "BottomAngle"})},
       "SimpleHoleValuesUnits",
       "M6",
       {3, "", "", true, false, false, false, false}},
      {"the last units node before the section wins",
       "ISO",
       {Units("OldUnits", {{"Length", ORKUnicodeString("in")}, {"Angle", ORKUnicodeString("rad")}}),
        Units("Units", {{"Length", ORKUnicodeString("cm")}}), Section("SimpleHoleValues")},
       "SimpleHoleValues",
       "M6",
       {8, "cm", "rad", true, true, true, true, true}},
      {"Length is tested before Angle",
       "ISO",
       {Units("Units", {{"AngleLength", ORKUnicodeString("km")}}), Section("SimpleHoleValues")},
       "SimpleHoleValues",
       "M6",
       {8, "km", "", true, true, true, true, true}},
      {"a unit entry that is not a text is not read",
       "ISO",
       {Units("Units", {{"Length", 25.4}, {"Angle", ORKUnicodeString("grad")}}),
        Section("SimpleHoleValues")},
       "SimpleHoleValues",
       "M6",
       {8, "", "grad", true, true, true, true, true}},
      {"no units node",
       "ISO",
       {Section("SimpleHoleValues")},
       "SimpleHoleValues",
       "M6",
       {8, "", "", true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tree tree(c.root, c.children, c.rowName);
    // "@" stands for the root itself, giving "ISO". A child name gives a path such as
    // "ISO/SimpleHoleValues".
    const std::string edited = c.edited == "@" ? c.root : c.root + "/" + c.edited;
    ORKVar<ORKStandardUIObject> ui = tree.UIFor(edited);
    ASSERT_TRUE(ui);
    // Starts as a failure so that S_OK must come from the call. It is expected for the kReset
    // cases too: finding no section is not an error.
    HRESULT hr = E_FAIL;
    ExpectLayout(Analyse(ui.Get(), &hr), c.want);
    EXPECT_EQ(hr, S_OK);
  }
}

// A near match counts as a column but sets no flag: with maindepth and MainDepthX the count is 5
// and Depth stays false. Thread needs both ThreadDiameter and Pitch, and ThreadDepth is reported
// only along with them, while ThreadDescription is reported by itself. The last case shows that
// column order does not matter and that an unknown column is still counted.
TEST(AnalyseStandardLayout, FlagsNeedExactColumnNames) {
  const struct {
    std::vector<std::string> columns;
    Layout want;
  } cases[] = {
      {{"Name", "Diameter"}, {2, "mm", "deg"}},
      {{"Name", "Diameter", "maindepth", "MainDepthX", "BottomAngle"},
       {5, "mm", "deg", true, false, false, false, false}},
      {{"Name", "Diameter", "ThreadDiameter", "ThreadDepth"},
       {4, "mm", "deg", false, false, false, false, false}},
      {{"Name", "Diameter", "ThreadDiameter", "Pitch"},
       {4, "mm", "deg", false, true, false, false, false}},
      {{"Name", "Diameter", "ThreadDescription"},
       {3, "mm", "deg", false, false, false, false, true}},
      {{"Name", "Diameter", "Pitch", "ThreadDepth", "ThreadDiameter", "Other"},
       {6, "mm", "deg", false, true, false, true, false}},
  };
  for (const auto& c : cases) {
    // The trace is the number of columns. Two cases have four, so a failure marked 4 has to be
    // told apart by its expected values.
    SCOPED_TRACE(c.columns.size());
    Tree tree("ISO", {Units(), Section("SimpleHoleValues", c.columns)}, "M6");
    ORKVar<ORKStandardUIObject> ui = tree.UIFor("ISO/SimpleHoleValues");
    ExpectLayout(Analyse(ui.Get()), c.want);
  }
}

namespace {
// A standard that finds its objects like a real one but has no value table.
class StandardWithoutTable : public ORKIStandard {
 public:
  // Keeps a plain pointer and takes no reference, so the real standard must outlive this object.
  explicit StandardWithoutTable(ORKStandard* real) : _Real(real) {}
  // Forwarding keeps the path lookup working. The walk can then reach the children, and the
  // missing table is the one thing that differs from a real standard.
  HRESULT FindObject(const ORKUnicodeString& path, ORKIStandardObject*& object) override {
    return _Real->FindObject(path, object);
  }
  HRESULT GetName(ORKUnicodeString& name) override { return _Real->GetName(name); }

 private:
  ORKStandard* _Real;
};

// Both pointers are borrowed and either may be null. The two getters report null differently:
// GetStandardObject hands it out with S_OK, while GetStandard answers E_FAIL. A caller therefore
// has to test the object as well as the code.
class UIObjectOf : public ORKIStandardUIObject {
 public:
  UIObjectOf(ORKIStandardObject* node, ORKIStandard* standard) : _Node(node), _Standard(standard) {}
  HRESULT GetStandardObject(ORKIStandardObject*& object) override {
    object = _Node;
    return S_OK;
  }
  HRESULT GetStandard(ORKIStandard*& standard) override {
    standard = _Standard;
    return standard ? S_OK : E_FAIL;
  }
  ORKListValORKBaseUnknown_var* GetValues() override { return nullptr; }
  // A failure code is how a UI object says that it can be edited.
  HRESULT IsReadOnly() override { return E_FAIL; }
  HRESULT NotifyStandardChanged() override { return S_OK; }

 private:
  ORKIStandardObject* _Node;
  ORKIStandard* _Standard;
};
}  // namespace

// The tree is the one that gives kFull elsewhere. Without the table even the unit symbols stay
// empty, and the call still answers S_OK.
TEST(AnalyseStandardLayout, WithoutAValueTableEveryOutputStaysReset) {
  Tree tree("ISO", {Units(), Section("SimpleHoleValues")}, "M6");
  ORKStandardObject* row = nullptr;
  ASSERT_EQ(tree.Standard()->GetRowNode(ORKUnicodeString("ISO/SimpleHoleValues"), 1, row), S_OK);
  StandardWithoutTable standard(tree.Standard());
  UIObjectOf ui(row, &standard);
  HRESULT hr = E_FAIL;
  ExpectLayout(Analyse(&ui, &hr), kReset);
  EXPECT_EQ(hr, S_OK);
  // The standard lives on the stack, so a reference kept after the call would point to a dead
  // object. A count of 1 shows that whatever was taken during the call was given back.
  EXPECT_EQ(standard.RefCount(), 1u);
}

// Only a null UI object is an error. One that lacks its standard or its node is answered with
// S_OK, and the outputs are reset in all three cases.
TEST(AnalyseStandardLayout, WithoutObjectOrStandardTheOutputsAreReset) {
  HRESULT hr = S_OK;
  ExpectLayout(Analyse(nullptr, &hr), kReset);
  EXPECT_EQ(hr, E_FAIL);

  Tree tree("ISO", {Units(), Section("SimpleHoleValues")}, "M6");
  ORKStandardObject* row = nullptr;
  ASSERT_EQ(tree.Standard()->GetRowNode(ORKUnicodeString("ISO/SimpleHoleValues"), 1, row), S_OK);
  // The row is a real one here, so the missing standard alone causes the reset. In noNode below it
  // is the other way round.
  UIObjectOf noStandard(row, nullptr);
  ExpectLayout(Analyse(&noStandard, &hr), kReset);
  EXPECT_EQ(hr, S_OK);
  UIObjectOf noNode(nullptr, tree.Standard());
  ExpectLayout(Analyse(&noNode, &hr), kReset);
  EXPECT_EQ(hr, S_OK);
}
