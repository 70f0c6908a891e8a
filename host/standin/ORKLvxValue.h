#pragma once
// The value object of a parameter: a copy of the cell's value when it was read. Every read of a
// parameter makes one, and a commit reads each cell it writes: their memory is recycled.
#include <cstddef>

#include "ORKILvxValue.h"
#include "ORKStandardValue.h"

class ORKLvxValue : public ORKILvxValue {
 public:
  // One reference for the caller; null when out of memory.
  static ORKLvxValue* Create(ORKStandardCellValue value);
  // The cell's value, read straight into a new value object: null when the table has no such
  // cell (nothing is allocated then) or when out of memory. Throws when the text cannot be copied.
  static ORKLvxValue* Read(const ORKStandardValue& table, int section, int column, int row);

  ORKUnicodeString AsString() override;  // a number gives its shortest exact decimal text
  int AsInteger() override;
  double AsReal() override;
  int IsText() override;

  // The host's allocation (a fault point, null when out of memory), from recycled blocks.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* p, std::size_t size) noexcept;

 private:
  ORKLvxValue() = default;
  explicit ORKLvxValue(ORKStandardCellValue value) : _Value(std::move(value)) {}
  ORKStandardCellValue _Value;
};
