#pragma once
// Navigation of the standards tree. On a node: GetNames gives its display name, and on a section
// node GetChildren gives one navigator per row. A row navigator knows only its table, section
// and row number, so a list of children costs one small object per row and reads nothing. The
// row navigators of one list share a single block of memory: a list of 100,000 rows is one
// allocation, not 100,000, while each navigator keeps its own reference count and lifetime. Built
// with AddressSanitizer, every navigator has an allocation of its own, so that one used after its
// release is reported.
#include <cstddef>

#include "ORKINavigateObject.h"

class ORKStandardObject;
class ORKStandardValue;

class ORKStandardNavigator final : public ORKINavigateObject {
 public:
  // New navigators with one reference for the caller; null when out of memory.
  static ORKStandardNavigator* ForNode(ORKStandardObject* node);
  static ORKStandardNavigator* ForRow(ORKStandardValue* table, int section, int row);

  ORKListValORKUnicodeString* GetNames() override;
  ORKListValORKBaseUnknown_var* GetChildren() override;
  // The navigation interface, which a walk asks every row for, is answered at once.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using ORKINavigateObject::QueryInterface;

  // Every navigator is preceded by a word naming the block it lives in (null for one of its own),
  // so that its deletion gives the memory back to the right place.
  static void* operator new(std::size_t size) noexcept;
  static void* operator new(std::size_t size, void* place) noexcept;
  static void operator delete(void* p) noexcept;
  static void operator delete(void* p, void* place) noexcept;

 private:
  class Block;
  // ownReference false: a navigator in a block, which holds the table for all of them.
  ORKStandardNavigator(ORKStandardObject* node, ORKStandardValue* table, int section, int row,
                       bool ownReference);
  ~ORKStandardNavigator() override;

  ORKStandardObject* _Node;  // referenced; null for a row navigator
  ORKStandardValue* _Table;  // referenced; null for a node navigator
  int _Section;
  int _Row;
  bool _OwnReference;
};
