/*
 * Looks a section type up by exact name; null when absent.
 */
#include "StdDocument.h"

const StdSectionType* StdDocument::FindSectionType(const std::string& name) const {
  for (const StdSectionType& t : SectionTypes)
    if (t.Name == name) return &t;
  return nullptr;
}
