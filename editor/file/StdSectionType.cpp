#include "StdSectionType.h"

#include "ORKIStandardValue.h"

int StdSectionType::DefaultType(const std::string& column, bool first) {
  if (first || column == "ThreadDescription") return ORKStdValueType_Text;
  if (column == "Mode" || column == "Anchor") return ORKStdValueType_Integer;
  return ORKStdValueType_Real;
}
