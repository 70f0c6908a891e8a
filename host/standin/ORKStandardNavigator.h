#pragma once
// Navigation of the standards tree from a node: GetNames gives its display name, and on a section
// node GetChildren gives one navigator per row (ORKStandardRowNavigator).
#include "ORKINavigateObject.h"

class ORKStandardObject;

class ORKStandardNavigator final : public ORKINavigateObject {
 public:
  // A new navigator with one reference for the caller; null for no node or when out of memory.
  static ORKStandardNavigator* ForNode(ORKStandardObject* node);

  ORKListValORKUnicodeString* GetNames() override;
  ORKListValORKBaseUnknown_var* GetChildren() override;

 private:
  explicit ORKStandardNavigator(ORKStandardObject* node) noexcept;
  ~ORKStandardNavigator() override;

  ORKStandardObject* _Node;  // referenced
};
