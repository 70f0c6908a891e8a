// The registration table as the host sees it: dictionary lines in table order, factories that
// build their frames, adapters that forward commits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EditorFactoryLookup.h"
#include "ORKDictionary.h"
#include "ORKDlgFrame.h"
#include "ORKDlgSpinner.h"
#include "ORKFaultInjection.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKLiveCounter.h"
#include "ORKMetaClass.h"
#include "ORKStandardUIObject.h"
#include "ORKTie.h"
#include "ORKTorvexComponent.h"
#include "ORKTorvexUserFrameTie.h"
#include "ORKUserActions.h"
#include "StandardFixture.h"

namespace {
// Kind separates the two shapes of line: a kind 4 row is a factory, found by its late type, and a
// kind 1 row is a frame, which carries "ORKNull" in that place.
struct Row {
  const char* Class;
  int Kind;
  const char* LateType;
  const char* Interface;
};
// The whole table, in the order the module registers it.
const Row kTable[] = {
    {"ORKPrtCounterBoredHoleFormat", 4, "ORKStd_CounterBoredHoleFormat",
     "ORKIStandardUserEditorFactory"},
    {"ORKPrtCounterBoredHoleValueFormat", 4, "ORKStd_CounterBoredHoleValueFormat",
     "ORKIStandardUserEditorFactory"},
    {"ORKPrtCounterBoredHoleValuePanelFormat", 1, "ORKNull", "ORKIStandardUserFrame"},
    {"ORKPrtCounterDrilledHoleFormat", 4, "ORKStd_CounterDrilledHoleFormat",
     "ORKIStandardUserEditorFactory"},
    {"ORKPrtCounterDrilledHoleValueFormat", 4, "ORKStd_CounterDrilledHoleValueFormat",
     "ORKIStandardUserEditorFactory"},
    {"ORKPrtCounterDrilledHoleValuePanelFormat", 1, "ORKNull", "ORKIStandardUserFrame"},
    {"ORKPrtCounterSunkHoleFormat", 4, "ORKStd_CounterSunkHoleFormat",
     "ORKIStandardUserEditorFactory"},
    {"ORKPrtCounterSunkHoleValueFormat", 4, "ORKStd_CounterSunkHoleValueFormat",
     "ORKIStandardUserEditorFactory"},
    {"ORKPrtCounterSunkHoleValuePanelFormat", 1, "ORKNull", "ORKIStandardUserFrame"},
    {"ORKPrtSimpleHoleFormat", 4, "ORKStd_SimpleHoleFormat", "ORKIStandardUserEditorFactory"},
    {"ORKPrtSimpleHoleValueFormat", 4, "ORKStd_SimpleHoleValueFormat",
     "ORKIStandardUserEditorFactory"},
    {"ORKPrtSimpleHoleValuePanelFormat", 1, "ORKNull", "ORKIStandardUserFrame"},
    {"ORKPrtTaperedHoleFormat", 4, "ORKStd_TaperedHoleFormat", "ORKIStandardUserEditorFactory"},
    {"ORKPrtTaperedHoleValueFormat", 4, "ORKStd_TaperedHoleValueFormat",
     "ORKIStandardUserEditorFactory"},
    {"ORKPrtTaperedHoleValuePanelFormat", 1, "ORKNull", "ORKIStandardUserFrame"},
    {"ORKPrtUIStdShellPanel", 1, "ORKNull", "ORKIStandardUserFrame"},
    {"ORKPrtUIStdThickPanel", 1, "ORKNull", "ORKIStandardUserFrame"},
    {"ORKPrtUIStdThickSurfacePanel", 1, "ORKNull", "ORKIStandardUserFrame"},
    {"ORKPrtUIStdUEFShell", 4, "ORKStd_Shell", "ORKIStandardUserEditorFactory"},
    {"ORKPrtUIStdUEFThick", 4, "ORKStd_Thick", "ORKIStandardUserEditorFactory"},
    {"ORKPrtUIStdUEFThickSurface", 4, "ORKStd_ThickSurface", "ORKIStandardUserEditorFactory"},
};

// The result can be empty when the look-up fails, so each caller asserts on it before the first
// use.
ORKVar<ORKIStandardUserEditorFactory> MakeFactory(const char* lateType) {
  return EditorFactoryLookup::Find(lateType);
}

// Gives a test the parent frame that editors are built into. The frame is not deleted directly:
// the destructor only asks for its delayed destruction, which also ends the panels under it.
struct EditorFrame {
  ORKDlgFrame* Frame = new ORKDlgFrame(nullptr, "StandardEditor", 1);
  ~EditorFrame() { Frame->RequestDelayedDestruction(); }
};

// One row, "D5" with diameter 5.0. Tests select it with UIForRow(1), so rows count from 1.
StandardFixture::Options SimpleRow() {
  StandardFixture::Options o;
  o.Key = "SimpleHoleValues";
  o.Columns = {"Name", "Diameter"};
  o.Rows = {{ORKUnicodeString("D5"), 5.0}};
  return o;
}
}  // namespace

// Walks the dictionary with a cursor into kTable that only moves forward. Table rows without a
// line are stepped over, but an unknown, repeated or misplaced line finds no match ahead and
// fails. For example, after the first row has matched, next is 1; a second line of that name would
// be sought from 1 on and would run next up to 21.
TEST(ORKTorvexRegistration, EveryLineIsATableRowInTableOrder) {
  size_t next = 0;  // the table row the next line may be at the earliest
  std::vector<std::string> registered;
  for (const ORKDictionaryEntry& e : ORKDictionary::Entries()) {
    if (std::string(e.ClassMeta->GetModule()) != "TorvexUI") continue;
    registered.push_back(e.ClassMeta->GetName());
    SCOPED_TRACE(e.ClassMeta->GetName());
    // Passes over table rows that have no line here, and stops on the match, or at the end of the
    // table when there is none.
    while (next < std::size(kTable) && std::string(kTable[next].Class) != e.ClassMeta->GetName())
      ++next;
    // Must be an ASSERT: with next at the table's end, the read of kTable[next++] below would be
    // out of bounds.
    ASSERT_LT(next, std::size(kTable)) << "not a table row, or out of table order";
    const Row& row = kTable[next++];
    EXPECT_EQ(e.ClassMeta->GetKind(), row.Kind);
    EXPECT_STREQ(e.ClassMeta->GetLateType(), row.LateType);
    EXPECT_STREQ(e.InterfaceMeta->GetName(), row.Interface);
    EXPECT_GT(e.ClassMeta->GetInstanceSize(), 0u);
    // The expected base follows from the kind: factories derive directly from the editor factory
    // interface, frames from ORKBaseUnknown.
    EXPECT_EQ(e.ClassMeta->GetBase(), row.Kind == 4 ? ORKIStandardUserEditorFactory::MetaObject()
                                                    : ORKBaseUnknown::MetaObject());
  }
  // This module's own rows.
  EXPECT_NE(std::find(registered.begin(), registered.end(), "ORKPrtSimpleHoleValueFormat"),
            registered.end());
  // The loop above accepts a missing row, and would pass with no lines at all, so the rows that
  // have to be there are asked for by name.
  EXPECT_NE(std::find(registered.begin(), registered.end(), "ORKPrtSimpleHoleValuePanelFormat"),
            registered.end());
}

// The twenty-one lines of the module, exactly the table and in its order, each with its export.
TEST(ORKTorvexRegistration, LinesAreTheWholeTableInTableOrder) {
  std::vector<const ORKDictionaryEntry*> ours;
  for (const ORKDictionaryEntry& e : ORKDictionary::Entries())
    if (e.ClassMeta && std::string(e.ClassMeta->GetModule()) == "TorvexUI") ours.push_back(&e);
  // Equal counts come first, so that the same index is valid in both lists below. Together with
  // the name check for each row, this also rules out missing and repeated lines.
  ASSERT_EQ(ours.size(), std::size(kTable));
  for (std::size_t i = 0; i < ours.size(); ++i) {
    const Row& row = kTable[i];
    const ORKDictionaryEntry& e = *ours[i];
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << " " << row.Class);
    EXPECT_STREQ(e.ClassMeta->GetName(), row.Class);
    EXPECT_EQ(e.ClassMeta->GetKind(), row.Kind);
    EXPECT_STREQ(e.ClassMeta->GetLateType(), row.LateType);
    EXPECT_STREQ(e.InterfaceMeta->GetName(), row.Interface);
    EXPECT_NE(e.Create, nullptr);
    // The export is a prefix chosen by kind plus the class name: row 10 gives
    // "CreateBOAORKIStandardUserEditorFactoryORKPrtSimpleHoleFormat", and row 12 gives
    // "CreateTIEORKIStandardUserFrameORKPrtSimpleHoleValuePanelFormat".
    const std::string exported =
        std::string(row.Kind == 4 ? "CreateBOAORKIStandardUserEditorFactory"
                                  : "CreateTIEORKIStandardUserFrame") +
        row.Class;
    // An entry may leave its export name empty. The name is compared only when there is one, while
    // the creation function is required either way.
    if (!e.CreateName.empty()) {
      EXPECT_EQ(e.CreateName, exported);
    }
  }
}

// The factory answers for its own class and its interface but not for the panel class, though it
// is the one that builds that panel.
TEST(ORKTorvexRegistration, FactoryBuildsItsPanelAndAnswersForItsClass) {
  ORKVar<ORKIStandardUserEditorFactory> factory = MakeFactory("ORKStd_SimpleHoleValueFormat");
  ASSERT_TRUE(factory);
  EXPECT_STREQ(factory->IsA(), "ORKPrtSimpleHoleValueFormat");
  EXPECT_TRUE(factory->IsAKindOf("ORKPrtSimpleHoleValueFormat"));
  EXPECT_TRUE(factory->IsAKindOf("ORKIStandardUserEditorFactory"));
  EXPECT_FALSE(factory->IsAKindOf("ORKPrtSimpleHoleValuePanelFormat"));

  EditorFrame editor;
  // Without a UI object the factory has to refuse, here with no place to return a frame either,
  // and must not leave a half-made child in the host's frame.
  EXPECT_EQ(factory->CreateEditor(nullptr, editor.Frame, nullptr), E_FAIL);
  EXPECT_TRUE(editor.Frame->GetChildren().empty());

  StandardFixture f(SimpleRow());
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  ORKDlgFrame* frame = nullptr;
  EXPECT_EQ(factory->CreateEditor(ui.Get(), editor.Frame, &frame), S_OK);
  ASSERT_NE(frame, nullptr);
  // The new frame has to hang under the frame passed in, because that is how it is destroyed
  // together with the editor.
  EXPECT_EQ(frame->GetFather(), editor.Frame);
  EXPECT_EQ(frame->GetName().Str(), "ORKPrtSimpleHoleFrame");
  // This is the kind 1 class that follows the factory in kTable.
  EXPECT_STREQ(frame->IsA(), "ORKPrtSimpleHoleValuePanelFormat");
  EXPECT_NE(ORKUserActions::Find(frame, "DiamSpinner"), nullptr);  // built
}

TEST(ORKTorvexRegistration, AllocationFailuresGiveFailuresAndLeaveNothing) {
  ORKVar<ORKIStandardUserEditorFactory> factory = MakeFactory("ORKStd_SimpleHoleValueFormat");
  ASSERT_TRUE(factory);
  EditorFrame editor;
  StandardFixture f(SimpleRow());
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  // Taken once the factory, the editor frame and the UI object exist, so that a higher count later
  // can only come from the failed calls.
  const long live = ORKLiveCounter::Live();

  // Starting from a non-null value shows that CreateEditor itself clears the output on failure.
  // The pointer is compared but not dereferenced.
  ORKDlgFrame* frame = reinterpret_cast<ORKDlgFrame*>(&editor);  // must come back null
  ORKFaultInjection::Arm(1);  // the frame's allocation is the first fallible call
  const HRESULT hr = factory->CreateEditor(ui.Get(), editor.Frame, &frame);
  // Shows that the injected fault was really reached; otherwise the failure code below could have
  // another cause.
  EXPECT_TRUE(ORKFaultInjection::Fired());
  ORKFaultInjection::Disarm();
  EXPECT_LT(hr, 0);
  EXPECT_EQ(frame, nullptr);
  EXPECT_TRUE(editor.Frame->GetChildren().empty());
  EXPECT_EQ(ORKLiveCounter::Live(), live);

  // The second half calls the creation function directly, to see its bare return value. Both
  // look-ups are done before arming, so that the fault hits the creation call and not the search
  // for it.
  ORKMetaClass* cls = ORKDictionary::FindFactoryClass("ORKStd_SimpleHoleValueFormat",
                                                      IID_ORKIStandardUserEditorFactory);
  ORKCreationFunction create =
      ORKDictionary::FindCreationFunction(cls, IID_ORKIStandardUserEditorFactory);
  ASSERT_NE(create, nullptr);
  ORKFaultInjection::Arm(1);
  // A failed allocation has to come back as null; an exception here would fail the test.
  EXPECT_EQ(create(nullptr, nullptr), nullptr);
  ORKFaultInjection::Disarm();
  EXPECT_EQ(ORKLiveCounter::Live(), live);
}

// Asking a panel twice for the frame interface has to give one adapter with two references, and
// the link between panel and adapter has to go when the second reference does.
TEST(ORKTorvexRegistration, PanelAdapterIsOnePerPanelAndDiesWithItsLastRelease) {
  ORKVar<ORKIStandardUserEditorFactory> factory = MakeFactory("ORKStd_SimpleHoleValueFormat");
  ASSERT_TRUE(factory);
  EditorFrame editor;
  StandardFixture f(SimpleRow());
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  ORKDlgFrame* panel = nullptr;
  ASSERT_EQ(factory->CreateEditor(ui.Get(), editor.Frame, &panel), S_OK);

  // The baseline is read after the panel is built and before the first query, so the difference
  // counts just this panel's adapter.
  const int links = Tie_LinkCount();
  void* a = nullptr;
  void* b = nullptr;
  ASSERT_EQ(panel->QueryInterface(IID_ORKIStandardUserFrame, &a), S_OK);
  ASSERT_EQ(panel->QueryInterface(IID_ORKIStandardUserFrame, &b), S_OK);
  EXPECT_EQ(a, b);
  // Two queries add a single link, which shows that the second one found the existing adapter and
  // did not make another.
  EXPECT_EQ(Tie_LinkCount(), links + 1);
  auto* frame = static_cast<ORKIStandardUserFrame*>(a);
  EXPECT_STREQ(frame->IsA(), "ORKIStandardUserFrame");
  EXPECT_EQ(frame->CommitModification(), S_OK);  // not modified

  // The panel's own failure comes through unchanged: a modified row that no longer fits.
  ASSERT_TRUE(ORKUserActions::Set(
      dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(panel, "DiamSpinner")), 6.0));
  // The spinner has gone from 5.0 to 6.0, so the commit has something to write, and swapping the
  // row's values takes away what it would be written to. The panel's E_FAIL must then reach the
  // caller through the adapter.
  ui->ReplaceValues(std::make_unique<ORKListValORKBaseUnknown_var>());
  EXPECT_EQ(frame->CommitModification(), E_FAIL);

  // One release for each of the two queries: the count goes from 2 to 1 here, then to 0.
  EXPECT_EQ(frame->Release(), 1u);
  EXPECT_EQ(frame->Release(), 0u);  // the count Tie_Release gave, read before the delete
  EXPECT_EQ(Tie_LinkCount(), links);
}

// The adapter is held longer than its panel. A later commit has to report failure and not reach
// into the destroyed panel.
TEST(ORKTorvexRegistration, AdapterOfADestroyedPanelFails) {
  ORKVar<ORKIStandardUserEditorFactory> factory = MakeFactory("ORKStd_SimpleHoleValueFormat");
  ASSERT_TRUE(factory);
  StandardFixture f(SimpleRow());
  ORKVar<ORKStandardUIObject> ui = f.UIForRow(1);
  // Declared outside the inner block, so that the adapter's reference survives the end of the
  // editor and its panel.
  ORKVar<ORKIStandardUserFrame> frame;
  {
    EditorFrame editor;
    ORKDlgFrame* panel = nullptr;
    ASSERT_EQ(factory->CreateEditor(ui.Get(), editor.Frame, &panel), S_OK);
    frame = ORKVar<ORKIStandardUserFrame>(static_cast<ORKBaseUnknown*>(panel));
    ASSERT_TRUE(frame);
  }
  EXPECT_EQ(frame->CommitModification(), E_FAIL);
}

namespace {
// A registered component of the tests' own, to reach the adapter's first-use paths.
class AdapterProbePanel : public ORKBaseUnknown {
  ORK_TORVEX_DECLARE_COMPONENT(AdapterProbePanel)

 public:
  // Notes the call context before it throws or returns, so a test can check it for either outcome.
  // Result and Throw let the test choose what the adapter has to pass on.
  HRESULT CommitModification() {
    SeenContext = Tie_StackCtx::Current();
    if (Throw) throw std::runtime_error("commit went wrong");
    return Result;
  }
  HRESULT Result = S_OK;
  bool Throw = false;
  void* SeenContext = nullptr;
};
ORK_TORVEX_IMPLEMENT_COMPONENT(AdapterProbePanel)
using ProbeTie = ORKTorvexUserFrameTie<AdapterProbePanel>;
}  // namespace

TEST(ORKTorvexUserFrameTie, AdapterWithoutItsMetaClassIsDestroyedThenMadeOnRetry) {
  // Asking for the panel's meta-class now keeps any first-use work on it out of the calls counted
  // below.
  ASSERT_NE(AdapterProbePanel::MetaObject(), nullptr);
  auto* panel = new AdapterProbePanel();
  // The panel is already included in this count, so an equal count later means that just the
  // adapter has gone.
  const long live = ORKLiveCounter::Live();
  // Call 1 allocates the adapter, call 2 its meta-class (made on first use).
  ORKFaultInjection::Arm(2);
  EXPECT_EQ(ProbeTie::Create(panel, nullptr), nullptr);
  // The site proves that it was the second call that failed. Had the adapter's own allocation
  // failed, Create would return null as well, but with nothing to destroy.
  EXPECT_EQ(ORKFaultInjection::FiredSite(), "meta-class operator new");
  ORKFaultInjection::Disarm();
  // The adapter allocated by call 1 must have been destroyed again when its meta-class could not
  // be made.
  EXPECT_EQ(ORKLiveCounter::Live(), live);

  ORKBaseUnknown* adapter = ProbeTie::Create(panel, nullptr);
  ASSERT_NE(adapter, nullptr);
  ASSERT_NE(ProbeTie::AdapterMeta(), nullptr);
  EXPECT_EQ(ProbeTie::AdapterMeta()->GetKind(), 7);
  // The adapter has a meta-class of its own, which points back to the class that implements the
  // interface.
  EXPECT_EQ(ProbeTie::AdapterMeta()->GetImplementation(), AdapterProbePanel::MetaObject());
  EXPECT_EQ(ProbeTie::Create(panel, nullptr), adapter);  // linked: the same one, one more reference
  // The two successful Create calls gave one reference each, so the adapter needs two releases.
  // The panel's own reference is separate and is given up last.
  EXPECT_EQ(adapter->Release(), 1u);
  EXPECT_EQ(adapter->Release(), 0u);
  panel->Release();
}

TEST(ORKTorvexUserFrameTie, CommitForwardsInACallContextAndPassesTheResultOn) {
  auto* panel = new AdapterProbePanel();
  // Create hands its reference to the caller and Adopt takes it over, so setting frame to null
  // below is the one matching release.
  ORKVar<ORKIStandardUserFrame> frame = ORKVar<ORKIStandardUserFrame>::Adopt(
      static_cast<ORKIStandardUserFrame*>(ProbeTie::Create(panel, nullptr)));
  ASSERT_TRUE(frame);
  // S_FALSE is a success other than S_OK and E_ACCESSDENIED a failure other than E_FAIL, so an
  // adapter that reduced results to plain success or failure would be caught.
  for (HRESULT result : {S_OK, S_FALSE, E_ACCESSDENIED, E_FAIL}) {
    panel->Result = result;
    EXPECT_EQ(frame->CommitModification(), result);
    // During the call the context is the panel, compared as its ORKBaseUnknown pointer; after the
    // call it has to be null again.
    EXPECT_EQ(panel->SeenContext, static_cast<ORKBaseUnknown*>(panel));
    EXPECT_EQ(Tie_StackCtx::Current(), nullptr);
  }
  // An exception from the panel must not cross the interface: the adapter turns it into E_FAIL.
  panel->Throw = true;
  EXPECT_EQ(frame->CommitModification(), E_FAIL);
  EXPECT_EQ(ProbeTie::Create(nullptr, nullptr), nullptr);
  frame = nullptr;
  panel->Release();
}
