/*
 * Exposes one tree node for navigation, holding a reference on it from construction to
 * destruction. The name comes from the node itself; children are given only for a section that
 * still has its standard, and are built from the value table's rows.
 */
#include "ORKStandardNavigator.h"

#include <new>

#include "ORKFaultInjection.h"
#include "ORKStandard.h"
#include "ORKStandardObject.h"
#include "ORKStandardRowNavigator.h"

ORKStandardNavigator* ORKStandardNavigator::ForNode(ORKStandardObject* node) {
  return node ? new ORKStandardNavigator(node) : nullptr;
}

ORKStandardNavigator::ORKStandardNavigator(ORKStandardObject* node) noexcept : _Node(node) {
  _Node->AddRef();
}

ORKStandardNavigator::~ORKStandardNavigator() { _Node->Release(); }

ORKListValORKUnicodeString* ORKStandardNavigator::GetNames() {
  // A list from the pool is still a host allocation that can fail.
  if (ORKFaultInjection::ShouldFailAllocation("operator new")) return nullptr;
  auto* names = new (std::nothrow) ORKListValORKUnicodeString();
  if (!names) return nullptr;
  try {
    names->Reserve(1);
    names->Append(_Node->DisplayName());
  } catch (const std::exception&) {
    // An exception while filling drops the whole list, so the caller gets null rather than a list
    // without its name.
    delete names;
    return nullptr;
  }
  return names;
}

ORKListValORKBaseUnknown_var* ORKStandardNavigator::GetChildren() {
  if (_Node->GetKind() != ORKStandardObject::Kind::Section || !_Node->Standard()) return nullptr;
  return ORKStandardRowNavigator::ListFor(_Node->Standard()->Values(), _Node->Section());
}
