#pragma once
// Reads a standards file into a StdDocument and refuses, naming the file, the place and what is
// wrong, anything that is not a whole, valid standard: nothing is ever half-loaded.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "StdDocument.h"
#include "StdLoadedFile.h"

class StdFileLoader {
 public:
  // Deeper trees are refused: no standard needs them, and every later walk is recursive.
  static constexpr int MaxDepth = 64;
  // Throws StdEditError (exit 2).
  static StdLoadedFile LoadFile(const std::string& path);
  static StdLoadedFile LoadText(std::string_view text, const std::string& label);

 private:
  using json = nlohmann::ordered_json;
  explicit StdFileLoader(std::string label) : _Label(std::move(label)) {}

  StdDocument ReadDocument(const json& root);
  void ReadSectionTypes(const json& types, const std::string& at, StdDocument& doc);
  StdNode ReadNode(const json& node, const std::string& at, const StdDocument& doc, int depth);
  StdRow ReadRow(const json& row, const std::string& at, const StdSectionType& type);
  void CheckUnitEntry(const StdNode& node, const std::string& at);

  const json& Member(const json& object, const char* key, const std::string& at);
  std::string Text(const json& value, const std::string& at);
  std::string Name(const json& value, const std::string& at);
  void OnlyMembers(const json& object, const std::string& at, std::initializer_list<const char*> allowed);
  [[noreturn]] void Fail(const std::string& at, const std::string& what);

  std::string _Label;
};
