/*
 * Gathers what the data commands need to know about a hole section into plain values. Of resolves
 * the address, checks the section's kind, reads the units from the Units node beside it and
 * classifies each column; the result is a copy that does not follow later changes to the standard.
 * The other methods work on that copy alone, Find falling back on the panel's labels when no
 * column name matches.
 */
#include "StdDataColumns.h"

#include <cctype>

#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdMessages.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"
#include "StdSectionColumns.h"

namespace {
// The type code does not tell angles from lengths, so the name has to. An angle column not listed
// here would be treated as a length and get the length unit.
bool IsAngle(const std::string& name) {
  return name == "BottomAngle" || name == "TaperAngle" || name == "CounterSunkAngle" ||
         name == "CounterDrillAngle";
}

// The lines of the selector a panel offers for an integer column.
int LinesOf(const std::string& lateType, const std::string& name) {
  // Anchor has two lines whatever the section's late type, while the lines of Mode depend on it.
  // Zero leaves the integer unrestricted.
  if (name == "Anchor") return 2;
  if (name != "Mode") return 0;
  if (lateType == "ORKStd_CounterSunkHoleFormat") return 3;
  if (lateType == "ORKStd_CounterDrilledHoleFormat") return 2;
  return 0;
}

// A failed read gives an empty text, which Of treats the same as a missing entry.
std::string Entry(ORKStandardValue& values, const std::string& key) {
  ORKUnicodeString text;
  if (FAILED(values.GetStringValue(key, 1, text))) return {};
  return text.ConvertToUTF8();
}
}  // namespace

StdDataColumns StdDataColumns::Of(const StdOpenStandard& open, const std::string& address) {
  StdNodeRef ref = StdNodeResolver::Resolve(open.Standard(), address);
  ORKString lateType;
  ref.Node->GetLateType(lateType);
  const std::string late = lateType.Str();
  if (ref.Node->GetKind() != ORKStandardObject::Kind::Section ||
      late.find("HoleFormat") == std::string::npos)
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("import.notHoleSection", "/p1 is no hole section (its late type is /p2)",
                          {ref.Address, late}));
  StdDataColumns s;
  s.Section = ref.Node->Section();
  s.Path = ref.Node->Path().ConvertToUTF8();
  s.LateType = late;
  ORKStandardValue& values = *open.Standard().Values();
  // The Units node is a sibling of the section: for a path ending in Holes/Bored the entries are
  // Holes/Units/Length and Holes/Units/Angle.
  const std::string parent = s.Path.substr(0, s.Path.rfind('/'));
  s.LengthUnit = Entry(values, parent + "/Units/Length");
  s.AngleUnit = Entry(values, parent + "/Units/Angle");
  if (s.LengthUnit.empty() || s.AngleUnit.empty())
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("import.noUnitsNode",
                                         "/p1: its folder has no Units node with a Length and an "
                                         "Angle entry",
                                         {s.Path}));
  for (int c = 1; c <= values.ColumnCount(s.Section); ++c) {
    StdDataColumn column;
    column.Name = values.ColumnName(s.Section, c).ConvertToUTF8();
    column.Type = values.ColumnType(s.Section, c);
    if (column.Type == ORKStdValueType_Text)
      column.Kind = StdDataKind::Text;
    else if (column.Type == ORKStdValueType_Integer)
      column.Kind = StdDataKind::Integer;
    else
      column.Kind = IsAngle(column.Name) ? StdDataKind::Angle : StdDataKind::Length;
    column.Lines = column.Kind == StdDataKind::Integer ? LinesOf(late, column.Name) : 0;
    column.Pitch = column.Name == "Pitch";
    s.Columns.push_back(column);
  }
  return s;
}

const std::string& StdDataColumns::UnitOf(const StdDataColumn& column) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  if (column.Kind == StdDataKind::Length) return LengthUnit;
  if (column.Kind == StdDataKind::Angle) return AngleUnit;
  return none;
}

std::string StdDataColumns::Header(const StdDataColumn& column) const {
  const std::string& unit = UnitOf(column);
  return unit.empty() ? column.Name : column.Name + " [" + unit + "]";
}

namespace {
std::string Lower(std::string text) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
  // UTF-8 text can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

// Exact names are tried over all columns before any label, so a label can never hide a column of
// that name. The result is the index plus one, as the value table counts columns from 1.
int StdDataColumns::Find(const std::string& name) const {
  for (std::size_t i = 0; i < Columns.size(); ++i)
    if (Columns[i].Name == name) return static_cast<int>(i) + 1;
  // A header a person wrote: the column's label as the panel shows it, letter case aside.
  const std::string panel = StdSectionColumns::PanelOf(LateType);
  const std::string lower = Lower(name);
  for (std::size_t i = 0; i < Columns.size(); ++i)
    if (Lower(StdSectionColumns::Label(panel, Columns[i].Name)) == lower)
      return static_cast<int>(i) + 1;
  return 0;
}

std::string StdDataColumns::Names() const {
  std::string list;
  for (const StdDataColumn& c : Columns) list += (list.empty() ? "" : ", ") + c.Name;
  return list;
}
