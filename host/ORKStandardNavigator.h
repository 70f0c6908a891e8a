#pragma once
// Navigation of the standards tree. On a node: GetNames gives its display name, and on a section
// node GetChildren gives one navigator per row. A row navigator knows only its table, section
// and row number, so a list of children costs one small object per row and reads nothing.
#include "ORKINavigateObject.h"

class ORKStandardObject;
class ORKStandardValue;

class ORKStandardNavigator : public ORKINavigateObject {
 public:
  // New navigators with one reference for the caller; null when out of memory.
  static ORKStandardNavigator* ForNode(ORKStandardObject* node);
  static ORKStandardNavigator* ForRow(ORKStandardValue* table, int section, int row);

  ORKListValORKUnicodeString* GetNames() override;
  ORKListValORKBaseUnknown_var* GetChildren() override;

 private:
  ORKStandardNavigator(ORKStandardObject* node, ORKStandardValue* table, int section, int row);
  ~ORKStandardNavigator() override;

  ORKStandardObject* _Node;   // referenced; null for a row navigator
  ORKStandardValue* _Table;   // referenced; null for a node navigator
  int _Section;
  int _Row;
};
