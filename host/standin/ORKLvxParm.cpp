/*
 * Reads and writes one table cell for a parameter, asking its node for the section and row at each
 * call, so a renumbered row is followed. Value goes through the kept slot, the Valuate overloads
 * share Write, and both turn exceptions into a null or an error code.
 */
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
  // Both references last as long as the parameter, so the raw pointers stay valid even if the
  // caller lets go first.
  _Table->AddRef();
  _Node->AddRef();
}

ORKLvxParm::~ORKLvxParm() {
  _Node->Release();
  _Table->Release();
}

HRESULT ORKLvxParm::QueryInterface(const IID& iid, void** out) {
  if (!out || !(iid == IID_ORKILvxParm)) return ORKILvxParm::QueryInterface(iid, out);
  *out = nullptr;
  if (ORKFaultInjection::ShouldFail("QueryInterface")) return E_NOINTERFACE;
  AddRef();
  *out = static_cast<ORKILvxParm*>(this);
  return S_OK;
}

ORKILvxValue_var ORKLvxParm::Value() {
  if (ORKFaultInjection::ShouldFail("ParmValue")) return nullptr;
  try {
    // A commit reads every cell it writes, to put it back on a failure: the value object of the
    // last read is taken up again.
    return ORKILvxValue_var::Adopt(_Kept.Read(*_Table, _Node->Section(), _Column, _Node->Row()));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// T selects the alternative handed to the table: Valuate(3) passes an integer, Valuate(3.0) a
// real. The cell value is built inside the try because copying a text can throw.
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
