#include "ORKLvxValue.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "ORKRecycledBlocks.h"

namespace {
ORKRecycledBlocks gBlocks(sizeof(ORKLvxValue), 16);
}  // namespace

void* ORKLvxValue::operator new(std::size_t size) noexcept { return gBlocks.Take(size); }
void ORKLvxValue::operator delete(void* p, std::size_t size) noexcept { gBlocks.Give(p, size); }

ORKLvxValue* ORKLvxValue::Create(ORKStandardCellValue value) {
  return new ORKLvxValue(std::move(value));
}

ORKLvxValue* ORKLvxValue::Read(const ORKStandardValue& table, int section, int column, int row) {
  if (!table.HasCell(section, column, row)) return nullptr;
  ORKLvxValue* value = new ORKLvxValue();
  if (!value) return nullptr;
  try {
    table.ReadCell(section, column, row, value->_Value);
  } catch (...) {
    value->Release();
    throw;
  }
  return value;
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
