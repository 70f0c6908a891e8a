// The window takes numbers as people type them, refuses visibly what it cannot read, converts
// units, and carries sections in and out and the standard into other units.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "GuiTestSupport.h"
#include "NumberRuleCases.h"
#include "ORKStandard.h"
#include "StdCsvExport.h"
#include "StdCsvImport.h"
#include "StdEditorSession.h"
#include "StdFileLoader.h"
#include "StdGuiSpinBox.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "StdSectionTable.h"
#include "WindowFixture.h"

namespace {
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The locale for one test; the C locale again after it.
struct LocaleFor {
  explicit LocaleFor(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
  ~LocaleFor() { QLocale::setDefault(QLocale::c()); }
};
}  // namespace

TEST(StdGuiNumberEntry, SpinBoxTakesEveryFormAndRefusesVisibly) {
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  f.Select("TorvexMetric/SimpleHoleValues#3");  // M3, 3.4 mm
  auto& diam = f.Control<StdGuiSpinBox>("DiamSpinner");
  const struct {
    const char* Typed;
    double Shown;  // mm
  } accepted[] = {
      {"0.25 in", 6.35}, {"17/64 in", 6.746875}, {"1 1/4", 1.25}, {"1-1/4 in", 31.75},
      {"#7", 5.1054},    {"F", 6.5278},          {"2.5 cm", 25},  {"4.2", 4.2},
  };
  for (const auto& c : accepted) {
    SCOPED_TRACE(c.Typed);
    GuiTest::TypeInto(diam, c.Typed);
    EXPECT_TRUE(diam.Refusal().isEmpty()) << diam.Refusal().toStdString();
    EXPECT_NEAR(diam.value(), c.Shown, 1e-12);
    EXPECT_TRUE(f.Window().EditorModified());
  }
  const struct {
    const char* Typed;
    const char* Why;
  } refused[] = {
      {"1,5", "not a number"},  // in the C locale the comma is no decimal separator
      {"3 furlong", "it takes mm, cm, m, in, ft"},
      {"20 tpi", "only for a pitch"},
      {"#81", "no number drill"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.Typed);
    GuiTest::TypeInto(diam, c.Typed);
    EXPECT_TRUE(diam.Refusal().contains(c.Why)) << diam.Refusal().toStdString();
    EXPECT_FALSE(diam.styleSheet().isEmpty()) << "it turns red";
    EXPECT_DOUBLE_EQ(diam.value(), 4.2) << "the value is not taken";
  }
  // Mended, it is white again and taken.
  GuiTest::TypeInto(diam, "3.5");
  EXPECT_TRUE(diam.Refusal().isEmpty());
  EXPECT_TRUE(diam.styleSheet().isEmpty());
  EXPECT_DOUBLE_EQ(diam.value(), 3.5);

  // A value typed in inches is stored as the panel converts it, exactly 6.35 mm.
  GuiTest::TypeInto(diam, "0.25 in");
  GuiTest::Click(f.Button("ApplyButton"));
  double stored = 0;
  f.Window().Standard().Standard().Values()->GetDoubleValue(
      "TorvexMetric/SimpleHoleValues.Diameter", 3, stored);
  EXPECT_EQ(stored, 6.35);
  GuiTest::MessageBoxes quit({QMessageBox::Discard});
  f.Window().close();
}

TEST(StdGuiNumberEntry, TakesTheLocalesDecimalSeparatorAndThePoint) {
  LocaleFor german(QLocale::German);
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  f.Select("TorvexMetric/SimpleHoleValues#3");
  auto& diam = f.Control<StdGuiSpinBox>("DiamSpinner");
  EXPECT_EQ(diam.text(), "2,5 mm");  // shown with the locale's separator
  EXPECT_TRUE(diam.toolTip().contains("2,5 mm")) << diam.toolTip().toStdString();
  GuiTest::TypeInto(diam, "1,5");
  EXPECT_DOUBLE_EQ(diam.value(), 1.5);
  EXPECT_EQ(diam.text(), "1,5 mm");
  GuiTest::TypeInto(diam, "2.75");
  EXPECT_DOUBLE_EQ(diam.value(), 2.75);
  EXPECT_EQ(diam.text(), "2,75 mm");
  GuiTest::TypeInto(diam, "1.234,5");  // no group separators: refused, not 1234.5
  EXPECT_FALSE(diam.Refusal().isEmpty());
  EXPECT_DOUBLE_EQ(diam.value(), 2.75);
  GuiTest::TypeInto(diam, "2.75");
  // The file keeps the point, whatever the window shows.
  GuiTest::Click(f.Button("ApplyButton"));
  f.Trigger("actionSave");
  const std::string saved = Read(f.Path());
  EXPECT_NE(saved.find("2.75"), std::string::npos);
  EXPECT_EQ(saved.find("2,75"), std::string::npos);
  GuiTest::MessageBoxes quit({QMessageBox::No, QMessageBox::Discard});
  f.Window().close();
}

TEST(StdGuiNumberEntry, InchPitchShowsThreadsPerInchAndTakesThem) {
  GuiTest::MessageBoxes boxes({});
  // The bundled inch holes are clearance holes; a threaded one: 1/4-20 at its tap drill.
  StdGuiMainWindow window(StdOpenStandard::OpenText(
      R"({"format": "torvex-standard", "version": 1, "name": "Inch", "lateType": "ORKStd_Standard",
      "sectionTypes": {"S": ["Name", "Diameter", "ThreadDiameter", "Pitch", "ThreadDescription"]},
      "children": [{"name": "Units", "lateType": "ORKStd_Units", "children": [
        {"name": "Length", "lateType": "ORKStd_UnitEntry", "text": "in"},
        {"name": "Angle", "lateType": "ORKStd_UnitEntry", "text": "deg"}]},
      {"name": "SimpleHoleValues", "lateType": "ORKStd_SimpleHoleFormat", "sectionType": "S",
       "rows": [["1/4-20", 0.201, 0.25, 0.05, "1/4-20 UNC"]]}]})",
      "threaded inch"));
  window.show();
  ASSERT_TRUE(GuiTest::ClickNode(*window.Tree(), "Inch/SimpleHoleValues#1"));
  auto& pitch = *window.Editor()->findChild<StdGuiSpinBox*>("PitchSpinner");
  EXPECT_EQ(pitch.text(), "0.05 in (20 TPI)");
  GuiTest::TypeInto(pitch, "13 tpi");
  EXPECT_EQ(pitch.suffix(), " in (13 TPI)");
  EXPECT_EQ(window.Editor()->findChild<StdGuiSpinBox*>("DiamSpinner")->suffix(), " in");
  // The toolkit got 1/13 in as typed, not the box's twelve decimals of it.
  GuiTest::Click(*window.findChild<QPushButton*>("ApplyButton"));
  double stored = 0;
  window.Standard().Standard().Values()->GetDoubleValue("Inch/SimpleHoleValues.Pitch", 1, stored);
  EXPECT_EQ(stored, 0.076923077);
  GuiTest::MessageBoxes quit({QMessageBox::Discard});
  window.close();
}

TEST(StdGuiData, ExportImportAndTheUnitsEditor) {
  WindowFixture f("metric.json");
  const std::string csv = f.Folder() + "/rows.csv";
  f.Select("TorvexMetric/CounterBoredHoleValues#3");
  EXPECT_EQ(f.Window().CurrentSection(), "TorvexMetric/CounterBoredHoleValues");
  f.Window().SetFileChooser([&](bool, const QString&) { return QString::fromStdString(csv); });
  f.Trigger("actionExportSection");
  EXPECT_EQ(Read(csv), StdCsvExport::Write(f.Window().Standard(), "CounterBoredHoleValues", ','));

  // One bad line: a message naming its place, and the standard as it was.
  const std::string before = f.Window().Standard().CurrentText();
  Write(csv, "Name,Diameter\nM3,3.5\nM4,wide\n");
  {
    GuiTest::MessageBoxes error({QMessageBox::Ok});
    EXPECT_FALSE(f.Window().ImportIntoSection("CounterBoredHoleValues", QString::fromStdString(csv),
                                              "merge"));
    ASSERT_EQ(error.Texts().size(), 1);
    EXPECT_TRUE(error.Texts()[0].contains("rows.csv: 3:2: Diameter"))
        << error.Texts()[0].toStdString();
  }
  EXPECT_EQ(f.Window().Standard().CurrentText(), before);

  Write(csv, "Name,Diameter [in]\nM3,1/8\n");
  EXPECT_TRUE(
      f.Window().ImportIntoSection("CounterBoredHoleValues", QString::fromStdString(csv), "merge"));
  EXPECT_DOUBLE_EQ(f.Control<StdGuiSpinBox>("DiamSpinner").value(), 3.175) << "the editor follows";
  EXPECT_TRUE(f.Window().Unsaved());
  // One step of the history: undone, the row is as it was; redone, imported again.
  EXPECT_TRUE(f.Window().Standard().History().UndoText().rfind("import of", 0) == 0)
      << f.Window().Standard().History().UndoText();
  ASSERT_TRUE(f.Window().Undo());
  EXPECT_EQ(f.Window().Standard().CurrentText(), before);
  ASSERT_TRUE(f.Window().Redo());
  EXPECT_DOUBLE_EQ(f.Control<StdGuiSpinBox>("DiamSpinner").value(), 3.175);

  // Another tool's table through a map file, its sizes in inches by the map.
  Write(csv, "Size,Normal\nM3,#30\n");
  const std::string map = f.Folder() + "/tool.map";
  Write(map, "Size=Name\nNormal=Diameter [in]\n");
  EXPECT_TRUE(f.Window().ImportIntoSection("CounterBoredHoleValues", QString::fromStdString(csv),
                                           "merge", QString::fromStdString(map)));
  EXPECT_DOUBLE_EQ(f.Control<StdGuiSpinBox>("DiamSpinner").value(), 3.2639);

  // The Units node: its two units, and Convert turns every value into them.
  f.Select("TorvexMetric/Units");
  auto* length = f.Window().findChild<QComboBox*>("LengthUnitCombo");
  ASSERT_TRUE(length);
  EXPECT_EQ(length->currentText(), "mm");
  EXPECT_EQ(f.Window().findChild<QComboBox*>("AngleUnitCombo")->currentText(), "deg");
  length->setCurrentText("in");
  GuiTest::Click(*f.Window().findChild<QPushButton*>("ConvertButton"));
  GuiTest::Settle();
  EXPECT_EQ(f.Window().findChild<QComboBox*>("LengthUnitCombo")->currentText(), "in");
  f.Select("TorvexMetric/CounterBoredHoleValues#3");
  EXPECT_EQ(f.Control<StdGuiSpinBox>("DiamSpinner").text(), "0.1285 in");
  GuiTest::MessageBoxes quit({QMessageBox::Discard});
  f.Window().close();
}

TEST(StdGuiData, ReadOnlyUnitsEditorTakesNothing) {
  WindowFixture f("readonly.json");
  f.Select("TorvexReleased/Units");
  EXPECT_FALSE(f.Window().findChild<QPushButton*>("ConvertButton")->isEnabled());
  {
    GuiTest::MessageBoxes error({QMessageBox::Ok});
    EXPECT_FALSE(f.Window().ConvertUnits("in", "deg"));
    ASSERT_EQ(error.Texts().size(), 1);
    EXPECT_TRUE(error.Texts()[0].contains("read-only"));
  }
  EXPECT_FALSE(f.Window().Unsaved());
}

// One rule for a number, wherever the window reads it: a standards file (either loader), a CSV
// cell, a spin box and a table cell take the same texts to the same value, and refuse the same
// texts for the same reason; none stores a number no double holds as 0 or as infinity.
TEST(StdGuiNumberEntry, OneNumberRuleForFilesCsvCellsSpinBoxesAndTableCells) {
  const char* const kSection = "SimpleHoleValues";
  nlohmann::ordered_json metric =
      nlohmann::ordered_json::parse(Read(std::string(ORK_STANDARDS) + "/metric.json"));
  metric["children"][1]["rows"][2][1] = "@NUMBER@";
  const std::string file = metric.dump(1);
  GuiTest::MessageBoxes boxes({});
  WindowFixture f("metric.json");
  f.Select("TorvexMetric/SimpleHoleValues#3");
  auto& diam = f.Control<StdGuiSpinBox>("DiamSpinner");
  for (const NumberRuleCase& c : kNumberRuleCases) {
    SCOPED_TRACE(c.Text);
    std::vector<std::string> refusals;  // of the readers that refused
    std::vector<double> values;         // of those that took it
    auto outcome = [&](const char* reader, auto read) {
      SCOPED_TRACE(reader);
      try {
        values.push_back(read());
      } catch (const std::exception& e) {
        refusals.emplace_back(e.what());
      }
    };
    std::string text = file;
    text.replace(text.find("\"@NUMBER@\""), 10, c.Text);
    outcome("the loader", [&] {
      return std::get<double>(
          StdFileLoader::LoadText(text, "n.json").Document.Children[1].Rows[2][1]);
    });
    outcome("the fast loader", [&] {
      double stored = -1;
      StdOpenStandard::OpenText(text, "n.json")
          ->Standard()
          .Values()
          ->GetDoubleValue("TorvexMetric/SimpleHoleValues.Diameter", 3, stored);
      return stored;
    });
    outcome("a CSV cell", [&] {
      const std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenBundled();
      const StdImportPlan plan = StdCsvImport::Plan(
          *open, kSection, std::string("Name,Diameter\nM3,") + c.Text + "\n", "n.csv", {});
      return plan.Rows.Real(3, 2);  // M3's diameter, the section's third row
    });
    outcome("a spin box", [&] {
      GuiTest::TypeInto(diam, "2.75");
      GuiTest::TypeInto(diam, c.Text);
      if (!diam.Refusal().isEmpty()) throw std::runtime_error(diam.Refusal().toStdString());
      return diam.value();
    });
    outcome("a table cell", [&] {
      const std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenBundled();
      StdSectionTable table(*open, kSection);
      const StdTableResult r = table.Edit(2, 1, c.Text);
      if (!r.Ok) throw std::runtime_error(r.Message);
      return table.Number(2, 1);
    });
    if (c.Taken) {
      EXPECT_TRUE(refusals.empty()) << refusals.front();
      for (double v : values) EXPECT_EQ(v, c.Value);
    } else {
      EXPECT_TRUE(values.empty()) << values.size() << " reader(s) took it, as " << values.front();
      for (const std::string& why : refusals) EXPECT_NE(why.find(c.Why), std::string::npos) << why;
    }
  }
  GuiTest::MessageBoxes quit({QMessageBox::Discard});
  f.Window().close();
}
