// The five hole format factories, reached as the host's editor reaches them, and the order of
// the whole registration table.
#include <gtest/gtest.h>

#include "ORKDictionary.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKMetaClass.h"
#include "PanelScreen.h"
#include "StandardFixture.h"

namespace {
ORKVar<ORKIStandardUserEditorFactory> FactoryFor(const char* lateType) {
  ORKMetaClass* cls = ORKDictionary::FindFactoryClass(lateType, IID_ORKIStandardUserEditorFactory);
  if (!cls) return nullptr;
  ORKCreationFunction create =
      ORKDictionary::FindCreationFunction(cls, IID_ORKIStandardUserEditorFactory);
  if (!create) return nullptr;
  auto made = ORKBaseUnknown_var::Adopt(create(nullptr, nullptr));
  return ORKVar<ORKIStandardUserEditorFactory>(made);
}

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
    const std::string lateType = StandardFixture::LateTypeForKey(k.Key);
    auto factory = FactoryFor(lateType.c_str());
    ASSERT_TRUE(factory);
    EXPECT_STREQ(factory->IsA(), k.Factory);
    EXPECT_TRUE(factory->IsAKindOf("ORKIStandardUserEditorFactory"));

    auto ui = f.UIForSection();
    ORKDlgFrame host(nullptr, "HostEditor", 1);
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
    ASSERT_TRUE(ORKUserActions::Click(del));
    ASSERT_TRUE(ORKUserActions::PressOK(
        dynamic_cast<ORKDlgDialog*>(ORKUserActions::Find(panel, "StyleDialog"))));
    EXPECT_EQ(f.Rows(), 1);
    EXPECT_EQ(f.Text("Name", 1), "B");
  }
}

// The twenty-one lines of the module, in the table's order.
TEST(RegistrationTable, LinesInTableOrder) {
  const struct {
    const char* Class;
    int Kind;
    const char* LateType;
  } rows[] = {
      {"ORKPrtCounterBoredHoleFormat", 4, "ORKStd_CounterBoredHoleFormat"},
      {"ORKPrtCounterBoredHoleValueFormat", 4, "ORKStd_CounterBoredHoleValueFormat"},
      {"ORKPrtCounterBoredHoleValuePanelFormat", 1, "ORKNull"},
      {"ORKPrtCounterDrilledHoleFormat", 4, "ORKStd_CounterDrilledHoleFormat"},
      {"ORKPrtCounterDrilledHoleValueFormat", 4, "ORKStd_CounterDrilledHoleValueFormat"},
      {"ORKPrtCounterDrilledHoleValuePanelFormat", 1, "ORKNull"},
      {"ORKPrtCounterSunkHoleFormat", 4, "ORKStd_CounterSunkHoleFormat"},
      {"ORKPrtCounterSunkHoleValueFormat", 4, "ORKStd_CounterSunkHoleValueFormat"},
      {"ORKPrtCounterSunkHoleValuePanelFormat", 1, "ORKNull"},
      {"ORKPrtSimpleHoleFormat", 4, "ORKStd_SimpleHoleFormat"},
      {"ORKPrtSimpleHoleValueFormat", 4, "ORKStd_SimpleHoleValueFormat"},
      {"ORKPrtSimpleHoleValuePanelFormat", 1, "ORKNull"},
      {"ORKPrtTaperedHoleFormat", 4, "ORKStd_TaperedHoleFormat"},
      {"ORKPrtTaperedHoleValueFormat", 4, "ORKStd_TaperedHoleValueFormat"},
      {"ORKPrtTaperedHoleValuePanelFormat", 1, "ORKNull"},
      {"ORKPrtUIStdShellPanel", 1, "ORKNull"},
      {"ORKPrtUIStdThickPanel", 1, "ORKNull"},
      {"ORKPrtUIStdThickSurfacePanel", 1, "ORKNull"},
      {"ORKPrtUIStdUEFShell", 4, "ORKStd_Shell"},
      {"ORKPrtUIStdUEFThick", 4, "ORKStd_Thick"},
      {"ORKPrtUIStdUEFThickSurface", 4, "ORKStd_ThickSurface"},
  };
  std::vector<const ORKDictionaryEntry*> ours;
  for (const ORKDictionaryEntry& e : ORKDictionary::Entries())
    if (e.ClassMeta && std::string(e.ClassMeta->GetModule()) == "TorvexUI") ours.push_back(&e);
  ASSERT_EQ(ours.size(), std::size(rows));
  for (std::size_t i = 0; i < ours.size(); ++i) {
    const auto& row = rows[i];
    const ORKDictionaryEntry& e = *ours[i];
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << " " << row.Class);
    EXPECT_STREQ(e.ClassMeta->GetName(), row.Class);
    EXPECT_EQ(e.ClassMeta->GetKind(), row.Kind);
    EXPECT_STREQ(e.ClassMeta->GetLateType(), row.LateType);
    EXPECT_STREQ(e.InterfaceMeta->GetName(),
                 row.Kind == 4 ? "ORKIStandardUserEditorFactory" : "ORKIStandardUserFrame");
    EXPECT_NE(e.Create, nullptr);
    const std::string exported =
        std::string(row.Kind == 4 ? "CreateBOAORKIStandardUserEditorFactory"
                                  : "CreateTIEORKIStandardUserFrame") +
        row.Class;
    if (!e.CreateName.empty()) {
      EXPECT_EQ(e.CreateName, exported);
    }
  }
}
}  // namespace
