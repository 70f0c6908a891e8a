// The standard's tree over its model: rows read from the table when asked for (no row node made),
// addresses both ways, a filter that follows rows added and removed, the current node following
// its row through adds, removes and undo, and the window's unsaved state from the history.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "ORKLiveCounter.h"
#include "ORKStandard.h"
#include "StdEditorSession.h"
#include "StdGuiStandardModel.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTableModel.h"
#include "StdGuiTableView.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "StdSectionTable.h"
#include "WindowFixture.h"

namespace {
using Button = QMessageBox::StandardButton;
// One section serves the model and tree tests below. Addresses of its rows are this path, then "#"
// and the row's number, counted from 1.
const std::string kSimple = "TorvexMetric/SimpleHoleValues";

// Opens the file straight from the standards folder, with no window around it. The caller owns the
// result. The tests declare it before the model, so the standard outlives the model that points
// into it.
std::unique_ptr<StdOpenStandard> Metric() {
  return StdOpenStandard::OpenFile(std::string(ORK_STANDARDS) + "/metric.json");
}

// What the model shows under a section, as "address name" lines.
std::vector<std::string> Shown(const StdGuiStandardModel& m, const std::string& section) {
  // Goes through the model's own rowCount, index and AddressOf, so under a filter it lists the
  // kept rows alone, in the order the model gives them.
  std::vector<std::string> lines;
  const QModelIndex s = m.IndexOf(section);
  for (int i = 0; i < m.rowCount(s); ++i) {
    const QModelIndex row = m.index(i, 0, s);
    lines.push_back(m.AddressOf(row) + " " + row.data().toString().toStdString());
  }
  return lines;
}

// The same worked out from the table: the rows whose name holds text.
std::vector<std::string> Expected(ORKStandard& standard, const std::string& section,
                                  const QString& text) {
  // Reads the names straight from the stored values, past the model, so that the two lists can
  // disagree. The number in an address is the stored row's: a kept row that stands ninth in the
  // table is "#9", whatever its place among the rows shown.
  std::vector<std::string> lines;
  ORKStandardValue& v = *standard.Values();
  const int s = v.FindSection(section);
  for (int r = 1; r <= v.RowCount(s); ++r) {
    const std::string name = v.RowName(s, r).ConvertToUTF8();
    // An empty text is contained in any name, so Expected with QString() gives the whole section.
    // Case is ignored: "m2" keeps both "M2" and "M24".
    if (QString::fromStdString(name).contains(text, Qt::CaseInsensitive))
      lines.push_back(section + "#" + std::to_string(r) + " " + name);
  }
  return lines;
}

// A complete row for InsertRow: the values of an existing row of kSimple with the name, which is
// value 0, replaced. Tests can then add a row without knowing the section's other columns.
std::vector<ORKStandardCellValue> Copy(ORKStandard& standard, int row, const char* name) {
  ORKStandardValue& v = *standard.Values();
  std::vector<ORKStandardCellValue> values = v.ReadRow(v.FindSection(kSimple), row);
  values[0] = ORKUnicodeString(name);
  return values;
}
}  // namespace

TEST(StdGuiStandardModel, ReadsRowsFromTheTableAndMakesNoRowNode) {
  std::unique_ptr<StdOpenStandard> open = Metric();
  StdGuiStandardModel model(nullptr);
  model.Show(&open->Standard());
  // Counted after Show, so that what the model makes when it is shown is left out and a node made
  // while rows are read would be seen.
  const long live = ORKLiveCounter::Live();
  EXPECT_EQ(Shown(model, kSimple), Expected(open->Standard(), kSimple, QString()));
  EXPECT_EQ(ORKLiveCounter::Live(), live) << "rows are read, not made into nodes";

  const QModelIndex root = model.index(0, 0);
  EXPECT_EQ(root.data().toString(), "TorvexMetric");
  // The standard's root is the single top-level node, so a second one must not be found.
  EXPECT_FALSE(model.index(1, 0).isValid());
  // Every node's address leads back to it, and its parent to its parent.
  const QModelIndex section = model.IndexOf(kSimple);
  ASSERT_TRUE(section.isValid());
  EXPECT_EQ(model.parent(section), root);
  const QModelIndex last = model.index(model.rowCount(section) - 1, 0, section);
  EXPECT_EQ(model.IndexOf(model.AddressOf(last)), last);
  EXPECT_EQ(model.parent(last), section);
  EXPECT_FALSE(model.hasChildren(last));
  EXPECT_EQ(model.IndexOf("TorvexMetric/Units").data(StdGuiStandardModel::AddressRole).toString(),
            "TorvexMetric/Units");
  // The bad addresses built from this count lie on both sides of the range: "#0" is below the
  // first row, and the count with a "0" behind it is ten times too far (13 rows give "#130"). The
  // others lack a number, have one that does not parse, or name a node without such rows.
  const std::string rows = std::to_string(model.rowCount(section));
  for (const std::string& bad :
       {kSimple + "#0", kSimple + "#" + rows + "0", kSimple + "#", kSimple + "#x",
        std::string("TorvexMetric/Nothing#1"), std::string("TorvexMetric/Units#1"), std::string()})
    EXPECT_FALSE(model.IndexOf(bad).isValid()) << bad;
  // The last row's number is still good: the range is 1 to the row count, both included.
  EXPECT_TRUE(model.IndexOf(kSimple + "#" + rows).isValid());
}

TEST(StdGuiStandardModel, AFilterFollowsRowsAddedRemovedAndUndone) {
  std::unique_ptr<StdOpenStandard> open = Metric();
  ORKStandard& standard = open->Standard();
  ORKStandardValue& v = *standard.Values();
  const int s = v.FindSection(kSimple);
  StdGuiStandardModel model(nullptr);
  // Qt's own checks of a model, after every signal it sends; each fault is a Qt warning.
  GuiTest::QtMessages::Warnings().clear();
  // Attached before Show, so the tester also watches the model being filled, not just the changes
  // after it.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  model.Show(&standard);
  ASSERT_GT(model.SetFilter("m2"), 0);
  ASSERT_TRUE(model.Kept(model.IndexOf(kSimple)));
  EXPECT_FALSE(model.Kept(model.IndexOf("TorvexMetric/Units")));

  StdHistory& history = open->History();
  // The row numbers count on the steps before them, so the order matters. With M2 stored first,
  // the adds give "M2 first", M2, M9 and so on; erasing row 1 takes "M2 first" away, and M9 is
  // then row 2, which the last step erases.
  const struct {
    const char* What;
    std::function<void()> Change;
  } changes[] = {
      {"a kept row first", [&] { v.InsertRow(s, 1, Copy(standard, 1, "M2 first")); }},
      {"a row not kept", [&] { v.InsertRow(s, 3, Copy(standard, 1, "M9")); }},
      {"a kept row last", [&] { v.InsertRow(s, v.RowCount(s) + 1, Copy(standard, 1, "M2 last")); }},
      {"a kept row removed", [&] { v.EraseRow(s, 1); }},
      {"a row not kept removed", [&] { v.EraseRow(s, 2); }},
  };
  // Each change is a history step of its own, so the undo loop below passes back through the same
  // states one at a time.
  for (const auto& c : changes) {
    SCOPED_TRACE(c.What);
    history.Begin(c.What);
    c.Change();
    history.Commit();
    // A row's name is written after the row is added: the window syncs after every change.
    model.Sync();
    EXPECT_EQ(Shown(model, kSimple), Expected(standard, kSimple, "m2"));
  }
  // Undo returns false when no step is left, which ends the loop. The filter stays set throughout,
  // so rows must come back into it and leave it again as the steps are taken back.
  while (history.Undo()) {
    model.Sync();
    EXPECT_EQ(Shown(model, kSimple), Expected(standard, kSimple, "m2"));
  }
  model.SetFilter(QString());
  EXPECT_EQ(Shown(model, kSimple), Expected(standard, kSimple, QString()));
  // And unfiltered, where the rows come and go one by one.
  history.Begin("an add and a remove");
  // Both changes stand in one step, so a single Undo takes both back. The insert at 2 moves the
  // rows behind it down, and the row erased as 5 is the one that was 4 before. Sync is not called
  // here: the model must have followed the changes itself.
  v.InsertRow(s, 2, Copy(standard, 1, "M1"));
  v.EraseRow(s, 5);
  history.Commit();
  EXPECT_EQ(Shown(model, kSimple), Expected(standard, kSimple, QString()));
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(Shown(model, kSimple), Expected(standard, kSimple, QString()));
  EXPECT_TRUE(GuiTest::QtMessages::Warnings().isEmpty())
      << GuiTest::QtMessages::Warnings().join("\n").toStdString();
}

// The name is what identifies the row here, since its address changes with each row added or
// removed before it: "#5" becomes "#4" and then "#5" again while the name stays the same.
TEST(StdGuiStandardTree, TheCurrentRowFollowsItsNodeThroughARemoveAndItsUndo) {
  GuiTest::MessageBoxes boxes({Button::Yes});
  WindowFixture f("metric.json");
  StdGuiMainWindow& w = f.Window();
  StdGuiStandardTree& tree = *w.Tree();
  GuiTest::QtMessages::Warnings().clear();
  QAbstractItemModelTester tester(&tree.Model(),
                                  QAbstractItemModelTester::FailureReportingMode::Warning);
  ORKStandardValue& v = *w.Standard().Standard().Values();
  const int s = v.FindSection(kSimple);
  const std::string fifth = v.RowName(s, 5).ConvertToUTF8();

  // Rows removed before the current one: it moves up, and stays current.
  tree.SetCurrentAddress(kSimple + "#5");
  v.EraseRow(s, 1);
  EXPECT_EQ(tree.CurrentAddress(), kSimple + "#4");
  EXPECT_EQ(tree.currentIndex().data().toString().toStdString(), fifth);
  v.InsertRow(s, 2, Copy(w.Standard().Standard(), 1, "M0"));
  EXPECT_EQ(tree.CurrentAddress(), kSimple + "#5");
  // Starts the history afresh after the two direct changes, so that the Undo below takes back the
  // window's removal.
  w.Standard().History().Clear();

  // Through the window: a remove from the section's table, then the row's own panel, then undo.
  f.Select(kSimple);
  ASSERT_TRUE(w.Table());
  // The window counts table rows from 0, so this removes "#1", and the row that was "#5" has to be
  // selected as "#4". The Yes given to the message boxes answers the question it asks.
  ASSERT_TRUE(w.RemoveRow(0));
  f.Select(kSimple + "#4");
  ASSERT_EQ(w.Session().Name(), fifth);
  ASSERT_TRUE(w.Undo());
  EXPECT_EQ(tree.CurrentAddress(), kSimple + "#5");
  EXPECT_EQ(w.Session().Node(), kSimple + "#5") << "the panel open is the same row's";
  EXPECT_EQ(w.Session().Name(), fifth);
  ASSERT_TRUE(w.Redo());
  EXPECT_EQ(tree.CurrentAddress(), kSimple + "#4");
  EXPECT_EQ(w.Session().Name(), fifth);
  EXPECT_EQ(boxes.Unexpected(), 0);
  EXPECT_TRUE(GuiTest::QtMessages::Warnings().isEmpty())
      << GuiTest::QtMessages::Warnings().join("\n").toStdString();
}

// Unsaved compares places in the history, not cell values. Each step has to leave the flag and the
// window's modified mark as its entry says.
TEST(StdGuiWindow, UnsavedIsTheHistorysWordAboutTheLastSave) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  StdGuiMainWindow& w = f.Window();
  f.Select("TorvexMetric/CounterBoredHoleValues");
  StdGuiTableView& t = *w.Table();
  int column = -1;
  for (std::size_t c = 0; c < t.Table().Columns().size(); ++c)
    if (t.Table().Columns()[c].Name == "CounterBoreDiameter") column = static_cast<int>(c);
  ASSERT_GE(column, 0);
  // Writes to the table's own model, without keys or an editor. Row 1 is the second row, and the
  // result tells whether the edit was taken.
  auto edit = [&](const char* text) {
    return t.Model().setData(t.Model().index(1, column), QString(text), Qt::EditRole);
  };
  // The mark moves with each save. After the first undo it is set at the state before the edit, so
  // the redo counts as unsaved; the next save moves it past the edit, so now the undo does. In the
  // last entry the value is 9.5 again as saved, but the history stands two steps further on.
  const struct {
    const char* Step;
    std::function<bool()> Do;
    bool Unsaved;
  } steps[] = {
      {"an edit", [&] { return edit("9.5"); }, true},
      {"its undo, back to the file as read", [&] { return w.Undo(); }, false},
      {"a save there", [&] { return w.Save(); }, false},
      {"the redo past that save", [&] { return w.Redo(); }, true},
      {"a save", [&] { return w.Save(); }, false},
      {"an undo past the save", [&] { return w.Undo(); }, true},
      {"a redo to the save", [&] { return w.Redo(); }, false},
      {"an edit after the save", [&] { return edit("9.75"); }, true},
      {"its undo, to the save", [&] { return w.Undo(); }, false},
      {"an edit again", [&] { return edit("9.75"); }, true},
      {"an edit back to the value saved: a step, still", [&] { return edit("9.5"); }, true},
  };
  EXPECT_FALSE(w.Unsaved());
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Step);
    // Each entry starts from the state the one before it left, so the test stops at the first step
    // that fails.
    ASSERT_TRUE(s.Do());
    EXPECT_EQ(w.Unsaved(), s.Unsaved);
    EXPECT_EQ(w.isWindowModified(), s.Unsaved);
  }
  EXPECT_EQ(boxes.Unexpected(), 0);
}
