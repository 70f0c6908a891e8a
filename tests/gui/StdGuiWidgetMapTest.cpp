// The widgets of small toolkit trees built here: placed by the grid constraints, spinners in
// their unit, every input a user action, and titles, states, sensitivity and visibility
// following the toolkit after each action; a dialog box is a modal window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "GuiTestSupport.h"
#include "ORKDlgCombo.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgLabel.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSpinner.h"
#include "StdGuiDialogBox.h"
#include "StdGuiDialogView.h"
#include "StdGuiIcons.h"
#include "StdGuiSpinBox.h"
#include "StdGuiWidgetMap.h"

namespace {
// Holds a toolkit tree and the view over it for one test. A test hangs objects under Root and sets
// their callbacks first, then calls Show, because View is null until then. The children are made
// with plain new under a parent object, and no test deletes them.
struct Tree {
  std::unique_ptr<ORKDlgFrame> Root{new ORKDlgFrame(nullptr, "Root", 1)};
  // Declared before View, which is given it on construction, so the icons are still alive when the
  // view goes.
  StdGuiIcons Icons;
  std::unique_ptr<StdGuiDialogView> View;
  std::vector<bool> Edits;  // the hook's edit flag of each action, in order
  // The messages of the actions whose result tested false, in order. Such an action has its entry
  // in Edits as well, since the hook records the flag before it looks at the result.
  std::vector<std::string> Refusals;

  // Builds the widgets from the tree as it stands at this call. The hook is set before the window
  // is shown and keeps this object's address, so a Tree must stay where it was made.
  void Show() {
    View = std::make_unique<StdGuiDialogView>(*Root, Icons, nullptr);
    View->SetActionHook([this](const ORKActionResult& r, bool edit) {
      Edits.push_back(edit);
      if (!r) Refusals.push_back(r.Message);
    });
    View->show();
  }
  // Finds the widget that shows a toolkit object and casts it to the class the test expects. A
  // widget of another class gives null, as does an object without a widget. Show must have run.
  template <class W>
  W* Widget(const ORKDialog* o) const {
    return dynamic_cast<W*>(View->WidgetOf(o));
  }
  ~Tree() {
    View.reset();  // the widgets go before the toolkit objects they show
    Root.reset();
  }
};

// A widget's place in a grid. The defaulted comparison lets one EXPECT_EQ check row, column and
// both spans together.
struct Cell {
  int Row, Column, RowSpan, ColumnSpan;
  bool operator==(const Cell&) const = default;
};

// Reads a widget's place back from the Qt layout. A widget that is not in the grid keeps -1 in all
// four fields, so it can equal no real place and the comparison fails cleanly.
Cell CellOf(QGridLayout& grid, QWidget* w) {
  Cell c{-1, -1, -1, -1};
  const int index = grid.indexOf(w);
  if (index >= 0) grid.getItemPosition(index, &c.Row, &c.Column, &c.RowSpan, &c.ColumnSpan);
  return c;
}
}  // namespace

TEST(StdGuiWidgetMap, PlacesChildrenByTheirGridConstraints) {
  Tree t;
  auto* caption = new ORKDlgLabel(t.Root.get(), "Caption", 0);
  caption->SetGridConstraints(0, 0, 1, 1, 30);
  caption->SetTitle("Length");
  auto* size = new ORKDlgSpinner(t.Root.get(), "Size", 0x60000);
  size->SetGridConstraints(0, 1, 1, 2, StdGuiWidgetMap::StickLeft | StdGuiWidgetMap::StickTop);
  auto* inner = new ORKDlgFrame(t.Root.get(), "Inner", 1);
  inner->SetGridConstraints(1, 0, 1, 3, 30);
  inner->SetTitle("Group");
  auto* go = new ORKDlgPushButton(inner, "Go", 0);
  go->SetGridConstraints(0, 0, 1, 1, 30);
  // Gets no constraints on purpose. The placed children take rows 0 and 1, so this one is expected
  // in row 2.
  auto* loose = new ORKDlgPushButton(t.Root.get(), "Loose", 0);
  t.Root->SetGridRowResizable(1);
  t.Root->SetGridColumnResizable(2);
  t.Show();

  QGridLayout* grid = StdGuiWidgetMap::Grid(t.View->WidgetOf(t.Root.get()));
  ASSERT_TRUE(grid);
  EXPECT_EQ(CellOf(*grid, t.View->WidgetOf(caption)), (Cell{0, 0, 1, 1}));
  EXPECT_EQ(CellOf(*grid, t.View->WidgetOf(size)), (Cell{0, 1, 1, 2}));
  EXPECT_EQ(CellOf(*grid, t.View->WidgetOf(inner)), (Cell{1, 0, 1, 3}));
  EXPECT_EQ(CellOf(*grid, t.View->WidgetOf(loose)).Row, 2)
      << "unplaced children go under the placed ones";
  // A child stuck to one side of an axis is aligned to that side, while the caption below, with
  // 30, has no alignment and so fills its cell.
  EXPECT_EQ(grid->itemAt(grid->indexOf(t.View->WidgetOf(size)))->alignment(),
            Qt::AlignLeft | Qt::AlignTop);
  EXPECT_EQ(grid->itemAt(grid->indexOf(t.View->WidgetOf(caption)))->alignment(), Qt::Alignment());
  // A row or column marked resizable gets stretch 1 and the others stay at 0, so spare room goes
  // to row 1 and column 2.
  EXPECT_EQ(grid->rowStretch(1), 1);
  EXPECT_EQ(grid->rowStretch(0), 0);
  EXPECT_EQ(grid->columnStretch(2), 1);
  EXPECT_EQ(t.View->WidgetOf(go)->parentWidget(), t.View->WidgetOf(inner));
  EXPECT_EQ(t.Widget<QGroupBox>(inner)->title(), "Group");
  EXPECT_EQ(t.Widget<QLabel>(caption)->text(), "Length");
  EXPECT_EQ(t.View->WidgetOf(size)->objectName(), "Size");

  // Each axis is worked out by itself. Two opposite sides cancel to no alignment on that axis, so
  // left, right and vertical centring together leave just AlignVCenter. A value of 0 fills the
  // cell like 30 does.
  const struct {
    int Justification;
    Qt::Alignment Expected;
  } cases[] = {
      {30, {}},  // stuck to all four sides: fills the cell
      {126, {}},
      {0, {}},
      {StdGuiWidgetMap::StickLeft, Qt::AlignLeft},
      {StdGuiWidgetMap::StickRight | StdGuiWidgetMap::StickBottom,
       Qt::AlignRight | Qt::AlignBottom},
      {StdGuiWidgetMap::CentreHorizontally, Qt::AlignHCenter},
      {StdGuiWidgetMap::StickLeft | StdGuiWidgetMap::StickRight | StdGuiWidgetMap::CentreVertically,
       Qt::AlignVCenter},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StdGuiWidgetMap::Alignment(c.Justification), c.Expected) << c.Justification;
}

TEST(StdGuiWidgetMap, SpinBoxShowsTheSpinnerInItsUnitAndSetsThroughTheToolkit) {
  Tree t;
  auto* length = new ORKDlgSpinner(t.Root.get(), "Length", 0x60000);
  length->SetUnit(48);  // in
  // The toolkit holds metres and the box shows inches: 0.254 / 0.0254 = 10 for the maximum and
  // 0.00254 / 0.0254 = 0.1 for the step.
  length->SetMinMaxStep(0, 0.254, 0.00254, 0);
  length->SetValue(0.0254, 1);
  auto* angle = new ORKDlgSpinner(t.Root.get(), "Angle", 0x60000);
  angle->SetUnit(12);  // deg
  // Angles are held in radians, so pi / 2 must come out as 90 deg.
  angle->SetValue(3.14159265358979323846 / 2, 1);
  // Counts the modify notifications of the length spinner. It tells whether typing went through
  // the toolkit, not just into the widget's text.
  int modified = 0;
  t.Root->AddCallback(
      length, length->GetSpinnerModifyNotification(),
      [&modified](ORKCommand*, ORKNotification*, ORKCommandClientData) { ++modified; }, nullptr);
  t.Show();

  auto* box = t.Widget<StdGuiSpinBox>(length);
  ASSERT_TRUE(box);
  EXPECT_DOUBLE_EQ(box->value(), 1);
  EXPECT_EQ(box->suffix(), " in");
  EXPECT_DOUBLE_EQ(box->minimum(), 0);
  EXPECT_DOUBLE_EQ(box->maximum(), 10);
  EXPECT_DOUBLE_EQ(box->singleStep(), 0.1);
  EXPECT_EQ(box->text(), "1 in");
  EXPECT_EQ(t.Widget<StdGuiSpinBox>(angle)->text(), "90 deg");

  // 2.5 in times 0.0254 is 0.0635 m, set with one notification.
  GuiTest::TypeInto(*box, "2.5");
  EXPECT_DOUBLE_EQ(length->GetValue(), 0.0635);
  EXPECT_EQ(modified, 1);
  GuiTest::TypeInto(*box, "99");  // beyond the range: refused, never clamped
  EXPECT_DOUBLE_EQ(length->GetValue(), 0.0635);
  EXPECT_EQ(box->text(), "2.5 in");
  // One entry after two inputs: the 99 was turned down before it became an action, so the hook did
  // not hear of it.
  EXPECT_EQ(t.Edits, (std::vector<bool>{true}));
  EXPECT_TRUE(box->toolTip().contains("takes 0 to 10 in")) << box->toolTip().toStdString();

  // A program's value is shown as it is, even outside the range.
  length->SetValue(1.0, 1);
  // The value was set by the program and not through a widget, so no action brings the box up to
  // date and the test must ask for it. 1 m / 0.0254 is about 39.37 in, well above the maximum of
  // 10.
  t.View->Sync();
  EXPECT_NEAR(box->value(), 39.3700787401575, 1e-9);
}

TEST(StdGuiWidgetMap, WidgetsFollowTheToolkitAfterEveryAction) {
  Tree t;
  auto* caption = new ORKDlgLabel(t.Root.get(), "Caption", 0);
  auto* name = new ORKDlgEditor(t.Root.get(), "Name", 0);
  auto* group = new ORKDlgFrame(t.Root.get(), "Group", 1);
  auto* a = new ORKDlgRadioButton(group, "A", 0);
  auto* b = new ORKDlgRadioButton(group, "B", 0);
  auto* combo = new ORKDlgCombo(t.Root.get(), "Mode", 0x200000);
  const ORKUnicodeString lines[] = {"first", "second"};
  combo->SetLine(lines, 2, -1, 0x40);
  combo->SetSelect(0, 0);
  // Picking A renames the caption and hides B; typing a name makes the group insensitive.
  t.Root->AddCallback(
      a, a->GetRadBModifyNotification(),
      [&](ORKCommand*, ORKNotification*, ORKCommandClientData) {
        // The callbacks touch toolkit objects and no widget. That the label and the button change
        // on screen shows that the view reads the tree again after an action.
        caption->SetTitle("Chosen A");
        b->SetVisibility(ORKDlgHide);
      },
      nullptr);
  t.Root->AddCallback(
      name, name->GetEditModifyNotification(),
      [&](ORKCommand*, ORKNotification*, ORKCommandClientData) {
        group->SetSensitivity(ORKDlgInsensitive);
      },
      nullptr);
  t.Show();

  GuiTest::Click(*t.View->WidgetOf(a));
  EXPECT_EQ(a->GetState(), ORKDlgRadioChecked);
  EXPECT_TRUE(t.Widget<QRadioButton>(a)->isChecked());
  EXPECT_EQ(t.Widget<QLabel>(caption)->text(), "Chosen A");
  // isHidden tells that the widget itself was hidden, which isVisible would not tell apart from a
  // hidden parent.
  EXPECT_TRUE(t.View->WidgetOf(b)->isHidden());

  GuiTest::TypeInto(*t.Widget<QLineEdit>(name), "M7");
  EXPECT_EQ(name->GetText().ConvertToUTF8(), "M7");
  // The group was made insensitive by the callback. The button A inside it has no setting of its
  // own changed, yet it is disabled with its frame, while the combo outside stays enabled.
  EXPECT_FALSE(t.View->WidgetOf(group)->isEnabled());
  EXPECT_FALSE(t.View->WidgetOf(a)->isEnabled()) << "insensitive through its frame";
  EXPECT_TRUE(t.View->WidgetOf(combo)->isEnabled());

  auto* modes = t.Widget<QComboBox>(combo);
  ASSERT_EQ(modes->count(), 2);
  EXPECT_EQ(modes->itemText(1), "second");
  modes->setFocus();
  QTest::keyClick(modes, Qt::Key_Down);
  GuiTest::Settle();
  EXPECT_EQ(combo->GetSelect(), 1);
  // The toolkit refuses what the screen would not allow (a late click on the hidden button).
  t.View->Act(
      b, t.View->WidgetOf(b), [b] { return ORKUserActions::Click(b); }, true);
  EXPECT_EQ(b->GetState(), ORKDlgRadioUnchecked);
  // Exactly one refusal in the whole test, so the click on A, the typed name and the key press
  // before it were all accepted.
  ASSERT_EQ(t.Refusals.size(), 1u);
  EXPECT_NE(t.Refusals[0].find("hidden"), std::string::npos) << t.Refusals[0];
  EXPECT_TRUE(GuiTest::QtMessages::Warnings().isEmpty())
      << GuiTest::QtMessages::Warnings().join("\n").toStdString();
}

TEST(StdGuiWidgetMap, DialogBoxIsAModalWindowThatTellsTheToolkitOnly) {
  Tree t;
  auto* open = new ORKDlgPushButton(t.Root.get(), "Open", 0);
  // Set by the Open callback and cleared by the OK callback. Both hold it by reference, as they do
  // the pressed list, so these locals must outlive the clicks.
  ORKDlgDialog* box = nullptr;
  std::vector<std::string> pressed;
  t.Root->AddCallback(
      open, open->GetPushBActivateNotification(),
      [&](ORKCommand*, ORKNotification*, ORKCommandClientData) {
        box = new ORKDlgDialog(t.Root.get(), "Box", 0x3000201);
        box->SetTitle("Pick one");
        auto* field = new ORKDlgEditor(box, "Field", 0);
        field->SetGridConstraints(0, 0, 1, 1, 30);
        box->SetVisibility(ORKDlgShow);
        // Makes a callback that records one word. The word is captured by value because the
        // callback runs after note has returned; the list belongs to the test and can be held by
        // reference.
        auto note = [&pressed](const char* what) {
          return [&pressed, what](ORKCommand*, ORKNotification*, ORKCommandClientData) {
            pressed.push_back(what);
          };
        };
        t.Root->AddCallback(box, box->GetDiaCANCELNotification(), note("cancel"), nullptr);
        t.Root->AddCallback(box, box->GetWindCloseNotification(), note("close"), nullptr);
        t.Root->AddCallback(
            box, box->GetDiaOKNotification(),
            [&](ORKCommand*, ORKNotification*, ORKCommandClientData) {
              pressed.push_back("ok");
              // The notification comes from the box itself, so its destruction is asked for as a
              // delayed one instead of deleting it in the middle of its own call. The pointer is
              // cleared at once so that nothing uses it afterwards.
              box->RequestDelayedDestruction();
              box = nullptr;
            },
            nullptr);
      },
      nullptr);
  t.Show();

  GuiTest::Click(*t.View->WidgetOf(open));
  StdGuiDialogBox* window = t.View->OpenDialogBox();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(window->windowTitle(), "Pick one");
  GuiTest::TypeInto(*window->findChild<QLineEdit*>("Field"), "x");
  // Two actions so far, the click on Open and the typing in the box, and both carry false.
  EXPECT_EQ(t.Edits, (std::vector<bool>{false, false}))
      << "a dialog box's input edits no value of the editor";

  GuiTest::Click(*window->findChild<QPushButton*>("DialogCancel"));
  // Cancel and the window's close button just send their notifications. Neither callback takes the
  // box down, so the same window must still be open afterwards.
  window->close();
  EXPECT_EQ(pressed, (std::vector<std::string>{"cancel", "close"}));
  EXPECT_EQ(t.View->OpenDialogBox(), window) << "the toolkit's owner did not close it";

  box->SetOKSensitivity(ORKDlgInsensitive);
  // The sensitivity was changed from outside an action, so the button follows after a Sync.
  t.View->Sync();
  EXPECT_FALSE(window->findChild<QPushButton*>("DialogOK")->isEnabled());
  box->SetOKSensitivity(ORKDlgSensitive);
  t.View->Sync();
  GuiTest::Click(*window->findChild<QPushButton*>("DialogOK"));
  EXPECT_EQ(pressed.back(), "ok");
  // The callback cleared the pointer, and the view must have dropped the window by the time the
  // click returns.
  EXPECT_EQ(box, nullptr);
  EXPECT_EQ(t.View->OpenDialogBox(), nullptr) << "gone with its toolkit object";
}
