// The shell, thick and thick-surface panels: built from the dictionary as the host's editor does,
// shown in the standard's units, and committed through their adapters.
#include <gtest/gtest.h>

#include "EditorFactoryLookup.h"
#include "ORKDlgCombo.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgLabel.h"
#include "ORKDlgSpinner.h"
#include "ORKFaultInjection.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKMsgCatalog.h"
#include "ORKPrtUIStdShellPanel.h"
#include "ORKPrtUIStdThickPanel.h"
#include "ORKPrtUIStdThickSurfacePanel.h"
#include "ORKUserActions.h"
#include "ScriptedStandard.h"
#include "TempCatalogs.h"

namespace {
// One surface type as the tests see it. Values[i] is the cell stored under Columns[i], so both
// lists must keep the same length and order.
struct Kind {
  const char* LateType;
  const char* Panel;
  std::vector<ORKStandardColumn> Columns;  // after the name column
  std::vector<ORKStandardCellValue> Values;
};

const Kind kShell{"ORKStd_Shell",
                  "ORKPrtUIStdShellPanel",
                  {{"DefaultThickness", ORKStdValueType_Real}, {"Side", ORKStdValueType_Integer}},
                  {0.125, 1}};
const Kind kThick{
    "ORKStd_Thick", "ORKPrtUIStdThickPanel", {{"DefaultThickness", ORKStdValueType_Real}}, {0.5}};
// The two offsets differ, so a panel that swapped them would fail the display checks.
const Kind kThickSurface{
    "ORKStd_ThickSurface",
    "ORKPrtUIStdThickSurfacePanel",
    {{"FirstOffset", ORKStdValueType_Real}, {"SecondOffset", ORKStdValueType_Real}},
    {0.25, 0.75}};

// A standard in inches with one surface node of the kind under its root.
class SurfaceStandard {
 public:
  // Builds the whole standard with EXPECT checks, since gtest's ASSERT macros return from the
  // function and cannot be used in a constructor. The section type has to be declared under the
  // same name that AddSurface is given.
  explicit SurfaceStandard(const Kind& kind, bool readOnly = false) {
    _Standard = ORKVar<ORKStandard>::Adopt(ORKStandard::Create("ANSI"));
    std::vector<ORKStandardColumn> columns{{"Name", ORKStdValueType_Text}};
    columns.insert(columns.end(), kind.Columns.begin(), kind.Columns.end());
    EXPECT_EQ(Values()->DeclareSectionType("SurfaceType", columns), S_OK);
    EXPECT_EQ(_Standard->SetUnits("in", "deg"), S_OK);
    EXPECT_EQ(_Standard->AddSurface("ANSI", "Default", kind.LateType, "SurfaceType", &_Node), S_OK);
    // Column 1 is the name, so Values[i] belongs in column i + 2 of row 1: for the shell, 0.125
    // goes to column 2 and the side 1 to column 3.
    for (std::size_t i = 0; i < kind.Values.size(); ++i)
      EXPECT_EQ(Values()->WriteCell(Section(), static_cast<int>(i) + 2, 1, kind.Values[i]), S_OK);
    // Comes last, so that the cells above are filled in before a read-only standard is locked.
    _Standard->SetReadOnly(readOnly);
  }
  ORKStandardValue* Values() const { return _Standard->Values(); }
  int Section() const { return Values()->FindSection("ANSI/Default"); }
  // Each call makes a new UI object on the same node, so a test that checks NotifyCount must keep
  // the one it gave to the panel.
  ORKVar<ORKStandardUIObject> UI() const {
    return ORKVar<ORKStandardUIObject>::Adopt(ORKStandardUIObject::Create(_Standard.Get(), _Node));
  }
  // Reads row 1 straight from the standard, past the panel and its UI object, so the tests see
  // what was really stored. A failed read is recorded as a test failure and a default cell is
  // returned.
  ORKStandardCellValue Cell(const char* column) const {
    ORKStandardCellValue v;
    EXPECT_EQ(Values()->ReadCell(Section(), Values()->FindColumn(Section(), column), 1, v), S_OK);
    return v;
  }

 private:
  ORKVar<ORKStandard> _Standard;
  ORKStandardObject* _Node = nullptr;
};

// What the host's editor does on selection: late type -> factory class -> creation export ->
// CreateEditor.
HRESULT CreateEditor(const char* lateType, ORKIStandardUIObject* ui, ORKDlgFrame* parent,
                     ORKDlgFrame** out) {
  // Without a factory for the late type, out is left untouched; the tests therefore start with a
  // null panel pointer.
  ORKVar<ORKIStandardUserEditorFactory> factory = EditorFactoryLookup::Find(lateType);
  if (!factory) return E_NOINTERFACE;
  return factory->CreateEditor(ui, parent, out);
}

// What the host does on OK: the panel's ORKIStandardUserFrame adapter commits it.
HRESULT Commit(ORKDlgFrame* panel) {
  // Goes through the interface and not the concrete panel class, so one helper serves all three
  // panels. A panel that does not offer the interface gives E_NOINTERFACE.
  ORKVar<ORKIStandardUserFrame> frame(static_cast<ORKBaseUnknown*>(panel));
  if (!frame) return E_NOINTERFACE;
  return frame->CommitModification();
}

// Widgets are named after their column plus a suffix, so "FirstOffset" is looked up as
// "FirstOffsetSpinner". The cast gives null when the widget found is of another kind.
ORKDlgSpinner* Spinner(ORKDialog* panel, const std::string& value) {
  return dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(panel, value + "Spinner"));
}

// Runs the same checks on all three kinds: the panel's class, name and parent, its resource names,
// and one labelled widget per column with the stored value in inches.
TEST(SurfacePanels, BuiltThroughTheDictionaryInTheStandardsUnits) {
  for (const Kind* kind : {&kShell, &kThick, &kThickSurface}) {
    SCOPED_TRACE(kind->Panel);
    SurfaceStandard s(*kind);
    auto ui = s.UI();
    ORKDlgFrame host(nullptr, "HostEditor", 1);
    ORKDlgFrame* panel = nullptr;
    ASSERT_EQ(CreateEditor(kind->LateType, ui.Get(), &host, &panel), S_OK);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetFather(), &host);
    EXPECT_STREQ(panel->IsA(), kind->Panel);
    EXPECT_EQ(panel->GetName(), ORKString(kind->Panel));
    auto* adapter = dynamic_cast<ORKVRTUIStdPanelAdapter*>(panel);
    ASSERT_NE(adapter, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(adapter->Problems().empty()) << adapter->Problems().front();
    EXPECT_EQ(panel->GetResourceFilename(0), ORKString(kind->Panel));
    // The qualified call bypasses the panel's override and asks the adapter itself for level 0.
    // That must equal the panel's level 1, because the panel puts its own resource in front and
    // shifts the adapter's levels by one.
    EXPECT_EQ(panel->GetResourceFilename(1),
              adapter->ORKVRTUIStdPanelAdapter::GetResourceFilename(0));
    for (std::size_t i = 0; i < kind->Columns.size(); ++i) {
      const std::string value = kind->Columns[i].Name.ConvertToUTF8();
      auto* label = dynamic_cast<ORKDlgLabel*>(ORKUserActions::Find(panel, value + "Label"));
      ASSERT_NE(label, nullptr) << value;
      ORKUnicodeString text;
      EXPECT_TRUE(ORKMsgCatalog::Lookup(kind->Panel, value + "Label", text)) << value;
      EXPECT_EQ(label->GetTitle(), text);
      // Grid rows follow the column order from 0; the name column gets no row, so the shell's
      // DefaultThickness is on row 0 and Side on row 1.
      EXPECT_EQ(label->GetGridConstraints().Row, static_cast<int>(i));
      // The shell's integer Side is shown as a combo, which has a test of its own; the spinner
      // checks below hold for real columns only.
      if (kind->Columns[i].Type != ORKStdValueType_Real) continue;
      ORKDlgSpinner* spinner = Spinner(panel, value);
      ASSERT_NE(spinner, nullptr) << value;
      EXPECT_EQ(spinner->GetUnit(), 48);  // inches
      EXPECT_DOUBLE_EQ(spinner->GetDisplayValue(), std::get<double>(kind->Values[i]));
      EXPECT_TRUE(spinner->HasRange());
      EXPECT_EQ(spinner->GetMin(), 0.0);
    }
  }
}

TEST(SurfacePanels, ShellSideIsAChoiceOfTheCatalogsLines) {
  SurfaceStandard s(kShell);
  auto ui = s.UI();
  ORKDlgFrame host(nullptr, "HostEditor", 1);
  ORKDlgFrame* panel = nullptr;
  ASSERT_EQ(CreateEditor("ORKStd_Shell", ui.Get(), &host, &panel), S_OK);
  auto* side = dynamic_cast<ORKDlgCombo*>(ORKUserActions::Find(panel, "SideCombo"));
  ASSERT_NE(side, nullptr);
  ASSERT_EQ(side->GetLineCount(), 2);
  ORKUnicodeString outside;
  ASSERT_TRUE(ORKMsgCatalog::Lookup("ORKPrtUIStdShellPanel", "Side.Outside", outside));
  EXPECT_EQ(side->GetLine(1), outside);
  EXPECT_EQ(side->GetSelect(), 1);
  ASSERT_TRUE(ORKUserActions::Choose(side, 0));
  EXPECT_EQ(Commit(panel), S_OK);
  EXPECT_EQ(std::get<int>(s.Cell("Side")), 0);
  EXPECT_DOUBLE_EQ(std::get<double>(s.Cell("DefaultThickness")), 0.125);
}

// Commits twice on one panel: first untouched, then with the first value changed. Only the second
// commit may write and notify.
TEST(SurfacePanels, CommitWritesTheUsersValuesInTheStandardsUnits) {
  for (const Kind* kind : {&kShell, &kThick, &kThickSurface}) {
    SCOPED_TRACE(kind->Panel);
    SurfaceStandard s(*kind);
    auto ui = s.UI();
    ORKDlgFrame host(nullptr, "HostEditor", 1);
    ORKDlgFrame* panel = nullptr;
    ASSERT_EQ(CreateEditor(kind->LateType, ui.Get(), &host, &panel), S_OK);
    // Nothing changed: nothing written.
    const long before = s.Values()->WriteCount();
    EXPECT_EQ(Commit(panel), S_OK);
    EXPECT_EQ(s.Values()->WriteCount(), before);
    EXPECT_EQ(ui->NotifyCount(), 0);

    const std::string first = kind->Columns[0].Name.ConvertToUTF8();
    // Entered in mm on purpose, to prove the conversion to the standard's inches. For the thick
    // panel this equals the 0.5 already stored, and one notification is expected there too.
    ASSERT_TRUE(ORKUserActions::Set(Spinner(panel, first), 12.7, "mm"));
    EXPECT_EQ(Commit(panel), S_OK);
    EXPECT_NEAR(std::get<double>(s.Cell(first.c_str())), 0.5, 1e-12);  // 12.7 mm in inches
    EXPECT_EQ(ui->NotifyCount(), 1);
    // Starts at 1 because column 0 was just edited; the other columns must keep their first
    // values. The thick panel has a single column, so the loop does nothing for it.
    for (std::size_t i = 1; i < kind->Columns.size(); ++i) {
      const std::string other = kind->Columns[i].Name.ConvertToUTF8();
      EXPECT_EQ(s.Cell(other.c_str()), kind->Values[i]) << other;
    }
  }
}

// The adapter's code reaches the host unchanged, and a commit that fails half-way leaves every
// value as it was.
TEST(SurfacePanels, FailedCommitIsReportedAndWritesNothing) {
  // The first case tests the undoing: FirstOffset may already be written when SecondOffset is
  // refused. Each case names the table method to fail and the column it fails for.
  const struct {
    const char* Case;
    const char* Method;
    const char* Column;
  } cases[] = {
      {"the second value cannot be written", "SetDoubleValue", "SecondOffset"},
      {"the first value cannot be written", "SetDoubleValue", "FirstOffset"},
      {"a value cannot be read back first", "GetDoubleValue", "SecondOffset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    SurfaceStandard s(kThickSurface);
    // Wraps the real UI object so that chosen calls on its table can be made to fail, while the
    // rest still reach the standard.
    auto ui = ScriptedUIObject::Make(s.UI());
    ORKDlgFrame host(nullptr, "HostEditor", 1);
    ORKDlgFrame* panel = nullptr;
    ASSERT_EQ(CreateEditor("ORKStd_ThickSurface", ui.Get(), &host, &panel), S_OK);
    ASSERT_TRUE(ORKUserActions::Set(Spinner(panel, "FirstOffset"), 2.0));
    ASSERT_TRUE(ORKUserActions::Set(Spinner(panel, "SecondOffset"), 3.0));
    // The failure is set only after the panel is built and edited, as building it has to read the
    // values, and the last case makes such a read fail.
    ui->Table().FailWith(c.Method, E_ACCESSDENIED, c.Column);
    EXPECT_EQ(Commit(panel), E_ACCESSDENIED);
    // The cells are read from the standard and not through the scripted table, so the failure set
    // above cannot disturb these checks.
    EXPECT_EQ(std::get<double>(s.Cell("FirstOffset")), 0.25);
    EXPECT_EQ(std::get<double>(s.Cell("SecondOffset")), 0.75);
    EXPECT_EQ(ui->Inner().NotifyCount(), 0);
  }
}

// The spinner shows the value but refuses the user's entry, so the commit finds nothing changed
// and answers S_OK rather than an error.
TEST(SurfacePanels, ReadOnlyStandardIsShownButNeverWritten) {
  SurfaceStandard s(kThick, true);
  auto ui = s.UI();
  ORKDlgFrame host(nullptr, "HostEditor", 1);
  ORKDlgFrame* panel = nullptr;
  ASSERT_EQ(CreateEditor("ORKStd_Thick", ui.Get(), &host, &panel), S_OK);
  ORKDlgSpinner* spinner = Spinner(panel, "DefaultThickness");
  ASSERT_NE(spinner, nullptr);
  EXPECT_DOUBLE_EQ(spinner->GetDisplayValue(), 0.5);
  EXPECT_FALSE(ORKUserActions::Set(spinner, 1.0));
  EXPECT_EQ(Commit(panel), S_OK);
  EXPECT_EQ(std::get<double>(s.Cell("DefaultThickness")), 0.5);
}

// Covers two failures of CreateEditor: no place for the result gives E_FAIL, and a failed
// allocation must give a negative HRESULT, a null result and no child left on the host.
TEST(SurfacePanels, FactoryWithoutMemoryOrOutPlace) {
  for (const Kind* kind : {&kShell, &kThick, &kThickSurface}) {
    SCOPED_TRACE(kind->Panel);
    SurfaceStandard s(*kind);
    auto ui = s.UI();
    ORKDlgFrame host(nullptr, "HostEditor", 1);
    ORKVar<ORKIStandardUserEditorFactory> factory = EditorFactoryLookup::Find(kind->LateType);
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->CreateEditor(ui.Get(), &host, nullptr), E_FAIL);
    ORKDlgFrame* panel = reinterpret_cast<ORKDlgFrame*>(&host);  // must be overwritten
    ORKFaultInjection::Arm(1);                                   // the panel's allocation
    // Only the call under test and the reading of the site stand between Arm and Disarm; the
    // checks wait until afterwards, so their own allocations stay out of the armed stretch.
    const HRESULT hr = factory->CreateEditor(ui.Get(), &host, &panel);
    const std::string site = ORKFaultInjection::FiredSite();
    ORKFaultInjection::Disarm();
    // Proves that the fault really fired in an allocation; without this, an error from some other
    // cause could pass for the one meant.
    EXPECT_EQ(site, "operator new");
    EXPECT_LT(hr, 0);
    EXPECT_EQ(panel, nullptr);
    EXPECT_TRUE(host.GetChildren().empty());
  }
}

// A value the resource does not describe is still shown, by its stored type.
TEST(SurfacePanels, ValuesTheResourceDoesNotDescribe) {
  // Works on a copy, so the shared kThick stays as it is. The additions go to both lists in the
  // same order, which puts Note in column 3 and Layers in column 4.
  Kind thick = kThick;
  thick.Columns.push_back({"Note", ORKStdValueType_Text});
  thick.Columns.push_back({"Layers", ORKStdValueType_Integer});
  thick.Values.push_back(ORKUnicodeString("cast parts"));
  thick.Values.push_back(3);
  SurfaceStandard s(thick);
  auto ui = s.UI();
  ORKDlgFrame host(nullptr, "HostEditor", 1);
  ORKDlgFrame* panel = nullptr;
  ASSERT_EQ(CreateEditor("ORKStd_Thick", ui.Get(), &host, &panel), S_OK);
  // With no description to follow, the stored type picks the widget: text gets an editor, an
  // integer gets a spinner.
  auto* note = dynamic_cast<ORKDlgEditor*>(ORKUserActions::Find(panel, "NoteEditor"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetText().ConvertToUTF8(), "cast parts");
  ORKDlgSpinner* layers = Spinner(panel, "Layers");
  ASSERT_NE(layers, nullptr);
  // The spinner works in doubles even for an integer column; the commit has to store an int again,
  // or the std::get<int> at the end would throw.
  EXPECT_EQ(layers->GetDisplayValue(), 3.0);
  ASSERT_TRUE(ORKUserActions::Type(note, "sheet metal"));
  ASSERT_TRUE(ORKUserActions::Set(layers, 4.0));
  EXPECT_EQ(Commit(panel), S_OK);
  EXPECT_EQ(std::get<ORKUnicodeString>(s.Cell("Note")).ConvertToUTF8(), "sheet metal");
  EXPECT_EQ(std::get<int>(s.Cell("Layers")), 4);
}

// The panel is made directly and not through the factory, so the test can call Build itself and
// read the problem it records. The failed build must leave no widgets behind.
TEST(SurfacePanels, MissingResourceIsReported) {
  TempCatalogs empty;  // a resource path with no panels folder
  SurfaceStandard s(kShell);
  auto ui = s.UI();
  ORKDlgFrame host(nullptr, "HostEditor", 1);
  auto* panel = new ORKPrtUIStdShellPanel(ui.Get(), &host, "ORKPrtUIStdShellPanel");
  EXPECT_EQ(panel->Build(), E_FAIL);
  ASSERT_EQ(panel->Problems().size(), 1u);
  EXPECT_NE(panel->Problems()[0].find("ORKPrtUIStdShellPanel.panel"), std::string::npos);
  EXPECT_TRUE(panel->GetChildren().empty());
  // With no widgets there is nothing to write, so a commit after the failed build still succeeds.
  EXPECT_EQ(panel->CommitModification(), S_OK);
}
}  // namespace
