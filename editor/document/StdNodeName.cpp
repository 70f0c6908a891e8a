/*
 * Rows are named from the table's own name and number, while a node that is not a row, or has no
 * standard, gives its display name.
 */
#include "StdNodeName.h"

#include "ORKStandard.h"
#include "ORKStandardObject.h"

std::string StdNodeName::Of(const ORKStandardObject& node) {
  ORKStandard* standard = node.Standard();
  if (node.GetKind() != ORKStandardObject::Kind::Row || !standard)
    return node.DisplayName().ConvertToUTF8();
  ORKStandardValue& values = *standard->Values();
  ORKUnicodeString name = values.RowName(node.Section(), node.Row());
  std::string number = "#" + std::to_string(node.Row());
  if (name.ConvertToUTF8().empty()) return number;
  // A lookup that lands on another row means the name alone is ambiguous.
  if (values.FindRowByName(node.Section(), name) != node.Row())
    return name.ConvertToUTF8() + " (" + number + ")";
  return name.ConvertToUTF8();
}
