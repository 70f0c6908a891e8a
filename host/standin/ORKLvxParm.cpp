#include "ORKLvxParm.h"

#include <utility>

#include "ORKFaultInjection.h"
#include "ORKLvxValue.h"
#include "ORKStandardObject.h"
#include "ORKStandardValue.h"

ORKLvxParm* ORKLvxParm::Create(ORKStandardValue* table, ORKStandardObject* node, int column) {
  return table && node ? new ORKLvxParm(table, node, column) : nullptr;
}

ORKLvxParm::ORKLvxParm(ORKStandardValue* table, ORKStandardObject* node, int column)
    : _Table(table), _Node(node), _Column(column) {
  _Table->AddRef();
  _Node->AddRef();
}

ORKLvxParm::~ORKLvxParm() {
  _Node->Release();
  _Table->Release();
}

ORKILvxValue_var ORKLvxParm::Value() {
  if (ORKFaultInjection::ShouldFail("ParmValue")) return nullptr;
  try {
    ORKStandardCellValue v;
    if (FAILED(_Table->ReadCell(_Node->Section(), _Column, _Node->Row(), v))) return nullptr;
    return ORKILvxValue_var::Adopt(ORKLvxValue::Create(std::move(v)));
  } catch (const std::exception&) {
    return nullptr;
  }
}

template <class T>
HRESULT ORKLvxParm::Write(const T& value) {
  if (ORKFaultInjection::ShouldFail("Valuate")) return E_FAIL;
  try {
    return _Table->WriteCell(_Node->Section(), _Column, _Node->Row(), ORKStandardCellValue(value));
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT ORKLvxParm::Valuate(const ORKUnicodeString& text) { return Write(text); }
HRESULT ORKLvxParm::Valuate(double value) { return Write(value); }
HRESULT ORKLvxParm::Valuate(int value) { return Write(value); }
