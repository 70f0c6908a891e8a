#pragma once
// A parameter bound to one cell: a column of the row that a row (or surface) node stands for.
// It follows its row when earlier rows are removed; once its row is gone it reads and writes
// nothing. Value and Valuate are fallible.
#include "ORKILvxParm.h"
#include "ORKLvxValue.h"

class ORKStandardObject;
class ORKStandardValue;

class ORKLvxParm : public ORKILvxParm {
 public:
  // One reference for the caller; null when out of memory.
  static ORKLvxParm* Create(ORKStandardValue* table, ORKStandardObject* node, int column);

  ORKILvxValue_var Value() override;
  HRESULT Valuate(const ORKUnicodeString& text) override;
  HRESULT Valuate(double value) override;
  HRESULT Valuate(int value) override;
  using ORKILvxParm::Valuate;
  // The parameter interface, which a commit asks each parameter for, is answered at once.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using ORKILvxParm::QueryInterface;

  int Column() const { return _Column; }

 private:
  ORKLvxParm(ORKStandardValue* table, ORKStandardObject* node, int column);
  ~ORKLvxParm() override;
  template <class T>
  HRESULT Write(const T& value);

  ORKStandardValue* _Table;  // referenced
  ORKStandardObject* _Node;  // referenced
  int _Column;
  ORKLvxValue::Slot _Kept;  // the last value object read, kept for the next read
};
