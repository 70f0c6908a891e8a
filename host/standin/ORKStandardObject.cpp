/*
 * Answers a tree node's path, names, late type and children. Named nodes return stored strings,
 * while a row node joins its section's path to the row's current name in the table, until DropRow
 * freezes the last path. Orphan detaches a node and its row nodes from the standard.
 */
#include "ORKStandardObject.h"

#include "ORKStandard.h"
#include "ORKStandardValue.h"

ORKStandardObject::ORKStandardObject(ORKStandard* standard, Kind kind, ORKUnicodeString path,
                                     ORKString lateType)
    : _Standard(standard), _Kind(kind), _Path(std::move(path)), _LateType(std::move(lateType)) {}

ORKStandardObject::~ORKStandardObject() {
  for (ORKStandardObject* row : _RowNodes)
    if (row) row->Release();
}

void ORKStandardObject::DropRow() noexcept {
  if (_Kind != Kind::Row) return;
  // Its name came from the row: keep the last one, for a caller that still asks.
  try {
    // Must come before _Row is cleared: with _Row at 0, Path() would return the old _Path instead
    // of building the row's path.
    _Path = Path();
  } catch (...) {
    _Path = ORKUnicodeString();
  }
  _Row = 0;
  _SectionNode = nullptr;
}

void ORKStandardObject::Orphan() noexcept {
  // Runs while _Standard is still set, because Path() reads the row's name through it.
  DropRow();
  _Standard = nullptr;
  for (ORKStandardObject* row : _RowNodes)
    if (row) row->Orphan();
}

HRESULT ORKStandardObject::GetChildren(ORKListVal<ORKVar<ORKIStandardObject>>& children) {
  try {
    children.RemoveAll();
    // Without a standard, a row still succeeds with an empty list, while the other kinds fail.
    if (!_Standard) return _Kind == Kind::Row ? S_OK : E_FAIL;
    if (_Kind == Kind::Section) return _Standard->CollectRows(*this, children);
    children.Reserve(static_cast<int>(_Children.size()));
    for (ORKStandardObject* child : _Children) children.Append(ORKVar<ORKIStandardObject>(child));
    return S_OK;
  } catch (const std::exception&) {
    children.RemoveAll();
    return E_OUTOFMEMORY;
  }
}

ORKUnicodeString ORKStandardObject::Path() const {
  if (_Kind != Kind::Row) return _Path;
  if (!_SectionNode || !_Standard || _Row < 1) return _Path;
  const ORKStandardValue* values = _Standard->Values();
  // Either change makes the kept path stale: a row moved from 3 to 2 is rebuilt even at an equal
  // revision.
  if (_LastPathRow != _Row || _LastPathRevision != values->Revision()) {
    _LastPath = _SectionNode->_Path + "/" + values->RowName(_Section, _Row);
    _LastPathRow = _Row;
    _LastPathRevision = values->Revision();
  }
  return _LastPath;
}

ORKUnicodeString ORKStandardObject::DisplayName() const {
  if (_Kind == Kind::Row && _Standard && _Row > 0)
    return _Standard->Values()->RowName(_Section, _Row);
  return _LocalName;
}

HRESULT ORKStandardObject::GetName(ORKUnicodeString& name) {
  try {
    name = Path();
    return S_OK;
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT ORKStandardObject::GetLateType(ORKString& lateType) {
  try {
    lateType = _LateType;
    return S_OK;
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
}
