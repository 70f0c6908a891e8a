#pragma once
// What the built module registers, asked of the program once: lets a panel's end-to-end tests
// wait (skip) until the panel has landed in the module.
#include <string>

class StdeditRegistry {
 public:
  static const std::string& Listing();
  static bool HasEditorFor(const std::string& lateType);
};

#define SKIP_UNLESS_EDITOR(lateType)            \
  if (!StdeditRegistry::HasEditorFor(lateType)) \
  GTEST_SKIP() << "the module registers no editor for " << (lateType) << " yet"
