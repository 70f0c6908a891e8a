#pragma once
// The navigators of a section's rows, as a section's navigator hands them out: one per row, each
// knowing only its row number. A walk of a section's names makes a list of them, asks each for
// its name once and drops the list, so a navigator is 24 bytes after one word naming its block:
// the rows of one list share a single block of memory, which holds the table and the section for
// all of them, while each navigator keeps its own reference count and lifetime. Built with
// AddressSanitizer, every navigator has an allocation of its own, so that one used after its
// release is reported.
#include <cstddef>

#include "ORKINavigateObject.h"

class ORKStandardValue;

class ORKStandardRowNavigator final : public ORKINavigateObject {
 public:
  // One new navigator per row of the section, in a new list the caller deletes; null when the
  // section has no rows or the list cannot be made. A row whose navigator cannot be made (a
  // failed host allocation) has a null entry: the caller sees a row it cannot name.
  static ORKListValORKBaseUnknown_var* ListFor(ORKStandardValue* table, int section);

  // The row's name as the table holds it now, in a new one-item list.
  ORKListValORKUnicodeString* GetNames() override;
  ORKListValORKBaseUnknown_var* GetChildren() override { return nullptr; }
  // The navigation interface, which a walk asks every row for, is answered at once.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using ORKINavigateObject::QueryInterface;

  static void operator delete(void* p) noexcept;

 private:
  class Block;
  explicit ORKStandardRowNavigator(int row) noexcept : _Row(row) {}
  ~ORKStandardRowNavigator() override = default;
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void*, void*) noexcept {}
  Block* Home() const noexcept;

  int _Row;
};
