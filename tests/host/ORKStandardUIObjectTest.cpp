// The standard UI object: borrowed getters, the row's parameters, read-only, notification,
// navigation lists and redraw.
#include <gtest/gtest.h>

#include <memory>

#include "ORKFaultInjection.h"
#include "ORKILvxParm.h"
#include "ORKINavigateObject.h"
#include "ORKIRedrawEvent.h"
#include "ORKLiveCounter.h"
#include "StandardFixture.h"

namespace {

// M3 sits in the middle row, so a write or removal that hits the wrong row shows up in a neighbour
// above or below it.
StandardFixture::Options Rows() {
  return {.Columns = {"Name", "Diameter", "Mode", "ThreadDescription"},
          .Rows = {{"M2", 2.4, 1, "M2x0.4"}, {"M3", 3.4, 2, "M3x0.5"}, {"M4", 4.5, 3, "M4x0.7"}}};
}

// Gives null when the UI object has no value list or the column lies beyond its end. Columns count
// from 1 like the list they index, so callers start at 1.
ORKILvxParm_var Parm(ORKStandardUIObject* ui, int column) {
  ORKListValORKBaseUnknown_var* values = ui->GetValues();
  if (!values || column > values->Size()) return nullptr;
  return ORKILvxParm_var((*values)[column]);
}

TEST(ORKStandardUIObject, GettersAreBorrowedAndMayBeNull) {
  StandardFixture f(Rows());
  auto ui = f.UIForRow(2);
  ASSERT_TRUE(ui);
  // Taken before the getters run and compared after them. A getter that added a reference would
  // raise the count, and nothing here would release it.
  const ULONG standardRefs = f.Standard()->RefCount();
  ORKIStandardObject* node = nullptr;
  ORKIStandard* standard = nullptr;
  EXPECT_EQ(ui->GetStandardObject(node), S_OK);
  EXPECT_EQ(ui->GetStandard(standard), S_OK);
  EXPECT_EQ(standard, f.Standard());
  EXPECT_EQ(f.Standard()->RefCount(), standardRefs);
  // The node's name is its full path: root, section key and the text of the row's name cell,
  // joined by slashes.
  ORKUnicodeString name;
  node->GetName(name);
  EXPECT_EQ(name, "ISO/CounterBoredHoleValues/M3");

  // With neither a standard nor a node, the getters must fail and also null their out pointers.
  // Both variables still hold good pointers from the calls above, so the null checks prove they
  // were cleared.
  auto empty = ORKVar<ORKStandardUIObject>::Adopt(ORKStandardUIObject::Create(nullptr, nullptr));
  EXPECT_EQ(empty->GetStandardObject(node), E_FAIL);
  EXPECT_EQ(node, nullptr);
  EXPECT_EQ(empty->GetStandard(standard), E_FAIL);
  EXPECT_EQ(standard, nullptr);
  EXPECT_EQ(empty->GetValues(), nullptr);
  EXPECT_EQ(empty->IsReadOnly(), E_FAIL);
}

TEST(ORKStandardUIObject, ARowGivesOneParameterPerColumnBoundToItsCells) {
  StandardFixture f(Rows());
  auto ui = f.UIForRow(2);
  ORKListValORKBaseUnknown_var* values = ui->GetValues();
  ASSERT_NE(values, nullptr);
  ASSERT_EQ(values->Size(), 4);
  EXPECT_EQ(ui->GetValues(), values);  // made once, owned by the UI object

  // Reading a cell as another kind never fails here, it converts: 3.4 reads as the integer 3, and
  // a text such as M3x0.5 reads as 0 both as real and as integer. IsText tells such a 0 from a
  // real one.
  const struct {
    int Column;
    const char* Text;
    double Real;
    int Integer;
    int IsText;
  } cases[] = {
      {1, "M3", 0, 0, 1}, {2, "3.4", 3.4, 3, 0}, {3, "2", 2, 2, 0}, {4, "M3x0.5", 0, 0, 1}};
  for (const auto& c : cases) {
    ORKILvxParm_var p = Parm(ui.Get(), c.Column);
    ASSERT_TRUE(p) << c.Column;
    ORKILvxValue_var v = p->Value();
    ASSERT_TRUE(v) << c.Column;
    EXPECT_EQ(v->AsString(), c.Text) << c.Column;
    EXPECT_EQ(v->AsReal(), c.Real) << c.Column;
    EXPECT_EQ(v->AsInteger(), c.Integer) << c.Column;
    EXPECT_EQ(v->IsText(), c.IsText) << c.Column;
  }

  // The writes go through the parameters and are read back below through the fixture, which shows
  // that a parameter edits the table's own cell and not a copy.
  EXPECT_EQ(Parm(ui.Get(), 1)->Valuate("M3 fine"), S_OK);
  EXPECT_EQ(Parm(ui.Get(), 2)->Valuate(0.03125), S_OK);
  EXPECT_EQ(Parm(ui.Get(), 3)->Valuate(7), S_OK);
  EXPECT_EQ(Parm(ui.Get(), 4)->Valuate(""), S_OK);
  // Writing is stricter than reading: a text is refused by a number cell even if it looks like a
  // number, and a number is refused by a text cell. The values written just before must survive
  // both refusals.
  EXPECT_EQ(Parm(ui.Get(), 2)->Valuate("3.5"), E_FAIL);
  EXPECT_EQ(Parm(ui.Get(), 1)->Valuate(3.5), E_FAIL);
  EXPECT_EQ(f.Text("Name", 2), "M3 fine");
  EXPECT_EQ(f.Real("Diameter", 2), 0.03125);
  EXPECT_EQ(f.Integer("Mode", 2), 7);
  EXPECT_EQ(f.Text("ThreadDescription", 2), "");
  EXPECT_EQ(f.Text("Name", 1), "M2");  // the neighbours are untouched
  EXPECT_EQ(f.Real("Diameter", 3), 4.5);
}

TEST(ORKStandardUIObject, ParametersFollowTheirRowAndFailOnceItIsGone) {
  StandardFixture f(Rows());
  auto ui = f.UIForRow(2);
  ORKILvxParm_var diameter = Parm(ui.Get(), 2);
  // M3 moves from row 2 to row 1, and row 2 now holds M4 with 4.5. Reading 3.4 shows that the
  // parameter follows its row and not the row number it was made with.
  ASSERT_EQ(f.Values()->RemoveRow(f.Section(), 1), S_OK);
  EXPECT_EQ(diameter->Value()->AsReal(), 3.4);
  ASSERT_EQ(diameter->Valuate(3.3), S_OK);
  EXPECT_EQ(f.Real("Diameter", 1), 3.3);
  // This time the removed row is M3 itself and M4 takes its place as row 1. The parameter must
  // give no value and refuse the write. If it acted on row 1 all the same, the 4.5 checked last
  // would have become 1.0.
  ASSERT_EQ(f.Values()->RemoveRow(f.Section(), 1), S_OK);
  EXPECT_FALSE(diameter->Value());
  EXPECT_EQ(diameter->Valuate(1.0), E_FAIL);
  EXPECT_EQ(f.Real("Diameter", 1), 4.5);
}

TEST(ORKStandardUIObject, OnlyRowsAndSurfacesHaveValues) {
  StandardFixture f(Rows());
  // Neither a section nor a unit entry is a row, so both give a null list and not an empty one.
  EXPECT_EQ(f.UIForSection()->GetValues(), nullptr);
  EXPECT_EQ(f.UIForPath("ISO/Units/Length")->GetValues(), nullptr);
  // Thickness is declared without a type and takes a real, as the 1.5 written and read back below
  // shows.
  ASSERT_EQ(
      f.Values()->DeclareSectionType("ThickType", {{"Name", ORKStdValueType_Text}, {"Thickness"}}),
      S_OK);
  ORKStandardObject* thick = nullptr;
  ASSERT_EQ(f.Standard()->AddSurface("ISO", "Thick", "ORKStd_Thick", "ThickType", &thick), S_OK);
  auto ui = ORKVar<ORKStandardUIObject>::Adopt(ORKStandardUIObject::Create(f.Standard(), thick));
  // No row was added by hand: the surface comes with its single row, which the table reaches as
  // row 1 under the surface's path.
  ASSERT_EQ(Parm(ui.Get(), 2)->Valuate(1.5), S_OK);
  double d = 0;
  ASSERT_EQ(f.Values()->GetDoubleValue("ISO/Thick.Thickness", 1, d), S_OK);
  EXPECT_EQ(d, 1.5);
}

TEST(ORKStandardUIObject, ValuesAndParametersAreFallible) {
  StandardFixture f(Rows());
  auto ui = f.UIForRow(1);
  // Arm counts fallible points, so 1 makes the very first one fail, which is the check in
  // GetValues itself.
  ORKFaultInjection::Arm(1);
  EXPECT_EQ(ui->GetValues(), nullptr);
  EXPECT_EQ(ORKFaultInjection::FiredSite(), "GetValues");
  // A parameter that cannot be made leaves no half list behind: the next call makes them all.
  ORKFaultInjection::Arm(3);
  EXPECT_EQ(ui->GetValues(), nullptr);
  // The third point is an allocation beyond the check in GetValues, so the call had already begun
  // its work when it failed.
  EXPECT_EQ(ORKFaultInjection::FiredSite(), "operator new");
  ORKFaultInjection::Disarm();
  ASSERT_NE(ui->GetValues(), nullptr);
  EXPECT_EQ(ui->GetValues()->Size(), 4);

  ORKILvxParm_var p = Parm(ui.Get(), 2);
  // Armed anew for each call, so that reading and writing a parameter are both shown to fail. The
  // 2.4 at the end proves that the 9.0 never reached the cell.
  ORKFaultInjection::Arm(1);
  EXPECT_FALSE(p->Value());
  ORKFaultInjection::Arm(1);
  EXPECT_EQ(p->Valuate(9.0), E_FAIL);
  ORKFaultInjection::Disarm();
  EXPECT_EQ(f.Real("Diameter", 1), 2.4);
}

TEST(ORKStandardUIObject, ReadOnlyComesFromTheStandard) {
  StandardFixture editable(Rows());
  // The answer is carried by the result code: S_OK means read-only and E_FAIL means editable, so
  // E_FAIL is a plain no here. A UI object without a standard gives the same code.
  EXPECT_EQ(editable.UIForRow(1)->IsReadOnly(), E_FAIL);
  auto o = Rows();
  o.ReadOnly = true;
  StandardFixture locked(o);
  EXPECT_EQ(locked.UIForRow(1)->IsReadOnly(), S_OK);
  EXPECT_EQ(locked.UIForSection()->IsReadOnly(), S_OK);
}

TEST(ORKStandardUIObject, NotifyAndRedrawCountAndCallTheirHooks) {
  StandardFixture f(Rows());
  auto ui = f.UIForSection();
  // Both hooks write to one list, so the final comparison checks the number of calls and their
  // order together.
  std::vector<std::string> seen;
  ui->SetNotifyHook([&] { seen.push_back("changed"); });
  ui->SetRedrawHook([&] { seen.push_back("redraw"); });
  EXPECT_EQ(ui->NotifyStandardChanged(), S_OK);
  const ULONG refs = ui->RefCount();
  {
    // The redraw interface lives in this block only. The count compared after it shows that
    // whatever it took on the UI object was given back.
    ORKVar<ORKIRedrawEvent> redraw(static_cast<ORKBaseUnknown*>(ui.Get()));
    ASSERT_TRUE(redraw);
    EXPECT_EQ(redraw->Redraw(), S_OK);
  }
  EXPECT_EQ(ui->RefCount(), refs);
  EXPECT_EQ(ui->NotifyCount(), 1);
  EXPECT_EQ(ui->RedrawCount(), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"changed", "redraw"}));
}

TEST(ORKStandardUIObject, ASectionNavigatesToOneNamedChildPerRow) {
  // An empty name must still yield a child, and the slash in 1/8 NPT, which also separates the
  // parts of a path, must not cut the name short.
  StandardFixture f({.Rows = {{"M2", 2.4}, {"", 3.4}, {"1/8 NPT", 4.5}}});
  auto ui = f.UIForSection();
  const long before = ORKLiveCounter::Live();
  ORKVar<ORKINavigateObject> nav(static_cast<ORKBaseUnknown*>(ui.Get()));
  ASSERT_TRUE(nav);
  // Lists from GetNames and GetChildren belong to the caller, hence the unique_ptr. GetValues
  // differs: its list stays with the UI object and must not be deleted.
  std::unique_ptr<ORKListValORKUnicodeString> own(nav->GetNames());
  ASSERT_TRUE(own);
  EXPECT_EQ((*own)[1], "CounterBoredHoleValues");
  std::unique_ptr<ORKListValORKBaseUnknown_var> children(nav->GetChildren());
  ASSERT_TRUE(children);
  ASSERT_EQ(children->Size(), 3);
  std::vector<std::string> names;
  for (const auto& child : *children) {
    ORKVar<ORKINavigateObject> row(child);
    ASSERT_TRUE(row);
    // A row is a leaf, which is reported as a null list, so callers must test the pointer before
    // using it.
    EXPECT_EQ(row->GetChildren(), nullptr);
    std::unique_ptr<ORKListValORKUnicodeString> n(row->GetNames());
    ASSERT_TRUE(n);
    names.push_back((*n)[1].ConvertToUTF8());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"M2", "", "1/8 NPT"}));
  // The lists and the interface must all go before the count is compared, since each of them may
  // keep counted objects alive.
  own.reset();
  children.reset();
  nav = nullptr;
  EXPECT_EQ(ORKLiveCounter::Live(), before);
}

TEST(ORKStandardUIObject, AListTheCallerForgetsIsSeenByTheLiveCounter) {
  StandardFixture f({.Rows = {{"M2", 2.4}}});
  auto ui = f.UIForSection();
  ORKVar<ORKINavigateObject> nav(static_cast<ORKBaseUnknown*>(ui.Get()));
  // The interface exists by now and is part of the starting count, so the rise below comes from
  // the lists and their content alone.
  const long before = ORKLiveCounter::Live();
  ORKListValORKUnicodeString* names = nav->GetNames();
  ORKListValORKBaseUnknown_var* children = nav->GetChildren();
  EXPECT_EQ(ORKLiveCounter::Live(), before + 3);  // two lists and one child
  delete names;
  // Nothing else holds the child, so deleting the list that refers to it frees the child too and
  // the count drops by two.
  delete children;
  EXPECT_EQ(ORKLiveCounter::Live(), before);
}

TEST(ORKStandardUIObject, ARowNavigatesToItsNameAndAnEmptySectionToNoChildren) {
  StandardFixture f({.Rows = {{"M2", 2.4}}});
  auto row = f.UIForRow(1);
  ORKVar<ORKINavigateObject> nav(static_cast<ORKBaseUnknown*>(row.Get()));
  std::unique_ptr<ORKListValORKUnicodeString> names(nav->GetNames());
  EXPECT_EQ((*names)[1], "M2");
  EXPECT_EQ(nav->GetChildren(), nullptr);
  // With its last row gone the section still exists, but it reports null children just as a row
  // does.
  ASSERT_EQ(f.Values()->RemoveRow(f.Section(), 1), S_OK);
  ORKVar<ORKINavigateObject> section(static_cast<ORKBaseUnknown*>(f.UIForSection().Get()));
  EXPECT_EQ(section->GetChildren(), nullptr);
}

TEST(ORKStandardUIObject, NavigationQueriesAreFallible) {
  StandardFixture f({.Rows = {{"M2", 2.4}}});
  auto ui = f.UIForSection();
  for (const IID* iid : {&ORKINavigateObject::ClassId(), &ORKIRedrawEvent::ClassId()}) {
    ORKFaultInjection::Arm(1);
    // Starts as a non-null address, so that the null check after the refused query proves
    // QueryInterface cleared it.
    void* out = &f;
    EXPECT_EQ(ui->QueryInterface(*iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    ORKFaultInjection::Arm(2);  // the query passes, the object cannot be made
    EXPECT_EQ(ui->QueryInterface(*iid, &out), E_OUTOFMEMORY);
    EXPECT_EQ(out, nullptr);
  }
  ORKFaultInjection::Disarm();
  // With nowhere to put the result, the call reports E_POINTER instead of writing through null.
  EXPECT_EQ(ui->QueryInterface(ORKINavigateObject::ClassId(), nullptr), E_POINTER);
}

}  // namespace
