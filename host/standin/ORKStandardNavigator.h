#pragma once
// Navigation of the standards tree. On a node: GetNames gives its display name, and on a section
// node GetChildren gives one navigator per row. A row navigator knows only its table, section
// and row number, so a list of children costs one small object per row and reads nothing. The
// row navigators of one list share a single block of memory: a list of 100,000 rows is one
// allocation, not 100,000, while each navigator keeps its own reference count and lifetime.
#include <cstddef>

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

  // Every navigator is preceded by a word naming the block it lives in (null for one of its own),
  // so that its deletion gives the memory back to the right place.
  static void* operator new(std::size_t size) noexcept;
  static void* operator new(std::size_t size, void* place) noexcept;
  static void operator delete(void* p) noexcept;
  static void operator delete(void* p, void* place) noexcept;

 private:
  class Block;
  ORKStandardNavigator(ORKStandardObject* node, ORKStandardValue* table, int section, int row);
  ~ORKStandardNavigator() override;

  ORKStandardObject* _Node;  // referenced; null for a row navigator
  ORKStandardValue* _Table;  // referenced; null for a node navigator
  int _Section;
  int _Row;
};
