/*
 * Makes a copy of the skeleton document and replaces the rows of its sections and surfaces with
 * those in the value table. Read starts the walk below the document node, and ReadNode goes depth
 * first, building the path by which the table finds each section. The skeleton itself is left
 * unchanged.
 */
#include "StdStoreReader.h"

#include "ORKStandard.h"
#include "StdEditError.h"

void StdStoreReader::ReadNode(const std::string& parentPath, StdNode& node, const StdDocument& doc,
                              ORKStandard& standard) {
  std::string path = parentPath + "/" + node.Name;
  // Children are visited before the kind is checked, so sections below nodes of other kinds are
  // reached too.
  for (StdNode& child : node.Children) ReadNode(path, child, doc, standard);
  if (node.NodeKind != StdNode::Kind::Section && node.NodeKind != StdNode::Kind::Surface) return;
  ORKStandardValue* values = standard.Values();
  int section = values->FindSection(path);
  const StdSectionType* type = doc.FindSectionType(node.SectionType);
  if (section < 0 || !type) throw StdEditError(StdEditError::BadInput, "the standard no longer holds " + path);
  int rows = values->RowCount(section);
  // A surface keeps at most its first row, however many the table holds.
  if (node.NodeKind == StdNode::Kind::Surface && rows > 1) rows = 1;
  // The copy still carries the skeleton's rows; without this the current ones would be added after
  // them.
  node.Rows.clear();
  for (int r = 1; r <= rows; ++r) {
    StdRow row;
    for (std::size_t c = 0; c < type->Columns.size(); ++c) {
      // The table counts rows and columns from 1, while c counts from 0 to index the section type.
      ORKStandardCellValue cell;
      if (FAILED(values->ReadCell(section, static_cast<int>(c) + 1, r, cell)))
        throw StdEditError(StdEditError::BadInput, "cannot read row " + std::to_string(r) + " of " + path);
      int kind = type->Columns[c].Type;
      // The column's declared type decides what is stored, not the type the cell happens to hold.
      // A number in a text column becomes an empty string, and a double in an integer column loses
      // its fraction: 2.7 becomes 2.
      if (kind == ORKStdValueType_Text) {
        auto* s = std::get_if<ORKUnicodeString>(&cell);
        row.emplace_back(s ? s->ConvertToUTF8() : std::string());
      } else if (kind == ORKStdValueType_Integer) {
        long long n = std::holds_alternative<int>(cell)      ? std::get<int>(cell)
                      : std::holds_alternative<double>(cell) ? static_cast<long long>(std::get<double>(cell))
                                                             : 0;
        row.emplace_back(n);
      } else {
        double d = std::holds_alternative<double>(cell) ? std::get<double>(cell)
                   : std::holds_alternative<int>(cell)  ? std::get<int>(cell)
                                                        : 0.0;
        row.emplace_back(d);
      }
    }
    node.Rows.push_back(std::move(row));
  }
}

StdDocument StdStoreReader::Read(const StdDocument& skeleton, ORKStandard& standard) {
  StdDocument doc = skeleton;
  for (StdNode& node : doc.Children) ReadNode(doc.Name, node, doc, standard);
  return doc;
}
