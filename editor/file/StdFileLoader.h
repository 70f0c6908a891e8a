#pragma once
// Reads a standards file into a StdDocument and refuses, naming the file, the place and what is
// wrong, anything that is not a whole, valid standard: nothing is ever half-loaded.
#include <string>
#include <string_view>

#include "StdDocument.h"
#include "StdJsonValue.h"
#include "StdLoadedFile.h"

class StdFileLoader {
 public:
  // Deeper trees are refused: no standard needs them, and every later walk is recursive.
  static constexpr int MaxDepth = 64;
  // A name longer than this is no hole size's or folder's: it is refused with its place.
  static constexpr std::size_t MaxNameBytes = 4096;
  // The largest file read: one of 2 GiB or more is refused by its size before a byte is read,
  // and one that grows past this while it is read is refused then.
  static constexpr long long MaxFileBytes = 2LL * 1024 * 1024 * 1024 - 1;
  static constexpr const char* UnitsLateType = "ORKStd_Units";
  static constexpr const char* UnitEntryLateType = "ORKStd_UnitEntry";
  // "Length" or "Angle", whichever a unit entry's name holds (Length first); null for neither.
  static const char* UnitMagnitude(const std::string& entryName);
  // Refuses a text that holds a NUL byte, naming its line and column. Throws StdEditError.
  static void CheckText(std::string_view text, const std::string& label);
  // Throws StdEditError (exit 2).
  static StdLoadedFile LoadFile(const std::string& path);
  // What a file read should be, for the message when it is a folder or too large.
  enum class FileKind { Standard, Csv, Map };
  // The file's bytes as they are; throws StdEditError (exit 2) as LoadFile does, naming what
  // the file should be ("a CSV file") when it is a folder or too large.
  static std::string ReadFile(const std::string& path, FileKind kind = FileKind::Standard);
  static StdLoadedFile LoadText(std::string_view text, const std::string& label);

 private:
  using json = StdJsonValue;
  explicit StdFileLoader(std::string label) : _Label(std::move(label)) {}

  StdDocument ReadDocument(const json& root);
  void ReadSectionTypes(const json& types, const std::string& at, StdDocument& doc);
  StdColumn ReadColumn(const json& column, const std::string& at, bool first);
  // The column, when its name and type may stand where it is.
  StdColumn Checked(const StdColumn& column, const std::string& at, bool first);
  StdNode ReadNode(const json& node, const std::string& at, const StdDocument& doc, int depth);
  void ReadChildren(const json& children, const std::string& at, const StdDocument& doc, int depth,
                    StdNode& node);
  void ReadRows(const json& object, const std::string& at, const StdDocument& doc, StdNode& node);
  // A row is named by its place only when it is refused: a file holds a great many of them.
  StdRow ReadRow(const json& row, const std::string& rowsAt, std::size_t index,
                 const StdSectionType& type);
  StdCell ReadCell(const json& value, const StdColumn& column, const std::string& rowAt,
                   std::size_t index);
  [[noreturn]] void FailCell(const std::string& rowAt, std::size_t column, const std::string& what);
  void CheckUnitEntry(const StdNode& node, const std::string& at);
  void CheckUnits(const std::vector<StdNode>& children);
  void CheckUnitsNode(const StdNode& node);

  json Member(const json& object, const char* key, const std::string& at);
  std::string Text(const json& value, const std::string& at);
  std::string Name(const json& value, const std::string& at);
  void OnlyMembers(const json& object, const std::string& at,
                   std::initializer_list<const char*> allowed);
  [[noreturn]] void Fail(const std::string& at, const std::string& what);

  std::string _Label;
};
