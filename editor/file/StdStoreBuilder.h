#pragma once
// Builds the host's standard from a StdDocument: the root, the declared section types, every
// node with its late type, and the rows. All or nothing: on any failure the partly built
// standard is released and the error says which node could not be made.
#include <string>
#include <vector>

#include "ORKStandardValue.h"
#include "ORKVar.h"
#include "StdDocument.h"

class ORKStandard;

class StdStoreBuilder {
 public:
  // One reference for the caller. Throws StdEditError (exit 2) naming label and the node.
  static ORKStandard* Build(const StdDocument& document, const std::string& label);

 private:
  StdStoreBuilder(ORKStandard* standard, std::string label)
      : _Standard(standard), _Label(std::move(label)) {}
  void AddNode(const std::string& parentPath, const StdNode& node);
  void AddRows(const std::string& path, const StdNode& node);
  // Appends rows [first, last) of node, whose cells are given.
  void AppendBlock(int section, const StdNode& node, std::size_t first, std::size_t last,
                   std::vector<ORKStandardCellView>& cells);
  [[noreturn]] void Fail(const StdNode& node, const std::string& what);

  ORKStandard* _Standard;
  std::string _Label;
};
