/*
 * Copies one row's cells out of the table, with their column names, types and unit symbols, so
 * that two copies taken at different times can be compared as text. The comparison goes by column
 * position, so both copies need to come from the same section. A node without a standard, section
 * or row leaves the copy empty, and an empty copy reports no changes.
 */
#include "StdRowValues.h"

#include "ORKStandard.h"
#include "ORKStandardObject.h"
#include "StdFileWriter.h"
#include "StdSectionColumns.h"

namespace {
// The unit symbol of the Units node nearest the node (its parent's, then further up).
std::string UnitSymbol(ORKStandard& standard, std::string path, const char* entry) {
  // Each turn cuts the last part off: "A/B/row" looks for "A/B/Units/Length", then
  // "A/Units/Length".
  for (std::size_t slash = path.rfind('/'); slash != std::string::npos; slash = path.rfind('/')) {
    path.resize(slash);
    ORKStandardObject* node = standard.FindNode(path + "/Units/" + entry);
    if (node && node->GetKind() == ORKStandardObject::Kind::Entry) {
      ORKUnicodeString symbol;
      if (SUCCEEDED(standard.Values()->GetStringValue(node->Path(), 1, symbol)))
        return symbol.ConvertToUTF8();
    }
  }
  return {};
}

bool Same(const ORKStandardCellValue& a, const ORKStandardCellValue& b) {
  // A change of type counts as a difference, even between the int 1 and the double 1.0.
  if (a.index() != b.index()) return false;
  if (const auto* t = std::get_if<ORKUnicodeString>(&a))
    return t->ConvertToUTF8() == std::get<ORKUnicodeString>(b).ConvertToUTF8();
  return a == b;
}
}  // namespace

StdRowValues::StdRowValues(const ORKStandardObject& node) {
  ORKStandard* standard = node.Standard();
  if (!standard || node.Section() < 0 || node.Row() < 1) return;
  const ORKStandardValue& table = *standard->Values();
  int section = node.Section();
  for (int c = 1; c <= table.ColumnCount(section); ++c) {
    ORKStandardCellValue v;
    // An unreadable cell is kept as empty text so that names, types and values stay aligned by
    // index.
    if (FAILED(table.ReadCell(section, c, node.Row(), v))) v = ORKUnicodeString("");
    _Columns.push_back(table.ColumnName(section, c).ConvertToUTF8());
    _Types.push_back(table.ColumnType(section, c));
    _Values.push_back(std::move(v));
  }
  std::string path = node.Path().ConvertToUTF8();
  // The last part is only there to be cut off by UnitSymbol, so the search starts at the section
  // whatever the row's name holds.
  if (node.GetKind() == ORKStandardObject::Kind::Row)
    path = table.SectionName(section).ConvertToUTF8() + "/row";
  if (ORKStandardObject* sectionNode = standard->FindNode(table.SectionName(section))) {
    ORKString lateType;
    sectionNode->GetLateType(lateType);
    _Panel = StdSectionColumns::PanelOf(lateType.Str());
  }
  _Length = UnitSymbol(*standard, path, "Length");
  _Angle = UnitSymbol(*standard, path, "Angle");
}

std::string StdRowValues::Show(const ORKStandardCellValue& value) {
  if (const auto* d = std::get_if<double>(&value)) return StdFileWriter::Number(*d);
  if (const auto* i = std::get_if<int>(&value)) return std::to_string(*i);
  return "\"" + std::get<ORKUnicodeString>(value).ConvertToUTF8() + "\"";
}

std::string StdRowValues::UnitOf(int column) const {
  // The column counts from 0 here, unlike the table's, which count from 1.
  if (_Types[static_cast<std::size_t>(column)] != ORKStdValueType_Real) return {};
  const std::string& name = _Columns[static_cast<std::size_t>(column)];
  bool angle = name.size() >= 5 && name.compare(name.size() - 5, 5, "Angle") == 0;
  return angle ? _Angle : _Length;
}

std::vector<std::string> StdRowValues::ChangesSince(const StdRowValues& before) const {
  std::vector<std::string> changes;
  for (std::size_t c = 0; c < _Values.size(); ++c) {
    // A column the earlier copy lacks is always reported, with "?" as its old value.
    bool known = c < before._Values.size();
    if (known && Same(before._Values[c], _Values[c])) continue;
    std::string unit = UnitOf(static_cast<int>(c));
    changes.push_back(StdSectionColumns::Label(_Panel, _Columns[c]) + " " +
                      (known ? Show(before._Values[c]) : "?") + " → " + Show(_Values[c]) +
                      (unit.empty() ? "" : " " + unit));
  }
  return changes;
}
