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
  // Throws StdEditError (exit 2).
  static StdLoadedFile LoadFile(const std::string& path);
  // The file's bytes as they are; throws StdEditError (exit 2) as LoadFile does.
  static std::string ReadFile(const std::string& path);
  static StdLoadedFile LoadText(std::string_view text, const std::string& label);

 private:
  using json = StdJsonValue;
  explicit StdFileLoader(std::string label) : _Label(std::move(label)) {}

  StdDocument ReadDocument(const json& root);
  void ReadSectionTypes(const json& types, const std::string& at, StdDocument& doc);
  StdNode ReadNode(const json& node, const std::string& at, const StdDocument& doc, int depth);
  // A row is named by its place only when it is refused: a file holds a great many of them.
  StdRow ReadRow(const json& row, const std::string& rowsAt, std::size_t index,
                 const StdSectionType& type);
  [[noreturn]] void FailCell(const std::string& rowAt, std::size_t column, const std::string& what);
  void CheckUnitEntry(const StdNode& node, const std::string& at);

  json Member(const json& object, const char* key, const std::string& at);
  std::string Text(const json& value, const std::string& at);
  std::string Name(const json& value, const std::string& at);
  void OnlyMembers(const json& object, const std::string& at,
                   std::initializer_list<const char*> allowed);
  [[noreturn]] void Fail(const std::string& at, const std::string& what);

  std::string _Label;
};
