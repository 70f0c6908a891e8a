#pragma once
// The value object of a parameter: a copy of the cell's value when it was read.
#include "ORKILvxValue.h"
#include "ORKStandardValue.h"

class ORKLvxValue : public ORKILvxValue {
 public:
  // One reference for the caller; null when out of memory.
  static ORKLvxValue* Create(ORKStandardCellValue value);

  ORKUnicodeString AsString() override;  // a number gives its shortest exact decimal text
  int AsInteger() override;
  double AsReal() override;
  int IsText() override;

 private:
  explicit ORKLvxValue(ORKStandardCellValue value) : _Value(std::move(value)) {}
  ORKStandardCellValue _Value;
};
