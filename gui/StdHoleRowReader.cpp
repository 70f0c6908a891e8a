/*
 * Gathers a hole row from the value table and hands it to StdHoleRowBuilder, in one of two ways.
 * Read finds the session's node, copies the stored cells, walks the editor's controls with Take
 * and lays their values over the cells with PutInto. ReadStored skips the controls and uses
 * PanelValues just to collect units from the table's columns. In both, columns and cells are
 * filled in pairs, so one index serves for the two, while the value table itself counts from 1.
 */
#include "StdHoleRowReader.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ORKDlgCombo.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSpinner.h"
#include "ORKStandard.h"
#include "ORKStandardObject.h"
#include "ORKStandardValue.h"
#include "ORKUnitTable.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdHoleRowBuilder.h"
#include "StdLateTypes.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"
#include "StdSectionColumns.h"
#include "StdSectionTable.h"

namespace {
// What the panel's controls hold now, by label key; the mode, anchor and name where it has them.
struct PanelValues {
  std::map<std::string, double> Values;
  std::optional<int> Mode, Anchor;
  std::optional<std::string> Name;
  StdHoleRowBuilder::Units Units;

  void Take(const ORKDialog& object) {
    const std::string& name = object.GetName().Str();
    if (const auto* spinner = dynamic_cast<const ORKDlgSpinner*>(&object)) {
      // "DepthSpinner" gives the key "DepthLabel", the one KeyOf returns for MainDepth. A bare
      // "Spinner" is left out.
      const std::string suffix = "Spinner";
      if (name.size() > suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        Values[name.substr(0, name.size() - suffix.size()) + "Label"] = spinner->GetDisplayValue();
      TakeUnit(spinner->GetUnit());
    } else if (const auto* combo = dynamic_cast<const ORKDlgCombo*>(&object)) {
      // No selection leaves Mode empty, so the stored mode stands.
      if (name == "ComboMode" && combo->GetSelect() >= 0) Mode = combo->GetSelect();
    } else if (const auto* radio = dynamic_cast<const ORKDlgRadioButton*>(&object)) {
      // Only a checked button sets the anchor; with neither checked the stored one stays.
      if (name == "Top_Radio_Button" && radio->GetState() != 0) Anchor = 1;
      if (name == "Bottom_Radio_Button" && radio->GetState() != 0) Anchor = 0;
    } else if (const auto* editor = dynamic_cast<const ORKDlgEditor*>(&object)) {
      if (name == "DescEditor") Name = editor->GetText().ConvertToUTF8();
    }
    for (const ORKDialog* child : object.GetChildren())
      if (child) Take(*child);
  }

  // The row's cells with what the panel holds in their place.
  void PutInto(const std::string& lateType, const StdSectionType& type, StdRow& row) const {
    for (std::size_t c = 0; c < type.Columns.size(); ++c) {
      const std::string& column = type.Columns[c].Name;
      const bool integer = type.Columns[c].Type == ORKStdValueType_Integer;
      // Keeps the column's type: in an integer column 2.9 becomes 2.
      auto put = [&](double v) {
        row[c] = integer ? StdCell(static_cast<long long>(v)) : StdCell(v);
      };
      if (c == 0 && Name) row[c] = *Name;
      if (column == "Mode" && Mode) put(*Mode);
      if (column == "Anchor" && Anchor) put(*Anchor);
      const std::string key = StdHoleRowBuilder::KeyOf(lateType, type, static_cast<int>(c));
      auto typed = Values.find(key);
      // The cell is compared before it is overwritten. Columns without a label, such as the name,
      // stop here.
      if (key.empty() || typed == Values.end() || Unchanged(row[c], typed->second)) continue;
      put(typed->second);
    }
  }

  // A value shown as loaded keeps its stored cell, so the warnings read as check's do, to the
  // last digit, and not the last bit of a unit conversion.
  static bool Unchanged(const StdCell& stored, double shown) {
    // Stored 25.4 and shown 25.400000000000002 count as equal, the limit there being about
    // 2.5e-11. Below 1 the limit is a flat 1e-12. Integer cells never count as unchanged and are
    // written again.
    const double* v = std::get_if<double>(&stored);
    return v && std::abs(*v - shown) <= 1e-12 * std::max(1.0, std::abs(*v));
  }

  void TakeUnit(int code) {
    const ORKUnitDefinition* unit = ORKUnitTable::FindByDialogCode(code);
    if (!unit) return;
    const std::string magnitude = unit->Magnitude;
    // The first length and the first angle unit found are kept; later ones are ignored.
    if (magnitude == "Length" && Units.Length.empty()) Units.Length = unit->Symbol;
    if (magnitude == "Angle" && Units.Angle.empty()) {
      Units.Angle = unit->Symbol;
      // Both factors come from the same table, so their ratio converts to degrees: 1 for deg
      // itself. Without a deg entry the default 1 stays.
      if (const ORKUnitDefinition* deg = ORKUnitTable::FindBySymbol("Angle", "deg"))
        Units.DegreesPerAngleUnit = unit->Factor / deg->Factor;
    }
  }
};

StdCell CellOf(const ORKStandardCellValue& value) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* n = std::get_if<int>(&value)) return static_cast<long long>(*n);
  return std::get<ORKUnicodeString>(value).ConvertToUTF8();
}

// The columns of a section and the cells of one of its rows (from 1), as the table stores them.
void StoredRow(const ORKStandardValue& table, int section, int number, StdSectionType& type,
               StdRow& row) {
  for (int c = 1; c <= table.ColumnCount(section); ++c) {
    type.Columns.push_back(
        {table.ColumnName(section, c).ConvertToUTF8(), table.ColumnType(section, c)});
    ORKStandardCellValue value;
    // A failed read still adds a cell, or later cells would slide under the wrong columns. The
    // builder takes a depth or thread diameter of 0 as one the row lacks.
    row.push_back(SUCCEEDED(table.ReadCell(section, c, number, value)) ? CellOf(value)
                                                                       : StdCell(0.0));
  }
}
}  // namespace

std::optional<StdHoleRow> StdHoleRowReader::Read(const StdEditorSession& session) {
  const StdLateType* late = StdLateTypes::FindByRowLateType(session.LateType());
  if (!late || !session.HasEditor()) return std::nullopt;
  ORKStandard& standard = session.Open().Standard();
  StdNodeRef ref;
  // A node that does not resolve means there is no row to draw, not an error for the caller.
  try {
    ref = StdNodeResolver::Resolve(standard, session.Node());
  } catch (const StdEditError&) {
    return std::nullopt;
  }
  const auto* node = static_cast<const ORKStandardObject*>(ref.Node);
  const ORKStandardValue* table = standard.Values();
  if (!node || !table || node->GetKind() != ORKStandardObject::Kind::Row || node->Row() < 1)
    return std::nullopt;
  const int section = node->Section(), number = node->Row();

  StdSectionType type;
  StdRow row;
  StoredRow(*table, section, number, type, row);
  PanelValues panel;
  // Take comes before PutInto: nothing is laid over the cells until the whole panel is read, and
  // Take also collects the units.
  panel.Take(*session.Editor());
  panel.PutInto(late->Name, type, row);
  return StdHoleRowBuilder::Build(table->SectionName(section).ConvertToUTF8(), number, late->Name,
                                  type, row, panel.Units);
}

std::optional<StdHoleRow> StdHoleRowReader::ReadStored(ORKStandard& standard,
                                                       const StdSectionTable& table,
                                                       const std::string& sectionLateType,
                                                       int row) {
  const ORKStandardValue* values = standard.Values();
  // With 3 rows, 0 to 2 pass and become 1 to 3 in the value table.
  if (StdHoleRowBuilder::KindOf(sectionLateType) < 0 || !values || row < 0 ||
      row >= table.RowCount())
    return std::nullopt;
  PanelValues units;  // only the units: the columns show the panel's
  for (const StdSectionColumn& c : table.Columns()) {
    // Whatever is not an angle is looked up as a length; a symbol not found there is skipped.
    const ORKUnitDefinition* unit = ORKUnitTable::FindBySymbol(
        c.What == StdSectionColumn::Kind::Angle ? "Angle" : "Length", c.Unit);
    if (unit) units.TakeUnit(unit->DialogCode);
  }
  StdSectionType type;
  StdRow cells;
  StoredRow(*values, table.Section(), row + 1, type, cells);
  return StdHoleRowBuilder::Build(values->SectionName(table.Section()).ConvertToUTF8(), row + 1,
                                  sectionLateType, type, cells, units.Units);
}
