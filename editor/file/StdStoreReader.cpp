/*
 * Walks the loaded document's tree by path and ties each section and surface node to its index in
 * the live value table. The first node that cannot be tied ends the whole read with an error.
 */
#include "StdStoreReader.h"

#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdMessages.h"

void StdStoreReader::TieNode(const std::string& parentPath, const StdNode& node,
                             StdStoredStandard& stored, ORKStandard& standard) {
  std::string path = parentPath + "/" + node.Name;
  for (const StdNode& child : node.Children) TieNode(path, child, stored, standard);
  if (node.NodeKind != StdNode::Kind::Section && node.NodeKind != StdNode::Kind::Surface) return;
  ORKStandardValue* values = standard.Values();
  int section = values->FindSection(path);
  const StdSectionType* type = stored.Skeleton().FindSectionType(node.SectionType);
  // A section type missing from the skeleton is reported in the same words as a path missing from
  // the table.
  if (section < 0 || !type)
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("file.noLongerHolds", "the standard no longer holds /p1", {path}));
  stored.Tie(node, section);
}

StdStoredStandard StdStoreReader::Read(const StdDocument& skeleton, ORKStandard& standard) {
  StdStoredStandard stored(skeleton, *standard.Values());
  for (const StdNode& node : skeleton.Children) TieNode(skeleton.Name, node, stored, standard);
  return stored;
}
