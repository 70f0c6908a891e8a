// The five hole format factories, reached as the host's editor reaches them.
#include <gtest/gtest.h>

#include "EditorFactoryLookup.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "PanelScreen.h"
#include "StandardFixture.h"

namespace {
// Each kind gets its own fixture, because the test ends by removing a row. Two rows are the least
// that work here: with a single one the Delete button cannot be pressed.
TEST(HoleFormatFactories, EveryKindBuildsTheManagementPanel) {
  const struct {
    const char* Factory;
    const char* Key;
  } kinds[] = {
      {"ORKPrtCounterBoredHoleFormat", "CounterBoredHoleValues"},
      {"ORKPrtCounterDrilledHoleFormat", "CounterDrilledHoleValues"},
      {"ORKPrtCounterSunkHoleFormat", "CounterSunkHoleValues"},
      {"ORKPrtSimpleHoleFormat", "SimpleHoleValues"},
      {"ORKPrtTaperedHoleFormat", "TaperedHoleValues"},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.Factory);
    StandardFixture f({.Key = k.Key, .Rows = {{"A", 1.0}, {"B", 2.0}}});
    // The factory is found through the late type belonging to the section key, not created by
    // class name, so a wrong registration shows up as a missing or different factory.
    const std::string lateType = StandardFixture::LateTypeForKey(k.Key);
    auto factory = EditorFactoryLookup::Find(lateType);
    ASSERT_TRUE(factory);
    EXPECT_STREQ(factory->IsA(), k.Factory);
    EXPECT_TRUE(factory->IsAKindOf("ORKIStandardUserEditorFactory"));

    auto ui = f.UIForSection();
    ORKDlgFrame host(nullptr, "HostEditor", 1);
    // Without a place to return the frame the call must fail before it builds anything, or the
    // host would keep a child nobody asked for.
    EXPECT_EQ(factory->CreateEditor(ui.Get(), &host, nullptr), E_FAIL);
    EXPECT_TRUE(host.GetChildren().empty());
    ORKDlgFrame* frame = nullptr;
    ASSERT_EQ(factory->CreateEditor(ui.Get(), &host, &frame), S_OK);
    auto* panel = dynamic_cast<ORKPrtHoleAddRemoveManagementPanel*>(frame);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), ORKString("ORKPrtHoleAddRemoveManagementPanel"));
    EXPECT_EQ(panel->GetFather(), &host);
    // Built and working on this kind's section: the user removes one of its two rows.
    auto* del = dynamic_cast<ORKDlgPushButton*>(ORKUserActions::Find(panel, "DeleteButton"));
    // No line is picked before OK, so the row removed is the one the dialog selects on opening:
    // "A" goes and "B" moves up to row 1.
    ASSERT_TRUE(ORKUserActions::Click(del));
    ASSERT_TRUE(ORKUserActions::PressOK(
        dynamic_cast<ORKDlgDialog*>(ORKUserActions::Find(panel, "StyleDialog"))));
    EXPECT_EQ(f.Rows(), 1);
    EXPECT_EQ(f.Text("Name", 1), "B");
  }
}
}  // namespace
