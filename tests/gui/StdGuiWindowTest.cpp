// The window driven as a person would: tree clicks, typing into spin boxes and line edits, the
// OK / Apply / Revert buttons, the menu, the management dialog and the message boxes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <fstream>
#include <sstream>

#include "GuiTestSupport.h"
#include "ORKDlgFrame.h"
#include "StdEditorSession.h"
#include "StdGuiDialogBox.h"
#include "StdGuiRowDrawing.h"
#include "StdGuiSpinBox.h"
#include "StdGuiStandardTree.h"
#include "StdOpenStandard.h"
#include "WindowFixture.h"

namespace {
using Button = QMessageBox::StandardButton;

// Read in binary so that comparisons see the exact bytes, without line end conversion. A file that
// cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Names come in the model's order, so comparing with an earlier list also checks where a row was
// added, not just that it exists.
QStringList RowNames(StdGuiStandardTree& tree, const std::string& section) {
  QStringList names;
  const QModelIndex item = tree.IndexOf(section);
  for (int i = 0; i < tree.model()->rowCount(item); ++i)
    names << tree.model()->index(i, 0, item).data().toString();
  return names;
}

// The name of the drawing, kept as a dynamic property on the label. The tests pick single
// characters out of it by position: 9 for the option, 11 for the mode.
QString Icon(const WindowFixture& f) {
  return f.Control<QLabel>("PictureLabel").property("iconName").toString();
}

// The list is shared by the tests of the process, so it is emptied after the check; otherwise one
// test's warnings would be reported again by the next.
void ExpectNoQtWarnings() {
  EXPECT_TRUE(GuiTest::QtMessages::Warnings().isEmpty())
      << GuiTest::QtMessages::Warnings().join("\n").toStdString();
  GuiTest::QtMessages::Warnings().clear();
}
}  // namespace

TEST(StdGuiWindow, EditsARowOfEachKindAndFindsTheValuesAfterReloading) {
  // Typed is the text entered and Shown the number expected back, so the table also covers the
  // parsing of the text. Each row belongs to a different hole section.
  const struct {
    const char* Row;
    const char* Spinner;
    const char* Typed;
    double Shown;
    const char* Name;
  } rows[] = {
      {"TorvexMetric/SimpleHoleValues#3", "DiamSpinner", "3.75", 3.75, "M3 fine"},
      {"TorvexMetric/TaperedHoleValues#2", "TAngleSpinner", "1.5", 1.5, "1/4 NPT long"},
      {"TorvexMetric/CounterBoredHoleValues#3", "CBDepthSpinner", "3.25", 3.25, "M3 deep"},
      {"TorvexMetric/CounterSunkHoleValues#1", "CSDiamSpinner", "6.9", 6.9, "M3 wide"},
      {"TorvexMetric/CounterDrilledHoleValues#2", "CDDepthSpinner", "4.8", 4.8, "M4 deep"},
  };
  // No answers are given because no box is expected; the check on Texts() at the end confirms that
  // none appeared.
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Row);
    f.Select(r.Row);
    EXPECT_EQ(f.Window().Session().Node(), r.Row);
    // This reference belongs to the current editor. The click on OK below closes that editor, so
    // the spin box must not be used after it and is looked up anew for each row.
    auto& spin = f.Control<StdGuiSpinBox>(r.Spinner);
    ASSERT_TRUE(spin.isEnabled());
    GuiTest::TypeInto(spin, r.Typed);
    GuiTest::TypeInto(f.Control<QLineEdit>("DescEditor"), r.Name);
    EXPECT_TRUE(f.Window().EditorModified());
    GuiTest::Click(f.Button("OKButton"));
    EXPECT_EQ(f.Window().Editor(), nullptr) << "OK commits and closes the editor";
    EXPECT_FALSE(f.Window().EditorModified());
    // The address is made of section and number, not of the name, so the row is still found under
    // it after being renamed.
    ASSERT_TRUE(f.Window().Tree()->IndexOf(r.Row).isValid());
    EXPECT_EQ(f.Window().Tree()->IndexOf(r.Row).data().toString(), r.Name)
        << "the tree shows the new name";
  }
  EXPECT_TRUE(f.Window().Unsaved());
  EXPECT_TRUE(f.Window().isWindowModified());
  // OK only commits to the standard in memory; the file is written here, which clears the unsaved
  // state.
  f.Trigger("actionSave");
  EXPECT_FALSE(f.Window().Unsaved());

  // A new window over the saved file finds every value through the same panels.
  StdGuiMainWindow reloaded(StdOpenStandard::OpenFile(f.Path()));
  reloaded.show();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Row);
    ASSERT_TRUE(GuiTest::ClickNode(*reloaded.Tree(), r.Row));
    ASSERT_TRUE(reloaded.Editor());
    // Values are looked up in the second window's own editor, so they can only have come through
    // the saved file.
    EXPECT_DOUBLE_EQ(reloaded.Editor()->findChild<StdGuiSpinBox*>(r.Spinner)->value(), r.Shown);
    EXPECT_EQ(reloaded.Editor()->findChild<QLineEdit*>("DescEditor")->text(), r.Name);
  }
  EXPECT_EQ(boxes.Texts(), QStringList());
  ExpectNoQtWarnings();
}

TEST(StdGuiWindow, ManagementDialogAddsRefusesADuplicateAndRemoves) {
  // The panel's refusal of a duplicate, then the window's question before the remove.
  GuiTest::MessageBoxes boxes({Button::Ok, Button::Yes});
  WindowFixture f("metric.json");
  const std::string section = "TorvexMetric/SimpleHoleValues";
  StdGuiStandardTree& tree = *f.Window().Tree();
  // The list before any change is the yardstick for the whole test: M7 is expected after its last
  // entry, and the undo steps must lead back to exactly this.
  const QStringList before = RowNames(tree, section);
  ASSERT_EQ(before.size(), 13);
  f.Select(section);

  // Add "M7" as a copy of M6.
  GuiTest::Click(f.Control<QPushButton>("CreateButton"));
  StdGuiDialogBox* dialog = f.Window().Editor()->OpenDialogBox();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), "Add a hole size");
  GuiTest::TypeInto(*dialog->findChild<QLineEdit*>("Editor"), "M7");
  auto* list = dialog->findChild<QListWidget*>("ListStd");
  ASSERT_TRUE(list);
  // The dialog offers the same 13 sizes as the tree, as templates for the new one.
  ASSERT_EQ(list->count(), 13);
  const QList<QListWidgetItem*> m6 = list->findItems("M6", Qt::MatchExactly);
  ASSERT_EQ(m6.size(), 1);
  // The click goes to the viewport because visualItemRect gives viewport coordinates; sent to the
  // list itself, it would be off by the frame.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(m6[0]).center());
  GuiTest::Click(*dialog->findChild<QPushButton*>("DialogOK"));
  EXPECT_EQ(f.Window().Editor()->OpenDialogBox(), nullptr) << "the panel closes its dialog";
  // The new size goes to the end of the section, not into sorted order after M6.
  // QStringList(before) makes a copy, so the yardstick itself stays unchanged.
  EXPECT_EQ(RowNames(tree, section), QStringList(before) << "M7");
  EXPECT_TRUE(f.Window().Unsaved());

  // A name already in the list is refused with the panel's message; nothing is added.
  GuiTest::Click(f.Control<QPushButton>("CreateButton"));
  dialog = f.Window().Editor()->OpenDialogBox();
  ASSERT_TRUE(dialog);
  // M3 is one of the sizes already in the section, so OK leads to the refusal, which takes the
  // first scripted answer.
  GuiTest::TypeInto(*dialog->findChild<QLineEdit*>("Editor"), "M3");
  GuiTest::Click(*dialog->findChild<QPushButton*>("DialogOK"));
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].contains("already exists")) << boxes.Texts()[0].toStdString();
  EXPECT_EQ(boxes.Titles()[0], "Hole size not added");
  EXPECT_EQ(RowNames(tree, section), QStringList(before) << "M7");

  // Remove it again.
  GuiTest::Click(f.Control<QPushButton>("DeleteButton"));
  dialog = f.Window().Editor()->OpenDialogBox();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->windowTitle(), "Remove a hole size");
  list = dialog->findChild<QListWidget*>("ListStd");
  const QList<QListWidgetItem*> m7 = list->findItems("M7", Qt::MatchExactly);
  ASSERT_EQ(m7.size(), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(m7[0]).center());
  GuiTest::Click(*dialog->findChild<QPushButton*>("DialogOK"));
  // Texts() keeps growing over the test: entry 0 is the refusal from before, entry 1 the question
  // about the remove, answered with Yes.
  ASSERT_EQ(boxes.Texts().size(), 2);
  EXPECT_TRUE(boxes.Texts()[1].contains("Remove the size M7")) << boxes.Texts()[1].toStdString();
  EXPECT_EQ(f.Window().statusBar()->currentMessage(), "removed M7");
  EXPECT_EQ(RowNames(tree, section), before);
  // Unsaved is the history's word, not a comparison of texts: two steps since the file was read,
  // and none once both are undone.
  EXPECT_TRUE(f.Window().Unsaved());
  // The first undo takes back the remove, so M7 returns; the second takes back the add. The
  // refused duplicate left no step of its own, or two would not be enough.
  ASSERT_TRUE(f.Window().Undo());
  EXPECT_EQ(RowNames(tree, section), QStringList(before) << "M7");
  ASSERT_TRUE(f.Window().Undo());
  EXPECT_EQ(RowNames(tree, section), before);
  EXPECT_FALSE(f.Window().Unsaved()) << "the standard is as it was read";
  EXPECT_EQ(boxes.Unexpected(), 0);
  ExpectNoQtWarnings();
}

TEST(StdGuiWindow, ReadOnlyStandardShowsEverythingAndTakesNoChange) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("readonly.json");
  // Kept to prove at the end that looking around and trying to edit wrote nothing to the file.
  const std::string original = Bytes(f.Path());
  EXPECT_TRUE(f.Window().windowTitle().contains("read-only"));

  f.Select("TorvexReleased/SimpleHoleValues#1");
  auto& diam = f.Control<StdGuiSpinBox>("DiamSpinner");
  // Noted before the typing below, so the comparison does not depend on the number stored in the
  // standard.
  const double shown = diam.value();
  EXPECT_GT(shown, 0) << "the values are shown";
  EXPECT_FALSE(diam.isEnabled());
  EXPECT_FALSE(f.Window().Session().Editor()->IsEffectivelySensitive())
      << "the panel itself is insensitive";
  // Both a number and a text are typed into the insensitive panel; neither may arrive, and the
  // editor must not count as modified.
  GuiTest::TypeInto(diam, "9");
  GuiTest::TypeInto(f.Control<QLineEdit>("DescEditor"), "changed");
  EXPECT_DOUBLE_EQ(diam.value(), shown);
  EXPECT_FALSE(f.Window().EditorModified());
  EXPECT_FALSE(f.Button("OKButton").isEnabled());
  EXPECT_FALSE(f.Button("ApplyButton").isEnabled());

  f.Select("TorvexReleased/SimpleHoleValues");
  // Adding a size would change the standard too, so the button must not even open its dialog.
  GuiTest::Click(f.Control<QPushButton>("CreateButton"));
  EXPECT_EQ(f.Window().Editor()->OpenDialogBox(), nullptr);

  f.Select("TorvexReleased/Shell");
  EXPECT_FALSE(f.Control<StdGuiSpinBox>("DefaultThicknessSpinner").isEnabled());

  EXPECT_FALSE(f.Window().Unsaved());
  // close() returns true only if the window accepts the close event. With nothing unsaved it does
  // so without a question, which the empty list of texts confirms.
  EXPECT_TRUE(f.Window().close()) << "nothing to ask about";
  EXPECT_EQ(boxes.Texts(), QStringList());
  EXPECT_EQ(Bytes(f.Path()), original);
}

// Each question gets its own MessageBoxes in its own block, so every count of texts starts at zero
// and an answer cannot be used up by a different step.
TEST(StdGuiWindow, AsksBeforeLosingUncommittedValuesOrUnsavedChanges) {
  WindowFixture f("metric.json");
  const std::string original = Bytes(f.Path());
  f.Select("TorvexMetric/SimpleHoleValues#3");
  // Typed but not committed: from here on, leaving the row has to ask.
  GuiTest::TypeInto(f.Control<StdGuiSpinBox>("DiamSpinner"), "3.9");
  {
    // Cancel: the editor stays, with the value typed, and the tree on its node.
    GuiTest::MessageBoxes boxes({Button::Cancel});
    f.Select("TorvexMetric/SimpleHoleValues#4");
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].contains("Commit")) << boxes.Texts()[0].toStdString();
    // The row by its name, not by its path and number.
    EXPECT_TRUE(boxes.Texts()[0].contains("The values of M3 were changed"))
        << boxes.Texts()[0].toStdString();
    // Session and tree are checked separately, since the click has already aimed at row 4 and the
    // tree's selection must be brought back to row 3.
    EXPECT_EQ(f.Window().Session().Node(), "TorvexMetric/SimpleHoleValues#3");
    EXPECT_EQ(f.Window().Tree()->CurrentAddress(), "TorvexMetric/SimpleHoleValues#3");
    EXPECT_DOUBLE_EQ(f.Control<StdGuiSpinBox>("DiamSpinner").value(), 3.9);
  }
  {
    // No drops the typed 3.9 and lets the move to row 4 go on. As nothing reached the standard, it
    // has no unsaved change either.
    GuiTest::MessageBoxes boxes({Button::No});  // discard
    f.Select("TorvexMetric/SimpleHoleValues#4");
    EXPECT_EQ(f.Window().Session().Node(), "TorvexMetric/SimpleHoleValues#4");
    EXPECT_FALSE(f.Window().Unsaved());
  }
  GuiTest::TypeInto(f.Control<StdGuiSpinBox>("DiamSpinner"), "4.7");
  {
    // Yes commits 4.7 to row 4 before moving to row 5. The change is now in the standard but not
    // in the file, hence Unsaved.
    GuiTest::MessageBoxes boxes({Button::Yes});  // commit
    f.Select("TorvexMetric/SimpleHoleValues#5");
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(f.Window().Unsaved());
  }
  {
    GuiTest::MessageBoxes boxes({Button::Cancel});
    // Cancel makes the window ignore the close event, so close() returns false, the window stays
    // visible and the file keeps its old bytes.
    EXPECT_FALSE(f.Window().close());
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].contains("not saved")) << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(f.Window().isVisible());
    EXPECT_EQ(Bytes(f.Path()), original);
  }
  {
    // The same question reached through the menu: Save writes the file first, then the window
    // closes.
    GuiTest::MessageBoxes boxes({Button::Save});
    f.Trigger("actionQuit");
    EXPECT_FALSE(f.Window().isVisible());
  }
  const std::string saved = Bytes(f.Path());
  EXPECT_NE(saved, original);

  // Discarding on quit leaves the file as it was.
  StdGuiMainWindow again(StdOpenStandard::OpenFile(f.Path()));
  again.show();
  ASSERT_TRUE(GuiTest::ClickNode(*again.Tree(), "TorvexMetric/SimpleHoleValues#4"));
  // Row 4 holds 4.7, the value committed by answering Yes, which shows that the commit and the
  // save on quit both reached the file.
  EXPECT_DOUBLE_EQ(again.Editor()->findChild<StdGuiSpinBox*>("DiamSpinner")->value(), 4.7);
  GuiTest::TypeInto(*again.Editor()->findChild<StdGuiSpinBox*>("DiamSpinner"), "4.8");
  // Apply puts 4.8 into the standard, so closing asks about the unsaved change and not about
  // uncommitted values.
  GuiTest::Click(*again.findChild<QPushButton*>("ApplyButton"));
  {
    GuiTest::MessageBoxes boxes({Button::Discard});
    EXPECT_TRUE(again.close());
    EXPECT_EQ(boxes.Texts().size(), 1);
  }
  EXPECT_EQ(Bytes(f.Path()), saved);
}

TEST(StdGuiWindow, PanelsFollowTheirModesAnchorsAndButtons) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  // The countersunk row gives angle and diameter (mode 2): the depth is disabled.
  f.Select("TorvexMetric/CounterSunkHoleValues#1");
  EXPECT_FALSE(f.Control<StdGuiSpinBox>("CSDepthSpinner").isEnabled());
  EXPECT_TRUE(f.Control<StdGuiSpinBox>("CSDiamSpinner").isEnabled());
  // Only the start of the name is compared here; the characters for option and mode are checked on
  // their own, since they change with the controls.
  EXPECT_TRUE(Icon(f).startsWith("F_Hole3")) << Icon(f).toStdString();
  EXPECT_EQ(Icon(f).mid(11, 1), "2");  // the mode piece
  EXPECT_FALSE(f.Control<QLabel>("PictureLabel").pixmap().isNull())
      << "the drawing of the name is shown";
  auto& mode = f.Control<QComboBox>("ComboMode");
  EXPECT_EQ(mode.currentText(), "Angle & Diameter");
  mode.setFocus();
  // Home selects the first entry by keyboard, so the change takes the same way as a user's and
  // reaches the panel's handling of the mode.
  QTest::keyClick(&mode, Qt::Key_Home);  // "Depth & Angle"
  GuiTest::Settle();
  EXPECT_TRUE(f.Control<StdGuiSpinBox>("CSDepthSpinner").isEnabled());
  EXPECT_FALSE(f.Control<StdGuiSpinBox>("CSDiamSpinner").isEnabled());
  EXPECT_EQ(Icon(f).mid(11, 1), "0");
  EXPECT_TRUE(f.Window().EditorModified());

  // Revert builds the editor from the standard again.
  GuiTest::Click(f.Button("RevertButton"));
  // The mode switch was never committed, so building the editor anew brings back mode 2 as the
  // standard holds it.
  EXPECT_FALSE(f.Window().EditorModified());
  EXPECT_EQ(f.Control<QComboBox>("ComboMode").currentText(), "Angle & Diameter");

  // The tapered pipe threads are anchored at the top; the bottom button redraws the picture.
  f.Select("TorvexMetric/TaperedHoleValues#1");
  EXPECT_TRUE(f.Control<QRadioButton>("Top_Radio_Button").isChecked());
  EXPECT_EQ(Icon(f).mid(9, 1), "1");  // the option piece
  // The two buttons exclude each other, and the option character of the drawing's name goes from 1
  // to 0 with the switch.
  GuiTest::Click(f.Control<QRadioButton>("Bottom_Radio_Button"));
  EXPECT_TRUE(f.Control<QRadioButton>("Bottom_Radio_Button").isChecked());
  EXPECT_FALSE(f.Control<QRadioButton>("Top_Radio_Button").isChecked());
  EXPECT_EQ(Icon(f).mid(9, 1), "0");

  // Apply commits and shows what the standard now holds; the editor is clean again.
  GuiTest::TypeInto(f.Control<StdGuiSpinBox>("DiamSpinner"), "9.5");
  GuiTest::Click(f.Button("ApplyButton"));
  EXPECT_FALSE(f.Window().EditorModified());
  EXPECT_TRUE(f.Window().Unsaved());
  // The spin box is looked up again rather than kept from before the click, so the value is the
  // one shown after Apply.
  EXPECT_DOUBLE_EQ(f.Control<StdGuiSpinBox>("DiamSpinner").value(), 9.5);
  EXPECT_EQ(f.Window().Session().Node(), "TorvexMetric/TaperedHoleValues#1");

  // A node without an editor shows what it holds, read-only (the Units node has the window's
  // own editor).
  f.Select("TorvexMetric/Units/Length");
  EXPECT_EQ(f.Window().Editor(), nullptr);
  const QString info = f.Window().findChild<QLabel*>("EditorPlaceholder")->text();
  EXPECT_TRUE(info.contains("Length: mm")) << info.toStdString();
  EXPECT_FALSE(f.Button("OKButton").isEnabled());
  EXPECT_EQ(boxes.Texts(), QStringList());
  // The applied 9.5 is still unsaved, so closing asks. This second script answers with Discard,
  // after the first one has been checked to have seen no box.
  GuiTest::MessageBoxes quit({Button::Discard});
  f.Window().close();
}

TEST(StdGuiWindow, OpensAndSavesAsThroughTheMenu) {
  WindowFixture f("metric.json");
  const std::string copy = f.Folder() + "/copy.json";
  const std::string broken = f.Folder() + "/broken.json";
  // The text breaks off after its first member and so is not valid JSON. The temporary stream
  // closes at the end of the statement, so the file is complete on disk before it is opened.
  std::ofstream(broken) << "{ \"format\": \"torvex-standard\", ";
  QString next;
  // The lambda holds next by reference: each step sets the path first and then triggers the
  // action. An empty path stands for a cancelled dialog.
  f.Window().SetFileChooser([&next](bool, const QString&) { return next; });

  next = QString::fromStdString(copy);
  f.Trigger("actionSaveAs");
  // f.Path() remains the file the fixture opened, while FilePath() of the window moves to the
  // copy. The original therefore serves as the reference here and again further down.
  EXPECT_EQ(Bytes(copy), Bytes(f.Path()))
      << "an unchanged standard is saved as the bytes it was read from";
  EXPECT_EQ(f.Window().FilePath(), next);
  EXPECT_TRUE(f.Window().windowTitle().contains("copy.json"));

  f.Select("TorvexMetric/SimpleHoleValues#2");
  // Leaves a committed but unsaved change in the window, which makes the next two attempts to open
  // a file ask first.
  GuiTest::TypeInto(f.Control<StdGuiSpinBox>("DiamSpinner"), "2.95");
  GuiTest::Click(f.Button("OKButton"));
  {
    // A file that is no standard: the message names it, and the open standard stays.
    GuiTest::MessageBoxes boxes({Button::Discard, Button::Ok});
    next = QString::fromStdString(broken);
    f.Trigger("actionOpen");
    // The first text is the question about the unsaved 2.95, the second the message about the
    // unreadable file.
    ASSERT_EQ(boxes.Texts().size(), 2);
    EXPECT_TRUE(boxes.Texts()[1].contains("broken.json")) << boxes.Texts()[1].toStdString();
    EXPECT_EQ(f.Window().FilePath().toStdString(), copy);
  }
  {
    // The question comes once more although it was answered with Discard before: the failed open
    // kept the standard together with its unsaved change.
    GuiTest::MessageBoxes boxes({Button::Discard});
    next = QString::fromStdString(std::string(ORK_STANDARDS) + "/inch.json");
    f.Trigger("actionOpen");
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(f.Window().FilePath(), next);
    // The first top-level row of the tree is the standard itself, so its name shows which one is
    // open.
    EXPECT_EQ(f.Window().Tree()->model()->index(0, 0).data().toString(), "TorvexInch");
    EXPECT_FALSE(f.Window().Unsaved());
  }
  EXPECT_EQ(Bytes(copy), Bytes(f.Path())) << "the discarded change was never written";
  next.clear();  // a cancelled file dialog does nothing
  f.Trigger("actionOpen");
  EXPECT_EQ(f.Window().Tree()->model()->index(0, 0).data().toString(), "TorvexInch");
  ExpectNoQtWarnings();
}

TEST(StdGuiWindow, ButtonsActOnlyOnChangesAndACommitIsSaidWithCheckWarnings) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  // The management panel has nothing to commit or revert.
  f.Select("TorvexMetric/CounterBoredHoleValues");
  for (const char* b : {"OKButton", "ApplyButton", "RevertButton"})
    EXPECT_FALSE(f.Button(b).isEnabled()) << b;

  f.Select("TorvexMetric/CounterBoredHoleValues#5");
  for (const char* b : {"OKButton", "ApplyButton", "RevertButton"})
    EXPECT_FALSE(f.Button(b).isEnabled()) << b << " before any change";
  auto& bore = f.Control<StdGuiSpinBox>("CBDiamSpinner");
  // Kept to show that the refused input below leaves the value exactly as it was, not moved to the
  // lower limit 0.
  const double before = bore.value();
  EXPECT_TRUE(bore.toolTip().contains("takes 0 to")) << bore.toolTip().toStdString();
  // Out of range is refused, not clamped: the value stays and nothing counts as changed.
  GuiTest::TypeInto(bore, "-7");
  EXPECT_DOUBLE_EQ(f.Control<StdGuiSpinBox>("CBDiamSpinner").value(), before);
  // The refusal names both the allowed range and the value typed, and can be read from the spin
  // box itself without a message box.
  EXPECT_TRUE(bore.Refusal().startsWith("this field takes 0 to 1000000000 mm; -7 mm is outside"))
      << bore.Refusal().toStdString();
  EXPECT_FALSE(f.Window().EditorModified());

  // A 4 mm counterbore on a 5.5 mm hole commits as the panel does it, with check's warning.
  GuiTest::TypeInto(f.Control<StdGuiSpinBox>("CBDiamSpinner"), "4");
  for (const char* b : {"OKButton", "ApplyButton", "RevertButton"})
    EXPECT_TRUE(f.Button(b).isEnabled()) << b << " after a change";
  GuiTest::Click(f.Button("ApplyButton"));
  const std::string said = f.Window().statusBar()->currentMessage().toStdString();
  // Only the two ends of the message are compared: the name with the field, and the new value. The
  // old value between them is left open.
  EXPECT_NE(said.find("committed M5 (Counterbore diameter "), std::string::npos) << said;
  EXPECT_NE(said.find(" → 4 mm)"), std::string::npos) << said;
  // The check does not hold up the commit: 4 is not larger than 5.5, so the warning appears in its
  // label while the value 4 stays in the standard.
  const QString warned = f.Window().findChild<QLabel*>("CheckWarnings")->text();
  EXPECT_TRUE(warned.contains(
      "M5 (counterbored holes): Counterbore diameter 4 mm is not larger than the hole diameter 5.5 "
      "mm"))
      << warned.toStdString();
  EXPECT_DOUBLE_EQ(f.Control<StdGuiSpinBox>("CBDiamSpinner").value(), 4);
  // After Apply the editor matches the standard again, so the buttons go back to disabled although
  // the file is not saved yet.
  for (const char* b : {"OKButton", "ApplyButton", "RevertButton"})
    EXPECT_FALSE(f.Button(b).isEnabled()) << b << " after the commit";
  EXPECT_EQ(boxes.Texts(), QStringList());
  GuiTest::MessageBoxes quit({Button::Discard});
  f.Window().close();
}

TEST(StdGuiWindow, TheDrawingScalesToItsPaneAndReadOnlyTextKeepsItsContrast) {
  {
    GuiTest::MessageBoxes boxes({});
    WindowFixture f("metric.json");
    // Deliberately small, so that the drawing has to shrink to fit without scroll bars.
    f.Window().resize(800, 560);
    f.Select("TorvexMetric/CounterDrilledHoleValues#1");
    GuiTest::Settle();
    auto* area = f.Window().findChild<QScrollArea*>("EditorArea");
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "the drawing is cut off";
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "the drawing is cut off";
    auto& picture = f.Control<QLabel>("PictureLabel");
    // The label's lower right corner in viewport coordinates. If it lies within the viewport's
    // width and height, the drawing is not cut off on those sides.
    const QPoint corner =
        picture.mapTo(area->viewport(), QPoint(picture.width(), picture.height()));
    EXPECT_LE(corner.y(), area->viewport()->height());
    EXPECT_LE(corner.x(), area->viewport()->width());
    ASSERT_FALSE(picture.pixmap().isNull());
    // The label fitting is not enough: a pixmap larger than its label would be clipped inside it.
    EXPECT_LE(picture.pixmap().height(), picture.height());
    EXPECT_LE(picture.pixmap().width(), picture.width());
    // The row drawn under the panel shares its pane and shrinks with it.
    QWidget& row = *f.Window().RowDrawing();
    ASSERT_TRUE(row.isVisible());
    EXPECT_LE(row.mapTo(area->viewport(), QPoint(row.width(), row.height())).y(),
              area->viewport()->height());
    // Given room again, it grows back.
    const int small = picture.pixmap().width();
    f.Window().resize(1600, 1200);
    GuiTest::Settle();
    EXPECT_GT(f.Control<QLabel>("PictureLabel").pixmap().width(), small);
  }
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("readonly.json");
  f.Select("TorvexReleased/SimpleHoleValues#4");
  const QPalette p = f.Window().Editor()->palette();
  // A read-only panel is disabled as a whole, so Qt paints it with the Disabled colours. These
  // must equal the Active ones, or the values would be greyed out.
  EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Active, QPalette::Text));
  EXPECT_EQ(p.color(QPalette::Disabled, QPalette::WindowText),
            p.color(QPalette::Active, QPalette::WindowText));
}

// Someone else saved the file: the window says so and offers to save elsewhere or reload; a
// second window on a file is told who has it open.
TEST(StdGuiWindow, OffersReloadOrSaveElsewhereWhenTheFileChangedOnDisk) {
  WindowFixture f("metric.json");
  {
    // Opened on the same path while the fixture's window still has it. The block ends its life
    // before the file is changed below.
    StdGuiMainWindow second(StdOpenStandard::OpenFile(f.Path()));
    EXPECT_TRUE(second.statusBar()->currentMessage().contains(" is also open in "))
        << second.statusBar()->currentMessage().toStdString();
  }
  const std::string other = f.Folder() + "/other.json";
  f.Window().SetFileChooser([&](bool, const QString&) { return QString::fromStdString(other); });
  // Commits a new diameter through the panel but does not save, so each call leaves the window
  // with an unsaved change.
  auto edit = [&f](const char* diameter) {
    f.Select("TorvexMetric/SimpleHoleValues#2");
    GuiTest::TypeInto(f.Control<StdGuiSpinBox>("DiamSpinner"), diameter);
    GuiTest::Click(f.Button("OKButton"));
  };
  edit("2.95");
  // One more newline makes the bytes differ from those the window read, while the JSON stays valid
  // and can be loaded again later.
  const std::string theirs = Bytes(f.Path()) + "\n";
  std::ofstream(f.Path(), std::ios::binary) << theirs;
  {
    // Save here means saving elsewhere: the path comes from the file chooser set above, the other
    // person's file keeps its bytes, and the window goes on with the new file.
    GuiTest::MessageBoxes boxes({Button::Save});
    f.Trigger("actionSave");
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].contains("changed by someone else"))
        << boxes.Texts()[0].toStdString();
    EXPECT_EQ(Bytes(f.Path()), theirs);
    EXPECT_EQ(f.Window().FilePath().toStdString(), other);
    EXPECT_NE(Bytes(other).find("2.95"), std::string::npos);
    EXPECT_FALSE(f.Window().Unsaved());
  }
  edit("2.85");
  // The window's file is now other.json, so this is the one that has to change for the next
  // conflict.
  std::ofstream(other, std::ios::binary) << theirs;
  {
    // Reset chooses the reload: the 2.85 just committed is given up, and the file is left as the
    // other person wrote it.
    GuiTest::MessageBoxes boxes({Button::Reset});
    f.Trigger("actionSave");
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(Bytes(other), theirs);
    EXPECT_FALSE(f.Window().Unsaved()) << "reloaded: the window holds what the file holds";
  }
  edit("2.75");
  // No answer is scripted, as no question is expected: the reload made the bytes on disk the ones
  // the window knows, so they no longer count as a foreign change.
  f.Trigger("actionSave");
  EXPECT_NE(Bytes(other).find("2.75"), std::string::npos) << "after a reload the save goes through";
  ExpectNoQtWarnings();
}
