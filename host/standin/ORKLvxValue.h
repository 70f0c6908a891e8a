#pragma once
// The value object of a parameter: a copy of the cell's value when it was read. Every read of a
// parameter makes one, and a commit reads each cell it writes: a parameter keeps the last one it
// lent, and once that one is released (it ends as an object: the live count drops, its text goes)
// it waits there for the parameter's next read, which takes it up again as a new object would be
// (the same allocation fault point, one live object more). One that was asked for an interface
// beyond its own, which an adapter could answer, dies as any object does. Built with
// AddressSanitizer nothing waits, so that a value used after its release is reported.
#include <cstddef>

#include "ORKILvxValue.h"
#include "ORKStandardValue.h"

class ORKLvxValue : public ORKILvxValue {
 public:
  // One reference for the caller; null when out of memory.
  static ORKLvxValue* Create(ORKStandardCellValue value);

  // Where a parameter keeps its last value object.
  class Slot {
   public:
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    // A waiting object ends here, as its release would have ended it; a lent one ends with its
    // last release.
    ~Slot();  // NOLINT(bugprone-exception-escape): a value object's release does not throw
    // The cell's value, read straight into the waiting object or a new one, with one reference
    // for the caller: null when the table has no such cell (nothing is allocated then) or when
    // out of memory. Throws when the text cannot be copied.
    ORKLvxValue* Read(const ORKStandardValue& table, int section, int column, int row);

   private:
    friend class ORKLvxValue;
    ORKLvxValue* _Object = nullptr;  // the last one lent
    bool _Waiting = false;           // released, and not counted as a live object
  };

  ORKUnicodeString AsString() override;  // a number gives its shortest exact decimal text
  int AsInteger() override;
  double AsReal() override;
  int IsText() override;
  ULONG Release() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using ORKILvxValue::QueryInterface;

  // The host's allocation (a fault point, null when out of memory), from recycled blocks.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* p, std::size_t size) noexcept;

 private:
  ORKLvxValue() = default;
  explicit ORKLvxValue(ORKStandardCellValue value) : _Value(std::move(value)) {}
  ORKStandardCellValue _Value;
  Slot* _Slot = nullptr;  // the slot that keeps this object
  bool _Linked = false;   // asked for an interface an adapter could answer
};
