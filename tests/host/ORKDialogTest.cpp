// The dialog tree: ownership, sensitivity and visibility through ancestors, titles from the
// catalog of the nearest object that names one, and delayed destruction.
#include <gtest/gtest.h>

#include <vector>

#include "ORKDlgDialog.h"
#include "ORKDlgFrame.h"
#include "ORKDlgLabel.h"
#include "ORKDlgNotify.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgSpinner.h"
#include "ORKFaultInjection.h"
#include "ORKLiveCounter.h"
#include "ORKMsgCatalog.h"
#include "TempCatalogs.h"

namespace {
// Records its own destruction, so a test sees order and count.
class Probe : public ORKDlgFrame {
 public:
  Probe(ORKDialog* parent, const char* name, std::vector<std::string>* log)
      : ORKDlgFrame(parent, name, 1), _Log(log) {}
  // Runs while the base part is still whole, so the name can still be read here.
  ~Probe() override {
    if (_Log) _Log->push_back(GetName().Str());
  }

 private:
  // Not owned, and may be null for a probe that logs nothing. The vector must outlive the tree, so
  // each test deletes its root before its log goes out of scope.
  std::vector<std::string>* _Log;
};

// A panel naming catalogs the way the panels do: its own at level 0, then the base's (none), or
// a chain of levels when given one.
class CatalogPanel : public ORKDlgFrame {
 public:
  CatalogPanel(ORKDialog* parent, const char* name, std::vector<ORKString> levels)
      : ORKDlgFrame(parent, name, 0x80001), _Levels(std::move(levels)) {}
  // Levels past the panel's own are renumbered for the base class. With two names, level 1 gives
  // the second name and level 2 asks the base for its level 0. A negative level skips the vector
  // and goes to the base as a still lower number.
  ORKString GetResourceFilename(int level) const override {
    if (level >= 0 && level < static_cast<int>(_Levels.size())) return _Levels[level];
    return ORKDlgFrame::GetResourceFilename(level - static_cast<int>(_Levels.size()));
  }

 private:
  std::vector<ORKString> _Levels;
};

// Sends a notification from a button whose only callback runs the given action on the receiver.
class Runner : public ORKDlgFrame {
 public:
  explicit Runner(ORKDialog* parent) : ORKDlgFrame(parent, "Runner", 1) {}
  // Runs the action inside a real dispatch, which is the only state in which a delayed destruction
  // has something to wait for. The action is stored before the send because OnGo reads it from the
  // member. Each call makes a fresh button, so a second Run does not fire the callback registered
  // by the first.
  void Run(std::function<void()> action) {
    _Action = std::move(action);
    ORKDlgPushButton* button = new ORKDlgPushButton(this, "Go");
    AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), &Runner::OnGo,
                             nullptr);
    // The action has finished when this returns, and so have the destructions it delayed, because
    // this dispatch is the outermost one. The tests check their logs right after Run for that
    // reason.
    button->SendNotification(button->GetPushBActivateNotification());
  }
  void OnGo(ORKCommand*, ORKNotification*, ORKCommandClientData) { _Action(); }

 private:
  std::function<void()> _Action;
};
}  // namespace

TEST(ORKDialog, ParentDestroysChildrenLastFirstAndChildDetachesItself) {
  std::vector<std::string> log;
  // Taken before the first object is made, so the comparison at the end measures this tree alone,
  // whatever was alive already.
  const long before = ORKLiveCounter::Live();
  auto* root = new Probe(nullptr, "Root", &log);
  auto* a = new Probe(root, "A", &log);
  new Probe(a, "A1", &log);
  auto* b = new Probe(root, "B", &log);
  new Probe(root, "C", &log);
  EXPECT_EQ(root->GetChildren().size(), 3u);
  EXPECT_EQ(b->GetFather(), root);
  delete b;
  ASSERT_EQ(root->GetChildren().size(), 2u);
  // C has moved up from index 2 to 1, so the deleted child leaves no gap or null entry behind.
  EXPECT_EQ(root->GetChildren()[1]->GetName(), ORKString("C"));
  // A1 is a grandchild, so the search goes below the direct children.
  EXPECT_EQ(root->FindDescendant("A1")->GetFather(), a);
  EXPECT_EQ(root->FindDescendant("Root"), nullptr);  // descendants only
  // B is already in the log from its own delete. Of the two children left, C goes before A because
  // it was added later, and A1 goes only when A's base part is destroyed.
  delete root;
  // A derived destructor runs before the base destroys the children: each logs before its own.
  EXPECT_EQ(log, (std::vector<std::string>{"B", "Root", "C", "A", "A1"}));
  EXPECT_EQ(ORKLiveCounter::Live(), before);
}

TEST(ORKDialog, AddRefAndReleaseOnlyCount) {
  auto* root = new ORKDlgFrame(nullptr, "Root", 1);
  auto* label = new ORKDlgLabel(root, "Label");
  // The result of 2 shows that a new object starts with a count of one.
  EXPECT_EQ(label->AddRef(), 2u);
  EXPECT_EQ(label->Release(), 1u);
  EXPECT_EQ(label->Release(), 0u);  // the tree still owns it
  // A further release stays at 0. The count is unsigned, so a plain decrement would wrap round to
  // a huge number.
  EXPECT_EQ(label->Release(), 0u);
  EXPECT_EQ(root->FindDescendant("Label"), label);
  delete root;
}

TEST(ORKDialog, FailedAllocationGivesNullAndLeavesTheTreeAlone) {
  auto* root = new ORKDlgFrame(nullptr, "Root", 1);
  // Armed only after the root exists, so that the first step that can fail is the label's
  // allocation.
  ORKFaultInjection::Arm(1);
  auto* label = new ORKDlgLabel(root, "Label");
  ORKFaultInjection::Disarm();
  // When the allocation gives null, the new expression runs no constructor. The label therefore
  // never registers with its parent, and the child list stays empty.
  EXPECT_EQ(label, nullptr);
  EXPECT_TRUE(root->GetChildren().empty());
  delete root;
}

TEST(ORKDialog, MetaClassesFollowTheClassTree) {
  auto* root = new ORKDlgFrame(nullptr, "Root", 1);
  auto* box = new ORKDlgNotify(root, "Box");
  auto* spinner = new ORKDlgSpinner(root, "S");
  EXPECT_STREQ(box->IsA(), "ORKDlgNotify");
  // The test covers the direct base and a distant one. The false cases below are classes that
  // exist but lie on another branch of the tree.
  EXPECT_TRUE(box->IsAKindOf("ORKDlgDialog"));
  EXPECT_TRUE(box->IsAKindOf("ORKCommand"));
  EXPECT_FALSE(root->IsAKindOf("ORKDlgDialog"));
  EXPECT_TRUE(spinner->IsAKindOf("ORKDlgControl"));
  EXPECT_FALSE(spinner->IsAKindOf("ORKDlgFrame"));
  delete root;
}

TEST(ORKDialog, SensitivityAndVisibilityAreInheritedFromEveryAncestor) {
  auto* root = new ORKDlgFrame(nullptr, "Root", 1);
  auto* frame = new ORKDlgFrame(root, "Frame", 1);
  auto* label = new ORKDlgLabel(frame, "Label");
  EXPECT_TRUE(label->IsEffectivelySensitive());
  root->SetSensitivity(ORKDlgInsensitive);
  EXPECT_EQ(label->GetSensitivity(), ORKDlgSensitive);  // its own state is untouched
  EXPECT_FALSE(label->IsEffectivelySensitive());
  EXPECT_FALSE(frame->IsEffectivelySensitive());
  // The root is made sensitive again first, so that the next checks see the effect of the frame
  // alone: it reaches down to the label but not up to the root.
  root->SetSensitivity(ORKDlgSensitive);
  frame->SetSensitivity(ORKDlgInsensitive);
  EXPECT_TRUE(root->IsEffectivelySensitive());
  EXPECT_FALSE(label->IsEffectivelySensitive());
  frame->SetSensitivity(3);  // not a state: ignored
  EXPECT_EQ(frame->GetSensitivity(), ORKDlgInsensitive);

  EXPECT_TRUE(label->IsEffectivelyVisible());
  frame->SetVisibility(ORKDlgHide);
  EXPECT_FALSE(label->IsEffectivelyVisible());
  EXPECT_TRUE(root->IsEffectivelyVisible());
  frame->SetVisibility(ORKDlgShow);
  EXPECT_TRUE(label->IsEffectivelyVisible());
  delete root;
}

TEST(ORKDialog, DialogBoxesStartHidden) {
  auto* root = new ORKDlgFrame(nullptr, "Root", 1);
  auto* dialog = new ORKDlgDialog(root, "StyleDialog", 0x3000201);
  auto* notify = new ORKDlgNotify(root, "NotifyMsg");
  // Hidden straight from the constructor, unlike frames and labels, which count as visible without
  // any call.
  EXPECT_EQ(dialog->GetVisibility(), ORKDlgHide);
  EXPECT_EQ(notify->GetVisibility(), ORKDlgHide);
  // No style was passed, so this is the notify window's own default.
  EXPECT_EQ(notify->GetStyle(), 0x10000000);
  EXPECT_EQ(dialog->GetOKSensitivity(), ORKDlgSensitive);
  dialog->SetVisibility(ORKDlgShow);
  EXPECT_TRUE(dialog->IsEffectivelyVisible());
  delete root;
}

TEST(ORKDialog, GridConstraintsIconsAndResizableRows) {
  auto* root = new ORKDlgFrame(nullptr, "Root", 1);
  auto* label = new ORKDlgLabel(root, "PictureLabel");
  EXPECT_FALSE(label->HasGridConstraints());
  label->SetGridConstraints(0, 1, 1, 2, 126);
  EXPECT_TRUE(label->HasGridConstraints());
  EXPECT_EQ(label->GetGridConstraints(), (ORKGridConstraints{0, 1, 1, 2, 126}));
  label->SetIconName("I_Hole", "", "", "", 0);
  EXPECT_EQ(label->GetIconName(), ORKString("I_Hole"));
  // No icon was set for 5, so an empty string comes back rather than the one set above.
  EXPECT_EQ(label->GetIconName(5), ORKString());
  root->SetGridRowResizable(1);
  root->SetGridColumnResizable(0);
  root->SetGridRowResizable(2);
  // A second argument of 0 takes the row out again, which leaves only row 1 in the set.
  root->SetGridRowResizable(2, 0);
  EXPECT_EQ(root->ResizableRows(), std::set<int>{1});
  EXPECT_TRUE(root->IsGridColumnResizable(0));
  delete root;
}

TEST(ORKDialog, TitleComesFromTheNearestObjectThatNamesACatalog) {
  TempCatalogs catalogs;
  // Spin stands in all three catalogs with different texts, so the text found tells which catalog
  // was read. The key Inner stands only in the outer catalog, to show that the inner panel does
  // not ask its parent for its own title.
  catalogs.Write("Outer", "Spin = outer text\nOuterOnly = from outer\nInner = the inner panel\n");
  catalogs.Write("Inner", "Spin = inner text\n");
  catalogs.Write("InnerBase", "Base = from the base level\nSpin = base text\n");
  auto* outer = new CatalogPanel(nullptr, "Outer", {"Outer"});
  auto* inner = new CatalogPanel(outer, "Inner", {"Inner", "InnerBase"});
  // This frame names no catalog, so a look-up from its children passes through it and stops at the
  // inner panel.
  auto* frame = new ORKDlgFrame(inner, "Frame_Values", 1);
  auto* spinner = new ORKDlgSpinner(frame, "Spin");
  auto* base = new ORKDlgLabel(frame, "Base");
  auto* outerOnly = new ORKDlgLabel(frame, "OuterOnly");
  auto* missing = new ORKDlgLabel(frame, "Missing");

  EXPECT_EQ(spinner->GetTitle(), ORKUnicodeString("inner text"));        // level 0 of the nearest
  EXPECT_EQ(base->GetTitle(), ORKUnicodeString("from the base level"));  // level 1 of the nearest
  // The nearest object that names a catalog decides: a key only the outer panel has is not found.
  EXPECT_EQ(outerOnly->GetTitle(), ORKUnicodeString());
  EXPECT_EQ(missing->GetTitle(), ORKUnicodeString());
  EXPECT_EQ(inner->GetTitle(), ORKUnicodeString());  // an object names its own catalog first
  // A marker text, to show that a failed look-up returns 0 and also leaves the caller's string as
  // it was.
  ORKUnicodeString text("untouched");
  EXPECT_EQ(frame->GetResourceValueFromKey("Missing", text), 0);
  EXPECT_EQ(text, ORKUnicodeString("untouched"));
  EXPECT_NE(frame->GetResourceValueFromKey("Spin", text), 0);
  EXPECT_EQ(text, ORKUnicodeString("inner text"));

  // A title set by the program wins over the catalog text, which is still there for this key.
  spinner->SetTitle("explicit");
  EXPECT_EQ(spinner->GetTitle(), ORKUnicodeString("explicit"));
  // Outside any catalog-naming object nothing is found.
  auto* lone = new ORKDlgLabel(nullptr, "Spin");
  EXPECT_EQ(lone->GetTitle(), ORKUnicodeString());
  delete lone;
  delete outer;
}

TEST(ORKDialog, CatalogFileMissingAtLevelZeroFallsToTheNextLevel) {
  TempCatalogs catalogs;
  catalogs.Write("Fallback", "Label = fallback text\n");
  auto* panel = new CatalogPanel(nullptr, "P", {"NoSuchCatalog", "Fallback"});
  auto* label = new ORKDlgLabel(panel, "Label");
  EXPECT_EQ(label->GetTitle(), ORKUnicodeString("fallback text"));
  delete panel;
}

TEST(ORKDialog, DelayedDestructionWaitsForTheNotificationAndIsImmediateOutside) {
  std::vector<std::string> log;
  auto* root = new Probe(nullptr, "Root", &log);
  auto* runner = new Runner(root);
  auto* doomed = new Probe(root, "Doomed", &log);
  // Everything in this lambda runs while the button's notification is being handled, so the log
  // must stay empty until Run returns.
  runner->Run([&] {
    doomed->RequestDelayedDestruction();
    doomed->RequestDelayedDestruction();  // asking twice destroys once
    EXPECT_TRUE(log.empty());
    ORKDialog::ProcessDelayedDestructions();  // not while a notification is handled
    EXPECT_TRUE(log.empty());
  });
  EXPECT_EQ(log, std::vector<std::string>{"Doomed"});
  auto* now = new Probe(root, "Now", &log);
  // No dispatch is running now, so the object is destroyed inside this call and the pointer must
  // not be used afterwards.
  now->RequestDelayedDestruction();
  EXPECT_EQ(log, (std::vector<std::string>{"Doomed", "Now"}));
  delete root;
}

TEST(ORKDialog, DelayedDestructionOfAnObjectWhoseParentGoesFirstHappensOnce) {
  std::vector<std::string> log;
  auto* root = new Probe(nullptr, "Root", &log);
  auto* runner = new Runner(root);
  auto* panel = new Probe(root, "Panel", &log);
  auto* dialog = new Probe(panel, "Dialog", &log);
  auto* grandChild = new Probe(dialog, "Field", &log);
  runner->Run([&] {
    // Both requests are queued, the inner object first, before their common ancestor is deleted
    // directly. Destroying the panel must also drop the two waiting entries, or the end of the
    // dispatch would destroy them again.
    grandChild->RequestDelayedDestruction();
    dialog->RequestDelayedDestruction();
    delete panel;  // the panel is destroyed while its dialog waits
  });
  // This is the order of a plain delete, each parent before its child. The order of the requests,
  // Field before Dialog, plays no part.
  EXPECT_EQ(log, (std::vector<std::string>{"Panel", "Dialog", "Field"}));
  // Parent and child both queued: the parent takes the child with it, once.
  auto* panel2 = new Probe(root, "Panel2", &log);
  auto* dialog2 = new Probe(panel2, "Dialog2", &log);
  runner->Run([&] {
    dialog2->RequestDelayedDestruction();
    panel2->RequestDelayedDestruction();
  });
  // Three entries from the first half plus Panel2 and Dialog2. A second destruction of Dialog2
  // would make it six.
  EXPECT_EQ(log.size(), 5u);
  EXPECT_EQ(root->FindDescendant("Panel2"), nullptr);
  delete root;
}
