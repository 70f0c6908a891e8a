/*
 * Joins a standard and one of its nodes and answers questions about the pair: the two pointers,
 * the row's parameters and two further interfaces. The parameter list is built by the first
 * GetValues call that gets through and is then kept, so later calls return the same list until
 * ReplaceValues swaps it. Notifications and redraws raise a counter and then run a hook if one is
 * set.
 */
#include "ORKStandardUIObject.h"

#include <new>

#include "ORKFaultInjection.h"
#include "ORKINavigateObject.h"
#include "ORKIRedrawEvent.h"
#include "ORKLvxParm.h"
#include "ORKStandard.h"
#include "ORKStandardNavigator.h"
#include "ORKStandardRedrawEvent.h"

ORKStandardUIObject* ORKStandardUIObject::Create(ORKStandard* standard, ORKStandardObject* node) {
  return new ORKStandardUIObject(standard, node);
}

ORKStandardUIObject::ORKStandardUIObject(ORKStandard* standard, ORKStandardObject* node)
    : _Standard(standard), _Node(node) {
  if (_Standard) _Standard->AddRef();
  if (_Node) _Node->AddRef();
}

ORKStandardUIObject::~ORKStandardUIObject() {
  _Values.reset();  // the parameters go before the node they are bound to
  if (_Node) _Node->Release();
  if (_Standard) _Standard->Release();
}

HRESULT ORKStandardUIObject::GetStandardObject(ORKIStandardObject*& object) {
  object = _Node;
  return _Node ? S_OK : E_FAIL;
}

HRESULT ORKStandardUIObject::GetStandard(ORKIStandard*& standard) {
  standard = _Standard;
  return _Standard ? S_OK : E_FAIL;
}

ORKListValORKBaseUnknown_var* ORKStandardUIObject::GetValues() {
  if (ORKFaultInjection::ShouldFail("GetValues")) return nullptr;
  if (_Values) return _Values.get();
  // A node with a row below 1 has no cells to bind. Null is not remembered, so a later call tries
  // again.
  if (!_Standard || !_Node || _Node->Row() < 1) return nullptr;
  ORKStandardValue* table = _Standard->Values();
  const int columns = table->ColumnCount(_Node->Section());
  std::unique_ptr<ORKListValORKBaseUnknown_var> list(new (std::nothrow)
                                                         ORKListValORKBaseUnknown_var());
  if (!list) return nullptr;
  try {
    list->Reserve(columns);
    for (int c = 1; c <= columns; ++c) {
      ORKLvxParm* parm = ORKLvxParm::Create(table, _Node, c);
      if (!parm) return nullptr;  // a partial row is no row
      list->Append(ORKBaseUnknown_var::Adopt(parm));
    }
  } catch (const std::exception&) {
    return nullptr;
  }
  // Stored only once complete: the early returns above leave _Values empty and free the partial
  // list with its parameters.
  _Values = std::move(list);
  return _Values.get();
}

HRESULT ORKStandardUIObject::IsReadOnly() {
  return _Standard && _Standard->ReadOnly() ? S_OK : E_FAIL;
}

HRESULT ORKStandardUIObject::NotifyStandardChanged() {
  ++_NotifyCount;
  if (_NotifyHook) _NotifyHook();
  return S_OK;
}

HRESULT ORKStandardUIObject::Redraw() {
  ++_RedrawCount;
  if (_RedrawHook) _RedrawHook();
  return S_OK;
}

HRESULT ORKStandardUIObject::QueryInterface(const IID& iid, void** out) {
  const bool navigate = iid == ORKINavigateObject::ClassId();
  const bool redraw = iid == ORKIRedrawEvent::ClassId();
  // Other ids go straight to the base class, so the null check and the fault point below concern
  // the two tear-offs only.
  if (!navigate && !redraw) return ORKIStandardUIObject::QueryInterface(iid, out);
  if (!out) return E_POINTER;
  *out = nullptr;
  if (ORKFaultInjection::ShouldFail("QueryInterface")) return E_NOINTERFACE;
  if (navigate) {
    // Navigation needs a node to start from; the redraw object below is made even without one.
    if (!_Node) return E_NOINTERFACE;
    ORKStandardNavigator* n = ORKStandardNavigator::ForNode(_Node);
    if (!n) return E_OUTOFMEMORY;
    *out = static_cast<ORKINavigateObject*>(n);
    return S_OK;
  }
  ORKStandardRedrawEvent* r = ORKStandardRedrawEvent::Create(this);
  if (!r) return E_OUTOFMEMORY;
  *out = static_cast<ORKIRedrawEvent*>(r);
  return S_OK;
}
