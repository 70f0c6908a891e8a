/*
 * Builds the small standards that the reliability tests edit, and turns their nodes into UI
 * objects. Late types are derived from Key and column types from column names, so a test case
 * states little more than its data. Both Make methods work in a fixed order: declare the section
 * type, set the units, add the section that names that type, then fill in values. If a step fails,
 * they release the standard and return null.
 */
#include "HoleStandard.h"

int HoleStandard::TypeOf(const std::string& column) {
  if (column == "Name" || column == "ThreadDescription") return ORKStdValueType_Text;
  if (column == "Mode" || column == "Anchor" || column == "Side") return ORKStdValueType_Integer;
  return ORKStdValueType_Real;
}

std::string HoleStandard::SectionLateType() const {
  // Key has to end in this suffix. "SimpleHoleValues" has 16 characters and the suffix 10, so the
  // first 6, "Simple", are kept and the result is "ORKStd_SimpleHoleFormat".
  const std::string suffix = "HoleValues";
  return "ORKStd_" + Key.substr(0, Key.size() - suffix.size()) + "HoleFormat";
}

std::string HoleStandard::RowLateType() const {
  const std::string suffix = "HoleValues";
  return "ORKStd_" + Key.substr(0, Key.size() - suffix.size()) + "HoleValueFormat";
}

ORKStandard* HoleStandard::Make() const {
  ORKStandard* s = ORKStandard::Create("ISO");
  if (!s) return nullptr;
  std::vector<ORKStandardColumn> columns;
  for (const std::string& c : Columns) columns.push_back({ORKUnicodeString(c), TypeOf(c)});
  // The chain stops at the first failure, so the section is not added unless its type was
  // declared.
  bool ok = SUCCEEDED(s->Values()->DeclareSectionType(ORKUnicodeString(Key + "Type"), columns)) &&
            SUCCEEDED(s->SetUnits(ORKUnicodeString(LengthUnit), ORKUnicodeString(AngleUnit))) &&
            SUCCEEDED(s->AddSection("ISO", ORKUnicodeString(Key), SectionLateType().c_str(),
                                    ORKUnicodeString(Key + "Type")));
  // Once ok is false, the remaining rows are skipped and the failure is kept.
  for (const auto& row : Rows)
    ok = ok && SUCCEEDED(s->Values()->AppendRow(ORKUnicodeString(SectionPath()), row));
  if (!ok) {
    s->Release();
    return nullptr;
  }
  return s;
}

ORKStandardUIObject* HoleStandard::SelectRow(ORKStandard& standard, const std::string& section,
                                             int row) {
  ORKStandardObject* node = nullptr;
  if (FAILED(standard.GetRowNode(ORKUnicodeString(section), row, node)) || !node) return nullptr;
  return ORKStandardUIObject::Create(&standard, node);
}

ORKStandardUIObject* HoleStandard::SelectNode(ORKStandard& standard, const std::string& path) {
  ORKStandardObject* node = standard.FindNode(ORKUnicodeString(path));
  return node ? ORKStandardUIObject::Create(&standard, node) : nullptr;
}

ORKStandard* SurfaceStandard::Make() const {
  ORKStandard* s = ORKStandard::Create("ISO");
  if (!s) return nullptr;
  std::vector<ORKStandardColumn> columns;
  for (const std::string& c : Columns)
    columns.push_back({ORKUnicodeString(c), HoleStandard::TypeOf(c)});
  bool ok = SUCCEEDED(s->Values()->DeclareSectionType("SurfaceType", columns)) &&
            SUCCEEDED(s->SetUnits("mm", "deg")) &&
            SUCCEEDED(s->AddSurface("ISO", "Default", LateType.c_str(), "SurfaceType"));
  const int section = s->Values()->FindSection("ISO/Default");
  // Row[0] is written at index 1 and Row[1] at index 2, as cells count from 1. The loop ends at
  // the first failed write.
  for (std::size_t i = 0; ok && i < Row.size(); ++i)
    ok = SUCCEEDED(s->Values()->WriteCell(section, static_cast<int>(i) + 1, 1, Row[i]));
  if (!ok) {
    s->Release();
    return nullptr;
  }
  return s;
}
