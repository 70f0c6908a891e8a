#pragma once
// Writes a standard as the text of a standards file in one canonical form (fixed member order,
// two-space indent, a row on one line, numbers in their shortest exact form), so reading and
// writing again gives the same bytes. The text is made in one buffer, or handed on in pieces as
// it is made, the rows of a stored standard straight from the host's value table.
#include <functional>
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
  // The same text to sink in pieces of about kPiece bytes, each but the last a multiple of 8 bytes
  // long (so StdFileIdentity::Hash of the pieces in turn is that of the whole). A throw leaves
  // some pieces given.
  using Sink = std::function<void(std::string_view)>;
  static constexpr std::size_t kPiece = std::size_t(64) << 10;  // stays in the cache
  static void Write(const StdStoredStandard& stored, const Sink& sink);
  static std::string Number(double value);

 private:
  void Spill(bool last);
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
  const Sink* _Sink = nullptr;
  std::string _Out;
};
