// The window's File → New standard…, Sort section by size and Recompute from thread size…: the
// same classes as stdedit new, sort and derive, each change one step of Edit → Undo.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLabel>

#include "GuiTestSupport.h"
#include "StdCsvExport.h"
#include "StdGuiStandardTree.h"
#include "StdOpenStandard.h"
#include "StdStandardMaker.h"
#include "WindowFixture.h"

namespace {
// Takes the section as a bare name or as its full address; the tests pass both. The text comes
// from the standard in memory, so comparing two results shows a change before anything is saved.
std::string Exported(const StdGuiMainWindow& w, const std::string& section) {
  return StdCsvExport::Write(w.Standard(), section, ',');
}
}  // namespace

TEST(StdGuiLibrary, NewStandardIsMadeSavedAndOpened) {
  GuiTest::MessageBoxes boxes({QMessageBox::Ok});
  WindowFixture f("inch.json");
  const QString path = QString::fromStdString(f.Folder() + "/made.json");
  StdNewOptions options;
  options.Series = "unf";
  options.HoleClass = "loose";
  ASSERT_TRUE(f.Window().NewStandard(path, options));
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(f.Window().Standard().Document().Name, "Shop");
  // The newline ties the match to the start of a row and the last comma ends the diameter, so
  // 0.2385 would not pass.
  EXPECT_NE(Exported(f.Window(), "CounterBoredHoleValues").find("\n#10-32 UNF,0.238,"),
            std::string::npos);
  // A file that exists is not written over.
  EXPECT_FALSE(f.Window().NewStandard(path, options));
  // One message over both calls: the first creation raised none, the second gave its refusal.
  EXPECT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts().value(0).contains("exists"));
}

TEST(StdGuiLibrary, SortAndRecomputeAreOneStepEachAndUndoTakesThemBack) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  const std::string section = "TorvexMetric/CounterBoredHoleValues";
  const std::string before = Exported(f.Window(), section);
  QString listing;
  ASSERT_TRUE(f.Window().DeriveSection(section, "coarse", false, &listing));
  EXPECT_TRUE(listing.contains(QString::fromUtf8("M5: 5.5 mm \xE2\x86\x92 5.8 mm")))
      << listing.toStdString();
  // Newlines at both ends pin the whole row, so a change to the counterbore cells fails here too.
  EXPECT_NE(Exported(f.Window(), section).find("\nM5,5.8,10,5.4\n"), std::string::npos);
  EXPECT_TRUE(f.Window().findChild<QAction*>("actionUndo")->text().contains("thread sizes"));
  ASSERT_TRUE(f.Window().Undo());
  // One Undo must restore every row; a step per row would leave the others recomputed.
  EXPECT_EQ(Exported(f.Window(), section), before);

  const std::string tapped = "TorvexMetric/TappedHoles/SimpleHoleValues";
  const std::string sorted = Exported(f.Window(), tapped);
  ASSERT_TRUE(f.Window().SortSection(tapped));
  EXPECT_EQ(Exported(f.Window(), tapped), sorted) << "the published table is in size order";
  // A folder of tables has no rows of its own to sort. No answers were queued above, so the
  // refusal counts as unexpected, and a count of 1 also shows that the calls before it were
  // silent.
  EXPECT_FALSE(f.Window().SortSection("TorvexMetric/ClearanceHoles"));
  EXPECT_EQ(boxes.Unexpected(), 1);  // the refusal's message
}

TEST(StdGuiLibrary, AFolderOfFitClassesShowsThemSideBySide) {
  WindowFixture f("metric.json");
  f.Select("TorvexMetric/ClearanceHoles");
  auto* shown = f.Window().findChild<QLabel*>("EditorPlaceholder");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->text().contains("Name  Fine (mm)  Medium (mm)  Coarse (mm)"))
      << shown->text().toStdString();
  // Values stand right-aligned under their headers: "Name  Fine (mm)" is 15 characters, and so is
  // "M5", ten spaces and "5.3".
  EXPECT_TRUE(shown->text().contains("M5          5.3          5.5          5.8"));
}

TEST(StdGuiLibrary, ACutTypeJsonTableGoesOutAndComesBackThroughTheFileMenu) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  const std::string section = "TorvexMetric/CounterBoredHoleValues";
  const std::string before = Exported(f.Window(), section);
  const QString json = QString::fromStdString(f.Folder() + "/cb.json");
  ASSERT_TRUE(f.Window().ExportSection(section, json));
  // Replace drops rows the file lacks, so equal text afterwards shows that the export held them
  // all.
  ASSERT_TRUE(f.Window().ImportIntoSection(section, json, "replace"));
  EXPECT_EQ(Exported(f.Window(), section), before);
  EXPECT_EQ(boxes.Unexpected(), 0);
}
