#pragma once
// Writes a standard as the text of a standards file in one canonical form (fixed member order,
// two-space indent, a row on one line, numbers in their shortest exact form), so reading and
// writing again gives the same bytes. The text is made in one buffer, the rows of a stored
// standard straight from the host's value table.
#include <string>
#include <string_view>
#include <vector>

#include "ORKStandardValue.h"
#include "StdDocument.h"
#include "StdStoredStandard.h"

class StdFileWriter {
 public:
  // Throw StdEditError (exit 2) for a value no file can hold (a non-finite number, bad UTF-8).
  static std::string Write(const StdDocument& document);
  static std::string Write(const StdStoredStandard& stored);
  static std::string Number(double value);

 private:
  explicit StdFileWriter(const StdStoredStandard* stored) : _Stored(stored) {}
  std::string Document(const StdDocument& doc);
  void Node(const StdNode& node, const std::string& parentPath, int indent);
  void Rows(const StdNode& node, const std::string& path, int indent);
  void Row(const StdRow& row);
  void StoredRow(const StdNode& node, int section, int row, const std::string& path);
  void StoredCell(int kind, const ORKStandardCellView& cell);
  void Notes(const std::vector<std::string>& notes);
  void SectionTypes(const std::vector<StdSectionType>& types);
  void ColumnDeclaration(const StdColumn& col, bool first);
  void Children(const StdDocument& doc);
  void Indent(int indent) { _Out.append(static_cast<std::size_t>(indent), ' '); }
  // `"key": "text"` and a comma when asked, on a line of its own.
  void Member(int indent, const char* key, std::string_view text, bool comma = true);
  void Text(std::string_view text);
  void Real(double value);
  void Integer(long long value);

  const StdStoredStandard* _Stored;  // null: the document's own rows
  std::string _Out;
};
