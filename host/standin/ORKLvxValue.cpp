#include "ORKLvxValue.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "ORKFaultInjection.h"
#include "ORKLiveCounter.h"
#include "ORKRecycledBlocks.h"
#include "ORKReuse.h"

namespace {
ORKRecycledBlocks gBlocks(sizeof(ORKLvxValue), 16);
}  // namespace

void* ORKLvxValue::operator new(std::size_t size) noexcept { return gBlocks.Take(size); }
void ORKLvxValue::operator delete(void* p, std::size_t size) noexcept { gBlocks.Give(p, size); }

ORKLvxValue* ORKLvxValue::Create(ORKStandardCellValue value) {
  return new ORKLvxValue(std::move(value));
}

ORKLvxValue::Slot::~Slot() {  // NOLINT(bugprone-exception-escape): see the declaration
  ORKLvxValue* object = std::exchange(_Object, nullptr);
  if (!object) return;
  object->_Slot = nullptr;
  if (!_Waiting) return;
  ORKLiveCounter::Increment();  // it ends now, as an object: its destruction counts it out
  delete object;                // its one reference is the slot's
}

ORKLvxValue* ORKLvxValue::Slot::Read(const ORKStandardValue& table, int section, int column,
                                     int row) {
  if (!table.HasCell(section, column, row)) return nullptr;
  ORKLvxValue* value = nullptr;
  if (_Waiting) {
    if (ORKFaultInjection::ShouldFailAllocation("operator new")) return nullptr;
    value = _Object;
    _Waiting = false;
    ORKLiveCounter::Increment();
  } else {
    value = new ORKLvxValue();
    if (!value) return nullptr;
    if (ORK_REUSE) {
      if (_Object) _Object->_Slot = nullptr;  // still lent: it ends with its last release
      _Object = value;
      value->_Slot = this;
    }
  }
  ORKILvxValue_var held = ORKILvxValue_var::Adopt(value);  // released again if the copy throws
  table.ReadKnownCell(section, column, row, value->_Value);
  held.Detach();
  return value;
}

ULONG ORKLvxValue::Release() {
  if (!_Slot || _Linked || RefCount() != 1) return ORKILvxValue::Release();
  // The last reference: the object ends (its text goes, the live count drops) and waits.
  _Value = 0.0;
  _Slot->_Waiting = true;
  ORKLiveCounter::Decrement();
  return 0;
}

HRESULT ORKLvxValue::QueryInterface(const IID& iid, void** out) {
  if (!(iid == IID_ORKILvxValue) && !(iid == IID_ORKBaseUnknown)) _Linked = true;
  return ORKILvxValue::QueryInterface(iid, out);
}

ORKUnicodeString ORKLvxValue::AsString() {
  if (const auto* text = std::get_if<ORKUnicodeString>(&_Value)) return *text;
  if (const auto* integer = std::get_if<int>(&_Value))
    return ORKUnicodeString(std::to_string(*integer));
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(_Value));
  return ORKUnicodeString(std::string(buffer, result.ptr));
}

int ORKLvxValue::AsInteger() {
  if (const auto* integer = std::get_if<int>(&_Value)) return *integer;
  if (const auto* real = std::get_if<double>(&_Value)) {
    // Truncated; a real beyond int range gives the nearest end of it, NaN gives 0.
    if (std::isnan(*real)) return 0;
    if (*real >= 2147483647.0) return 2147483647;
    if (*real <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(*real);
  }
  return 0;
}

double ORKLvxValue::AsReal() {
  if (const auto* real = std::get_if<double>(&_Value)) return *real;
  if (const auto* integer = std::get_if<int>(&_Value)) return *integer;
  return 0.0;
}

int ORKLvxValue::IsText() { return std::holds_alternative<ORKUnicodeString>(_Value) ? 1 : 0; }
