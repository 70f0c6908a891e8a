#include "ORKDialog.h"

#include <algorithm>

#include "ORKMetaClass.h"
#include "ORKMsgCatalog.h"
#include "ORKRecycledSizes.h"

namespace {
// Objects waiting for the end of the notification that asked for their destruction. Never freed,
// like every host registry; an object leaves it when it is destroyed, by whatever route.
std::vector<ORKDialog*>& Delayed() {
  static auto* q = new std::vector<ORKDialog*>();
  return *q;
}

const ORKString& EmptyName() {
  static const ORKString empty;
  return empty;
}

// A subclass that names a catalog at every level must not hang the look-up.
constexpr int kMaxResourceLevels = 16;
}  // namespace

void* ORKDialog::operator new(std::size_t size) noexcept { return ORKRecycledSizes::Take(size); }
void ORKDialog::operator delete(void* p, std::size_t size) noexcept {
  ORKRecycledSizes::Give(p, size);
}

ORKDialog::ORKDialog(ORKDialog* parent, const ORKString& name, long style)
    : _Father(parent), _Name(name), _Style(style) {
  if (_Father) _Father->_Children.push_back(this);
}

ORKDialog::~ORKDialog() {
  // Last first: a child's destructor unlinks it from _Children.
  while (!_Children.empty()) delete _Children.back();
  if (_Father) {
    auto& siblings = _Father->_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _Father = nullptr;
  }
  auto& q = Delayed();
  q.erase(std::remove(q.begin(), q.end(), this), q.end());
}

ULONG ORKDialog::AddRef() { return ++_Count; }
ULONG ORKDialog::Release() {
  if (_Count > 0) --_Count;
  return _Count;
}

ORKMetaClass* ORKDialog::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKDialog", ORKCommand::MetaObject());
  return meta;
}
ORKMetaClass* ORKDialog::GetMetaObject() const { return MetaObject(); }

ORKDialog* ORKDialog::FindDescendant(const ORKString& name) const {
  for (ORKDialog* child : _Children) {
    if (child->_Name == name) return child;
    if (ORKDialog* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void ORKDialog::SetGridConstraints(int row, int column, int rowSpan, int columnSpan,
                                   int justification) {
  _HasGrid = true;
  _Grid = ORKGridConstraints{row, column, rowSpan, columnSpan, justification};
}

void ORKDialog::SetSensitivity(int state) {
  if (state == ORKDlgSensitive || state == ORKDlgInsensitive) _Sensitivity = state;
}

bool ORKDialog::IsEffectivelySensitive() const {
  for (const ORKDialog* d = this; d; d = d->_Father)
    if (d->_Sensitivity != ORKDlgSensitive) return false;
  return true;
}

void ORKDialog::SetVisibility(int state) {
  if (state == ORKDlgShow || state == ORKDlgHide) _Visibility = state;
}

bool ORKDialog::IsEffectivelyVisible() const {
  for (const ORKDialog* d = this; d; d = d->_Father)
    if (d->_Visibility != ORKDlgShow) return false;
  return true;
}

void ORKDialog::SetTitle(const ORKUnicodeString& title) {
  _HasTitle = true;
  _Title = title;
}

ORKUnicodeString ORKDialog::GetTitle() const {
  if (_HasTitle) return _Title;
  ORKUnicodeString text;
  if (GetResourceValueFromKey(_Name, text)) return text;
  return ORKUnicodeString();
}

void ORKDialog::SetIconName(const ORKString& name, const ORKString& name2, const ORKString& name3,
                            const ORKString& name4, short) {
  _Icons[0] = name;
  _Icons[1] = name2;
  _Icons[2] = name3;
  _Icons[3] = name4;
}

const ORKString& ORKDialog::GetIconName(int index) const {
  if (index < 1 || index > 4) return EmptyName();
  return _Icons[index - 1];
}

int ORKDialog::GetResourceValueFromKey(const ORKString& key, ORKUnicodeString& text, void*) const {
  for (const ORKDialog* d = this; d; d = d->_Father) {
    if (d->GetResourceFilename(0).IsNull()) continue;
    // The nearest object that names a catalog decides; farther ancestors are not asked.
    for (int level = 0; level < kMaxResourceLevels; ++level) {
      const ORKString catalog = d->GetResourceFilename(level);
      if (catalog.IsNull()) break;
      if (ORKMsgCatalog::Lookup(catalog, key, text)) return 1;
    }
    return 0;
  }
  return 0;
}

ORKString ORKDialog::GetResourceFilename(int) const { return ORKString(); }

void ORKDialog::RequestDelayedDestruction() {
  if (!ORKCommand::InNotification()) {
    delete this;
    return;
  }
  auto& q = Delayed();
  if (std::find(q.begin(), q.end(), this) != q.end()) return;
  try {
    q.push_back(this);
  } catch (...) {
    // Out of memory: the object stays in its tree and goes with its parent.
  }
}

void ORKDialog::ProcessDelayedDestructions() {
  // Objects still in use by a notification on the stack must wait for its end.
  if (ORKCommand::InNotification()) return;
  auto& q = Delayed();
  // A destructor removes its object, and every descendant it destroys, from the queue.
  while (!q.empty()) delete q.front();
}

void ORKDialog::SetGridRowResizable(int row, int on) {
  if (on)
    _Rows.insert(row);
  else
    _Rows.erase(row);
}

void ORKDialog::SetGridColumnResizable(int column, int on) {
  if (on)
    _Columns.insert(column);
  else
    _Columns.erase(column);
}
