// A merge in the window: THEIRS' clean changes come in, its conflicts are listed to resolve cell
// by cell, the merge is one step that undoes, and a cancelled one changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTableWidget>
#include <fstream>
#include <sstream>

#include "GuiTestSupport.h"
#include "ORKStandard.h"
#include "StdGuiMergeDialog.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "WindowFixture.h"

namespace {
using Take = StdStandardMerge::Take;

// Binary mode keeps line endings as they are. A file that cannot be opened gives an empty string,
// which Replaced then turns into an exception.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next step opens it.
  std::ofstream(path, std::ios::binary) << text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is replaced. If the text is not there, find returns npos and replace
  // throws std::out_of_range, so a changed inch.json cannot quietly yield a merge without
  // differences.
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Rows and columns count from 1, the name being column 1: row 1, column 3 is 4-40's counterbore.
// ReadCell takes the column first. std::get throws if the cell does not hold a number.
double Cell(StdGuiMainWindow& w, int row, int column) {
  ORKStandardValue& v = *w.Standard().Standard().Values();
  ORKStandardCellValue cell;
  v.ReadCell(v.FindSection("TorvexInch/CounterBoredHoleValues"), column, row, cell);
  return std::get<double>(cell);
}

// Base: the inch standard. Ours (the window): 4-40's counterbore 0.25. Theirs: 4-40's
// counterbore 0.3 (a conflict) and 6-32's diameter 0.18 (taken).
struct Merge {
  // F must stay the first member: Base and Theirs call F.Folder() in their initializers, and
  // members are built in the order declared.
  WindowFixture F{"inch.json"};
  std::string Base = F.Folder() + "/base.json", Theirs = F.Folder() + "/theirs.json";
  Merge() {
    const std::string inch = Read(F.Path());
    Write(Base, inch);
    Write(Theirs, Replaced(Replaced(inch, "[\"4-40\", 0.1285, 0.22,", "[\"4-40\", 0.1285, 0.3,"),
                           "[\"6-32\", 0.1695,", "[\"6-32\", 0.18,"));
    const std::string ours = F.Folder() + "/ours.json";
    Write(ours, Replaced(inch, "[\"4-40\", 0.1285, 0.22,", "[\"4-40\", 0.1285, 0.25,"));
    // EXPECT, because gtest's ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(F.Window().OpenFile(QString::fromStdString(ours)));
  }
};
}  // namespace

TEST(StdGuiMerge, ConflictsAreResolvedCellByCellAndTheMergeIsOneStep) {
  Merge m;
  StdGuiMainWindow& w = m.F.Window();
  std::vector<StdMergeConflict> listed;
  // Stands in for the dialog and returns one choice per conflict. It holds a reference to listed,
  // which therefore has to outlive the merge.
  w.SetConflictResolver([&listed](const std::vector<StdMergeConflict>& conflicts) {
    listed = conflicts;
    return std::optional<std::vector<Take>>(std::vector<Take>{Take::Theirs});
  });
  const std::string before = w.Standard().CurrentText();
  ASSERT_TRUE(w.MergeFrom(QString::fromStdString(m.Base), QString::fromStdString(m.Theirs)));
  // Only 4-40's counterbore was changed on both sides; 6-32's diameter differs in theirs alone and
  // is not asked about.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].Node, "CounterBoredHoleValues/4-40");
  EXPECT_EQ(listed[0].Column, "Counterbore diameter");
  EXPECT_EQ(listed[0].Base + " | " + listed[0].Ours + " | " + listed[0].Theirs,
            "0.22 in | 0.25 in | 0.3 in");
  EXPECT_EQ(Cell(w, 1, 3), 0.3);
  EXPECT_EQ(Cell(w, 2, 2), 0.18);
  EXPECT_EQ(w.Standard().History().UndoText(), "merge of " + m.Theirs);
  EXPECT_TRUE(w.Unsaved());
  ASSERT_TRUE(w.Undo());
  // The resolved cell and the clean one both go back with a single Undo.
  EXPECT_EQ(w.Standard().CurrentText(), before);

  // Cancelled: nothing changes.
  w.SetConflictResolver(
      [](const std::vector<StdMergeConflict>&) { return std::optional<std::vector<Take>>(); });
  // An empty optional means cancelled, and then 6-32's clean change stays out as well. The Undo
  // above restored ours, so the same conflict comes up again.
  EXPECT_FALSE(w.MergeFrom(QString::fromStdString(m.Base), QString::fromStdString(m.Theirs)));
  EXPECT_EQ(w.Standard().CurrentText(), before);
}

TEST(StdGuiMerge, TheDialogListsEachConflictWithItsChoice) {
  const std::vector<StdMergeConflict> conflicts = {
      {"CounterBoredHoleValues/M4", "CounterBoreDiameter", "8 mm", "9 mm", "8.5 mm"},
      {"Units/Length", "", "mm", "in", "cm"},
  };
  StdGuiMergeDialog box(conflicts, nullptr);
  QTableWidget& table = *box.Table();
  ASSERT_EQ(table.rowCount(), 2);
  EXPECT_EQ(table.item(0, 0)->text(), "CounterBoredHoleValues/M4");
  EXPECT_EQ(table.item(0, 4)->text(), "8.5 mm");
  EXPECT_EQ(table.item(1, 3)->text(), "in");
  // Each row starts at Ours until someone chooses.
  EXPECT_EQ(box.Choices(), (std::vector<Take>{Take::Ours, Take::Ours}));
  // Column 5 holds the row's drop-down, where index 1 is Theirs; row 0 must keep its own choice.
  qobject_cast<QComboBox*>(table.cellWidget(1, 5))->setCurrentIndex(1);
  EXPECT_EQ(box.Choices(), (std::vector<Take>{Take::Ours, Take::Theirs}));
  box.ChooseAll(Take::Theirs);
  EXPECT_EQ(box.Choices(), (std::vector<Take>{Take::Theirs, Take::Theirs}));
}
