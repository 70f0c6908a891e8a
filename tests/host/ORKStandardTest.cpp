// The standards tree: paths, late types, FindObject, row nodes made on demand and kept in step.
#include <gtest/gtest.h>

#include "ORKFaultInjection.h"
#include "ORKLiveCounter.h"
#include "StandardFixture.h"

namespace {

// Tests the standards tree that StandardFixture builds: the root, units and sections are nodes,
// and a section's rows get nodes when first asked for. FindObject turns a slash-joined path into a
// node, whose name, late type and row number are then checked. Nodes are handed out borrowed, so a
// test takes a reference only where a node must outlive its row or the standard. Rows change
// through the values object, and existing row nodes must follow. The last tests inject faults and
// expect result codes with empty outputs.
std::vector<std::string> ChildNames(ORKIStandardObject* node) {
  ORKListValORKIStandardObject_var children;
  // A failure is recorded without stopping the helper; the list is then empty, so the caller gets
  // no names.
  EXPECT_EQ(node->GetChildren(children), S_OK);
  std::vector<std::string> out;
  for (const auto& c : children) {
    ORKUnicodeString name;
    // GetName gives the whole path from the root, as in ISO/Units/Length, not the last part alone.
    c->GetName(name);
    out.push_back(name.ConvertToUTF8());
  }
  return out;
}

std::string LateType(ORKIStandardObject* node) {
  ORKString type;
  node->GetLateType(type);
  return type.Str();
}

TEST(ORKStandard, ATypicalHoleStandardTree) {
  StandardFixture f({.Rows = {{"M2", 2.4}, {"M3", 3.4}}});
  ORKStandard* s = f.Standard();
  ORKUnicodeString name;
  s->GetName(name);
  EXPECT_EQ(name, "ISO");
  EXPECT_EQ(ChildNames(s->Root()),
            (std::vector<std::string>{"ISO/Units", "ISO/CounterBoredHoleValues"}));
  EXPECT_EQ(ChildNames(s->FindNode("ISO/Units")),
            (std::vector<std::string>{"ISO/Units/Length", "ISO/Units/Angle"}));
  EXPECT_EQ(
      ChildNames(s->FindNode("ISO/CounterBoredHoleValues")),
      (std::vector<std::string>{"ISO/CounterBoredHoleValues/M2", "ISO/CounterBoredHoleValues/M3"}));

  const struct {
    const char* Path;
    const char* LateType;
  } cases[] = {
      {"ISO", "ORKStd_Standard"},
      {"ISO/Units", "ORKStd_Units"},
      {"ISO/Units/Angle", "ORKStd_UnitEntry"},
      {"ISO/CounterBoredHoleValues", "ORKStd_CounterBoredHoleFormat"},
      {"ISO/CounterBoredHoleValues/M3", "ORKStd_CounterBoredHoleValueFormat"},
  };
  for (const auto& c : cases) {
    ORKIStandardObject* node = nullptr;
    ASSERT_EQ(s->FindObject(c.Path, node), S_OK) << c.Path;
    ASSERT_NE(node, nullptr) << c.Path;
    node->GetName(name);
    EXPECT_EQ(name, c.Path);
    EXPECT_EQ(LateType(node), c.LateType) << c.Path;
  }
}

TEST(ORKStandard, LateTypesOfEveryHoleKindAndSurface) {
  // Late types follow from the section key: Tapered gives the key TaperedHoleValues, the section
  // type ORKStd_TaperedHoleFormat and the row type ORKStd_TaperedHoleValueFormat.
  for (const char* kind : {"Simple", "Tapered", "CounterBored", "CounterSunk", "CounterDrilled"}) {
    StandardFixture f({.Key = std::string(kind) + "HoleValues", .Rows = {{"A", 1.0}}});
    ORKStandardObject* row = nullptr;
    ASSERT_EQ(f.Standard()->GetRowNode(f.Section(), 1, row), S_OK);
    EXPECT_EQ(LateType(f.Standard()->FindNode(f.Section())),
              "ORKStd_" + std::string(kind) + "HoleFormat");
    EXPECT_EQ(LateType(row), "ORKStd_" + std::string(kind) + "HoleValueFormat");
  }
  StandardFixture f;
  ORKStandard* s = f.Standard();
  ASSERT_EQ(
      s->Values()->DeclareSectionType("ShellType", {{"Name", ORKStdValueType_Text}, {"Thickness"}}),
      S_OK);
  ORKStandardObject* shell = nullptr;
  ASSERT_EQ(s->AddSurface("ISO", "Shell", "ORKStd_Shell", "ShellType", &shell), S_OK);
  EXPECT_EQ(LateType(shell), "ORKStd_Shell");
  // A surface comes with its single row, so the node stands for row 1 and a value can be set
  // without appending a row first.
  EXPECT_EQ(shell->Row(), 1);
  EXPECT_EQ(s->Values()->SetDoubleValue("ISO/Shell.Thickness", 1, 2.5), S_OK);
  int rows = 0;
  EXPECT_EQ(s->Values()->GetRowCount("ISO/Shell", rows), S_OK);
  EXPECT_EQ(rows, 1);
}

TEST(ORKStandard, RowsAreFoundByNameEvenWhenNamesHoldSlashesOrRepeat) {
  // Everything after the section path and its slash has to count as the row name. Cutting at the
  // last slash would look for 8 NPT under a node named 1, and the path ending in a slash must
  // reach row 4, whose name is empty.
  StandardFixture f({.Rows = {{"1/8 NPT", 8.6}, {"M3", 3.4}, {"M3", 3.5}, {"", 1.0}}});
  ORKStandard* s = f.Standard();
  const struct {
    const char* Path;
    int Row;
  } cases[] = {
      {"ISO/CounterBoredHoleValues/1/8 NPT", 1},
      {"ISO/CounterBoredHoleValues/M3", 2},  // the first of two
      {"ISO/CounterBoredHoleValues/", 4},
  };
  for (const auto& c : cases) {
    ORKIStandardObject* node = nullptr;
    ASSERT_EQ(s->FindObject(c.Path, node), S_OK) << c.Path;
    EXPECT_EQ(static_cast<ORKStandardObject*>(node)->Row(), c.Row) << c.Path;
  }
  for (const char* missing :
       {"ISO/CounterBoredHoleValues/M4", "ISO/Units/mm", "ISO/CounterBoredHoleValues/M3/x",
        "ISO/CounterBoredHoleValues", "", "ISO/"}) {
    // An arbitrary non-null value, never dereferenced, so that null afterwards proves FindObject
    // wrote it.
    ORKIStandardObject* node = reinterpret_cast<ORKIStandardObject*>(&f);
    HRESULT hr = s->FindObject(missing, node);
    if (std::string(missing) == "ISO/CounterBoredHoleValues") {
      EXPECT_EQ(hr, S_OK);  // the section itself
      continue;
    }
    EXPECT_EQ(hr, E_FAIL) << missing;
    EXPECT_EQ(node, nullptr) << missing;
  }
  // A rename is seen by the next look-up.
  ASSERT_EQ(f.Values()->SetStringValue(f.Key("Name"), 2, "M3 fine"), S_OK);
  ORKIStandardObject* node = nullptr;
  ASSERT_EQ(s->FindObject("ISO/CounterBoredHoleValues/M3", node), S_OK);
  // Renaming row 2 leaves row 3 as the first M3, so the same path now leads there.
  EXPECT_EQ(static_cast<ORKStandardObject*>(node)->Row(), 3);
  ASSERT_EQ(s->FindObject("ISO/CounterBoredHoleValues/M3 fine", node), S_OK);
  EXPECT_EQ(static_cast<ORKStandardObject*>(node)->Row(), 2);
}

TEST(ORKStandard, RowNodesAreMadeOnDemandAndStayTheSame) {
  StandardFixture f({.Rows = {{"M2", 2.4}, {"M3", 3.4}, {"M4", 4.5}}});
  // Taken after the fixture is built, so the difference counts only nodes made by the look-ups.
  const long before = ORKLiveCounter::Live();
  ORKStandardObject* second = nullptr;
  ASSERT_EQ(f.Standard()->GetRowNode(f.Section(), 2, second), S_OK);
  EXPECT_EQ(ORKLiveCounter::Live(), before + 1);  // one node, not one per row
  ORKStandardObject* again = nullptr;
  ASSERT_EQ(f.Standard()->GetRowNode(f.Section(), 2, again), S_OK);
  EXPECT_EQ(again, second);
  ORKIStandardObject* found = nullptr;
  ASSERT_EQ(f.Standard()->FindObject("ISO/CounterBoredHoleValues/M3", found), S_OK);
  EXPECT_EQ(found, second);
  EXPECT_EQ(second->RefCount(), 1u);  // handed out borrowed
  // Rows are numbered from 1 and there are three, so 0, 4 and -1 all lie outside.
  for (int row : {0, 4, -1})
    EXPECT_EQ(f.Standard()->GetRowNode(f.Section(), row, again), E_FAIL) << row;
  EXPECT_EQ(f.Standard()->GetRowNode("ISO/Units", 1, again), E_FAIL);
}

TEST(ORKStandard, RowNodesFollowTheirRowWhenRowsComeAndGo) {
  StandardFixture f({.Rows = {{"M2", 2.4}, {"M3", 3.4}, {"M4", 4.5}}});
  ORKStandardObject* m3 = nullptr;
  ORKStandardObject* m4 = nullptr;
  ORKStandardObject* m2 = nullptr;
  // The nodes are made before the rows change, since only existing nodes can show whether they are
  // renumbered.
  ASSERT_EQ(f.Standard()->GetRowNode(f.Section(), 1, m2), S_OK);
  ASSERT_EQ(f.Standard()->GetRowNode(f.Section(), 2, m3), S_OK);
  ASSERT_EQ(f.Standard()->GetRowNode(f.Section(), 3, m4), S_OK);
  m2->AddRef();  // a caller that keeps the node of the row that goes
  int row = 0;
  ASSERT_EQ(f.Values()->AddRow(f.Section(), row), S_OK);
  ASSERT_EQ(f.Values()->RemoveRow(f.Section(), 1), S_OK);
  // Adding gives row 4; removing row 1 then moves M3 from 2 to 1, M4 from 3 to 2 and the new row
  // from 4 to 3.
  EXPECT_EQ(m3->Row(), 1);
  EXPECT_EQ(m4->Row(), 2);
  EXPECT_EQ(m2->Row(), 0);
  ORKUnicodeString name;
  m4->GetName(name);
  EXPECT_EQ(name, "ISO/CounterBoredHoleValues/M4");
  m2->GetName(name);
  EXPECT_EQ(name, "ISO/CounterBoredHoleValues/M2");  // its last name
  ORKStandardObject* added = nullptr;
  ASSERT_EQ(f.Standard()->GetRowNode(f.Section(), 3, added), S_OK);
  EXPECT_EQ(added->Row(), 3);
  // Row 3 was the number of M4 before the removal, so an outdated entry would hand back its node
  // here.
  EXPECT_NE(added, m4);
  m2->Release();
}

TEST(ORKStandard, NodesHeldLongerThanTheStandardAnswerEmpty) {
  ORKStandardObject* row = nullptr;
  ORKStandardObject* section = nullptr;
  {
    StandardFixture f({.Rows = {{"M2", 2.4}}});
    ASSERT_EQ(f.Standard()->GetRowNode(f.Section(), 1, row), S_OK);
    section = f.Standard()->FindNode(f.Section());
    // The fixture's destruction ends the borrowed pointers, so without these references the checks
    // below would read freed nodes.
    row->AddRef();
    section->AddRef();
  }
  EXPECT_EQ(row->Row(), 0);
  EXPECT_EQ(row->Standard(), nullptr);
  ORKListValORKIStandardObject_var children;
  EXPECT_EQ(section->GetChildren(children), E_FAIL);
  EXPECT_EQ(children.Size(), 0);
  row->Release();
  section->Release();
}

TEST(ORKStandard, BuildingRefusesWhatWouldBreakTheTree) {
  StandardFixture f;
  ORKStandard* s = f.Standard();
  EXPECT_EQ(s->AddNode("ISO", "Units", "X"), E_FAIL);           // taken
  EXPECT_EQ(s->AddNode("Nowhere", "A", "X"), E_FAIL);           // no parent
  EXPECT_EQ(s->AddNode("ISO/Units/Length", "A", "X"), E_FAIL);  // an entry has no children
  EXPECT_EQ(s->AddNode("ISO/CounterBoredHoleValues", "A", "X"), E_FAIL);  // rows are its children
  EXPECT_EQ(s->AddNode("ISO", "", "X"), E_FAIL);
  EXPECT_EQ(s->AddSection("ISO", "Other", "X", "NoSuchType"), E_FAIL);
  EXPECT_EQ(s->FindNode("ISO/Other"), nullptr);
  EXPECT_EQ(ORKStandard::Create(""), nullptr);
}

TEST(ORKStandard, FindObjectAndQueryInterfaceAreFallible) {
  StandardFixture f({.Rows = {{"M2", 2.4}}});
  ORKStandard* s = f.Standard();
  ORKFaultInjection::Arm(1);
  ORKIStandardObject* node = nullptr;
  // FindObject is itself the fallible call, so even the path of the root fails.
  EXPECT_EQ(s->FindObject("ISO", node), E_FAIL);
  EXPECT_EQ(node, nullptr);
  EXPECT_EQ(ORKFaultInjection::FiredSite(), "FindObject");
  ORKFaultInjection::Arm(1);
  void* out = &f;
  EXPECT_EQ(s->QueryInterface(ORKIStandardValue::ClassId(), &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  ORKFaultInjection::Disarm();
  ASSERT_EQ(s->QueryInterface(ORKIStandardValue::ClassId(), &out), S_OK);
  EXPECT_EQ(out, static_cast<ORKIStandardValue*>(f.Values()));
  static_cast<ORKIStandardValue*>(out)->Release();
  // The query added a reference and the Release above gave it back, leaving the count at one.
  EXPECT_EQ(f.Values()->RefCount(), 1u);
}

TEST(ORKStandard, AFailedAllocationOfARowNodeIsAResultCode) {
  StandardFixture f({.Rows = {{"M2", 2.4}, {"M3", 3.4}}});
  ORKFaultInjection::Arm(1);
  ORKStandardObject* row = nullptr;
  EXPECT_EQ(f.Standard()->GetRowNode(f.Section(), 2, row), E_OUTOFMEMORY);
  EXPECT_EQ(row, nullptr);
  ORKFaultInjection::Arm(2);  // the first row node is made, the second is not
  ORKListValORKIStandardObject_var children;
  // All or nothing: the row node already made is not returned, and the list comes back empty.
  EXPECT_EQ(f.Standard()->FindNode(f.Section())->GetChildren(children), E_OUTOFMEMORY);
  EXPECT_EQ(children.Size(), 0);
  ORKFaultInjection::Disarm();
  // With faults off, the same section lists both rows, so the earlier failures did no lasting harm
  // to the tree.
  EXPECT_EQ(ChildNames(f.Standard()->FindNode(f.Section())).size(), 2u);
}

}  // namespace
